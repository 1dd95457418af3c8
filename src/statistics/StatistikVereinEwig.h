#pragma once

#include "spielkern/IStatistikVereinEwig.h"
#include "spielkern/PokalTyp.h"
#include "statistics/StatistikManager.h"

class CPokal;
class CVerein;
struct SDBVereinHistorie;

/// A club's history; its matches are those of the first team.
class CStatistikVereinEwig final : public CStatistik, public IStatistikVereinEwig {
public:
    static constexpr StatistikTyp kTyp = StatistikTyp::VereinEwig;

    void GetAngstgegner(std::vector<SGegnerBilanz>& gegner) const override;
    void GetLieblingsgegner(std::vector<SGegnerBilanz>& gegner) const override;
    void GetBilanz(int gegnerId, int& siege, int& unentschieden, int& niederlagen) const override;
    void GetRekorde(SVereinRekorde& rekorde) const override { rekorde = m_Rekorde; }
    void GetHistorieEintraege(HistorienArt art, int wettbewerbId,
                              std::vector<SHistorienEintrag>& eintraege) const override;
    void GetHistorie(std::vector<SHistorienEintrag>& eintraege) const override { eintraege = m_Historie; }
    /// The history in place, oldest entry first.
    const std::vector<SHistorienEintrag>& Historie() const { return m_Historie; }
    int GetAnzahlTitel(HistorienArt art, int wettbewerbId) const override;
    void GetPlatzierungen(std::vector<SPlatzierung>& platzierungen) const override { platzierungen = m_Platzierungen; }
    std::uint32_t GetZuschauerSumme() const override { return m_u32ZuschauerSumme; }
    std::uint8_t GetAnzahlHeimspiele() const override { return m_u8Heimspiele; }
    TitelZaehler& GetTitelZaehler() override { return m_TitelZaehler; }

    /// Books the match for both clubs.
    static void SpielAuswerten(const CSpielbericht* spiel);
    /// The kind of title that winning that competition counts as; `Keine` for one that counts none.
    static TitelKategorie GetTitelKategorie(PokalTyp typ);
    /// The counter that the cup's win raises for the club: its country's cup and league cup, and by the cup's type
    /// the world club cup, the UEFA cup, the Champions League and the super cup. `Keine` for any other cup, whose wins
    /// only the history keeps.
    static TitelKategorie GetGezaehlteKategorie(const CVerein& verein, const CPokal& pokal);

    void NachLaden() override;
    void SaisonAbschluss() override;
    /// `teamId` and `ligaId` say where the club's line of the all-time table goes.
    void InitAusDatenbank(const SDBVereinHistorie& historie, int teamId, int ligaId);
    /// Keeps the transfer if it is the club's record purchase or record sale.
    void AddTransfer(int spielerId, int alterTeamId, int neuerTeamId, int abloese);
    /// Enters a title, promotion or relegation in the history. A title is also counted with `ZaehleTitel`.
    void AddLigaEintrag(int wettbewerbId, int saison, HistorienArt art);
    void ZaehleTitel(TitelKategorie kategorie);
    /// A season's final place in a league.
    void AddPlatzierung(int ligaId, int platz);
    /// How often the club has changed the coach of its amateur team or of its first team.
    int GetTrainerwechsel(bool amateure) const {
        return amateure ? m_u16TrainerwechselAmateure : m_u16TrainerwechselProfis;
    }
    /// Called through the league's all-time record.
    void ErhoeheTrainerwechsel(bool amateure);

private:
    void SaveDaten(CSpielstand* spielstand) override;
    void LoadDaten(CSpielstand* spielstand) override;
    template <class Archiv>
    void Felder(Archiv& a);

    int GetTeamId() const;
    void VerbucheSpiel(const CSpielbericht& spiel, int seite);
    void AktualisiereBilanz(const CSpielbericht& spiel, int seite);
    void AktualisiereRekorde(const CSpielbericht& spiel, int seite);
    void AktualisiereLigaserien(const CSpielbericht& spiel, int seite, std::uint16_t saison);

    std::uint32_t m_u32ZuschauerSumme = 0;
    std::uint8_t m_u8Heimspiele = 0;
    std::uint16_t m_u16TrainerwechselProfis = 0;
    std::uint16_t m_u16TrainerwechselAmateure = 0;
    SVereinRekorde m_Rekorde;

    // The running league series.
    static constexpr std::uint16_t kOhneLigaspiel = 65535;
    std::uint16_t m_u16SiegeInFolge = 0;
    std::uint16_t m_u16NiederlagenInFolge = 0;
    std::uint16_t m_u16Saisonpunkte = kOhneLigaspiel;
    SVereinRekorde::SSerie m_OhneGegentor;
    SVereinRekorde::SSerie m_OhneTor;
    std::uint16_t m_u16Platzverweise = 0;
    std::uint16_t m_u16UngeschlagenPunkte = 0;
    std::uint16_t m_u16UngeschlagenSpiele = 0;

    std::vector<SGegnerBilanz> m_Bilanzen;
    std::vector<SHistorienEintrag> m_Historie;
    std::vector<SPlatzierung> m_Platzierungen;
    TitelZaehler m_TitelZaehler{};
};

SPIELKERN_KONKRET(IStatistikVereinEwig, CStatistikVereinEwig);
