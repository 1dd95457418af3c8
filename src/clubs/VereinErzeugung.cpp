// Filling a new club, from the world database or after a model.

#include "clubs/Fans.h"
#include "clubs/Hilfen.h"
#include "foundation/Archiv.h"
#include "game/Signal.h"
#include "platform/Text.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikManager.h"
#include "statistics/StatistikVereinEwig.h"
#include "teams/Renomee.h"
#include "world/City.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "worldgen/WeltDaten.h"

using namespace NVereine;

namespace {

// What a season of the database's history records.
constexpr std::uint8_t MEISTER = 0x01;
// Each value is a single bit of m_u8Flags1, so one season can record several successes: 0x05 is
// championship and cup together.
constexpr std::uint8_t POKALSIEGER = 0x04;
constexpr std::uint8_t UEFACUP_SIEGER = 0x08;
constexpr std::uint8_t UEFACUP_FINALE = 0x10;
constexpr std::uint8_t UEFACUP_HALBFINALE = 0x20;
constexpr std::uint8_t UEFACUP_VIERTELFINALE = 0x40;
constexpr std::uint8_t CHAMPIONS_LEAGUE_SIEGER = 0x80;
// In its second byte:
constexpr std::uint8_t CHAMPIONS_LEAGUE_FINALE = 0x01;
// Belongs to m_u8Flags2 only. The two bytes reuse the same bit values, so testing a constant
// against the wrong byte would read a different success.
constexpr std::uint8_t CHAMPIONS_LEAGUE_TEILNAHME = 0x02;

// Copies the database's seasons into the reputation's history, indexed by how many seasons back
// they lie.
void UebernimmRenomee(CRenomee* renomee, const SDBVereinHistorie& daten) {
    // An offset of 0 in the last record means that nothing is taken over, not even the older title
    // counts below.
    if (!renomee || daten.m_aSaisons.back().m_i8Versatz == 0) return;
    SRenomeeHistorie& historie = renomee->Historie();
    for (const SDBSaison& saison : daten.m_aSaisons) {
        // Offsets are stored as negative numbers: -3 becomes index 3. A positive offset turns into
        // a negative index and is skipped by the next check, as is one beyond the history's
        // length.
        const std::int32_t vor = -saison.m_i8Versatz;
        if (!IstIndex(historie.m_au8Platz, vor)) continue;
        historie.m_au8Platz[vor] = saison.m_u8Platz;
        // A place of 0 leaves the league history at this index as it was.
        if (saison.m_u8Platz != 0) renomee->LigaHistorie()[vor] = 1;
        historie.m_au8Pokalsieg[vor] = (saison.m_u8Flags1 & POKALSIEGER) != 0;
        // The tests for each cup run from the smallest success to the greatest, and a later one
        // overwrites an earlier one. A season flagged with both quarter-final and final therefore
        // ends as Finale; a reversed order would lower it.
        if (saison.m_u8Flags2 & CHAMPIONS_LEAGUE_TEILNAHME) historie.m_aiChampionsLeague[vor] = PokalStufe::Teilnahme;
        if (saison.m_u8Flags2 & CHAMPIONS_LEAGUE_FINALE) historie.m_aiChampionsLeague[vor] = PokalStufe::Finale;
        if (saison.m_u8Flags1 & CHAMPIONS_LEAGUE_SIEGER) historie.m_aiChampionsLeague[vor] = PokalStufe::Titel;
        if (saison.m_u8Flags1 & UEFACUP_VIERTELFINALE) historie.m_aiUefaCup[vor] = PokalStufe::Viertelfinale;
        if (saison.m_u8Flags1 & UEFACUP_HALBFINALE) historie.m_aiUefaCup[vor] = PokalStufe::Halbfinale;
        if (saison.m_u8Flags1 & UEFACUP_FINALE) historie.m_aiUefaCup[vor] = PokalStufe::Finale;
        if (saison.m_u8Flags1 & UEFACUP_SIEGER) historie.m_aiUefaCup[vor] = PokalStufe::Titel;
    }
    // These counts are taken over unchanged, because the seasons above already hold their titles
    // one by one. Adding them here would count them twice.
    historie.m_u8AlteMeisterschaften = daten.m_u8AlteMeisterschaften;
    historie.m_u8AltePokalsiege = daten.m_u8AltePokale;
    historie.m_u8AlteChampionsLeagueTitel = daten.m_u8AlteChampionsLeagues;
    historie.m_u8AlteUefaCupTitel = daten.m_u8AlteUEFACups;
    historie.m_bWarErstklassig = (daten.m_u8RenomeeFlags & 1) != 0;
}

/// The database's title counts leave out the last ten seasons.
SDBVereinHistorie MitJuengstenTiteln(SDBVereinHistorie historie) {
    // Works on a copy, so the club's record keeps its own counts. Five recorded championships and
    // two flagged seasons give seven.
    for (const SDBSaison& saison : historie.m_aSaisons) {
        if (saison.m_u8Flags1 & MEISTER) ++historie.m_u32Meisterschaften;
        if (saison.m_u8Flags1 & POKALSIEGER) ++historie.m_u32Pokale;
        if (saison.m_u8Flags1 & CHAMPIONS_LEAGUE_SIEGER) ++historie.m_u32ChampionsLeagues;
        if (saison.m_u8Flags1 & UEFACUP_SIEGER) ++historie.m_u32UEFACups;
    }
    return historie;
}

void BaueAnlagen(const CVerein* verein, const std::vector<SDBAnlage>& anlagen) {
    // The position is the facility's m_u8Art: 0 for the stadium's grounds, 1 for the club's
    // grounds. Both must exist by now, so ErzeugeStadien and NimmBetriebAuf have to run first.
    // Facilities of other kinds are skipped.
    CCompound* const gelaende[] = {&verein->GetStadionFuer(true)->GetGelaende(), GetVereinsgelaende(verein)};
    for (const SDBAnlage& anlage : anlagen) {
        std::string instanz;
        if (IstIndex(gelaende, anlage.m_u8Art))
            gelaende[anlage.m_u8Art]->AddProperty(Verengt(anlage.m_wstrName).c_str(), instanz, false, anlage.m_u8Stufe);
    }
}

// Asks for the text by signal and reads the answer straight after, so a receiver has to fill it in
// during the call. An empty answer falls back to the fixed name.
std::u16string NameFuerAmateurstadion() {
    CLokaToolStr anfrage("Amateurstadion");
    GetSignal()->SendeSignal(Signal::Textanfrage, &anfrage);
    return anfrage.m_wstrText.empty() ? u"Amateurstadion" : anfrage.m_wstrText;
}

// Picks a random club of the country as a model. If no club plays at the wanted stage, it calls
// itself once more for any stage; that second call returns null instead of recursing again.
const CVerein* WaehleVorlage(const CLand* land, std::int32_t ligaStufe) {
    std::vector<const CVerein*> kandidaten;
    for (const CVerein* verein : land->GetVereine()) {
        const CLiga* const liga = verein->GetLiga();
        // For any stage a club needs a professional team; for a given stage its league alone
        // decides.
        if (ligaStufe == CVerein::BELIEBIGE_STUFE ? Profis(verein) != nullptr : liga && liga->GetStufe() == ligaStufe)
            kandidaten.push_back(verein);
    }
    if (!kandidaten.empty()) return kandidaten[Zufall(static_cast<std::uint32_t>(kandidaten.size()))];
    return ligaStufe == CVerein::BELIEBIGE_STUFE ? nullptr : WaehleVorlage(land, CVerein::BELIEBIGE_STUFE);
}

CStatistikVereinEwig* ErzeugeStatistik(const CVerein* verein) {
    CStatistikManager::Instance()->CreateStatistik(StatistikTyp::VereinEwig, verein->GetId());
    return GetStatistikVereinEwig(verein);
}

} // namespace

// Builds the club in an order that the steps depend on: first its own data, then stadiums, fans
// and squads, then operation under the computer, and last whatever needs the finished teams and
// grounds.
void CVerein::ErzeugeVerein(CDateninitialisierung& import, const SDBVerein& datensatz, const SDBTeam* profis,
                            const SDBTeam* amateure, CLiga* profiLiga, CLiga* amateurLiga, bool mitAmateuren) {
    // A key without a matching city leaves the club with city -1.
    const CCity* const stadt = Verwaltung<CCity>().GetByLookupKey(datensatz.m_iCityKey);
    m_i32City = stadt ? stadt->GetId() : -1;
    SetAbkuerzung(datensatz.m_wstrAbkuerzung);
    SetKurzform(datensatz.m_wstrKurzform);
    Setze(m_iFarbe1, datensatz.m_iFarbe1, Feld::Farbe1);
    Setze(m_iFarbe2, datensatz.m_iFarbe2, Feld::Farbe2);
    SetName(datensatz.m_wstrName);
    SetLogo(datensatz.m_wstrLogo);
    SetLogoSmall(datensatz.m_wstrLogoKlein);
    m_iDBId = datensatz.m_iKey;
    // The database key has just changed, so an index built from the keys must not be used any
    // longer.
    Verwaltung<CVerein>().VerwirfIndex();
    m_ucLandesverband = datensatz.m_u8Landesverband;
    // Only marks the club as listed; the flotation itself follows below, once the teams exist and
    // the club is in operation.
    SetzeBitsetBit(VereinsBit::IstAnBoerse, (datensatz.m_u8Boerse & 1) != 0);
    m_bTraditionsverein = datensatz.m_stHistorie.m_u8Traditionsverein != 0;
    m_bZweiteGeige = datensatz.m_stHistorie.m_u8ZweiteGeige != 0;
    m_iStartkapital = datensatz.m_iStartkapital;
    SetGrammatik(datensatz.m_u8Grammatik);
    SetzeBezeichnungen(datensatz.m_awstrBezeichnungen);
    ErzeugeStadien(datensatz);
    ErzeugeFans(datensatz);

    // Works without a league too: the squad is then created and filled but entered nowhere. With a
    // league, the team joins it before its players are imported.
    const auto erzeugeTeam = [&](KaderTyp typ, CLiga* liga, const SDBTeam* spieler) {
        CTeam* const team = AlsKlasse<CTeam>(ErzeugeKader(typ));
        if (liga) liga->AddTeam(team);
        team->ImportiereKader(import, spieler);
        return team;
    };
    CTeam* const erste = erzeugeTeam(KaderTyp::Profis, profiLiga, profis);
    erste->ErstelleStartsponsoren(datensatz.m_iHauptsponsor, datensatz.m_au8Nebensponsoren[0], datensatz.m_iAusruester,
                                  datensatz.m_au8Nebensponsoren[1]);
    if (mitAmateuren) erzeugeTeam(KaderTyp::Amateure, amateurLiga, amateure);

    // Has to follow the creation of the squads: SetComputer sets the team type only on teams that
    // exist, so a team created later would miss it. It also has to precede BaueAnlagen, which
    // needs the club's grounds.
    NimmBetriebAuf();
    if (HatBit(VereinsBit::IstAnBoerse)) GeheAnBoerse();
    // Takes the record as stored, while the statistics below receive the copy with the recent
    // titles added.
    UebernimmRenomee(erste->Renomee(), datensatz.m_stHistorie);
    BaueAnlagen(this, datensatz.m_vAnlagen);
    ErzeugeStatistik(this)->InitAusDatenbank(MitJuengstenTiteln(datensatz.m_stHistorie), erste->GetId(),
                                             erste->GetLigaId());
}

// Leaves the club untouched when there is no country or the country has no club to serve as a
// model.
void CVerein::ErzeugeNachVorlage(CLand* land, std::int32_t ligaStufe) {
    constexpr const char16_t* VORSILBEN[] = {u"FC",       u"Fortuna", u"VfB", u"1.FC",   u"VfL",
                                             u"Borussia", u"SV",      u"TSV", u"Kickers"};
    const CVerein* const vorlage = land ? WaehleVorlage(land, ligaStufe) : nullptr;
    // A club is made up only after a model of the country: without one it would be a name prefix with a squad.
    if (!vorlage) return;
    // Must be set before the names are formed, because GetStadt supplies their second half.
    m_i32City = vorlage->m_i32City;
    m_ucLandesverband = vorlage->m_ucLandesverband;
    Setze(m_iFarbe1, vorlage->m_iFarbe1, Feld::Farbe1);
    Setze(m_iFarbe2, vorlage->m_iFarbe2, Feld::Farbe2);
    SetLogo(vorlage->GetLogo());
    SetLogoSmall(vorlage->GetLogoSmall());
    const std::u16string vorsilbe = VORSILBEN[Zufall(std::size(VORSILBEN))];
    // The prefix VfB in a city X makes "VfB X". The prefix alone also serves as the abbreviation
    // and the city alone as the short form.
    const std::u16string name = Speicherbar(vorsilbe + u" " + GetStadt());
    SetAbkuerzung(vorsilbe);
    SetName(name);
    SetKurzform(GetStadt());
    SetzeBezeichnungen({name, name, name, name, name});

    SichereFans();
    AlsKlasse<CTeam>(ErzeugeKader(KaderTyp::Profis))->Einrichten();
    // The new club gets amateurs only if its model has them.
    if (vorlage->GetAmateureId() != -1) AlsKlasse<CTeam>(ErzeugeKader(KaderTyp::Amateure))->Einrichten();
    // A stadium that the club already has is kept.
    if (GetStadionId() == -1) {
        CStadion* const stadion = CStadion::Create();
        stadion->SetVerein(m_iId);
        SetStadionId(stadion->GetId());
        stadion->SetStandardAusbau();
    }
    // Comes after the squads for the same reason as in ErzeugeVerein: their team type is set here.
    NimmBetriebAuf();
    // The statistics start without titles from the database, since a made-up club has no record
    // there.
    ErzeugeStatistik(this);
}

// The position in the array decides the use: plural, singular, then the three alternatives.
void CVerein::SetzeBezeichnungen(const std::array<std::u16string, 5>& texte) {
    SetBezeichnungMehrzahl(texte[0]);
    SetBezeichnungEinzahl(texte[1]);
    SetBezeichnungAlternative1(texte[2]);
    SetBezeichnungAlternative2(texte[3]);
    SetBezeichnungAlternative3(texte[4]);
}

// Enters the club in its country, puts it under the computer and creates its three grounds. The
// country must be set beforehand; if it is not found, the entry is left out and the rest still
// happens.
void CVerein::NimmBetriebAuf() {
    if (CLand* const land = Finde<CLand>(m_iLand)) land->AddVerein(this);
    SetComputer(true);
    m_stCompound.m_iVereinsgelaende = CVereinsgelaende::Create(m_iId)->GetId();
    // The qualified call fixes which base class's GetId supplies the ID; the line below does the
    // same.
    m_stCompound.m_iInvestCompoundID = CInvestmentCompound::Create(m_iId)->CClubCompound::GetId();
    m_stCompound.m_iMiscCompoundID = CMiscCompound::Create(m_iId)->CClubCompound::GetId();
    // The three IDs are written directly into the structure, so the change has to be reported here
    // once for all of them.
    MarkChanged(Feld::Compound);
}

// Creates two stadiums, the first after the database's model and the second with the standard
// layout. The amateur stadium is built even for a club that is created without amateurs.
void CVerein::ErzeugeStadien(const SDBVerein& datensatz) {
    CStadion* const stadion = CStadion::Create();
    stadion->UebernimmVorlage(datensatz.m_stStadion);
    stadion->SetVerein(m_iId);
    SetStadionId(stadion->GetId());

    const std::u16string name =
        datensatz.m_wstrAmateurstadion.empty() ? NameFuerAmateurstadion() : datensatz.m_wstrAmateurstadion;
    CStadion* const amateurstadion = CStadion::Create();
    amateurstadion->SetVerein(m_iId);
    SetAmateurStadionId(amateurstadion->GetId());
    amateurstadion->SetStandardAusbau();
    amateurstadion->SetName(name);
}

// Creates the fans on first use, so both ways of creating a club can call it without replacing
// fans that already exist.
CFans& CVerein::SichereFans() {
    if (!m_pFans) {
        m_pFans = std::make_unique<CFans>();
        m_pFans->Initialisiere(m_iId);
    }
    return *m_pFans;
}

void CVerein::ErzeugeFans(const SDBVerein& datensatz) {
    CFans& fans = SichereFans();
    // The database counts the turnout from 0, the game from 1: a stored 24 becomes 25.
    fans.SetzeAufkommen(static_cast<std::uint8_t>(datensatz.m_u8Fanaufkommen + 1));
    fans.GruendeOffiziellenFanclub(datensatz.m_wstrFanclub);
    fans.AktualisiereFanclubs();
    // Database keys at first: the world set-up turns them into club IDs once all clubs exist.
    fans.SetFanFreundschaft(datensatz.m_iFreundKey);
    fans.SetFanFreundschaftIntensitaet(static_cast<std::int8_t>(datensatz.m_u8FreundIntensitaet));
    fans.SetErzRivale(datensatz.m_iRivaleKey);
    fans.SetErzRivalIntensitaet(static_cast<std::int8_t>(datensatz.m_u8RivaleIntensitaet));
    fans.SetzeAtmosphaereStufe(datensatz.m_stStadion.m_u8Atmosphaere);
}
