#pragma once

#include "spielkern/StadionDaten.h"

#include <cstdint>
#include <string>
#include <vector>

class CDatum;
class ISpielbericht;
class IStadiongelaende;
class IVerein;

class I3DStadion {
protected:
    ~I3DStadion() = default;
};

/// A stadium: 14 blocks around the pitch, each of up to six sections in up to three tiers.
///
/// Age classes run from 0 (new) to 4. `ohneBaustellen` leaves out the blocks under construction. A building
/// operation books its price on the club at once; its out arguments may be null.
class IStadion : public I3DStadion {
public:
    virtual int GetId() const = 0;
    /// Roof kind 0 to 6; 255 for a bad block.
    virtual std::uint8_t GetDach(int block) const = 0;
    virtual std::uint8_t GetStil() const = 0;
    virtual bool HatBlockAnlage16(int block) const = 0;
    virtual bool HatAnlage17() const = 0;
    virtual bool HatAnlage3() const = 0;
    /// In percent.
    virtual std::uint8_t GetRasenzustand() const = 0;
    virtual bool HatAnlage1() const = 0;
    virtual std::uint8_t GetAnlage18Stufe() const = 0;
    virtual bool IstOval() const = 0;
    /// The three blocks that the crowd prefers.
    virtual void GetSonderbloecke(std::uint8_t& erster, std::uint8_t& zweiter, std::uint8_t& dritter) const = 0;
    virtual std::uint8_t GetWertA() const = 0;
    virtual std::uint8_t GetBlockWertB(int block) const = 0;
    virtual std::uint8_t GetWertB() const = 0;
    /// Age class; 255 for a bad block.
    virtual std::uint8_t GetBlockZustand(int block) const = 0;
    /// `oberrang` is 0 for tier 1 and 1 for tier 2.
    virtual std::uint8_t GetErweiterung(int block, int oberrang) const = 0;
    /// The sections of a tier; 255 for bad arguments.
    virtual std::uint8_t GetRangsektionen(int block, int rang) const = 0;
    virtual bool IstSitzplatz(int block, int sektion) const = 0;
    /// 255 for bad arguments.
    virtual std::uint8_t GetSektionsStil(int block, int sektion) const = 0;
    virtual std::uint8_t GetSektionsWert(int block, int sektion) const = 0;
    virtual bool IstBlockImBau(int block) const = 0;
    /// The mean age class of the blocks in use.
    virtual std::uint8_t GetZustand() const = 0;
    virtual void SetErweiterung(int block, int oberrang, std::uint8_t art) = 0;
    virtual void SetSitzplatz(int block, int sektion, std::uint8_t wert) = 0;
    /// The usable places: old sections count only in part.
    virtual int GetKapazitaet(bool ohneBaustellen) const = 0;
    virtual int GetReferenz() const = 0;
    virtual IVerein* GetVerein() const = 0;
    virtual bool HatWertD() const = 0;
    virtual bool HatLoge(int block, int oberrang) const = 0;
    /// 255 for a bad block.
    virtual std::uint8_t GetBlockWertA(int block) const = 0;
    /// -1 for bad arguments.
    virtual int GetPlaetze(int block, int sektion) const = 0;
    virtual int GetVereinsId() const = 0;
    virtual const std::u16string& GetName() const = 0;
    /// The usable places of a category in one block, or in all (-1).
    virtual int GetKategorieKapazitaet(PlatzKategorie kategorie, int block, bool ohneBaustellen) const = 0;
    virtual IStadiongelaende* GetStadiongelaende() = 0;
    /// The places that a new section gets.
    virtual int GetStandardPlaetze(int block, int sektion, bool sitzplaetze) const = 0;
    virtual BlockForm GetBlockForm(int block) const = 0;
    /// Demolishes a block's outermost section, or opens a corner. `angebot` books nothing and starts no work;
    /// `behalten` leaves the section standing.
    virtual BauErgebnis ReisseAb(int block, int sektion, bool ecke, bool angebot, int* preis, int* wochen,
                                 bool behalten) = 0;
    /// A setting whose meaning lies with the front end and the world data: kept, copied to planning copies and saved.
    virtual std::uint8_t GetWertC() const = 0;
    virtual bool IstRasenInArbeit() const = 0;
    virtual int GetDauerkartenGesamt() const = 0;
    /// The last match's spectators, summed over the categories.
    virtual int GetZuschauerKategorien() const = 0;
    /// Changes a section between seats and standing places.
    virtual BauErgebnis BaueSitzplaetzeUm(int block, int sektion, bool sitzplaetze) = 0;
    virtual BauErgebnis RenoviereBlock(int block) = 0;
    virtual BauErgebnis ErneuereRasen() = 0;
    /// The mean age of a block's sections in seasons; -1 for a bad block.
    virtual int GetBlockAlter(int block) const = 0;
    /// The season tickets sold on a day before the season.
    virtual int GetTerminWert(const CDatum& datum) const = 0;
    /// The crowd of the last home match.
    virtual int GetZuschauer() const = 0;
    virtual int GetZuschauerHeim() const = 0;
    virtual int GetZuschauerGast() const = 0;
    virtual int GetZuschauerKat4() const = 0;
    virtual int GetZuschauerKat5() const = 0;
    virtual int GetZuschauerKat6() const = 0;
    virtual int GetAbrisskosten(int block, int sektion, bool ecke) const = 0;
    /// The weeks that a running measure still takes, or 0.
    virtual int GetMassnahmeWochen(AnlagenArt art) const = 0;
    virtual bool IstBauAktiv() const = 0;
    /// The age class of the oldest block.
    virtual std::uint8_t GetSchlechtesterBlock() const = 0;
    /// The season tickets of each PlatzKategorie.
    virtual int GetDauerkartenKat4() const = 0;
    virtual int GetDauerkartenKat5() const = 0;
    virtual int GetDauerkartenKat2() const = 0;
    virtual int GetDauerkartenKat3() const = 0;
    virtual int GetDauerkartenKat6() const = 0;
    virtual int GetBlockZuschauer(int block, bool sitzend) const = 0;
    /// What the places without a season ticket bring at a sold-out match.
    virtual int GetFreierKartenwert() const = 0;
    virtual int GetZuschauerKat2() const = 0;
    virtual int GetZuschauerKat3() const = 0;
    virtual int GetMassnahmeKosten(AnlagenArt art, int stufe = 0) const = 0;
    /// From best to worst: 0, 5, 1, 2, 3, 4.
    virtual int GetRasenklasse() const = 0;
    /// What lowering the facility to a level gives back.
    virtual int GetAnlage18Erstattung(AnlagenArt art, int zielstufe) const = 0;
    virtual bool IstBlockImBauGeprueft(int block) const = 0;
    /// A copy to plan on; made on first use.
    virtual IStadion* GetPlanung() = 0;
    virtual void VerwerfePlanung() = 0;
    /// Copies the buildings, not the name, the crowd or the running measures.
    virtual void KopiereNach(IStadion* ziel) const = 0;
    virtual int GetDachwert(int block) const = 0;
    /// 2 for a bad block.
    virtual int GetRenovierungskosten(int block) const = 0;
    /// Whether a section of an upper tier (-1: its first) has a high style.
    virtual bool IstSektionHoch(int block, int rang, int sektion) const = 0;
    virtual int GetDachwertGesamt() const = 0;
    virtual int GetAusbauwert() const = 0;
    virtual void GetUmbauKosten(bool zuSitzplaetzen, int* kosten, int* wochen) const = 0;
    /// The block must lie in 0 to 13.
    virtual const SStadionBlock& GetBlock(int block) const = 0;
    virtual SStadionBlock& GetBlock(int block) = 0;
    virtual void GetErweiterungKosten(int art, int* kosten, int* wochen) const = 0;
    virtual BauErgebnis BaueErweiterung(int block, int oberrang, int art) = 0;
    /// Whether it belongs to the active manager's club.
    virtual bool IstUserStadion() const = 0;
    /// The gate of a finished match. Sets the stadium's spectators per category to the match's paying ones.
    virtual void BerechneSpielEinnahmen(const ISpielbericht* bericht, float& einnahmen, float& gastanteil,
                                        int& kosten) = 0;
    /// Whether a building measure on that facility is under way.
    virtual bool HatMassnahme(AnlagenArt art) const = 0;
    /// Whether a match stands in the way of renewing the pitch.
    virtual BauErgebnis PruefeRasenErneuerung() const = 0;
    virtual BauErgebnis ReisseDachAb(int block, bool ausfuehren, int* preis = nullptr, int* wochen = nullptr) = 0;
    /// Puts the roof on even without `ausfuehren`, which is meant for the planning copy.
    virtual BauErgebnis BaueDach(int block, bool ausfuehren, int* preis = nullptr, int* wochen = nullptr) = 0;
    /// Adds a section; -1 places stand for GetStandardPlaetze. A `gratis` section stands at once.
    virtual BauErgebnis BaueSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze, bool gratis,
                                    int* preis = nullptr, std::uint8_t* wochen = nullptr,
                                    int* gebautePlaetze = nullptr) = 0;
    /// What BaueSektion would answer, without building.
    virtual BauErgebnis BerechneSektion(int block, int rang, std::uint8_t stil, bool sitzplaetze, int plaetze,
                                        int* preis, std::uint8_t* wochen, int* gebautePlaetze) const = 0;

protected:
    ~IStadion() = default;
};

/// A new stadium on offer. Whoever asked for it deletes it.
class IStadionangebot {
public:
    virtual IStadion* GetStadion() = 0;
    /// The building time in days.
    virtual std::uint16_t GetVorlagenwert16() const = 0;
    /// The building cost.
    virtual std::uint32_t GetVorlagenwert32() const = 0;
    virtual const std::string& GetVorlagentext() const = 0;
    virtual void GetListe0(std::vector<std::uint8_t>& liste) const = 0;
    virtual void GetListe1(std::vector<std::uint8_t>& liste) const = 0;
    virtual void GetListe2(std::vector<std::uint8_t>& liste) const = 0;
    virtual void GetListe3(std::vector<std::uint8_t>& liste) const = 0;
    virtual void GetListe4(std::vector<std::uint8_t>& liste) const = 0;
    virtual ~IStadionangebot() = default;
};
