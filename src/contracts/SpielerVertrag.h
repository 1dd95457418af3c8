#pragma once

#include "foundation/Block.h"
#include "foundation/SyncObject.h"
#include "foundation/Verwaltung.h"
#include "platform/PropertySystem.h"
#include "spielkern/ISpielerVertrag.h"

#include <optional>

class CTeam;
namespace NVerhandlung {
class CVertrag;
}

/// The negotiated terms from which a contract is filled. The first day is set afterwards.
struct SVertragsdaten {
    std::uint32_t abschlussdatum = 0;
    std::uint32_t datumBis = 0;
    std::uint32_t grundgehalt = 0;
    std::uint32_t handgeld = 0;
    std::uint32_t hauptzahlung = 0;
    std::uint32_t nachzahlung = 0;
    std::int32_t spielerId = -1;
    std::int32_t teamId = -1;
    std::uint32_t fixeAbloese = 0;
    // As wide as the contract keeps them: an offered premium beyond 16 bits is paid whole.
    std::uint32_t punktPraemie = 0;
    std::uint32_t auflaufPraemie = 0;
    std::uint8_t anschlussVertrag = 0;
    std::int8_t zufriedenheit = 100;
    NVerhandlung::VertragsEnde vertragsende = NVerhandlung::VertragsEnde::OhneEuropapokal;
    std::uint8_t ligaTyp = 5;
    std::uint8_t vertragsVerlaengerung = 0;
    bool vereinOption = false;
    bool spielerOption = false;
    bool stammplatz = false;
    bool istLeihe = false;
    std::int8_t abloesezusatz = 0;
    std::int8_t abloeseraten = 0;
};

/// The contract between a player and a team, with the fees that were agreed when he came.
class CSpielerVertrag final : public CSyncObject, public ISpielerVertrag, public NPropertySystem::IProperty {
public:
    SPIELKERN_AUS_BLOECKEN(CSpielerVertrag)

    /// The bits of the change mask.
    enum class Feld {
        Bools,
        Zufriedenheit,
        Vertragsende,
        LigaTyp,
        AnzahlSpiele,
        AnschlussVertrag,
        VertragsVerlaengerung,
        Spieler,
        Team,
        AlterVerein,
        Grundgehalt,
        PunktPraemie,
        AuflaufPraemie,
        FixeAbloese,
        Handgeld,
        Hauptzahlung,
        Nachzahlung,
        Abschlussdatum,
        DatumAb,
        DatumBis,
        Abloesezusatz,
        Abloeseraten,
        Anzahl,
    };
    /// The league level of a contract that has none yet.
    static constexpr std::uint8_t kOhneLiga = 5;
    /// The appearance at which the deferred payment falls due.
    static constexpr int kSpieleBisNachzahlung = 20;

    CSpielerVertrag() = default;
    explicit CSpielerVertrag(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, empty, registered contract.
    static CSpielerVertrag* Create();

    std::uint16_t TageBisDatum(bool mitOption) const override;
    std::uint8_t GetRestlaufzeitJahre(bool mitOption) const override;
    std::uint16_t GetLaufzeitTage() const override;
    std::uint32_t GetDatumAb() const override { return m_u32DatumAb; }
    std::uint32_t GetDatumBis() const override { return m_u32DatumBis; }
    void GetAbschlussdatum(CDatum& datum) const override;
    bool IstAuslaufend() const override;
    bool EndetInDieserSaison() const override;
    std::uint32_t GetHandgeld() const override { return m_u32Handgeld; }
    std::uint32_t GetGrundgehalt() const override { return m_u32Grundgehalt; }
    std::uint32_t GetPunktPraemie() const override { return m_u32PunktPraemie; }
    std::uint32_t GetAuflaufPraemie() const override { return m_u32AuflaufPraemie; }
    std::int32_t GetVereinsId() const override;
    IVerein* GetVerein() const override;
    ITeam* GetTeam() const override;
    std::int32_t GetSpielerId() const override { return m_i32SpielerId; }
    bool GetSpielerOption() const override { return m_bSpielerOption; }
    bool GetVereinOption() const override { return m_bVereinOption; }
    bool IstLeihe() const override { return m_bIstLeihe; }
    NVerhandlung::VertragsEnde GetVertragsende() const override { return m_u8Vertragsende; }
    std::int32_t GetAblaufStatus(bool mitSaisonende) const override;
    std::int8_t GetZufriedenheit() const override { return m_i8Zufriedenheit; }
    std::uint32_t GetFixeAbloese() const override { return m_u32FixeAbloese; }
    bool HatStammplatz() const override { return m_bStammplatz; }
    std::uint32_t GetHauptzahlung() const override { return m_u32Hauptzahlung; }
    std::uint32_t GetNachzahlung() const override { return m_u32Nachzahlung; }
    std::uint32_t GetTransfersumme(bool mitHauptzahlung) const override;
    std::uint8_t GetAnzahlSpiele() const override { return m_u8AnzahlSpiele; }
    std::uint8_t GetVertragsVerlaengerung() const override { return m_u8VertragsVerlaengerung; }
    std::int32_t GetJahreSeitBeginn(bool mitOption) const override;
    std::int8_t GetAbloesezusatz() const override { return m_i8Abloesezusatz; }
    std::int8_t GetAbloeseraten() const override { return m_i8Abloeseraten; }
    SKennung GetSyncKennung() const override { return {SyncKlasse::SpielerVertrag, m_i32Id}; }

    std::int32_t GetId() const { return m_i32Id; }
    void SetId(std::int32_t id);
    std::int32_t GetTeamId() const { return m_i32TeamId; }
    std::uint32_t GetAbschlussdatumTag() const { return m_u32Abschlussdatum; }
    /// Null for a youth squad.
    CTeam* GetTeamObjekt() const;
    CVerein* GetVereinObjekt() const;
    /// The ID of the club that sold or lent him; -1 for none.
    std::int32_t GetAlterVerein() const { return m_i32AlterVerein; }
    std::uint8_t GetLigaTyp() const { return m_u8LigaTyp; }
    std::uint8_t GetAnschlussVertrag() const { return m_u8AnschlussVertrag; }

    /// Without a previous club there is neither a loan nor a deferred payment.
    void SetVertragsdaten(const SVertragsdaten& daten, std::int32_t alterVereinId);
    /// Takes the current values of an offer.
    void SetVertragsdaten(NVerhandlung::CVertrag& angebot);
    void SetAbschlussdatum(std::uint32_t tag) { Setze(m_u32Abschlussdatum, tag, Feld::Abschlussdatum); }
    void SetDatumAb(std::uint32_t tag) { Setze(m_u32DatumAb, tag, Feld::DatumAb); }
    void SetDatumBis(std::uint32_t tag) { Setze(m_u32DatumBis, tag, Feld::DatumBis); }
    void SetTeamId(std::int32_t teamId) { Setze(m_i32TeamId, teamId, Feld::Team); }
    void SetAlterVerein(std::int32_t vereinId) { Setze(m_i32AlterVerein, vereinId, Feld::AlterVerein); }
    void SetGrundgehalt(std::uint32_t betrag) { Setze(m_u32Grundgehalt, betrag, Feld::Grundgehalt); }
    void SetAuflaufPraemie(std::uint32_t betrag) { Setze(m_u32AuflaufPraemie, betrag, Feld::AuflaufPraemie); }
    void SetPunktPraemie(std::uint32_t betrag) { Setze(m_u32PunktPraemie, betrag, Feld::PunktPraemie); }
    void SetFixeAbloese(std::uint32_t betrag) { Setze(m_u32FixeAbloese, betrag, Feld::FixeAbloese); }
    void SetHandgeld(std::uint32_t betrag) { Setze(m_u32Handgeld, betrag, Feld::Handgeld); }
    void SetVertragsVerlaengerung(int spiele) { Setze(m_u8VertragsVerlaengerung, spiele, Feld::VertragsVerlaengerung); }
    void SetIstLeihe(bool wert) { Setze(m_bIstLeihe, wert, Feld::Bools); }
    void SetVereinOption(bool wert) { Setze(m_bVereinOption, wert, Feld::Bools); }
    void SetSpielerOption(bool wert) { Setze(m_bSpielerOption, wert, Feld::Bools); }
    void SetVertragsende(NVerhandlung::VertragsEnde ende) { Setze(m_u8Vertragsende, ende, Feld::Vertragsende); }
    void SetLigaTyp(int stufe) { Setze(m_u8LigaTyp, stufe, Feld::LigaTyp); }
    /// Drops both options and the extension and follow-up clauses.
    void ResetOptionen();
    /// Moves the end to the 30 June that many seasons later. False, with the end as it was, when that 30 June is past
    /// the last day that the calendar counts.
    bool Verlaengere(int saisons);
    /// The end that `Verlaengere` would give; none past the calendar.
    std::optional<std::uint32_t> VerlaengertesEnde(int saisons) const;
    /// The latest end to which a manager prolongs a contract on the julian day `heute` without talks: the player is
    /// bound no longer than by the longest contract that the talks give, three seasons after the running one.
    static std::uint32_t SpaetestesEndeOhneVerhandlung(std::uint32_t heute);

    /// The fee that takes the player out of this contract on that day. `fixeAbloese` becomes -1 without a release
    /// clause; both outputs are 0 when the contract ends within a week of the day.
    void BerechneVertragsabloese(std::uint32_t tag, const CVerein* kaeufer, std::int32_t& fixeAbloese,
                                 std::int32_t& betrag) const;
    /// Books fee and signing fee when the player joins the contract's team.
    void ZahleAbloese(CSpieler& spieler);
    /// Counts one appearance; the twentieth pays the deferred payment.
    void ZahleNachzahlung();
    /// Books a loan's purchase price.
    void ZahleKaufpreis();
    /// Asks the memory ahead for the contract's state and its terms.
    void HoleVor() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&m_i32Id);
        __builtin_prefetch(&m_i8Abloeseraten);
    }

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// The network's record of what has changed.
    void PackData(CSpielstand* spielstand);
    void UnpackData(CSpielstand* spielstand);
    void Describe(NPropertySystem::CSenke& senke) const override;

private:
    auto Bools();
    template <class Archiv>
    void Felder(Archiv& a, bool mitAbloeseklauseln);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    void PruefeAltenVerein();
    bool BucheNachzahlung(CVerein* zahler, CVerein* empfaenger) const;

    std::int32_t m_i32Id = -1;
    bool m_bSpielerOption = false;
    bool m_bVereinOption = false;
    bool m_bIstLeihe = false;
    bool m_bStammplatz = false;
    std::int8_t m_i8Zufriedenheit = 0;
    NVerhandlung::VertragsEnde m_u8Vertragsende{};
    std::uint8_t m_u8LigaTyp = 0;
    std::uint8_t m_u8AnzahlSpiele = 0;
    std::uint8_t m_u8AnschlussVertrag = 0;
    std::uint8_t m_u8VertragsVerlaengerung = 0;
    std::int32_t m_i32SpielerId = -1;
    std::int32_t m_i32TeamId = -1;
    std::int32_t m_i32AlterVerein = -1;
    std::uint32_t m_u32Grundgehalt = 0;
    std::uint32_t m_u32PunktPraemie = 0;
    std::uint32_t m_u32AuflaufPraemie = 0;
    std::uint32_t m_u32FixeAbloese = 0;
    std::uint32_t m_u32Handgeld = 0;
    std::uint32_t m_u32Hauptzahlung = 0;
    std::uint32_t m_u32Nachzahlung = 0;
    std::uint32_t m_u32Abschlussdatum = 0;
    std::uint32_t m_u32DatumAb = 0;
    std::uint32_t m_u32DatumBis = 0;
    std::int8_t m_i8Abloesezusatz = 0;
    std::int8_t m_i8Abloeseraten = 0;
};
SPIELKERN_KONKRET(ISpielerVertrag, CSpielerVertrag);
