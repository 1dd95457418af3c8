#pragma once

#include "spielkern/AngestelltenTyp.h"
#include "spielkern/Export.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/LigaDaten.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CDatum;
class IAngestellter;
class IBerater;
class ILiga;
class IPerson;
class IPokal;
class ISponsor;
class IStatistikLand;
class ITeam;
class IVerband;

enum class Saisonphase : std::int32_t {
    Sommertransfer = 0, ///< 1 July to 31 August
    Hinrunde = 1,
    Wintertransfer = 2, ///< January
    Rueckrunde = 3,
};

enum class TransferfensterGrenze : std::int32_t {
    SommerBeginn = 0,
    SommerEnde = 1,
    WinterBeginn = 2,
    WinterEnde = 3
};

/// A candidate's result in the election of the player or the trainer of the year.
struct SWahlergebnis {
    std::int32_t m_iId = 0;
    std::int32_t m_iStimmen = 0;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iId, m_iStimmen);
    }
};

/// A team in its country's renown ranking.
struct SRenommeeEintrag {
    std::int32_t m_iTeamId = -1;
    std::int32_t m_iKlasse = 1; ///< 13 (the top) down to 1

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iTeamId, m_iKlasse);
    }
};

/// A country. Indices count from 0.
class ILand {
public:
    virtual const std::u16string& GetName() const = 0;
    /// The three-letter code.
    virtual const char16_t* GetKuerzel() const = 0;
    virtual int GetId() const = 0;
    virtual WetterTyp GetWetter() const = 0;
    /// 1 to 5; any other zone keeps its weather.
    virtual std::uint8_t GetKlimazone() const = 0;
    virtual Kontinent GetKontinent() const = 0;
    virtual bool IstNordhalbkugel() const = 0;
    virtual LaenderTyp GetTyp() const = 0;
    /// 1 (small) to 4 (the great football nations).
    virtual int GetLigaKlasse() const = 0;
    /// The first main-table place of a league's group A or B; -1 when the league has no such group.
    virtual int GetZusatzrundenWert(TabellenArt art, int ligaId) const = 0;
    /// The level of the lowest league; KEINE_LIGASTUFE without leagues.
    virtual int GetTiefsteLigaStufe() const = 0;
    virtual Saisonphase GetSaisonphase(const CDatum& datum) const = 0;
    /// The index of the top league's matchday on a date: -1 on other days, 0 while no season runs.
    virtual int GetSpieltagAm(const CDatum& datum) const = 0;
    /// 1 July and 30 June of the current season or of the next.
    virtual CDatum GetSaisonbeginn(bool aktuell) const = 0;
    virtual CDatum GetSaisonende(bool aktuell) const = 0;
    /// The players' agents.
    virtual int GetAnzahlBerater() const = 0;
    virtual IBerater* GetBerater(int index) const = 0;
    virtual IBerater* GetBeraterById(int id) const = 0;
    virtual const SLandDaten* GetLandDaten() const = 0;
    virtual IVerband* GetVerband() const = 0;
    /// Appends the staff of a type who are out of work.
    virtual void GetFreieAngestellte(std::vector<IAngestellter*>& angestellte, AufgabenTyp typ) const = 0;
    /// First name, last name, picture and level (1 to 12, or -1) of one of the five player finders.
    virtual const std::u16string& GetVermittlerName2(int index) const = 0;
    virtual const std::u16string& GetVermittlerName1(int index) const = 0;
    virtual const std::u16string& GetVermittlerText(int index) const = 0;
    virtual int GetVermittlerWert(int index) const = 0;
    /// Whether the country's leagues are simulated.
    virtual bool IstSpielbar() const = 0;
    virtual int GetAnzahlLigen() const = 0;
    virtual void GetLigenDerStufe(std::vector<ILiga*>& ligen, int stufe) const = 0;
    /// All leagues, the top division first.
    virtual void GetLigenSortiert(std::vector<ILiga*>& ligen) const = 0;
    /// Whether the clubs keep their year six months later than elsewhere.
    virtual bool IstSaisonVersetzt() const = 0;
    virtual void GetPokale(std::vector<IPokal*>& pokale) const = 0;
    /// The ID of a cup in which the country's teams play on a date, or -1.
    virtual int GetPokalAm(const CDatum& datum) const = 0;
    /// The rules of a league; for an unknown league those of the country's first.
    virtual const SLigaKonfig& GetLigaRegeln(int ligaId) const = 0;
    /// Appends the teams that play in the continent's club competitions.
    virtual void GetPokalTeilnahmen(std::vector<std::pair<ITeam*, IPokal*>>& teilnahmen) const = 0;
    /// What a ranking slot of a league qualifies for.
    virtual PlatzierungsArt GetPlatzierungsArt(const ILiga* liga, int platz) const = 0;
    /// Always 0.
    virtual int GetLigaIndex(const ILiga* liga, int, int) const = 0;
    virtual CDatum GetTransferfensterDatum(TransferfensterGrenze grenze, bool aktuell) const = 0;
    /// The top league, or -1.
    virtual int GetErsteLigaId() const = 0;
    virtual IPokal* GetNationalerPokal(bool ligapokal = false) const = 0;
    /// The continental association.
    virtual IVerband* GetZweitverband() const = 0;
    virtual IStatistikLand* GetStatistik() const = 0;
    virtual int GetAnzahlNationalteams() const = 0;
    virtual ITeam* GetNationalteam(KaderTyp art) const = 0;
    /// The last elections: the number of results, each one's ID (A) and votes (B), and the winner.
    virtual int GetAnzahlSpielerDesJahres() const = 0;
    virtual int GetSpielerDesJahresA(int index) const = 0;
    virtual int GetSpielerDesJahresB(int index) const = 0;
    virtual int GetSpielerDesJahres() const = 0;
    virtual int GetAnzahlTrainerDesJahres() const = 0;
    virtual int GetTrainerDesJahresA(int index) const = 0;
    virtual int GetTrainerDesJahresB(int index) const = 0;
    virtual int GetTrainerDesJahres() const = 0;
    /// The top scorers of the top league honoured at the last sports gala, with their goals.
    virtual const std::vector<SWahlergebnis>& GetAuszeichnungsliste() const = 0;
    /// Last season's top scorer of the top league, or -1.
    virtual int GetTorschuetzenkoenig() const = 0;
    virtual const std::vector<SWahlergebnis>& GetSpielerDesJahresListe() const = 0;
    virtual const std::vector<SWahlergebnis>& GetTrainerDesJahresListe() const = 0;
    /// The teams that have qualified for the continent's club competitions, by ID.
    virtual void GetQualifikationen(std::map<int, PlatzierungsArt>& qualifikationen) const = 0;
    /// Last season's player with the most goals and assists in the top league, or -1.
    virtual int GetBesterScorer() const = 0;
    /// The ID of the stadium in which finals are played.
    virtual int GetNationalstadion() const = 0;
    virtual std::u16string GetTrainerDesJahresName() const = 0;
    /// Whether the country is of category 3.
    virtual bool IstTopLand() const = 0;
    /// 0 to 3, the top countries.
    virtual int GetLandKategorie() const = 0;
    /// The senior teams, the most renowned first.
    virtual const std::vector<SRenommeeEintrag>& GetRenommeeListe() const = 0;
    /// False only when the second team is met first in the renown ranking.
    virtual bool IstVor(int teamIdA, int teamIdB) const = 0;
    /// The first team's position minus the second's; also -1 when either is not ranked.
    virtual int GetRangAbstand(int teamIdA, int teamIdB) const = 0;
    /// A team's position in the renown ranking, or -1.
    virtual int GetRang(int teamId) const = 0;
    /// The team at a position of the renown ranking.
    virtual int GetRenommeeTeam(int index) const = 0;
    /// A team's renown class, 13 (the top) down to 1; 1 when it is not ranked.
    virtual int GetRenommeeKlasseVon(int teamId) const = 0;
    /// The renown class at a position of the ranking.
    virtual int GetRenommeeKlasse(int index) const = 0;
    /// Values and texts of the world database that are kept for the front end.
    virtual int GetWert68() const = 0;
    virtual int GetWert69() const = 0;
    virtual int GetWert70() const = 0;
    virtual const std::u16string& GetText71() const = 0;
    virtual const std::u16string& GetText72() const = 0;
    virtual const std::u16string& GetText73() const = 0;
    virtual const std::u16string& GetText74() const = 0;
    virtual const std::u16string& GetText75() const = 0;
    virtual const std::u16string& GetText76() const = 0;
    virtual const std::u16string& GetText77() const = 0;
    /// The country's sponsors whose ISponsor::GetDbWertA equals `art`.
    virtual void GetWerbepartner(std::vector<ISponsor*>& sponsoren, int art) const = 0;
    /// Public figures without a job in football.
    virtual int GetAnzahlPersonen() const = 0;
    virtual IPerson* GetPerson(int index) const = 0;

protected:
    ~ILand() = default;
};

/// The file name of a country's logo; empty for an unknown type.
SPIELKERN_API std::u16string ILand_Logo(LaenderTyp typ);
