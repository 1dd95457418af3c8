#pragma once

#include "spielkern/IStatistikUserEwig.h"
#include "statistics/StatistikManager.h"

class CSpieler;
class CVerein;

/// The running streaks of single players, and the longest of each kind.
struct SRekordSerien {
    enum Art {
        TORE,
        ZU_NULL_MINUTEN,
        GELBE_KARTEN,
        TORLOSE_MINUTEN,
        EINWECHSLUNGEN,
        AUSWECHSLUNGEN,
        SIEGE,
        ELFMETER_VERWANDELT,
        ELFMETER_VERSCHOSSEN,
        ELFMETER_GEHALTEN,
        ELFMETER_KASSIERT,
        BESTER_SCHUETZE,
    };

    std::array<std::vector<SSerienEintrag>, kAnzahlSerienarten> Laufende;
    std::array<SSerienEintrag, kAnzahlSerienarten> Rekorde;
};

/// A human manager's time at his club; it starts afresh at the next one.
class CStatistikUserEwig final : public CStatistik, public IStatistikUserEwig {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::UserEwig;

    void GetTransfers(std::vector<STransfer>& transfers) const override;
    void GetEhemaligeSpieler(std::vector<SEhemaligerSpieler>& spieler) const override;
    void GetTorBilanz(std::vector<STorBilanz>& bilanz) const override { bilanz = m_TorBilanz; }
    void GetFreundschaftsspiele(std::vector<SFreundschaftsspiel>& spiele) const override {
        spiele = m_Freundschaftsspiele;
    }
    void GetFreundschaftsspielBilanz(SFreundschaftsspielBilanz& bilanz) const override;
    void GetRekordSerien(std::array<SSerienEintrag, kAnzahlSerienarten>& rekorde) const override;
    void GetDauerkarten(SDauerkarten& dauerkarten) const override { dauerkarten = m_Dauerkarten; }
    void GetEinsatzBilanz(std::vector<SEinsatzBilanz>& bilanz) const override { bilanz = m_EinsatzBilanz; }
    void GetNationalspieler(std::vector<SNationalspieler>& spieler) const override;
    void GetSerien(SSerien& serien) const override { serien = m_Serien; }
    void GetElfmeterBilanz(std::vector<SElfmeterBilanz>& bilanz) const override { bilanz = m_ElfmeterBilanz; }
    std::uint32_t GetLigaZuschauerSaison() const override { return m_u32LigaZuschauer; }
    std::uint32_t GetLigaZuschauerVorsaison() const override;
    std::uint32_t GetZuschauerSaison() const override { return m_u32Zuschauer; }
    std::uint8_t GetHeimspieleSaison() const override { return m_u8Heimspiele; }

    /// Books the match for every manager whose team or players took part.
    static void SpielAuswerten(const CSpielbericht* spiel);

    void SaisonAbschluss() override;
    /// Ignores a transfer in which the manager's club has no part.
    void AddTransfer(int spielerId, int alterTeamId, int neuerTeamId, std::uint32_t abloese, const CDatum& datum);
    /// By block category 4, 2, 5, 3 and 6.
    void SetDauerkarten(const std::array<int, 5>& anzahl, const std::array<int, 5>& preise);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    /// An entry of a list that is only carried along in savegames.
    struct SReserve {
        CSpielerReferenz Spieler;
        std::array<std::uint8_t, 27> Rest{};

        template <class Archiv>
        void Felder(Archiv& a) {
            a(Spieler, Rest);
        }
    };

    CVerein* GetVerein() const;
    int GetProfisId() const;
    /// The player, if he is under contract with the first team.
    CSpieler* EigenerSpieler(int spielerId) const;
    void VerbucheSpiel(const CSpielbericht& spiel);
    void AktualisiereSerien(const CSpielbericht& spiel, int seite);
    void AddFreundschaftsspiel(const CSpielbericht& spiel, int seite);
    /// The appearances and goals of the first team's players who played for the team on that side.
    void ZaehleEinsaetze(const CSpielbericht& spiel, int seite);
    void ZaehleTore(const CSpielbericht& spiel, int seite);
    void ZaehleElfmeter(const CSpielbericht& spiel);
    SEinsatzBilanz& GetEinsatzEintrag(CSpieler& spieler);
    STorBilanz& GetTorEintrag(CSpieler& spieler);
    SElfmeterBilanz& GetElfmeterEintrag(int spielerId);
    void AktualisiereRekordSerien(const CSpielbericht& spiel, int seite);
    /// Lengthens the player's streak of that kind, starting one if he has none.
    void Verlaengere(SRekordSerien::Art art, int spielerId, const CDatum& datum, int um);

    std::uint32_t m_u32Zuschauer = 0;
    std::uint32_t m_u32LigaZuschauer = 0;
    std::uint32_t m_u32LigaZuschauerVorsaison = 0;
    std::uint8_t m_u8LigaHeimspiele = 0;
    std::uint8_t m_u8Heimspiele = 0;
    std::vector<STransfer> m_Transfers;
    std::vector<SElfmeterBilanz> m_ElfmeterBilanz;
    std::vector<STorBilanz> m_TorBilanz;
    std::vector<SFreundschaftsspiel> m_Freundschaftsspiele;
    SSerien m_Serien;
    SRekordSerien m_RekordSerien;
    SDauerkarten m_Dauerkarten;
    std::vector<SEinsatzBilanz> m_EinsatzBilanz;
    std::vector<SReserve> m_Reserve;
};

SPIELKERN_KONKRET(IStatistikUserEwig, CStatistikUserEwig);
