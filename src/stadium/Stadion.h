#pragma once

#include "spielkern/Datum.h"
#include "spielkern/GFTKategorie.h"
#include "spielkern/IStadion.h"
#include "spielkern/SpielTyp.h"
#include "stadium/Compound.h"

class CLand;
class CLiga;
class CPokal;
class CTeam;
struct SDBStadion;
struct SDBStadionDaten;
struct SSpieltagseintrag;

/// The stadium of a club, of a country or of a building offer.
class CStadion : public CSyncObject, public IStadion {
public:
    /// The kinds of roof, 1 to this; 0 is a block without one.
    static constexpr std::uint8_t LETZTE_DACHART = 6;
    /// How far a corner can be filled in; 0 is an open corner.
    static constexpr std::uint8_t LETZTE_ECKENFUELLUNG = 6;
    /// The top level of facility 18.
    static constexpr std::uint8_t LETZTE_ANLAGE18_STUFE = 3;

    enum class Feld {
        Referenz,
        Sonderblock,
        WertA,
        Name,
        WertB,
        Anlage18,
        Rasenzustand,
        Wochenwert,
        Stil,
        Ecken,
        WertC,
        DauerkartenVerkauft,
        TerminWochen,
        Zuschauer,
        ZuschauerGast,
        ZuschauerHeim,
        ZuschauerKat5,
        ZuschauerKat4,
        ZuschauerKat3,
        ZuschauerKat2,
        ZuschauerKat6,
        DatumReserve,
        NeuerDachtyp,
        DauerkartenKat4,
        DauerkartenKat5,
        DauerkartenKat6,
        BlockZuschauer,
        DauerkartenKat2,
        DauerkartenKat3,
        Namensvertrag,
        Bloecke,
    };

    CStadion() = default;
    explicit CStadion(CSpielstand* spielstand) { Load(spielstand); }
    /// A new, empty stadium in the registry.
    static CStadion* Create();

    // Filling a new stadium.
    void UebernimmVorlage(const SDBStadionDaten& vorlage);
    /// The same, with another appearance and every roof of the given kind.
    void UebernimmVorlageMitStil(const SDBStadionDaten& vorlage, std::uint8_t dach, std::uint8_t stil);
    /// A small ground of 5,500 open places.
    void SetStandardAusbau();
    /// An open oval of 46,800 seats.
    void SetNationalstadionAusbau(const CLand& land);

    int GetId() const override { return m_iId; }
    std::uint8_t GetDach(int block) const override;
    std::uint8_t GetStil() const override { return m_u8Stil; }
    bool HatBlockAnlage16(int block) const override;
    bool HatAnlage17() const override { return m_bAnlage17; }
    bool HatAnlage3() const override { return m_bAnlage3; }
    std::uint8_t GetRasenzustand() const override { return m_u8Rasenzustand; }
    bool HatAnlage1() const override { return m_bAnlage1; }
    std::uint8_t GetAnlage18Stufe() const override { return m_u8Anlage18Stufe; }
    bool IstOval() const override { return m_bOval; }
    void GetSonderbloecke(std::uint8_t& erster, std::uint8_t& zweiter, std::uint8_t& dritter) const override;
    std::uint8_t GetWertA() const override { return m_u8WertA; }
    std::uint8_t GetBlockWertB(int block) const override;
    std::uint8_t GetWertB() const override { return m_u8WertB; }
    std::uint8_t GetBlockZustand(int block) const override;
    std::uint8_t GetErweiterung(int block, int oberrang) const override;
    std::uint8_t GetRangsektionen(int block, int rang) const override;
    bool IstSitzplatz(int block, int sektion) const override;
    std::uint8_t GetSektionsStil(int block, int sektion) const override;
    std::uint8_t GetSektionsWert(int block, int sektion) const override;
    bool IstBlockImBau(int block) const override;
    std::uint8_t GetZustand() const override;
    void SetErweiterung(int block, int oberrang, std::uint8_t art) override;
    void SetSitzplatz(int block, int sektion, std::uint8_t wert) override;
    int GetKapazitaet(bool ohneBaustellen) const override;
    int GetReferenz() const override { return m_iReferenz; }
    IVerein* GetVerein() const override;
    bool HatWertD() const override { return m_bWertD; }
    bool HatLoge(int block, int oberrang) const override;
    std::uint8_t GetBlockWertA(int block) const override;
    int GetPlaetze(int block, int sektion) const override;
    int GetVereinsId() const override { return m_iVereinsId; }
    const std::u16string& GetName() const override;
    int GetKategorieKapazitaet(PlatzKategorie kategorie, int block, bool ohneBaustellen) const override;
    /// GetKategorieKapazitaet(kategorie, -1, true) of each category, in the order of KARTENKATEGORIEN, found in one
    /// walk over the blocks.
    std::array<int, 5> GetKartenplaetze() const;
    CStadiongelaende* GetStadiongelaende() override { return &m_Gelaende; }
    int GetStandardPlaetze(int block, int sektion, bool sitzplaetze) const override;
    BlockForm GetBlockForm(int block) const override;
    BauErgebnis ReisseAb(int block, int sektion, bool ecke, bool angebot, int* preis, int* wochen,
                         bool behalten) override;
    std::uint8_t GetWertC() const override { return m_u8WertC; }
    bool IstRasenInArbeit() const override;
    int GetDauerkartenGesamt() const override;
    int GetZuschauerKategorien() const override;
    BauErgebnis BaueSitzplaetzeUm(int block, int sektion, bool sitzplaetze) override;
    BauErgebnis RenoviereBlock(int block) override;
    BauErgebnis ErneuereRasen() override;
    int GetBlockAlter(int block) const override;
    int GetTerminWert(const CDatum& datum) const override;
    int GetZuschauer() const override { return static_cast<int>(m_u32Zuschauer); }
    int GetZuschauerHeim() const override { return static_cast<int>(m_u32ZuschauerHeim); }
    int GetZuschauerGast() const override { return static_cast<int>(m_u32ZuschauerGast); }
    int GetZuschauerKat4() const override { return GetZuschauerKat(PlatzKategorie::SitzOffen); }
    int GetZuschauerKat5() const override { return GetZuschauerKat(PlatzKategorie::StehOffen); }
    int GetZuschauerKat6() const override { return GetZuschauerKat(PlatzKategorie::Loge); }
    int GetAbrisskosten(int block, int sektion, bool ecke) const override;
    int GetMassnahmeWochen(AnlagenArt art) const override;
    bool IstBauAktiv() const override;
    std::uint8_t GetSchlechtesterBlock() const override;
    int GetDauerkartenKat4() const override { return GetDauerkarten(PlatzKategorie::SitzOffen); }
    int GetDauerkartenKat5() const override { return GetDauerkarten(PlatzKategorie::StehOffen); }
    int GetDauerkartenKat2() const override { return GetDauerkarten(PlatzKategorie::SitzUeberdacht); }
    int GetDauerkartenKat3() const override { return GetDauerkarten(PlatzKategorie::StehUeberdacht); }
    int GetDauerkartenKat6() const override { return GetDauerkarten(PlatzKategorie::Loge); }
    int GetBlockZuschauer(int block, bool sitzend) const override;
    int GetFreierKartenwert() const override;
    int GetZuschauerKat2() const override { return GetZuschauerKat(PlatzKategorie::SitzUeberdacht); }
    int GetZuschauerKat3() const override { return GetZuschauerKat(PlatzKategorie::StehUeberdacht); }
    int GetMassnahmeKosten(AnlagenArt art, int stufe = 0) const override;
    int GetRasenklasse() const override;
    int GetAnlage18Erstattung(AnlagenArt art, int zielstufe) const override;
    bool IstBlockImBauGeprueft(int block) const override { return IstBlockImBau(block); }
    IStadion* GetPlanung() override;
    void VerwerfePlanung() override;
    void KopiereNach(IStadion* ziel) const override;
    int GetDachwert(int block) const override;
    int GetRenovierungskosten(int block) const override;
    bool IstSektionHoch(int block, int rang, int sektion) const override;
    int GetDachwertGesamt() const override;
    int GetAusbauwert() const override;
    void GetUmbauKosten(bool zuSitzplaetzen, int* kosten, int* wochen) const override;
    /// A block outside 0 to 13 gives an empty record that belongs to no stadium.
    const SStadionBlock& GetBlock(int block) const override;
    SStadionBlock& GetBlock(int block) override;
    void GetErweiterungKosten(int art, int* kosten, int* wochen) const override;
    BauErgebnis BaueErweiterung(int block, int oberrang, int art) override;
    bool IstUserStadion() const override;
    void BerechneSpielEinnahmen(const ISpielbericht* bericht, float& einnahmen, float& gastanteil,
                                int& kosten) override;
    bool HatMassnahme(AnlagenArt art) const override;
    BauErgebnis PruefeRasenErneuerung() const override;
    BauErgebnis ReisseDachAb(int block, bool ausfuehren, int* preis = nullptr, int* wochen = nullptr) override;
    BauErgebnis BaueDach(int block, bool ausfuehren, int* preis = nullptr, int* wochen = nullptr) override;
    BauErgebnis BaueSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze, bool gratis,
                            int* preis = nullptr, std::uint8_t* wochen = nullptr,
                            int* gebautePlaetze = nullptr) override;
    BauErgebnis BerechneSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze, int* preis,
                                std::uint8_t* wochen, int* gebautePlaetze) const override;

    /// Also the ID of the grounds.
    void SetId(int id);
    int GetLookupKey() const { return m_iDatenbankId; }
    int GetDatenbankId() const { return m_iDatenbankId; }
    int GetLandKennung() const { return m_iLandKennung; }
    SKennung GetSyncKennung() const override;
    CVerein* GetVereinObjekt() const;
    void SetVerein(int vereinsId);
    void SetName(const std::u16string& name);
    CStadiongelaende& GetGelaende() { return m_Gelaende; }
    const CStadiongelaende& GetGelaende() const { return m_Gelaende; }
    int GetNamensvertragId() const { return m_iNamensvertragId; }
    void SetNamensvertragId(int id) { Setze(m_iNamensvertragId, id, Feld::Namensvertrag); }
    /// Whether a national team has played here this season.
    bool HatWertE() const { return m_bWertE; }
    void SetWertE(bool wert) { Setze(m_bWertE, wert); }
    void SetSonderblock(std::uint8_t block) { Setze(m_u8Sonderblock, block, Feld::Sonderblock); }
    void SetWertA(std::uint8_t wert) { Setze(m_u8WertA, wert, Feld::WertA); }
    void SetRasenzustand(std::uint8_t zustand) { Setze(m_u8Rasenzustand, zustand, Feld::Rasenzustand); }
    std::uint8_t GetNeuerDachtyp() const { return m_u8NeuerDachtyp; }
    /// These two cost nothing and ignore a bad block; the second gives a block's roof another of the kinds 1 to 6
    /// and leaves a block without roof as it is.
    void SetBlockAnlage16(int block, std::uint8_t wert);
    void SetDach(int block, std::uint8_t dach);
    /// Counts a match since the last weekly pitch care.
    /// A savegame's count may stand at the top of its byte: there it stays until the week's pitch care.
    void ZaehleSpiel() { Setze(m_u8Wochenwert, Begrenzt<std::uint8_t>(m_u8Wochenwert + 1), Feld::Wochenwert); }
    void SetZuschauer(std::uint32_t zuschauer) { Setze(m_u32Zuschauer, zuschauer, Feld::Zuschauer); }
    int GetZuschauerKat(PlatzKategorie kategorie) const;
    int GetDauerkarten(PlatzKategorie kategorie) const;
    void SetDauerkarten(PlatzKategorie kategorie, std::uint32_t anzahl);
    std::uint32_t GetDauerkartenVerkauft() const { return m_u32DauerkartenVerkauft; }
    void SetDauerkartenVerkauft(std::uint32_t anzahl) {
        Setze(m_u32DauerkartenVerkauft, anzahl, Feld::DauerkartenVerkauft);
    }
    const std::vector<SBaumeldung>& GetMeldungen() const { return m_vMeldungen; }

    // Building.
    /// The price and the weeks of a roof over that many sections; -1 stands for those that the block has.
    int GetDachpreis(int block, int sektionen = -1) const;
    static int GetDachwochen(int sektionen);
    /// Orders a facility of any kind; one that a stadium cannot have changes nothing.
    BauErgebnis StarteAnlage(AnlagenArt art, int stufe);
    /// Order facility 1, 3, 16 or 17, or move facility 18 to a level from 0 to 3; each as StarteAnlage does.
    BauErgebnis StarteBau();
    BauErgebnis StarteBau3();
    BauErgebnis BaueAnlage16();
    BauErgebnis BaueAnlage17();
    BauErgebnis SetAusbau18(int stufe);
    /// Removes a facility without refund.
    BauErgebnis BauzustandZuruecksetzen(AnlagenArt art);
    /// Builds facility 1 or 3 anew: the one that stands is pulled down only when the new works begin.
    BauErgebnis BaueNeu(AnlagenArt art);

    // The weeks and the seasons.
    void RasenWoche();
    /// Asks the memory ahead for all that the stadium's week reads and writes of it, from its blocks to the lists of
    /// its works: the clubs' weeks run one after another, each stadium somewhere else in memory.
    void HoleWocheVor() const {
        __builtin_prefetch(this);
        const auto* const ende = reinterpret_cast<const char*>(&m_iNamensvertragId + 1);
        for (const auto* p = reinterpret_cast<const char*>(&m_iVereinsId); p < ende; p += 64) __builtin_prefetch(p, 1);
    }
    void Wochenwechsel();
    void Saisonwechsel();
    void Saisonstart();
    /// A match wears the pitch of a human manager's club.
    void RasenAbnutzung(bool starkBeansprucht);

    // Tickets.
    /// The level of the team's league; without one, the level below its country's lowest, at most 3.
    static int GetLigaklasse(const CTeam* team);
    /// The same counted from 1.
    static int GetSpielklasse(const CTeam* team);
    /// A human manager's price for a match day (its day number; -1: the base price), else the division's.
    static std::uint32_t GetStandardEintrittspreis(const CTeam* team, PlatzKategorie kategorie, bool ohneEigenePreise,
                                                   int spieltag);
    /// The default price of a category for a team without a league.
    static std::uint32_t GetStandardEintrittspreisOhneLiga(PlatzKategorie kategorie);
    /// Sells the tickets of a match, or with `prozent` below 100 those of one day of its advance sale.
    int BerechneZuschauer(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast, bool ohneBuchung,
                          bool bloeckeFuellen, float prozent = 100.0f, const SSpieltagseintrag* vorverkauf = nullptr);
    /// The tickets of one category that the demand in GetZuschauer buys. `kapazitaet` is GetKapazitaet(true) and
    /// `plaetze` the category's GetKategorieKapazitaet(kategorie, -1, true) where the caller has them already; -1
    /// works them out.
    std::uint32_t BerechneZuschauerKategorie(SpielTyp art, const CTeam* team, PlatzKategorie kategorie,
                                             bool dauerkartenVerkauf, float prozent, bool ohneEigenePreise,
                                             int spieltag, int kapazitaet = -1, int plaetze = -1) const;
    /// Sells and books the season tickets of a human manager's club.
    void DauerkartenVerkauf();
    /// What season tickets of a category bring: price x (1 - discount x 0.01) x tickets x home matches, truncated.
    static std::int64_t GetDauerkartenBetrag(std::uint32_t preis, int rabatt, int karten, int heimspiele);
    /// The price of one season ticket: price x home matches x (1 - discount x 0.01), rounded.
    static int GetDauerkartenSaisonpreis(std::uint32_t preis, int rabatt, int heimspiele);
    /// These four leave the demand for a match in GetZuschauer.
    void BerechneZuschauerLiga(const CLiga* liga, const CTeam* heim, const CTeam* gast);
    void BerechneZuschauerPokal(const CPokal* pokal, const CTeam* heim, const CTeam* gast);
    void BerechneZuschauerChampionsLeague(const CPokal* pokal, const CTeam* heim, const CTeam* gast);
    void BerechneZuschauerLaender(const CTeam* heim, const CTeam* gast);
    /// The home club's gate of one category; `geteilt` says that the visitors get as much.
    GFTKategorie BerechneEinnahmenKategorie(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast,
                                            PlatzKategorie kategorie, float& einnahmen, bool& geteilt, float prozent,
                                            int spieltag) const;
    void BucheEinnahmen(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast, PlatzKategorie kategorie,
                        float prozent, int spieltag) const;
    /// Takes what the club's manager skims off an amount into his black cash box.
    static void Schwarzgeldanteil(const CVerein* verein, std::int64_t& betrag);
    void VerteileZuschauerAufBloecke(int anzahl, PlatzKategorie kategorie);

    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);
    /// The delta record.
    void Pack(CSpielstand* spielstand);
    void Unpack(CSpielstand* spielstand);

protected:
    /// Makes this stadium a plan or an offer: it and its grounds book nothing and are unknown to the clients.
    void WirdEntwurf();

    /// Offers and planning copies are unknown to the clients.
    bool m_bEntwurf = false;

private:
    struct SSektionsplan {
        BauErgebnis ergebnis = BauErgebnis::Ok;
        int sektion = 0;
        int plaetze = 0;
        int preis = 0;
        int wochen = 0;
    };

    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Aenderungen(Archiv& a);
    template <class Archiv>
    void AusbauFeld(Archiv& a);
    /// Whether every byte that picks a row of a table or a kind holds one that the game writes: roof kinds, the
    /// blocks' sections and their tiers' counts, corner fills, the level of facility 18, the kinds of the measures and
    /// the blocks of the notices.
    bool SindArtenMoeglich() const;
    static bool IstBlock(int block) { return block >= 0 && block < STADION_BLOECKE; }
    static bool IstSektion(int block, int sektion) {
        return IstBlock(block) && sektion >= 0 && sektion < BLOCK_SEKTIONEN;
    }
    static bool IstOberrang(int block, int oberrang) { return IstBlock(block) && (oberrang == 0 || oberrang == 1); }
    /// 0 to 3 for the corner blocks, else -1.
    static int GetEckenIndex(int block);
    static int GetStandardPlaetze(const SStadionBlock& block, BlockForm form, int sektion, bool sitzplaetze);
    static bool IstSektionHoch(const SStadionBlock& block, int rang, int sektion);
    /// What the upkeep of a block's sections costs a year.
    static int GetInstandhaltung(const SStadionBlock& block);
    int GetAnzahlSektionen(int block) const;
    void BaueFertigeSektion(int block, std::uint8_t stil, bool sitzplaetze, int plaetze);

    void Buche(GFTKategorie kategorie, std::int64_t betrag, int referenz = -1) const;
    /// The check before a work that changes a block's structure. A closed corner stops every work on its block but
    /// the demolition that opens it.
    BauErgebnis PruefeBlockarbeit(int block, bool eckenabriss = false) const;
    SSektionsplan PlaneSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze,
                               bool gratis) const;
    BauErgebnis StarteMassnahme(AnlagenArt art, int wochen, bool rasen, GFTKategorie kategorie);
    void StarteBlockarbeit(int block, int preis, int wochen,
                           GFTKategorie kategorie = GFTKategorie::GFT_STADION_VEREINSGELAENDE_BAU_AUSBAU);
    BauErgebnis ReisseEckeAb(int block, bool angebot, int* preis, int* wochen);
    void BeendeMassnahme(AnlagenArt art);

    void BerechneNachfrage(SpielTyp art, int wettbewerbId, const CTeam* heim, const CTeam* gast);
    bool VerkaufeVorab(SpielTyp art, int wettbewerbId, const CTeam* heim, float prozent, int spieltag,
                       const SSpieltagseintrag* vorverkauf);
    void MarkiereZuschauer();
    void ErstelleVerkaufsverlauf(const CLiga& liga);

    int m_iVereinsId = -1;
    int m_iLandKennung = -1;
    int m_iId = -1;
    int m_iDatenbankId = -1;
    bool m_bAnlage1 = false;
    bool m_bAnlage3 = false;
    bool m_bAnlage17 = false;
    bool m_bOval = false;
    bool m_bWertD = false;
    bool m_bWertE = false;
    int m_iReferenz = -1;
    std::array<SStadionBlock, STADION_BLOECKE> m_aBlock{};
    std::uint8_t m_u8Sonderblock = 0;
    std::uint8_t m_u8WertA = 0;
    std::uint32_t m_uiNameId = 0;
    std::uint8_t m_u8WertB = 0;
    std::uint8_t m_u8Anlage18Stufe = 0;
    std::uint8_t m_u8Rasenzustand = 100;
    std::uint8_t m_u8Wochenwert = 0; ///< matches since the last weekly pitch care
    std::uint8_t m_u8Stil = 0;
    std::array<std::uint8_t, 4> m_au8Ecke{}; ///< how far each corner is filled in, 0 to 6
    std::uint8_t m_u8WertC = 0;
    std::vector<SBaumassnahme> m_vMassnahmen;
    std::uint32_t m_u32DauerkartenVerkauft = 0;
    CStadiongelaende m_Gelaende;
    std::vector<CDatum> m_vTermine; ///< the days of the season-ticket sale, and the tickets sold on each
    std::vector<std::uint32_t> m_vTerminWerte;
    std::uint8_t m_u8TerminWochen = 0; ///< until that history is dropped
    std::uint32_t m_u32Zuschauer = 0;
    std::uint32_t m_u32ZuschauerHeim = 0;
    std::uint32_t m_u32ZuschauerGast = 0;
    std::array<std::uint32_t, 5> m_au32ZuschauerKat{}; ///< in the order of KARTENKATEGORIEN, like the next
    std::array<std::uint32_t, 5> m_au32DauerkartenKat{};
    std::uint8_t m_u8NeuerDachtyp = 0;
    std::array<std::array<std::uint16_t, 2>, STADION_BLOECKE> m_au16BlockZuschauer{}; ///< seated, standing
    CDatum m_clDatumReserve;
    std::unique_ptr<CStadion> m_pPlanung;
    std::vector<SBaumeldung> m_vMeldungen;
    int m_iNamensvertragId = -1;
};
SPIELKERN_KONKRET(IStadion, CStadion);

/// A stadium made from a template, for a club to choose. It is never registered or saved.
class CStadionangebot final : public CStadion, public IStadionangebot {
public:
    CStadionangebot() { WirdEntwurf(); }
    void CopyFrom(const SDBStadion& vorlage);

    IStadion* GetStadion() override { return this; }
    std::uint16_t GetVorlagenwert16() const override { return m_u16Vorlagenwert; }
    std::uint32_t GetVorlagenwert32() const override { return m_u32Vorlagenwert; }
    const std::string& GetVorlagentext() const override { return m_strVorlagentext; }
    void GetListe0(std::vector<std::uint8_t>& liste) const override { liste = m_avListe[0]; }
    void GetListe1(std::vector<std::uint8_t>& liste) const override { liste = m_avListe[1]; }
    void GetListe2(std::vector<std::uint8_t>& liste) const override { liste = m_avListe[2]; }
    void GetListe3(std::vector<std::uint8_t>& liste) const override { liste = m_avListe[3]; }
    void GetListe4(std::vector<std::uint8_t>& liste) const override { liste = m_avListe[4]; }

private:
    std::uint16_t m_u16Vorlagenwert = 0;
    std::uint32_t m_u32Vorlagenwert = 0;
    std::string m_strVorlagentext;
    std::array<std::vector<std::uint8_t>, 5> m_avListe;
};

/// Builds the lower blocks of each side of a stadium up after its highest one, at the club's expense.
void StadionBloeckeAngleichen(int stadionId);
