#pragma once

#include "foundation/Basis.h"
#include "spielkern/IIllegales.h"

#include <vector>

class CDatum;
class CSpielstand;
class CUser;
class CVerein;

/// The three appointments of an action that has been found out.
enum class AufdeckungsPhase : std::int32_t {
    FliegtAuf = 0,
    Bestaetigt = 1,
    NichtBestaetigt = 2
};

namespace NSpielkern_dll {

/// A member of the user, inside whose records it travels: every change marks him.
class CIllegales final : public IIllegales {
public:
    explicit CIllegales(CUser* user = nullptr) : m_pUser(user) {}
    void SetUser(CUser* user) { m_pUser = user; }

    std::int32_t GetSchwarzgeld() const override { return m_i32Schwarzgeld; }
    std::uint8_t GetAbzweigung() const override { return m_u8Abzweigung; }
    std::int32_t GetAnzahlKontakte() const override { return m_i32Kontakte; }
    KontaktStatus GetKontaktStatus() const override;
    std::int32_t GetKosten(IllegalesArt art) const override;
    std::int32_t GetAnzahlung(IllegalesArt art) const override;
    IllegalesArt GetGeplanteArt() const override;
    std::int32_t GetKontaktPreis() const override;
    bool BestechungGelingt() const override;

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

    void SetSchwarzgeld(std::int32_t betrag);
    /// The column of the price list: the league level, one more in a smaller football country.
    std::int32_t GetStufe() const;
    const std::vector<SIllegaleAktion>& GetAktionen() const { return m_vAktionen; }

    // The user's commands
    void SetAbzweigung(std::uint8_t promille);
    void UeberweiseAnVerein(std::int32_t betrag);
    void Einzahlen(std::int32_t betrag);
    /// Arranges a meeting; returns its event's serial, or -1.
    std::int32_t Kontaktiere(const CDatum& datum);
    void PlaneAktion(SIllegaleAktion aktion);

    // The appointments, by the action's serial
    void FuehreTerminAus(std::int32_t nummer);
    void BearbeiteAufdeckung(std::int32_t nummer, AufdeckungsPhase phase);
    void Halbjahresende();

    // The bribes for today's match
    bool IstAktiv(IllegalesArt art, std::int32_t gegnerId) const;
    bool GetAktiveAktion(IllegalesArt art, SIllegaleAktion& aktion) const;
    void MarkiereVerwendet(IllegalesArt art);

private:
    template <class Archiv>
    void Felder(Archiv& a);
    void MarkChanged();
    /// The number of the next planned action.
    std::int32_t NeueNummer();
    CVerein* GetVerein() const;
    void FuehreAktionAus(SIllegaleAktion& aktion, bool erfolg);
    void WendeErfolgAn(const SIllegaleAktion& aktion);
    void FaelscheBilanz(std::int32_t budget);
    void PruefeAufdeckung(const SIllegaleAktion& aktion);
    void FliegtAuf(const SIllegaleAktion& aktion);
    void Bestrafe(const SIllegaleAktion& aktion);
    void StelleVerfahrenEin(const SIllegaleAktion& aktion);

    std::int32_t m_i32Schwarzgeld = 0;
    std::uint8_t m_u8Abzweigung = 0;
    std::int32_t m_i32Kontakte = 0;
    CUser* m_pUser;
    std::vector<SIllegaleAktion> m_vAktionen;
    std::int32_t m_i32LetzteNummer = 0;
};
SPIELKERN_KONKRET(IIllegales, CIllegales);

} // namespace NSpielkern_dll
