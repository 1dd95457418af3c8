/*
 * Reads training camp offers from a text file, books one for a team and carries the stay through
 * to its effects on the players. The offers are objects that the caller holds; booking copies one
 * into the registry, charges the club and plans two events that carry the copy's id, one for the
 * arrival and one for the departure. Beginn stores the team's averages and Ende applies the
 * effects, which it takes from the camp itself and not from those averages. FormSchub needs no
 * camp and shares with the stays just the note in the manager's season statistics.
 */
#include "training/Trainingslager.h"

#include "foundation/Log.h"

#include "clubs/Verein.h"
#include "communication/EMail.h"
#include "events/TrainingsEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/FileHandler.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "platform/Text.h"
#include "statistics/StatistikUserSaison.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"
#include "training/Training.h"
#include "world/Land.h"

namespace {

using Code = STrainingslagerEffekt::Code;

constexpr std::size_t kZeilenlaenge = 260;
constexpr std::uint32_t kLagerwoche = 10;
// Compared with the difference of the two dates: Monday to Saturday is five and has effects,
// Monday to Friday is four and has none.
constexpr int kMindestTage = 5;
// A stay of exactly this length is still accepted. The limit also bounds the day-by-day walk that
// writes the fitness programme.
constexpr int kLaengsterAufenthalt = 366;
// In the order of STrainingslagerEffekt::Code: ParseEffekte casts the index found here straight to
// the code, so a new effect must take the same place in both.
constexpr std::array<std::string_view, 6> kEffektkuerzel{"S", "D", "Fo", "M", "K", "Fr"};

/// The morning and the afternoon unit of the fitness programme, Monday to Friday.
constexpr std::array<std::array<TrainingsTyp, 2>, 5> kKonditionsprogramm{{
    {TrainingsTyp::Gymnastik, TrainingsTyp::Waldlauf},
    {TrainingsTyp::Dauerlauf, TrainingsTyp::Zirkeltraining},
    {TrainingsTyp::Krafttraining, TrainingsTyp::Dauerlauf},
    {TrainingsTyp::Sprints, TrainingsTyp::Waldlauf},
    {TrainingsTyp::Krafttraining, TrainingsTyp::Waldlauf},
}};

// Never gives LagerRegion::Deutschland, which is why Reisekosten tests for a German club at a
// German site before it compares regions.
int RegionVon(Kontinent kontinent) {
    switch (kontinent) {
    case Kontinent::Afrika: return LagerRegion::Afrika;
    case Kontinent::Asien:
    case Kontinent::Ozeanien: return LagerRegion::Asien;
    case Kontinent::Suedamerika:
    case Kontinent::Nordamerika: return LagerRegion::Amerika;
    default: return LagerRegion::Europa;
    }
}

/// A stay at some sites makes the club known in a marketing region.
void WirbInDerRegion(CVerein& verein, int angebot) {
    // The numbers tested below are those that LadeRegionen gives the sites, counted from 0 in file
    // order. Inserting or moving a site in the file shifts which ones count here.
    constexpr std::uint8_t kPunkte = 5;
    if (IstEinsVon(angebot, 11, 12)) {
        verein.ErhoeheZaehler(0, kPunkte);
        verein.ErhoeheZaehler(1, kPunkte);
    }
    if (IstEinsVon(angebot, 23, 24, 29, 30, 31)) verein.ErhoeheZaehler(3, kPunkte);
}

// Does nothing for a team without a manager or a manager without season statistics. `lager` tells
// a finished stay (true) from a form boost (false).
void VermerkeBeimManager(const CTeam& team, bool lager) {
    const CUser* user = team.GetManager();
    if (CStatistikUserSaison* statistik = user ? user->GetStatistikUserSaison() : nullptr)
        statistik->SetTrainingslager(true, lager);
}

} // namespace

// The registry takes ownership; the pointer returned is for use, not for deleting.
CTrainingslager* CTrainingslager::Create() {
    return Verwaltung<CTrainingslager>().AddNew(std::make_unique<CTrainingslager>());
}

// One field list serves both saving and loading, so the two can't drift apart. Changing the order
// or the number of fields changes the savegame's layout.
template <class Archiv>
void CTrainingslager::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Trainingslager);
    a(m_iAngebot, m_datBeginn, m_datEnde, m_iId, m_iTeamId, m_iProgramm, m_iAusstattung, m_iAblenkung, m_iAngebotswert2,
      m_iSonderausstattung, m_iRegion, m_iPreisProTag, m_vecEffekte);
    // Starts as 0 when loading and is then overwritten by the stored value; when saving it is 1 if
    // there is a snapshot. The snapshot follows in the data just when this is not 0.
    std::uint32_t mitMomentaufnahme = !Archiv::LIEST && m_pMomentaufnahme;
    a(mitMomentaufnahme);
    if (mitMomentaufnahme) a(Archiv::LIEST ? m_pMomentaufnahme.emplace() : *m_pMomentaufnahme);
}

void CTrainingslager::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    VollGeschrieben(spielstand);
}

void CTrainingslager::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
}

// Splits a line such as "30% Fo 5, 50% K -2". The first entry gives a chance of 30, the code Form
// and a modifier of 5. Entries with an unknown code or an incomplete form are skipped and the rest
// still count.
std::vector<STrainingslagerEffekt> CTrainingslager::ParseEffekte(std::string_view zeile) {
    std::vector<STrainingslagerEffekt> effekte;
    while (!zeile.empty()) {
        const std::string_view eintrag = zeile.substr(0, zeile.find(','));
        // Drops the entry with its comma and the blank after it. The last entry has neither, so
        // the length is capped at what is left, which empties the line and ends the loop.
        zeile.remove_prefix(std::min(zeile.size(), eintrag.size() + 2));
        const std::size_t prozent = eintrag.find('%');
        // In "30% Fo 5" the percent sign is at 2, the code starts at 4 and the search finds the
        // blank at 6. Without a percent sign or a second blank the result is npos, and the entry
        // is left before any substr could start past its end.
        const std::size_t luecke = prozent == std::string_view::npos ? prozent : eintrag.find(' ', prozent + 2);
        if (luecke == std::string_view::npos) continue;
        const auto kuerzel =
            std::find(kEffektkuerzel.begin(), kEffektkuerzel.end(), eintrag.substr(prozent + 2, luecke - prozent - 2));
        if (kuerzel == kEffektkuerzel.end()) continue;
        effekte.push_back({static_cast<Code>(kuerzel - kEffektkuerzel.begin()),
                           LiesGanzzahl(eintrag.substr(luecke + 1)),
                           static_cast<std::uint32_t>(LiesGanzzahl(eintrag))});
    }
    return effekte;
}

// An empty line opens a site, whose eight lines follow in fixed order: name, price, programme,
// four values, effects. A line with "Region" and "=" sets the region for the sites after it, until
// the next such line.
bool CTrainingslager::LadeRegionen(std::vector<std::unique_ptr<CTrainingslager>>& angebote) {
    const std::unique_ptr<SDateiHandle> datei = GetFileHandler()->Open("trainingslager.txt");
    if (!datei) return false;
    std::string zeile;
    // Overwrites the same `zeile` that the loop reads into. At the end of the file it is cleared,
    // so that a site cut short doesn't take its last line for the missing values too.
    const auto naechsteZeile = [&]() -> const std::string& {
        if (!CFileHandler::ReadLine(*datei, zeile, kZeilenlaenge)) zeile.clear();
        return zeile;
    };
    int region = LagerRegion::Europa;
    const std::size_t vorher = angebote.size();
    for (int nummer = 0; CFileHandler::ReadLine(*datei, zeile, kZeilenlaenge);) {
        if (zeile.empty()) {
            CTrainingslager& angebot = *angebote.emplace_back(std::make_unique<CTrainingslager>());
            naechsteZeile(); // The site's name, which is the front end's to show.
            angebot.m_iPreisProTag = LiesGanzzahl(naechsteZeile());
            angebot.m_iProgramm = static_cast<LagerProgramm>(LiesGanzzahl(naechsteZeile()));
            // The order of this list is the order of the lines in the file.
            for (std::int32_t* wert : {&angebot.m_iAusstattung, &angebot.m_iAblenkung, &angebot.m_iAngebotswert2,
                                       &angebot.m_iSonderausstattung})
                *wert = LiesGanzzahl(naechsteZeile());
            angebot.m_vecEffekte = ParseEffekte(naechsteZeile());
            // The file tells North from South America, but travel costs know one America, as
            // RegionVon does.
            angebot.m_iRegion =
                IstEinsVon(region, LagerRegion::Nordamerika, LagerRegion::Suedamerika) ? LagerRegion::Amerika : region;
            angebot.m_iAngebot = angebot.m_iId = nummer++;
        }
        if (const std::size_t gleich = zeile.find('=');
            gleich != std::string::npos && zeile.find("Region") != std::string::npos)
            region = LiesGanzzahl(std::string_view(zeile).substr(gleich + 1));
    }
    if (angebote.size() == vorher) DebugLog("The data file trainingslager.txt offers no training camp");
    return true;
}

int CTrainingslager::Zufallszahl() const {
    // The front end's number, new on every call: drawn from a generator of its own, so that asking moves none of the
    // game's draws and a game plays the same whatever its front end asks.
    return GetFrontendRandom().Modulo(9) + 1;
}

// Arrival and departure together count as one day less than the difference: 25 players at 100 a
// day for dates 7 apart cost 25 * 100 * 6 = 15000. An unknown team costs 0.
int CTrainingslager::BerechneAufenthaltskosten(int teamId, const CDatum& von, const CDatum& bis) const {
    const CTeam* team = GetTeam(teamId);
    // A front end may ask for any two dates: the cost of a stay longer than 32 bits can count stops at their limits.
    return team ? Auf32(std::int64_t{team->GetAnzahlSpieler()} * m_iPreisProTag * (std::int64_t{bis - von} - 1)) : 0;
}

// The guard object has to live until Reisekosten has returned, since the finance level is read in
// there. Buchen calls Reisekosten directly, without it.
int CTrainingslager::BerechneReisekosten(int teamId) const {
    const CNurAngesehen angesehen;
    return Reisekosten(teamId);
}

int CTrainingslager::Reisekosten(int teamId) const {
    const CTeam* team = GetTeam(teamId);
    const CLand* land = team && team->GetVereinObjekt() ? team->GetLand() : nullptr;
    if (!land) return 0;
    // The rate per head: a German club at a German site, a site in the club's own region, anything
    // else. At finance level 3, 20 players in their own region cost 3 * 20 * 400 = 24000.
    const int proKopf = m_iRegion == LagerRegion::Deutschland && land->GetTyp() == LaenderTyp::GER ? 200
                        : m_iRegion == RegionVon(land->GetKontinent())                             ? 400
                                                                                                   : 600;
    return team->GetVereinObjekt()->FinanzStufe() * team->GetAnzahlSpieler() * proKopf;
}

// The assignment copies every field, the offer's id among them, so the registered camp's own id is
// put back. Team and dates are overwritten as well and must be set after this call.
void CTrainingslager::UebernimmAngebot(const CTrainingslager& angebot) {
    const int id = m_iId;
    *this = angebot;
    m_iId = id;
}

/// Every day between arrival and departure goes into the plan of its own week.
void CTrainingslager::SchreibeKonditionsprogramm(CTeam& team) const {
    CWochentrainingsplan vorlage;
    vorlage.ImportXML("Trainingswochen\\Kondition.xml");
    // Arrival and departure day stay out: from Monday to Friday, the plan changes for Tuesday to
    // Thursday.
    for (CDatum tag = m_datBeginn + 1; m_datEnde - tag > 0; ++tag) {
        const int index = tag.GetWochentagIndex();
        // Saturday and Sunday have no row in the programme and keep what their plan holds.
        if (index >= std::ssize(kKonditionsprogramm)) continue;
        // The second day in a week finds the plan that the first has stored, so the days add up.
        // Units outside the programme's two slots stay as the team had them.
        const CWochentrainingsplan* bisher = team.FindTrainingsplanObjekt(tag.GetKalenderwoche());
        CWochentrainingsplan plan = bisher ? *bisher : vorlage;
        plan.SetName(vorlage.GetName());
        plan.SetKennwert(kLagerwoche);
        for (int einheit = 0; einheit < 2; ++einheit)
            plan.SetEinheit(einheit, index, kKonditionsprogramm[index][einheit]);
        team.SetTrainingsplanDerWoche(plan, tag.GetKalenderwoche());
    }
}

// All refusals come before Create, so that a refused booking leaves no camp in the registry and
// costs nothing.
CTrainingslager* CTrainingslager::Buchen(int teamId, const CDatum& beginn, const CDatum& ende) const {
    CTeam* team = GetTeam(teamId);
    CUser* user = team ? team->GetManager() : nullptr;
    if (!user || ende - beginn <= 0 || ende - beginn > kLaengsterAufenthalt) return nullptr;
    // A stay whose first day has gone by would be paid for and never begin.
    if (beginn.GetJulianisch() < Heute().GetJulianisch()) return nullptr;

    CTrainingslager* lager = Create();
    lager->UebernimmAngebot(*this);
    lager->m_iTeamId = teamId;
    lager->m_datBeginn = beginn;
    lager->m_datEnde = ende;
    lager->MarkChanged();

    CVerein* verein = team->GetVereinObjekt();
    BucheAusgabe(verein, GFTKategorie::GFT_SONSTIGES_TRAINIGSLAGER, 0,
                 std::int64_t{BerechneAufenthaltskosten(teamId, beginn, ende)} + Reisekosten(teamId));
    // Called on the new camp, not on this offer, because the programme is written from the dates
    // just set there.
    if (m_iProgramm == LagerProgramm::Kondition) lager->SchreibeKonditionsprogramm(*team);
    // The manager's queue takes no event dated before the hour that the clock has reached: a stay that begins today at
    // an hour gone by begins now, where it would be paid for and never begin.
    user->Plane<CEreignisTrainingslager>(std::max(beginn, Heute()), lager->GetId(), false);
    user->Plane<CEreignisTrainingslager>(ende, lager->GetId(), true);

    const CAngestellte* geschaeftsfuehrer = verein->GetGeschaeftsfuehrer();
    // Without a managing director the mail goes out with -1 as its sender.
    const int absender = geschaeftsfuehrer ? geschaeftsfuehrer->GetId() : -1;
    user->AddEMail("EMAIL_TRAININGSLAGER_BUCHUNG", absender, 0)
        ->AddParameter(EMailParameterTyp::Trainingslager, m_iAngebot)
        .Datum(beginn)
        .Datum(ende)
        .Name(absender);
    user->AddTrainingslager(beginn, ende);
    WirbInDerRegion(*verein, m_iAngebot);
    return lager;
}

// Without `melden` the mail is left out, but the snapshot is still taken. A second call replaces
// the first snapshot.
void CTrainingslager::Beginn(bool melden) {
    const CTeam* team = GetTeam(m_iTeamId);
    if (!team) return;
    if (CUser* user = melden ? team->GetManager() : nullptr) {
        const int cotrainer = GetRollenId18(team->GetVereinObjekt());
        user->AddEMail("EMAIL_TRAININGSLAGER_BEGINN", cotrainer, 0)
            ->AddParameter(EMailParameterTyp::Trainingslager, m_iAngebot)
            .Datum(m_datEnde)
            .Name(cotrainer);
    }
    STrainingslagerMomentaufnahme& werte = m_pMomentaufnahme.emplace();
    // The array counts from 0, the team's skills from 1.
    for (int i = 0; i < std::ssize(werte.m_afFaehigkeiten); ++i)
        werte.m_afFaehigkeiten[i] = team->GetDurchschnittFaehigkeit(i + 1, true);
    werte.m_fKondition = team->GetDurchschnittKondition(true);
    werte.m_fFrische = team->GetDurchschnittFrische(true);
    werte.m_fMotivation = team->GetMotivationBegrenzt(true);
    werte.m_fForm = team->GetFormTop18();
    werte.m_u8Offensivbonus = team->GetTrainingsstandArt4();
    werte.m_u8Defensivbonus = team->GetTrainingsstandArt8();
    MarkChanged();
}

// The effects come first, since they apply to a team without a manager too. The season's note is
// made even when no mail is wanted.
void CTrainingslager::Ende(bool melden) {
    WendeEffekteAn();
    const CTeam* team = GetTeam(m_iTeamId);
    CUser* user = team ? team->GetManager() : nullptr;
    if (!user) return;
    VermerkeBeimManager(*team, true);
    if (!melden) return;
    const int cotrainer = GetRollenId18(team->GetVereinObjekt());
    user->AddEMail("EMAIL_TRAININGSLAGER_ENDE", cotrainer, 0)
        ->AddParameter(EMailParameterTyp::Trainingslager, m_iAngebot)
        .Name(cotrainer);
}

void CTrainingslager::WendeEffekteAn() const {
    CTeam* team = GetTeam(m_iTeamId);
    if (!team || m_datEnde - m_datBeginn < kMindestTage) return;
    for (const STrainingslagerEffekt& effekt : m_vecEffekte) {
        const auto wirkt = [&] { return static_cast<std::uint32_t>(Zufall(100)) <= effekt.m_u32Chance; };
        // The modifier comes from the offers' file or a savegame, and may be any number: the sum is taken wide and
        // kept within 32 bits, so that the setter keeps it within the value's range.
        const auto plus = [um = effekt.m_iModifikator](int wert) { return Auf32(std::int64_t{wert} + um); };
        // Mood and discipline belong to the team, so one draw decides for all; the effects below
        // are drawn for each player separately.
        if (IstEinsVon(effekt.m_eCode, Code::Stimmung, Code::Disziplin)) {
            if (wirkt()) {
                if (effekt.m_eCode == Code::Stimmung)
                    team->SetStimmung(plus(team->GetStimmung()));
                else
                    team->SetDisziplin(plus(team->GetDisziplin()));
            }
            continue;
        }
        for (CSpieler* spieler : team->Spieler()) {
            if (!wirkt()) continue;
            if (effekt.m_eCode == Code::Form) spieler->SetForm(plus(spieler->GetForm()));
            if (effekt.m_eCode == Code::Motivation) spieler->SetMotivation(plus(spieler->GetMotivation()));
            if (effekt.m_eCode == Code::Kondition) spieler->SetKondition(plus(spieler->GetKondition()));
            if (effekt.m_eCode == Code::Frische) spieler->SetFrische(plus(spieler->GetFrische()));
        }
    }
}

// The count of earlier boosts sets the gain: 3 for the first, 2 for the second, 1 from the third
// on. From the fourth on, each player gets it with a chance of just 50 percent.
void CTrainingslager::FormSchub(CTeam* team) {
    const int bisher = team->GetByte36();
    for (CSpieler* spieler : team->Spieler()) {
        if (ZufallProzent(bisher < 3 ? 100 : 50)) spieler->SetForm(spieler->GetForm() + 3 - std::min(bisher, 2));
    }
    // The price of repetition: the first two boosts leave the mood alone, the third lowers it by
    // one in half the cases, later ones every time.
    if (ZufallProzent(bisher < 2 ? 0 : bisher == 2 ? 50 : 100)) team->AendereStimmung(-1);
    team->SetFlagBit1(false);
    // The season's count of boosts stops at the top of its byte, where the next boost would count as the first.
    team->SetByte36(Begrenzt<std::uint8_t>(std::int64_t{bisher} + 1));
    if (team->GetTeamTyp() == TeamTyp::UserProfis) VermerkeBeimManager(*team, false);
}
