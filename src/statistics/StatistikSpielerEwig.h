#pragma once

#include "foundation/Block.h"
#include "spielkern/IStatistikSpielerEwig.h"
#include "spielkern/SpielEreignisTypen.h"
#include "statistics/StatistikManager.h"

class CDatum;
class CLiga;
class CPokal;
class CSpieler;
class CTeam;

/// The bits of a player's honours of one year.
enum class JahresEhrung : std::uint8_t {
    SpielerDesJahres = 1,
    Torschuetzenkoenig = 2
};

/// A player's season and career. It is created when it is first needed.
class CStatistikSpielerEwig final : public CStatistik, public IStatistikSpielerEwig {
public:
    SPIELKERN_AUS_BLOECKEN(CStatistikSpielerEwig)

    static constexpr StatistikTyp kTyp = StatistikTyp::SpielerEwig;

    void GetSaisonwerte(SSpielerSaisonwerte& werte) const override { werte = m_Werte; }
    void GetStationen(std::vector<SSpielerStation>& stationen) const override { stationen = m_Stationen; }
    int GetAnzahlStationen() const override { return static_cast<int>(m_Stationen.size()); }
    const SSpielerStation* GetLetzteStation() const override {
        return m_Stationen.empty() ? nullptr : &m_Stationen.back();
    }
    const SSpielerStation* GetVorletzteStation() const override {
        return m_Stationen.size() < 2 ? nullptr : &m_Stationen[m_Stationen.size() - 2];
    }

    /// The player's career, created when he has none yet.
    static CStatistikSpielerEwig* Von(CSpieler& spieler);
    /// Books the cards, goals, assists and appearances of all players of the match.
    static void SpielAuswerten(const CSpielbericht* spiel);
    /// Credits the whole squad with a league title or a cup; one of the two is null.
    static void BucheMannschaftstitel(const CTeam* team, const CLiga* liga, const CPokal* pokal);

    void NeueSaison() override;
    /// This season's figures and the career's.
    const SSpielerSaisonwerte& Werte() const { return m_Werte; }
    /// For changing them; marks them as changed.
    SSpielerSaisonwerte& AendereWerte();
    /// The clubs he has played for, the present one last.
    const std::vector<SSpielerStation>& Stationen() const { return m_Stationen; }
    /// Asks the memory ahead for the list of his clubs, which lies in the record, not yet for the stations in it.
    void HoleStationenVor() const { __builtin_prefetch(&m_Stationen); }
    /// This season's.
    int GetEinsaetze(EinsatzKategorie kategorie) const;
    /// Adds an honour of that year to the ones he already has.
    void AddJahresEhrung(int jahr, JahresEhrung ehrung);
    /// Appends a station for the player's present team, whatever the last one is.
    void AktualisiereStation();
    /// The years in which the present station began, and ends this year.
    void SetStationBeginn(const CDatum& datum);
    void SetStationEnde();
    /// Grows whenever any player's stations change, so that lists built from them know when to rebuild.
    static std::uint64_t GetStationsstand() { return s_u64Stationsstand; }
    /// A league match that was not computed.
    void BucheSchnellspiel(bool tor, bool gelb, bool vorlage);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    /// The mask bits of this kind's own change record, above the base's 32; the record carries them from bit 0.
    static constexpr int kErstesEigenesBit = 32;
    enum class Feld {
        Stationen = kErstesEigenesBit,
        Werte
    };

    void SaveAenderungen(CSpielstand* spielstand) override;
    void LoadAenderungen(CSpielstand* spielstand) override;
    template <class Archiv>
    void Aenderungen(Archiv& a, std::uint32_t maske);

    /// Whether every station names its club by its ID, or none: a small number would be whatever club stands at that
    /// place among the others, one he never played for.
    bool NenntVereinePerId() const;
    SSpielerStation& AktuelleStation();
    SSpielerStation::SBilanz& StationsBilanz(const CSpieler& spieler);
    void BucheKarte(NSpielberechnung::KartenTyp typ, EinsatzKategorie kategorie);
    void BucheTor(CSpieler& spieler, const CSpielbericht& spiel, EinsatzKategorie kategorie);
    void BucheVorlage(EinsatzKategorie kategorie);
    void BucheEinsatz(CSpieler& spieler, const CSpielbericht& spiel, EinsatzKategorie kategorie);
    void BucheTitel(const CLiga* liga, const CPokal* pokal);

    SSpielerSaisonwerte m_Werte;
    std::vector<SSpielerStation> m_Stationen;
    static inline std::uint64_t s_u64Stationsstand = 0;
};

SPIELKERN_KONKRET(IStatistikSpielerEwig, CStatistikSpielerEwig);
