#include "game/Befehlsrechte.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/Verhandlung.h"
#include "economy/Werbeangebot.h"
#include "game/Ereignis.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "spielkern/befehle/AngestelltenBefehle.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/SpielberechnungBefehle.h"
#include "spielkern/befehle/SpielberichtBefehle.h"
#include "spielkern/befehle/SpielerBefehle.h"
#include "spielkern/befehle/TeamBefehle.h"
#include "spielkern/befehle/TransfermarktBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VereinBefehle.h"
#include "spielkern/befehle/VereinsbestandteileBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "teams/Team.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace {

template <class B>
constexpr Adressat ArtVon() {
    if constexpr (std::is_same_v<B, LogikBefehl>) return Adressat::System;
    if constexpr (std::is_same_v<B, AngestelltenBefehl>) return Adressat::Angestellter;
    if constexpr (std::is_same_v<B, TrainerBefehl>) return Adressat::Trainer;
    if constexpr (std::is_same_v<B, LiveBefehl>) return Adressat::Spielberechnung;
    if constexpr (std::is_same_v<B, SpielberichtBefehl>) return Adressat::Spielbericht;
    if constexpr (std::is_same_v<B, SpielerBefehl>) return Adressat::Spieler;
    if constexpr (std::is_same_v<B, TeamBefehl>) return Adressat::Team;
    if constexpr (std::is_same_v<B, TransfermarktBefehl>) return Adressat::Transfermarkt;
    if constexpr (std::is_same_v<B, UserBefehl>) return Adressat::User;
    if constexpr (std::is_same_v<B, VereinBefehl>) return Adressat::Verein;
    if constexpr (std::is_same_v<B, VereinsbestandteileBefehl>) return Adressat::VereinsbestandteileUser;
    if constexpr (std::is_same_v<B, VerhandlungsBefehl>) return Adressat::Verhandlung;
}

/// What the addressee of a kind is, when it must be the sender's.
constexpr Bezug AdressatBezug(Adressat art) {
    switch (art) {
    case Adressat::User: return Bezug::User;
    case Adressat::Verein: return Bezug::Verein;
    case Adressat::Team: return Bezug::Team;
    case Adressat::Spieler: return Bezug::Spieler;
    case Adressat::Angestellter:
    case Adressat::Trainer: return Bezug::Person;
    case Adressat::VereinsbestandteileUser: return Bezug::Teile;
    case Adressat::Verhandlung: return Bezug::Verhandlung;
    case Adressat::Spielbericht: return Bezug::Spielbericht;
    default: return Bezug::Keiner;
    }
}

/// The kind whose codes an addressee takes: a squad the team's, a manager and a president the staff's.
constexpr Adressat Familie(Adressat art) {
    switch (art) {
    case Adressat::Logik: return Adressat::System;
    case Adressat::Kader: return Adressat::Team;
    case Adressat::Manager:
    case Adressat::Praesident: return Adressat::Angestellter;
    default: return art;
    }
}

constexpr SBezug An(Bezug bezug, std::uint16_t stelle) { return {bezug, stelle}; }

/// A command on the sender's own addressee, whose data may name more that must be his.
template <class B>
SBefehlsrecht Eigen(B code, SBezug a = {}, SBezug b = {}) {
    constexpr Adressat art = ArtVon<B>();
    return {art, static_cast<std::uint32_t>(code), Befehlsrecht::Manager, {SBezug{AdressatBezug(art)}, a, b}};
}

/// A command that any manager may give, whatever its addressee; what its data names may still have to be his.
template <class B>
SBefehlsrecht Frei(B code, SBezug a = {}, SBezug b = {}, SBezug c = {}) {
    return {ArtVon<B>(), static_cast<std::uint32_t>(code), Befehlsrecht::Manager, {a, b, c}};
}

template <class B>
SBefehlsrecht Server(B code) {
    return {ArtVon<B>(), static_cast<std::uint32_t>(code), Befehlsrecht::NurServer, {}};
}

template <class B, class... Bs>
void AlleEigen(std::vector<SBefehlsrecht>& tabelle, B erster, Bs... weitere) {
    tabelle.push_back(Eigen(erster));
    (tabelle.push_back(Eigen(weitere)), ...);
}

std::vector<SBefehlsrecht> BaueTabelle() {
    std::vector<SBefehlsrecht> t;
    const auto spieler0 = An(Bezug::Spieler, 0);

    {
        using enum LogikBefehl;
        for (const LogikBefehl code :
             {NeuesSpiel, NeuerManager, EntferneManager, SpielLaden, SpielBeenden, SetzeEinstellung1,
              VerbraucheZaehler1, VerbraucheZaehler2, UhrNeuStellen, UhrFortsetzen, SpielSpeichern, Autosave,
              SpielLadenAlle, Jobangebote, JobangeboteVergessen, SetzeWochendurchlauf, Menuaufruf}) {
            t.push_back(Server(code));
        }
        t.push_back(Frei(WerbeangebotAuswerten, An(Bezug::Werbeangebot, 0)));
        t.push_back(Frei(VonTransferlisteNehmen, spieler0));
    }
    {
        using enum AngestelltenBefehl;
        AlleEigen(t, SetzeVorname, SetzeNachname, SetzeAufgabe);
    }
    {
        using enum TrainerBefehl;
        AlleEigen(t, SetzeZielvorgabe, SetzeSchwerpunkt, SetzeSystem, Assistieren, TrainingLeiten);
        t.push_back(Eigen(SetzeSonderschicht, spieler0));
    }
    {
        // Every manager watches the live matches, and each may stop and go on; only the server steps them.
        using enum LiveBefehl;
        t.push_back(Server(Schritt));
        for (const LiveBefehl code : {SpieleHolen, Fortsetzen, TeamsAktualisieren, HoleWert, Pause})
            t.push_back(Frei(code));
        t.push_back(Frei(Wechsel, An(Bezug::Spieler, offsetof(SLiveWechsel, spielerA)),
                         An(Bezug::Spieler, offsetof(SLiveWechsel, spielerB))));
        t.push_back(Frei(SetzeWert, An(Bezug::Spielbericht, offsetof(SLiveWert, spielId))));
    }
    {
        using enum SpielberichtBefehl;
        t.push_back(Eigen(Anzeige));
        t.push_back(Frei(Beobachter, An(Bezug::User, offsetof(SBeobachterBefehl, userId))));
    }
    {
        using enum SpielerBefehl;
        AlleEigen(t, SetzeRueckennummer, WaehleArzt, VerhaengeStrafe, MeldeVerstoss, DopeVerletzten, OrdneBehandlungAn,
                  PlaneKrankenbesuch, Abfinden, ZieheVereinsoption, OhneWirkung, AufTransferliste, VonTransferliste);
    }
    {
        using enum TeamBefehl;
        AlleEigen(t, SetzeJugendsystem, BenenneSystem0, BenenneSystem1, BenenneSystem2, BenenneSystem3, BenenneSystem4,
                  SetzeSystem, SetzeManagerSystem, VerschiebePosition, VerschiebeManagerPosition, TauschePlaetze,
                  StelleSpielerAuf, SpeichereManagerSystem, UebernehmeTeamSystem, SpeichereTeamSystem, LadeTeamSystem,
                  LadeManagerSystem, NimmAusElf, SetzeAufBank, LeereBankplatz, TaktikAngriffsgewicht2,
                  TaktikAngriffsgewicht1, TaktikAngriffsgewicht0, TaktikEinsatz, TaktikGrundausrichtung,
                  TaktikSpielweise, TaktikAngriffsgewicht3, TaktikSchalter0, TaktikDrangphase, TaktikSchalter1,
                  TaktikAbseitsfalle, TaktikRaumaufteilung, TaktikGeschonterSpieler, TaktikSpielmacher,
                  TaktikZusatzwert, SetzeAufstellungsvorgabe, AddZuTrainingsgruppe, SetzeGruppentraining,
                  KopierePlanInGruppe, SetzeTorwartSchwerpunkt, ImportiereTrainingsplan, NeuerTrainingsplan,
                  SetzeTrainingsplan, EntferneTrainingsplan, VereinbareFreundschaftsspiel, AddManndeckung,
                  EntferneManndeckung, LoescheManndeckungen, LadeSystemDatei, FordereFormSchub, LadeTrainingsplaene,
                  LeereTrainingsgruppen, Auswechseln, BestimmeKapitaen, SetzeKapitaen, SetzeElfplatz, SetzeBankplatz,
                  NimmVonBank, AnspracheVorDemSpiel, AnspracheZurHalbzeit, AnspracheNachDemSpiel, WechsleKapitaen,
                  BestimmeKapitaenMitGrund, VorabendTaktikbesprechung, VorabendFormanalyse, VorabendGegneranalyse,
                  VorabendGenaueGegneranalyse, BenenneTrainingsplan, BucheTrainingslager);
        // They write files of the instance that gives them.
        t.push_back(Server(SpeichereSystemDatei));
        t.push_back(Server(SpeichereTrainingsplaene));
    }
    t.push_back(Frei(TransfermarktBefehl::EntferneSpieler, spieler0));
    {
        using enum UserBefehl;
        AlleEigen(
            t, Aufstellungsassistent, AufstellungsModus, TeamAufstellen, ErsatzbankModus, AufstellungsWert,
            Taktikassistent, Schalter2, Schalter3, AssistentZustand, Schalter6, Schalter7, AnspracheEinstellung,
            SetAssistentenwert, GetAssistentenwert, StandardWerte, StandardSpieler, Managerwert, Managerschalter,
            VorbereitungsMassnahme, TaktischeVerschiebung, FernsehgeldWunsch, HalbzeitprogrammKosten, Teampraemie,
            Siegpraemie, Schalter9, Schalter10, Startwert, Nationalteamwert, Trainingsassistent, TrainingsplanLeeren,
            TrainingsplanBenennen, TrainingsplanEinheit, TrainingsplanAnwenden, TerminEintragen, TerminEntfernen,
            Veranstaltung, Spielbeobachtung, Probetraining, Vereinsverhandlung, Autogrammstunde, Verbandstermin,
            Fanclubtreffen, Einzelgespraech, Vertragsgespraech, StadionnamenVerkauf, Sponsorentermin, Fortbildung,
            EMailGelesen, ArchivEMailGelesen, EMailAufbewahrung, ZusatzstatusSetzen, EinmaligeMassnahme,
            ZusatzstatusLoeschen, InterviewAntwort, MeldungenLoeschen, AngeboteBereinigen, SpielVerlassen,
            Vertrauensfrage, UmVertrauenBitten, EreignisZaehlen, Dopingtest, AktionZaehlen, EMailLoeschen,
            ArchivEMailLoeschen, AlleEMailsLoeschen, Ruecktritt, Mannschaftsversprechen, PersonalSofortEinstellen,
            PersonalZumSaisonendeEinstellen, PersonalSofortEntlassen, PersonalZumSaisonendeEntlassen,
            BesitzPersonalSofortEinstellen, BesitzPersonalZumSaisonendeEinstellen, BesitzPersonalSofortEntlassen,
            BesitzPersonalZumSaisonendeEntlassen, Vereinstext, GelaendeVorschlag, VereinAufgeben, Vorgabe, Praemie,
            Investieren, TopSpielerVerkaufen, Trainergespraech, PersonalFortbildung, ArbeitsmarktFuellen, Nachschiessen,
            AufstellungVorgeben, AufstellungVorschlagen, Beobachten, SpielerVormerken, BesitzName, BesitzKurzform,
            BesitzAbkuerzung, BesitzLogoKlein, BesitzLogo, TribueneBauen, StadionAusbauen, Blockbau, ZielBewerten,
            SpracheLernen, Lebensstil, Spende, StiftungGruenden, StiftungAufstocken, StatussymbolKaufen, Wertepaar,
            Abzweigung, SchwarzgeldAnVerein, SchwarzgeldEinzahlen, Bild, Privatvermoegen, IllegalerKontakt,
            Einstellung1, Einstellung2, Einstellung3, AntwortKompetenzepisode, AntwortGehaltsverzicht,
            AntwortSchwarzeKasse, StatusA, StatusB, PrivatstatusUmschalten, Faehigkeiten, IllegaleAktion,
            VerhandlungsterminPruefen, VertragBeenden, SpielerEntlassen, VertragVerlaengern, LeihvertragUebernehmen,
            AufVereinsoptionenVerzichten, Wunschspieler, Streichkandidat, AufTransferliste, AufLeihliste,
            AufLeihlisteLang, TrainervertragAendern, TrainervertragAnnehmen, TrainervertragAblehnen);
        // Taking over a club dismisses its manager: never a club that another human runs.
        t.push_back(Eigen(VereinUebernehmen, An(Bezug::FreierVerein, 0)));
        // Files of the instance that gives them.
        t.push_back(Server(TrainingsplanImportieren));
        t.push_back(Server(TrainingsplanExportieren));
    }
    {
        using enum VereinBefehl;
        AlleEigen(t, BaueImStadiongelaende, BaueImVereinsgelaende, BaueInvestition, BaueSonstiges,
                  PlatziereImStadiongelaende, PlatziereImVereinsgelaende, PlatziereInvestition, PlatziereSonstiges,
                  ErweitereAnlage, KaufeJugendcamp, VerkaufeJugendcamp, WertAJugend, WertBJugend, SpielerMerken,
                  SpielerVergessen, AktienVerkaufenKurz, Gebot, Kredit, Stadionkredit, Geldanlage, BudgetAnfrageStatus,
                  Vorstandsvertrauen, BudgetsSetzen, StrafenNeuBerechnen, StrafenLeeren, StrafeHinzufuegen,
                  JugendEtatErhoehen, Kartenpreise, AnlageZuruecksetzen, AnlageBauen, Sonderblock, StadionWertA,
                  PlanungVerwerfen, DachBauen, DachAbreissen, DachArt, SektionBauen, SektionAbreissen, SitzplatzSetzen,
                  ErweiterungBauen, SitzplaetzeUmbauen, BlockRenovieren, Sichtungsreise, Spielersuche,
                  Spielerbeobachtung, Intensivbeobachtung, Transfervorbereitung, ScoutZurueckrufen, Heimspielaktion,
                  Fanaktion, Fanbetreuung, FanbeauftragterAufgabe, BudgetAufstocken, Budgetanfrage, Boersengang,
                  AktienVerkaufen, BoerseVerlassen);
        // What a club does with one of its players or staff, it does with its own only.
        for (const VereinBefehl code :
             {SpielerEntlassen, SpielerZuProfis, SpielerZuAmateuren, PsychoEinzelgespraech, PhysioReha,
              SpielerBevorzugen, SpielerAusschliessen, VorzugAufheben, AusschlussAufheben})
            t.push_back(Eigen(code, spieler0));
        t.push_back(Eigen(SpielerVerschieben, An(Bezug::Spieler, offsetof(SVerschiebeBefehl, m_iSpielerId))));
        t.push_back(Eigen(Fortbildung, An(Bezug::Person, 0)));
        // A club is bought by its buyer, and only one that no other human runs or owns.
        t.push_back(
            Frei(VereinKaufen, An(Bezug::User, offsetof(SVereinskaufBefehl, m_iUserId)), SBezug{Bezug::FreierVerein}));
    }
    {
        using enum VereinsbestandteileBefehl;
        AlleEigen(t, PreisSitzUeberdacht, DauerkartenProzent, PreisSitzOffen, PreisStehUeberdacht, PreisStehOffen,
                  PreisLoge, KandidatenFreigeben, SofortEinstellen, ZumSaisonendeEinstellen, TrainerEntlassen,
                  PrognoseBerechnen, Kartenpreise, Marketingtour);
        for (const VereinsbestandteileBefehl code : {SofortEntlassen, ZumSaisonendeEntlassen})
            t.push_back(Eigen(code, An(Bezug::Person, 0)));
        for (const VereinsbestandteileBefehl code : {BonusspielerEntfernen, BonusspielerHinzufuegen})
            t.push_back(Eigen(code, spieler0));
    }
    {
        using enum VerhandlungsBefehl;
        AlleEigen(t, SchlageSchlussterminVor, PlaneAbloesegespraech, SetzeVertragsbedingungen, SendeTransferangebot,
                  SetzeWechselbedingungen, SchliesseLeiheAb, SendeGehaltsangebot, VerschiebeTreffen, VereinbareTreffen,
                  UebernimmFixeAbloese);
        // Anyone may ask for a player, for a team of his own.
        t.push_back(Frei(Beginne, An(Bezug::Team, offsetof(SVerhandlungsBeginn, aufnehmendesTeam))));
        for (const VerhandlungsBefehl code : {Abbrechen, AbbrechenUndAblehnen})
            t.push_back(Frei(code, An(Bezug::Verhandlung, SBezug::DATEN_ODER_ADRESSAT)));
    }
    return t;
}

const std::vector<SBefehlsrecht>& Tabelle() {
    static const std::vector<SBefehlsrecht> tabelle = BaueTabelle();
    return tabelle;
}

/// What the sender's manager may call his.
class CEigentum {
public:
    explicit CEigentum(std::int32_t userId)
        : m_iUserId(userId), m_pUser(userId == -1 ? nullptr : Finde<CUser>(userId)) {}

    bool Gehoert(Bezug bezug, std::int32_t id) const {
        switch (bezug) {
        case Bezug::Keiner: return true;
        case Bezug::User: return m_pUser && id == m_iUserId;
        case Bezug::Verein: return Verein(id);
        case Bezug::Team: return Team(id);
        case Bezug::Spieler: {
            const CSpieler* const spieler = Finde<CSpieler>(id);
            return spieler && Verein(spieler->GetVereinId());
        }
        case Bezug::Person: {
            const CAngestellte* const person = Finde<CAngestellte>(id);
            return m_pUser && person && (id == m_iUserId || Verein(person->GetVereinId()));
        }
        case Bezug::Teile: {
            const CVereinsbestandteileUser* const teile = Finde<CVereinsbestandteileUser>(id);
            return teile && Verein(teile->GetVereinId());
        }
        case Bezug::Verhandlung: {
            const NVerhandlung::CVerhandlung* const verhandlung = NVerhandlung::GetVerhandlung(id);
            return verhandlung &&
                   (Team(verhandlung->GetDaten()->abgebendesTeam) || Team(verhandlung->GetDaten()->aufnehmendesTeam));
        }
        case Bezug::Spielbericht: {
            const CSpielbericht* const spiel = Finde<CSpielbericht>(id);
            return spiel && (Team(spiel->GetTeam1Id()) || Team(spiel->GetTeam2Id()));
        }
        case Bezug::Werbeangebot: {
            const CWerbeangebot* const angebot = Finde<CWerbeangebot>(id);
            return angebot && Team(angebot->GetTeamId());
        }
        case Bezug::FreierVerein:
            return m_pUser && Finde<CVerein>(id) && std::ranges::none_of(AlleUser(), [&](const CUser* user) {
                       const CVerein* const besitz = user->GetBesitzvereinObjekt();
                       return user != m_pUser && (user->GetVereinId() == id || (besitz && besitz->GetId() == id));
                   });
        }
        return false;
    }

private:
    bool Verein(std::int32_t id) const {
        if (!m_pUser || id == -1) return false;
        const CVerein* const besitz = m_pUser->GetBesitzvereinObjekt();
        return id == m_pUser->GetVereinId() || (besitz && besitz->GetId() == id);
    }

    bool Team(std::int32_t id) const {
        const CKader* const kader = id == -1 ? nullptr : Finde<CKader>(id);
        if (!m_pUser || !kader) return false;
        const CTeam* const team = GetTeam(id);
        return Verein(kader->GetVereinId()) || (team && team->GetManager() == m_pUser);
    }

    std::int32_t m_iUserId;
    const CUser* m_pUser;
};

/// The running event takes an answer from the managers whom it asked; one that asked nobody in particular, from all.
bool DarfAntworten(std::int32_t userId) {
    if (!g_aktuellesEreignis) return true;
    const std::vector<std::int32_t>& gefragt = g_aktuellesEreignis->m_aiEmpfaenger;
    return gefragt.empty() || std::ranges::find(gefragt, userId) != gefragt.end() ||
           std::ranges::find(gefragt, -1) != gefragt.end();
}

} // namespace

std::span<const SBefehlsrecht> Befehlsrechte() { return Tabelle(); }

const SBefehlsrecht* FindeBefehlsrecht(std::uint32_t code) {
    static const std::map<std::uint32_t, const SBefehlsrecht*> nachCode = [] {
        std::map<std::uint32_t, const SBefehlsrecht*> index;
        for (const SBefehlsrecht& recht : Tabelle()) index.emplace(recht.code, &recht);
        return index;
    }();
    const auto it = nachCode.find(code);
    return it == nachCode.end() ? nullptr : it->second;
}

bool DarfBefehlGeben(std::int32_t userId, Adressat adressat, std::int32_t id, std::uint32_t code, CBefehlsDaten daten) {
    const CEigentum eigentum(userId);
    switch (adressat) {
    case Adressat::Optionen: return false;
    case Adressat::Antwort: return DarfAntworten(userId);
    case Adressat::Skript: return eigentum.Gehoert(Bezug::User, id);
    case Adressat::Termine: return true;
    default: break;
    }
    const SBefehlsrecht* const recht = FindeBefehlsrecht(code);
    if (!recht || recht->recht == Befehlsrecht::NurServer || recht->art != Familie(adressat)) return false;
    return std::ranges::all_of(recht->bezuege, [&](const SBezug& bezug) {
        std::optional<std::int32_t> wert;
        if (bezug.stelle == SBezug::ADRESSAT)
            wert = id;
        else if (bezug.stelle == SBezug::DATEN_ODER_ADRESSAT)
            wert = daten.Lies<std::int32_t>().value_or(id);
        else
            wert = daten.Lies<std::int32_t>(bezug.stelle);
        // A field beyond the data is not read by the command either; -1 names nothing.
        if (bezug.bezug == Bezug::Keiner || !wert || (*wert == -1 && bezug.stelle != SBezug::ADRESSAT)) return true;
        return eigentum.Gehoert(bezug.bezug, *wert);
    });
}
