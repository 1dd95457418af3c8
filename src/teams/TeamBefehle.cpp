// The front end's commands to a team.

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "events/EreignisSpielberechnung.h"
#include "events/TransferEreignisse.h"
#include "foundation/Archiv.h"
#include "foundation/PackedData.h"
#include "game/BefehlsHandler.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "match/Aufstellung.h"
#include "match/SpielberechnungLogik.h"
#include "match/Spielbericht.h"
#include "match/Taktik.h"
#include "people/Spieler.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "teams/Team.h"
#include "training/Trainingslager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using enum TeamBefehl;

constexpr std::size_t kLaengsterName = 260;
constexpr int kLetzterEigenerPlatz = 4;

/// The zero-terminated text at the start of the data.
template <class Zeichen>
std::basic_string<Zeichen> LiesText(CBefehlsDaten daten) {
    std::basic_string<Zeichen> text;
    while (text.size() < kLaengsterName) {
        const Zeichen zeichen = daten.Lies<Zeichen>(text.size() * sizeof(Zeichen)).value_or(0);
        if (zeichen == 0) break;
        text += zeichen;
    }
    return text;
}

/// Runs the step with the command's record, unless the data is too short for it.
template <class T, class Schritt>
void Mit(CBefehlsDaten daten, Schritt schritt) {
    if (const std::optional<T> record = daten.Lies<T>()) schritt(*record);
}

/// The same for a record of which the sender may leave out the padding at its end.
template <class T, class Schritt>
void MitMindestens(std::size_t bytes, CBefehlsDaten daten, Schritt schritt) {
    if (daten.Groesse() < bytes) return;
    T record{};
    std::memcpy(static_cast<void*>(&record), daten.Daten(), std::min(daten.Groesse(), sizeof record));
    if constexpr (requires { NachTagesnummer(record); }) NachTagesnummer(record);
    schritt(record);
}

template <class Schritt>
void MitPlatz(CBefehlsDaten daten, Schritt schritt) {
    MitMindestens<SPlatzBefehl>(offsetof(SPlatzBefehl, m_au8Fuellung), daten, schritt);
}

bool IstElfplatz(int platz) { return platz >= 0 && platz < IAufstellung::kElf; }

/// Whether the player may be given a place or a man to mark for the team's next match. On its day he is judged as the
/// match day's check of the line-ups judges him, which has taken off before the kick-off whoever may not play it,
/// banned, hurt or away: put back after it, he would play all the same. Before that day one hurt or away today may be
/// fit by then, and a manager lines him up ahead: the day's check and the kick-off judge him on the day.
bool KannDasNaechsteSpielSpielen(const CTeam& team, const CSpieler& spieler) {
    SNaechstesSpiel naechstes;
    team.GetNaechstesSpiel(naechstes, false);
    if (naechstes.m_iGegnerId == -1 || naechstes.m_Datum != Heute()) return true;
    return team.IstAufstellbarFuer(spieler, naechstes);
}

/// A team lines up its own players only: a place is given to one of its squad, or emptied with -1, and on the day of
/// the team's next match not to one who may not play it. One who stands on the pitch of the team's live match keeps
/// his standing: the places of that match change by its own rules.
bool IstAufstellbar(const CTeam& team, int spielerId) {
    if (spielerId == -1) return true;
    const CSpieler* const spieler = team.EnthaeltSpieler(spielerId) ? Finde<CSpieler>(spielerId) : nullptr;
    if (!spieler) return false;
    if (team.SpieltGeradeFuerUns(spielerId)) return true;
    return KannDasNaechsteSpielSpielen(team, *spieler);
}

/// Whether the player stands on the pitch for the team in its live match though he has left its squad since.
bool SpieltOhneKader(const CTeam& team, int spielerId) {
    return spielerId != -1 && !team.EnthaeltSpieler(spielerId) && team.SpieltGeradeFuerUns(spielerId);
}

/// Whether the place of the eleven is held by a player who plays the team's live match out though he has left its
/// squad: the place is the match's, and only a change of the match takes him off it.
bool GehoertDemSpiel(const CTeam& team, int platz) {
    return IstElfplatz(platz) && SpieltOhneKader(team, team.GetAufstellungObjekt()->GetSpieler(platz));
}

/// Whether putting the player (-1: nobody) on the place of the eleven would change who stands on the pitch of the
/// team's live match: he would come on, or the one on the place would leave, with no change of the match recorded.
bool WechselteOhneWechsel(const CTeam& team, int platz, int spielerId) {
    if (!IstElfplatz(platz) || !CEreignisSpielberechnung::LaufendesLivespiel(team.GetId())) return false;
    const int bisher = team.GetAufstellungObjekt()->GetSpieler(platz);
    return (bisher != -1 && bisher != spielerId && team.SpieltGeradeFuerUns(bisher)) ||
           (spielerId != -1 && !team.SpieltGeradeFuerUns(spielerId));
}

/// Whether the player has left the pitch of the team's live match: he may not sit on its bench again, from which a
/// change would bring him back on.
bool VerliessDasSpiel(const CTeam& team, int spielerId) {
    const CSpielberechnungLogik* const engine = CEreignisSpielberechnung::LaufendesLivespiel(team.GetId());
    return engine && engine->GetSpielbericht()->HatPlatzVerlassen(spielerId);
}

/// A player stands on one place of the line-up only: put on another, he leaves the one he had. Standing twice, he
/// would leave the pitch by a change on one of his places and play on from the other, the man coming on beside him.
/// Unless the player on the pitch of the team's live match would leave it with no change recorded, he is taken off
/// the places of the eleven and of the bench other than the new one; false, with nothing changed, where he would.
bool RaeumeAnderePlaetze(CTeam& team, int spielerId, int elfplatz, int bankplatz) {
    if (spielerId == -1) return true;
    CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    if (elfplatz == -1 && aufstellung.IstInStartelf(spielerId) && team.SpieltGeradeFuerUns(spielerId)) return false;
    for (int anderer = 0; anderer < IAufstellung::kElf; ++anderer)
        if (anderer != elfplatz && aufstellung.GetSpieler(anderer) == spielerId) aufstellung.SetSpieler(anderer, -1);
    for (int anderer = 0; anderer < IAufstellung::kBankplaetze; ++anderer)
        if (anderer != bankplatz && aufstellung.GetErsatzspieler(anderer) == spielerId)
            aufstellung.SetErsatzspieler(anderer, -1);
    return true;
}

bool IstBankplatz(int platz) { return platz >= 0 && platz < IAufstellung::kBankplaetze; }

/// Every starting player is entered again in his own place, so that the new formation reaches the clients with him.
void TrageElfNeuEin(CAufstellung& aufstellung) {
    for (int platz = 0; platz < IAufstellung::kElf; ++platz)
        aufstellung.SetSpieler(platz, aufstellung.GetSpieler(platz));
}

bool IstGueltig(const SPositionBefehl& position) {
    return IstElfplatz(position.m_i8Platz) && std::isfinite(position.m_fX) && std::isfinite(position.m_fY);
}

void Verschiebe(CSystem& system, const SPositionBefehl& position) {
    if (IstGueltig(position)) system.Position(position.m_i8Platz).SetzeKoordinaten(position.m_fX, position.m_fY);
}

void Tausche(CTeam& team, const STauschBefehl& tausch) {
    if (!IstElfplatz(tausch.m_i16PlatzA) || !IstElfplatz(tausch.m_i16PlatzB) ||
        GehoertDemSpiel(team, tausch.m_i16PlatzA) || GehoertDemSpiel(team, tausch.m_i16PlatzB))
        return;
    CSpieler* a = Konkret(team.GetSpielerAufPosition(tausch.m_i16PlatzA));
    CSpieler* b = Konkret(team.GetSpielerAufPosition(tausch.m_i16PlatzB));
    // With one place empty, the other player just moves over.
    for (const CSpieler* spieler : {a, b}) {
        if (spieler) team.GetAufstellungObjekt()->RemoveSpieler(spieler->GetId());
    }
    if (a) a->SetzeAufstellungsPosition(Zahl(team.GetKaderKlasse()), tausch.m_i16PlatzB);
    if (b) b->SetzeAufstellungsPosition(Zahl(team.GetKaderKlasse()), tausch.m_i16PlatzA);
}

void StelleAuf(CTeam& team, const SPositionBefehl& befehl) {
    CSpieler* spieler = befehl.m_iSpielerId != -1 && IstAufstellbar(team, befehl.m_iSpielerId)
                            ? Finde<CSpieler>(befehl.m_iSpielerId)
                            : nullptr;
    if (!spieler || !IstGueltig(befehl) || WechselteOhneWechsel(team, befehl.m_i8Platz, spieler->GetId()) ||
        !RaeumeAnderePlaetze(team, spieler->GetId(), befehl.m_i8Platz, -1))
        return;
    CPosition& position = team.GetAufstellungsSystem()->Position(befehl.m_i8Platz);
    position.SetX(befehl.m_fX);
    position.SetY(befehl.m_fY);
    spieler->SetzeAufstellungsPosition(Zahl(team.GetKaderKlasse()), befehl.m_i8Platz);
}

int ImElf(const CAufstellung& aufstellung) {
    return static_cast<int>(std::ranges::count_if(aufstellung.Startelf(), [](int id) { return id != -1; }));
}

/// Eleven, less those of the team whom the referee sent off.
int ErlaubtAufDemPlatz(const CSpielbericht& spiel, int teamId) {
    int erlaubt = IAufstellung::kElf;
    spiel.FuerJedes<NSpielberechnung::CSpielerKarte>([&](const auto& karte) { erlaubt -= karte.IstPlatzverweis(); },
                                                     teamId);
    return erlaubt;
}

void WechsleAus(CTeam& team, const SAuswechslungBefehl& wechsel) {
    CSpielbericht* spiel = Finde<CSpielbericht>(wechsel.m_iSpielberichtId);
    const CSpieler* raus = Finde<CSpieler>(wechsel.m_iRausId);
    const CSpieler* rein = Finde<CSpieler>(wechsel.m_iReinId);
    if (!spiel || !rein || spiel->GetSeite(team.GetId()) == -1 || !spiel->KannWechseln(team.GetId())) return;
    // A match that is over, or was awarded, takes no more changes: its report is the match as it was played.
    if (spiel->IsErgebnisFest() || spiel->IsGewertet()) return;
    CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    const int platz = wechsel.m_iPlatz != -1 ? wechsel.m_iPlatz : aufstellung.GetIndex(wechsel.m_iRausId);
    if (!IstElfplatz(platz)) return;
    // The one who comes on takes the place of the one who leaves, or an empty one: a player on another place would
    // leave the pitch with no change recorded.
    if (!IstEinsVon(aufstellung.GetSpieler(platz), -1, wechsel.m_iRausId)) return;
    // The one who comes on sits on the bench, not in the eleven as well; the one who goes off, if any, is one of the
    // eleven.
    if (!aufstellung.IstAufBank(rein->GetId()) || aufstellung.IstInStartelf(rein->GetId()) ||
        spiel->HatPlatzVerlassen(rein->GetId()))
        return;
    if (wechsel.m_iRausId != -1 && !aufstellung.IstInStartelf(wechsel.m_iRausId)) return;
    // One who comes on for nobody fills a place that a player left hurt: never that of one sent off, as the side
    // plays on with as many as the referee left it.
    if (wechsel.m_iRausId == -1 && ImElf(aufstellung) >= ErlaubtAufDemPlatz(*spiel, team.GetId())) return;
    // Nor does the change bring on an amateur beyond what the first team may field, as the match's own change refuses.
    if (CSpielberechnungLogik::ZuVieleAmateure(team, wechsel.m_iRausId, *rein)) return;
    aufstellung.Austauschen(wechsel.m_iPlatz, wechsel.m_iRausId, rein->GetId(), MannschaftsteilTyp::Keiner);
    aufstellung.RemoveErsatzspieler(rein->GetId());

    using NSpielberechnung::WechselGrund_e;
    NSpielberechnung::CSpielerAuswechslung ereignis;
    ereignis.m_iTeamId = team.GetId();
    ereignis.m_iSpielerRausId = wechsel.m_iRausId;
    ereignis.m_iSpielerReinId = rein->GetId();
    if (raus) ereignis.MTRaus(raus->GetMannschaftsteil());
    ereignis.MTRein(rein->GetMannschaftsteil());
    ereignis.WechselGrund(wechsel.m_u8Erzwungen ? WechselGrund_e::Erzwungen : WechselGrund_e::Angeordnet);
    spiel->AddEreignis(&ereignis);
}

void SetzeTaktik(CTeam& team, TeamBefehl befehl, CBefehlsDaten daten) {
    const bool einByte = IstEinsVon(befehl, TaktikSchalter0, TaktikSchalter1, TaktikAbseitsfalle, TaktikZusatzwert);
    const std::optional<int> wert =
        einByte ? std::optional<int>(daten.Lies<std::uint8_t>()) : daten.Lies<std::int32_t>();
    if (!wert) return;
    const auto eigenschaft = static_cast<TaktikEigenschaft>(befehl);
    if (CUser* user = team.GetManager()) {
        user->m_Taktik.SetzeEigenschaft(eigenschaft, *wert);
        user->MarkChanged();
    }
    team.GetTaktikObjekt()->SetzeEigenschaft(eigenschaft, *wert);
    team.MarkChanged();
    GetBefehlsHandler()->Sende(Adressat::Spielberechnung, -1, LiveBefehl::TeamsAktualisieren);
}

/// The commands that work on the manager's own formations.
void BearbeiteSystemBefehl(CTeam& team, CUser& user, TeamBefehl befehl, CBefehlsDaten daten) {
    const auto mitPlatz = [&](void (CUser::*schritt)(std::int32_t)) {
        Mit<std::int32_t>(daten, [&](int platz) {
            if (team.GetGespeichertesSystem(platz)) (user.*schritt)(platz);
        });
    };
    switch (befehl) {
    case BenenneSystem0:
    case BenenneSystem1:
    case BenenneSystem2:
    case BenenneSystem3:
    case BenenneSystem4: {
        CSystem& gespeichert = user.m_aSysteme[Zahl(befehl) - Zahl(BenenneSystem0)];
        gespeichert.SetName(LiesText<char16_t>(daten));
        *team.GetAufstellungsSystem() = gespeichert;
        break;
    }
    case SetzeManagerSystem:
        Mit<std::int32_t>(daten, [&](int nummer) {
            user.m_System.SetSystem(nummer);
            TrageElfNeuEin(*team.GetAufstellungObjekt());
        });
        break;
    case VerschiebeManagerPosition:
        Mit<SPositionBefehl>(daten, [&](const SPositionBefehl& position) { Verschiebe(user.m_System, position); });
        break;
    case SpeichereManagerSystem: mitPlatz(&CUser::SpeichereSystem); break;
    case UebernehmeTeamSystem: user.UebernehmeTeamSystem(); break;
    case SpeichereTeamSystem: mitPlatz(&CUser::SpeichereTeamSystem); break;
    case LadeManagerSystem: mitPlatz(&CUser::LadeSystem); break;
    case LadeSystemDatei: user.LadeSystemDatei(LiesText<char>(daten)); break;
    case SpeichereSystemDatei: user.SpeichereSysteme(LiesText<char>(daten)); break;
    default: return;
    }
    user.MarkChanged();
}

void LadeSystem(CTeam& team, int platz) {
    CSystem& system = *team.GetAufstellungsSystem();
    if (platz > kLetzterEigenerPlatz) {
        system.SetSystemNummer(ISystem::kEigenesSystem);
    } else if (const CSystem* gespeichert = Konkret(team.GetGespeichertesSystem(platz))) {
        system = *gespeichert;
        system.SetSystemNummer(ISystem::kGespeichertesSystem);
    }
}

void BearbeiteAufstellungsBefehl(CTeam& team, TeamBefehl befehl, CBefehlsDaten daten) {
    CAufstellung& aufstellung = *team.GetAufstellungObjekt();
    switch (befehl) {
    case SetzeSystem:
        Mit<std::int32_t>(daten, [&](int nummer) {
            aufstellung.System().SetSystem(nummer);
            TrageElfNeuEin(aufstellung);
        });
        break;
    case VerschiebePosition:
        Mit<SPositionBefehl>(daten,
                             [&](const SPositionBefehl& position) { Verschiebe(aufstellung.System(), position); });
        break;
    case TauschePlaetze: Mit<STauschBefehl>(daten, [&](const STauschBefehl& tausch) { Tausche(team, tausch); }); break;
    case StelleSpielerAuf:
        Mit<SPositionBefehl>(daten, [&](const SPositionBefehl& position) { StelleAuf(team, position); });
        break;
    case LadeTeamSystem: Mit<std::int32_t>(daten, [&](int platz) { LadeSystem(team, platz); }); break;
    case NimmAusElf:
        Mit<std::int32_t>(daten, [&](int id) {
            if (id == -1 || !team.SpieltGeradeFuerUns(id)) aufstellung.RemoveSpieler(id);
        });
        break;
    case NimmVonBank: Mit<std::int32_t>(daten, [&](int id) { aufstellung.RemoveErsatzspieler(id); }); break;
    case SetzeElfplatz:
        MitPlatz(daten, [&](const SPlatzBefehl& p) {
            if (IstElfplatz(p.m_i8Platz) && IstAufstellbar(team, p.m_iSpielerId) &&
                !WechselteOhneWechsel(team, p.m_i8Platz, p.m_iSpielerId) &&
                RaeumeAnderePlaetze(team, p.m_iSpielerId, p.m_i8Platz, -1))
                aufstellung.SetSpieler(p.m_i8Platz, p.m_iSpielerId);
        });
        break;
    case SetzeAufBank:
    case SetzeBankplatz:
        MitPlatz(daten, [&](const SPlatzBefehl& p) {
            if (IstBankplatz(p.m_i8Platz) && IstAufstellbar(team, p.m_iSpielerId) &&
                !VerliessDasSpiel(team, p.m_iSpielerId) && RaeumeAnderePlaetze(team, p.m_iSpielerId, -1, p.m_i8Platz))
                aufstellung.SetErsatzspieler(p.m_i8Platz, p.m_iSpielerId);
        });
        break;
    case LeereBankplatz:
        MitPlatz(daten, [&](const SPlatzBefehl& p) { aufstellung.SetErsatzspieler(p.m_i8Platz, -1); });
        break;
    case SetzeAufstellungsvorgabe:
        Mit<std::int32_t>(daten, [&](int vorgabe) { team.SetAufstellungsvorgabe(vorgabe); });
        break;
    case Auswechseln:
        MitMindestens<SAuswechslungBefehl>(offsetof(SAuswechslungBefehl, m_au8Fuellung), daten,
                                           [&](const SAuswechslungBefehl& wechsel) { WechsleAus(team, wechsel); });
        break;
    default:
        if (CUser* user = team.GetManager()) BearbeiteSystemBefehl(team, *user, befehl, daten);
    }
}

/// The commands that work on the man-marking and the training groups of a human manager's club.
void BearbeiteVereinsBefehl(CTeam& team, CVereinsbestandteileUser& teile, TeamBefehl befehl, CBefehlsDaten daten) {
    const bool profis = team.GetTeamTyp() == TeamTyp::UserProfis;
    const auto istGruppe = [&](int gruppe) { return profis && gruppe >= 0 && gruppe < ANZAHL_TRAININGSGRUPPEN; };
    const std::optional<SWertepaarBefehl> paar = daten.Lies<SWertepaarBefehl>();
    const CVerein* const verein = team.GetVereinObjekt();
    const auto spielerDesVereins = [&](int id, bool eigener) {
        const CSpieler* const s = Finde<CSpieler>(id);
        return s && s->GetId() == id && verein && (verein->KaderMit(*s) != nullptr) == eigener;
    };
    // A man-marker is one of the club's own players on one man of another club. The marker is held back once however
    // many men he is given, and each of them by him: one marker for a whole side, or the same man given him twice,
    // would hold back the opponents at the cost of one. The list also holds the markings of the club's own players
    // that the opponent's computer has made for the match: they are not the manager's to take back.
    const auto istEigeneManndeckung = [&](const std::pair<int, int>& p) { return !spielerDesVereins(p.second, true); };
    const auto bewachtSchon = [&](int bewacher) {
        return std::ranges::any_of(teile.GetPaare(), [&](const auto& p) { return p.first == bewacher; });
    };
    // Nor is a marker given on the match's day who may not play it: banned, hurt or away, he would hold back his man
    // from the stands.
    const auto kannSpielen = [&](int id) { return KannDasNaechsteSpielSpielen(team, *Finde<CSpieler>(id)); };
    if (befehl == AddManndeckung && paar && spielerDesVereins(paar->m_iErster, true) &&
        spielerDesVereins(paar->m_iZweiter, false) && !bewachtSchon(paar->m_iErster) && kannSpielen(paar->m_iErster))
        teile.AddPaar(paar->m_iErster, paar->m_iZweiter);
    if (befehl == EntferneManndeckung && paar && istEigeneManndeckung({paar->m_iErster, paar->m_iZweiter}))
        teile.RemovePaar(paar->m_iErster, paar->m_iZweiter);
    if (befehl == LoescheManndeckungen) {
        std::vector<std::pair<int, int>> eigene;
        std::ranges::copy_if(teile.GetPaare(), std::back_inserter(eigene), istEigeneManndeckung);
        for (const auto& [bewacher, gegenspieler] : eigene) teile.RemovePaar(bewacher, gegenspieler);
    }
    // The club's coaches train its own players: a player of another club in a group would be trained by them.
    const CSpieler* const spieler = paar ? PerId<CSpieler>(paar->m_iZweiter) : nullptr;
    if (befehl == AddZuTrainingsgruppe && paar && istGruppe(paar->m_iErster) && spieler && verein &&
        verein->KaderMit(*spieler))
        teile.AddZuTrainingsgruppe(paar->m_iErster, paar->m_iZweiter);
    if (befehl == LeereTrainingsgruppen && profis) teile.ClearTrainingsgruppen();
    if (befehl == KopierePlanInGruppe) {
        MitMindestens<SGruppenplanBefehl>(
            offsetof(SGruppenplanBefehl, m_au8Fuellung), daten, [&](const SGruppenplanBefehl& kopie) {
                const CWochentrainingsplan* plan = team.FindTrainingsplanObjekt(kopie.m_u8Woche);
                if (plan && istGruppe(kopie.m_iGruppe)) teile.SetTrainingsplan(kopie.m_iGruppe, *plan);
            });
    }
}

void SchalteGruppentraining(CTeam& team, bool an) {
    if (team.GetTeamTyp() != TeamTyp::UserProfis) return;
    team.SetFlagBit0(an);
    const int woche = Heute().GetKalenderwoche();
    if (!team.FindTrainingsplanObjekt(woche)) team.SetTrainingsplanDerWoche({}, woche);
    team.FindTrainingsplanObjekt(woche)->SetSonderkennung(an);
}

void BearbeiteTrainingsBefehl(CTeam& team, TeamBefehl befehl, CBefehlsDaten daten) {
    const std::optional<std::uint8_t> woche = daten.Lies<std::uint8_t>();
    CWochentrainingsplan* plan = woche ? team.FindTrainingsplanObjekt(*woche) : nullptr;
    const auto vorabend = [&](TrainingsTyp typ) {
        Mit<std::uint32_t>(daten, [&](std::uint32_t tag) {
            if (TrainingsTyp* einheit = team.GetTrainingseinheitVortag(CDatum::AusJulianisch(tag))) *einheit = typ;
        });
    };
    switch (befehl) {
    case SetzeGruppentraining: Mit<bool>(daten, [&](bool an) { SchalteGruppentraining(team, an); }); break;
    case SetzeTorwartSchwerpunkt:
        Mit<std::int32_t>(daten, [&](int schwerpunkt) { team.SetWert87(schwerpunkt); });
        break;
    case FordereFormSchub: Mit<bool>(daten, [&](bool an) { team.SetFlagBit1(an); }); break;
    case ImportiereTrainingsplan:
        if (plan) plan->ImportXML(LiesText<char>(daten.Ab(offsetof(SPlanDateiBefehl, m_acDatei))));
        break;
    case BenenneTrainingsplan:
        if (plan) plan->SetName(LiesText<char16_t>(daten.Ab(offsetof(SPlanNameBefehl, m_acName))));
        break;
    case NeuerTrainingsplan:
        if (woche) team.SetTrainingsplanDerWoche({}, *woche);
        break;
    case EntferneTrainingsplan:
        if (woche) team.EntferneTrainingsplan(*woche);
        break;
    case SetzeTrainingsplan:
        Mit<SPlanBefehl>(daten, [&](const SPlanBefehl& neu) {
            if (neu.m_pPlan) team.SetTrainingsplanDerWoche(*Konkret(neu.m_pPlan), neu.m_u8Woche);
        });
        break;
    case LadeTrainingsplaene: team.LadeTrainingsplaene(LiesText<char>(daten)); break;
    case SpeichereTrainingsplaene: team.SpeichereTrainingsplaene(LiesText<char>(daten)); break;
    case VorabendTaktikbesprechung: vorabend(TrainingsTyp::Taktikbesprechung); break;
    case VorabendFormanalyse: vorabend(TrainingsTyp::Formanalyse); break;
    case VorabendGegneranalyse: vorabend(TrainingsTyp::Gegneranalyse); break;
    case VorabendGenaueGegneranalyse: vorabend(TrainingsTyp::GenaueGegneranalyse); break;
    case BucheTrainingslager:
        Mit<STrainingslagerBefehl>(daten, [&](const STrainingslagerBefehl& buchung) {
            if (const CTrainingslager* angebot =
                    Konkret(GetLogik()->GetListenEintrag(static_cast<std::uint32_t>(buchung.m_iAngebot))))
                angebot->Buchen(team.GetId(), buchung.m_Beginn, buchung.m_Ende);
        });
        break;
    default: break;
    }
}

/// The most that a host pays the team as its guest: the best fee that the table gives a team of its rank, and nothing
/// where no club stands behind the host to pay it.
int HoechsteGageAlsGast(const CTeam& team, const CTeam& gastgeber) {
    constexpr int kGegnerraenge = 8;
    int hoechste = 0;
    if (!gastgeber.GetVereinObjekt()) return hoechste;
    for (int gegnerRang = 0; gegnerRang < kGegnerraenge; ++gegnerRang)
        hoechste = std::max(hoechste, CTeam::GetFreundschaftsspielGage(gegnerRang, team.GetLigaRang()));
    return hoechste;
}

int Vereinbare(const CTeam& team, CBefehlsDaten daten) {
    bool gebucht = false;
    MitMindestens<SFreundschaftsspielAnfrage>(
        offsetof(SFreundschaftsspielAnfrage, m_au8Reserviert), daten, [&](SFreundschaftsspielAnfrage anfrage) {
            // The team asks for its own match; one on an hour gone by, or beyond the calendar's last year, would
            // never be played, and one on an hour that no day has would set the game's clock to it. The fee is the
            // home club's to its guest, never the other way.
            // The opponent is named by his ID, which the match is booked under.
            if (anfrage.m_iTeamId != team.GetId() || !PerId<CTeam>(anfrage.m_iGegnerId) ||
                anfrage.m_iTeamId == anfrage.m_iGegnerId || !KannTerminKommen(anfrage.m_Datum) || anfrage.m_iGage < 0)
                return;
            // A team that asks to play away names a fee that its host pays: never more than the table offers it.
            const CTeam& gegner = *GetTeam(anfrage.m_iGegnerId);
            if (!anfrage.IstHeimspiel() && anfrage.m_iGage > HoechsteGageAlsGast(team, gegner)) return;
            // Both teams have the day free, as the search for a friendly asks of them: a friendly on a day of a
            // league or cup match, or of another friendly, would have one team play twice.
            if (!team.IstTerminFrei(anfrage.m_Datum) || !gegner.IstTerminFrei(anfrage.m_Datum)) return;
            gebucht = CTeam::BucheFreundschaftsspiel(anfrage);
            // Only the serial goes back to the sender, and only into a block that he lent for answers.
            constexpr std::size_t bisSerial =
                offsetof(SFreundschaftsspielAnfrage, m_u32EreignisSerial) + sizeof anfrage.m_u32EreignisSerial;
            std::array<std::uint8_t, bisSerial> antwort{};
            std::memcpy(antwort.data(), daten.Daten(), bisSerial);
            std::memcpy(antwort.data() + offsetof(SFreundschaftsspielAnfrage, m_u32EreignisSerial),
                        &anfrage.m_u32EreignisSerial, sizeof anfrage.m_u32EreignisSerial);
            daten.Antworte(antwort.data(), antwort.size());
        });
    return gebucht;
}

int HalteAnsprache(CTeam& team, TeamBefehl befehl, CBefehlsDaten daten) {
    bool erfolg = false;
    const std::size_t bytes =
        befehl == AnspracheVorDemSpiel ? offsetof(SAnspracheBefehl, m_iSpielerId) : sizeof(SAnspracheBefehl);
    MitMindestens<SAnspracheBefehl>(bytes, daten, [&](const SAnspracheBefehl& a) {
        const bool zurueckhaltend = (a.m_iZurueckhaltend & 0xFF) != 0;
        erfolg = befehl == AnspracheVorDemSpiel
                     ? team.ReaktionAufAussageC(a.m_iSpielberichtId, a.m_iAussage, zurueckhaltend)
                 : befehl == AnspracheZurHalbzeit
                     ? team.ReaktionAufAussageA(a.m_iSpielberichtId, a.m_iAussage, zurueckhaltend, a.m_iSpielerId)
                     : team.ReaktionAufAussageB(a.m_iSpielberichtId, a.m_iAussage, zurueckhaltend, a.m_iSpielerId);
    });
    return erfolg;
}

} // namespace

int CTeam::HandleBefehl(std::uint32_t code, CBefehlsDaten daten) {
    const auto befehl = static_cast<TeamBefehl>(code);
    if (befehl < BenenneSystem0 || befehl > BucheTrainingslager) return 0;
    MarkChanged();
    switch (befehl) {
    case VereinbareFreundschaftsspiel: return Vereinbare(*this, daten);
    case AnspracheVorDemSpiel:
    case AnspracheZurHalbzeit:
    case AnspracheNachDemSpiel: return HalteAnsprache(*this, befehl, daten);
    case TeamBefehl::BestimmeKapitaen: BestimmeKapitaen(KapitaenswechselGrund::Absetzung); break;
    case BestimmeKapitaenMitGrund:
        Mit<KapitaenswechselGrund>(daten, [&](KapitaenswechselGrund grund) { BestimmeKapitaen(grund); });
        break;
    case SetzeKapitaen:
        Mit<std::int32_t>(daten, [&](int id) { WechsleKapitaen(id, KapitaenswechselGrund::Absetzung); });
        break;
    case TeamBefehl::WechsleKapitaen:
        Mit<SWertepaarBefehl>(daten, [&](const SWertepaarBefehl& paar) {
            WechsleKapitaen(paar.m_iErster, static_cast<KapitaenswechselGrund>(paar.m_iZweiter));
        });
        break;
    default:
        // Each of these knows its own commands and passes over the others.
        if (befehl >= TaktikAngriffsgewicht2 && befehl <= TaktikZusatzwert) SetzeTaktik(*this, befehl, daten);
        BearbeiteAufstellungsBefehl(*this, befehl, daten);
        BearbeiteTrainingsBefehl(*this, befehl, daten);
        if (CVereinsbestandteileUser* teile = GetUserBestandteile())
            BearbeiteVereinsBefehl(*this, *teile, befehl, daten);
    }
    return 0;
}
