#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Basis.h"
#include "spielkern/Datum.h"
#include "spielkern/IEMail.h"

class CSpielstand;

/// A mail. CUser::AddEMail creates and announces it; the parameters follow in the order of its text:
///
///     user->AddEMail("EMAIL_KEIN_EINSATZ", praesidentId, 1)->Nachname(user->GetId()).Spieler(id).Name(praesidentId);
class CEMail final : public IEMail {
public:
    CEMail() = default;
    /// Dated today. Draws one random number.
    CEMail(std::string key, int absenderId, std::uint32_t flag);
    explicit CEMail(CSpielstand* spielstand) { Load(spielstand); }

    std::uint32_t GetParameterAnzahl() const override { return static_cast<std::uint32_t>(m_vecParameter.size()); }
    const std::vector<SEMailParameter>& GetParameterListe() const override { return m_vecParameter; }
    /// A place beyond the list, where a front end asks for one, answers an empty value.
    const SEMailParameter& GetParameter(std::uint32_t index) const override {
        static const SEMailParameter keiner;
        return index < m_vecParameter.size() ? m_vecParameter[index] : keiner;
    }
    const CDatum& GetDatum() const override { return m_Datum; }
    std::int32_t GetAbsenderId() const override { return m_iAbsenderId; }
    const std::string& GetKey() const override { return m_strKey; }
    std::uint32_t GetFlag() const override { return m_u32Flag; }
    std::uint8_t GetStatus() const override { return m_u8Status; }
    std::uint32_t GetStatusWert() const override { return m_u32StatusWert; }
    bool GetMerker() const override { return m_bMerker; }

    /// For Vorname and Nachname the value is a person's ID, and the key of that name is stored.
    CEMail& AddParameter(EMailParameterTyp typ, std::int32_t wert);
    CEMail& Vorname(int personId) { return AddParameter(EMailParameterTyp::Vorname, personId); }
    CEMail& Nachname(int personId) { return AddParameter(EMailParameterTyp::Nachname, personId); }
    /// Kinds 4 and 5.
    CEMail& Name(int personId) { return Vorname(personId).Nachname(personId); }
    /// Kinds 1 and 2.
    CEMail& SpielerName(int spielerId) {
        return AddParameter(EMailParameterTyp::SpielerVorname, spielerId)
            .AddParameter(EMailParameterTyp::SpielerNachname, spielerId);
    }
    /// Kind 33.
    CEMail& Spieler(int spielerId) { return AddParameter(EMailParameterTyp::Spieler, spielerId); }
    /// Kind 3.
    CEMail& Verein(int vereinId) { return AddParameter(EMailParameterTyp::Verein, vereinId); }
    /// Kind 13.
    CEMail& Wettbewerb(int id) { return AddParameter(EMailParameterTyp::Wettbewerb, id); }
    /// Kind 0.
    CEMail& Zahl(int wert) { return AddParameter(EMailParameterTyp::Zahl, wert); }
    /// Kind 10; the low 32 bits.
    CEMail& Betrag(std::int64_t betrag) {
        return AddParameter(EMailParameterTyp::Betrag, static_cast<std::int32_t>(betrag));
    }
    /// Kind 12.
    CEMail& Datum(const CDatum& datum) {
        return AddParameter(EMailParameterTyp::Datum, static_cast<std::int32_t>(datum.GetJulianisch()));
    }

    /// The front end's mark (see GetMerker).
    void SetMerker(bool merker) { m_bMerker = merker; }
    /// Not 0 once the mail has been read.
    void SetStatus(std::uint8_t status) { m_u8Status = status; }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    template <class Archiv>
    void Felder(Archiv& a);

    std::string m_strKey;
    std::int32_t m_iAbsenderId = -1;
    CDatum m_Datum;
    std::vector<SEMailParameter> m_vecParameter;
    std::uint32_t m_u32Flag = 0;
    std::uint8_t m_u8Status = 0;
    std::uint32_t m_u32StatusWert = 0;
    bool m_bMerker = false;
};

SPIELKERN_KONKRET(IEMail, CEMail);
