#include "game/Befehlsrechte.h"

#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "economy/Werbeangebot.h"
#include "game/Ereignis.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "manager/UserUmfeld.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/Trainer.h"
#include "spielkern/IWerbevertrag.h"
#include "spielkern/ZornaPacket.h"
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
#include <charconv>
#include <cstddef>
#include <map>
#include <string_view>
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
template <class B, class... Bz>
SBefehlsrecht Eigen(B code, Bz... weitere) {
    constexpr Adressat art = ArtVon<B>();
    return {art, static_cast<std::uint32_t>(code), Befehlsrecht::Manager, {SBezug{AdressatBezug(art)}, weitere...}};
}

/// A command on an addressee that must be the sender's in a narrower sense than its kind says.
template <class B, class... Bz>
SBefehlsrecht Als(Bezug adressat, B code, Bz... weitere) {
    return {ArtVon<B>(), static_cast<std::uint32_t>(code), Befehlsrecht::Manager, {SBezug{adressat}, weitere...}};
}

/// A command that any manager may give, whatever its addressee; what its data names may still have to be his.
template <class B, class... Bz>
SBefehlsrecht Frei(B code, Bz... weitere) {
    return {ArtVon<B>(), static_cast<std::uint32_t>(code), Befehlsrecht::Manager, {weitere...}};
}

SBefehlsrecht Mit(Datenpruefung pruefung, SBefehlsrecht recht) {
    recht.pruefung = pruefung;
    return recht;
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
        t.push_back(Frei(Wechsel, An(Bezug::Aufgebot, offsetof(SLiveWechsel, spielerA)),
                         An(Bezug::Aufgebot, offsetof(SLiveWechsel, spielerB)),
                         An(Bezug::Spielbericht, offsetof(SLiveWechsel, spielId))));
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
                  SpeichereManagerSystem, UebernehmeTeamSystem, SpeichereTeamSystem, LadeTeamSystem, LadeManagerSystem,
                  LeereBankplatz, TaktikAngriffsgewicht2, TaktikAngriffsgewicht1, TaktikAngriffsgewicht0, TaktikEinsatz,
                  TaktikGrundausrichtung, TaktikSpielweise, TaktikAngriffsgewicht3, TaktikSchalter0, TaktikDrangphase,
                  TaktikSchalter1, TaktikAbseitsfalle, TaktikRaumaufteilung, TaktikZusatzwert, SetzeAufstellungsvorgabe,
                  SetzeGruppentraining, KopierePlanInGruppe, SetzeTorwartSchwerpunkt, NeuerTrainingsplan,
                  SetzeTrainingsplan, EntferneTrainingsplan, LoescheManndeckungen, FordereFormSchub,
                  LeereTrainingsgruppen, BestimmeKapitaen, BestimmeKapitaenMitGrund, VorabendTaktikbesprechung,
                  VorabendFormanalyse, VorabendGegneranalyse, VorabendGenaueGegneranalyse, BenenneTrainingsplan,
                  BucheTrainingslager);
        // A team lines up, rests, marks with and talks to its own players in its own matches.
        for (const TeamBefehl code :
             {StelleSpielerAuf, NimmAusElf, SetzeAufBank, SetzeElfplatz, SetzeBankplatz, NimmVonBank, SetzeKapitaen,
              WechsleKapitaen, TaktikGeschonterSpieler, TaktikSpielmacher, AddManndeckung, EntferneManndeckung})
            t.push_back(Eigen(code, An(Bezug::Aufgebot, 0)));
        t.push_back(Eigen(AddZuTrainingsgruppe, An(Bezug::Spieler, offsetof(SWertepaarBefehl, m_iZweiter))));
        t.push_back(Eigen(Auswechseln, An(Bezug::Aufgebot, offsetof(SAuswechslungBefehl, m_iRausId)),
                          An(Bezug::Aufgebot, offsetof(SAuswechslungBefehl, m_iReinId)),
                          An(Bezug::Spielbericht, offsetof(SAuswechslungBefehl, m_iSpielberichtId))));
        t.push_back(
            Eigen(AnspracheVorDemSpiel, An(Bezug::Spielbericht, offsetof(SAnspracheBefehl, m_iSpielberichtId))));
        for (const TeamBefehl code : {AnspracheZurHalbzeit, AnspracheNachDemSpiel})
            t.push_back(Eigen(code, An(Bezug::Spielbericht, offsetof(SAnspracheBefehl, m_iSpielberichtId)),
                              An(Bezug::Aufgebot, offsetof(SAnspracheBefehl, m_iSpielerId))));
        // A friendly is booked at once, fee and all: never into the fixtures of another human manager's team.
        t.push_back(Eigen(VereinbareFreundschaftsspiel,
                          An(Bezug::Team, offsetof(SFreundschaftsspielAnfrage, m_iTeamId)),
                          An(Bezug::FreiesTeam, offsetof(SFreundschaftsspielAnfrage, m_iGegnerId))));
        // They read or write files of the instance that gives them: a peer's file name never chooses a file of the
        // server.
        for (const TeamBefehl code : {ImportiereTrainingsplan, LadeSystemDatei, LadeTrainingsplaene,
                                      SpeichereSystemDatei, SpeichereTrainingsplaene})
            t.push_back(Server(code));
    }
    t.push_back(Frei(TransfermarktBefehl::EntferneSpieler, spieler0));
    {
        using enum UserBefehl;
        AlleEigen(t, Aufstellungsassistent, AufstellungsModus, ErsatzbankModus, AufstellungsWert, Taktikassistent,
                  Schalter2, Schalter3, AssistentZustand, Schalter6, Schalter7, AnspracheEinstellung,
                  SetAssistentenwert, GetAssistentenwert, StandardWerte, Managerwert, Managerschalter,
                  VorbereitungsMassnahme, TaktischeVerschiebung, FernsehgeldWunsch, HalbzeitprogrammKosten, Teampraemie,
                  Siegpraemie, Schalter9, Schalter10, Startwert, Nationalteamwert, Trainingsassistent,
                  TrainingsplanLeeren, TrainingsplanBenennen, TrainingsplanEinheit, TrainingsplanAnwenden,
                  TerminEintragen, TerminEntfernen, Veranstaltung, Spielbeobachtung, Probetraining, Autogrammstunde,
                  Verbandstermin, Fanclubtreffen, Vertragsgespraech, StadionnamenVerkauf, Fortbildung, EMailGelesen,
                  ArchivEMailGelesen, EMailAufbewahrung, ZusatzstatusSetzen, EinmaligeMassnahme, ZusatzstatusLoeschen,
                  InterviewAntwort, MeldungenLoeschen, AngeboteBereinigen, SpielVerlassen, Vertrauensfrage,
                  UmVertrauenBitten, EreignisZaehlen, Dopingtest, AktionZaehlen, EMailLoeschen, ArchivEMailLoeschen,
                  AlleEMailsLoeschen, Ruecktritt, Mannschaftsversprechen, Vereinstext, GelaendeVorschlag,
                  VereinAufgeben, Vorgabe, Praemie, Investieren, TopSpielerVerkaufen, Trainergespraech,
                  ArbeitsmarktFuellen, Nachschiessen, Beobachten, SpielerVormerken, BesitzName, BesitzKurzform,
                  BesitzAbkuerzung, BesitzLogoKlein, BesitzLogo, TribueneBauen, StadionAusbauen, Blockbau, ZielBewerten,
                  SpracheLernen, Lebensstil, Spende, StiftungGruenden, StiftungAufstocken, StatussymbolKaufen,
                  Wertepaar, Abzweigung, SchwarzgeldAnVerein, SchwarzgeldEinzahlen, Bild, IllegalerKontakt,
                  Einstellung1, Einstellung2, Einstellung3, AntwortKompetenzepisode, AntwortGehaltsverzicht,
                  AntwortSchwarzeKasse, StatusA, StatusB, PrivatstatusUmschalten, IllegaleAktion,
                  VerhandlungsterminPruefen, AufVereinsoptionenVerzichten, Wunschspieler);
        // His private money and his six abilities are set as they are sent, without a rule of the game: from a peer
        // that would let one manager of a shared game make himself rich or masterly.
        t.push_back(Server(Privatvermoegen));
        t.push_back(Server(Faehigkeiten));
        // The players whom he wants gone are his next club's, as are those whom he wishes for: never of a club that
        // he runs yet. The manager takes only those whom that club's choice offers him.
        t.push_back(Eigen(Streichkandidat));
        t.push_back(Eigen(TeamAufstellen, An(Bezug::Team, 0)));
        t.push_back(Eigen(Einzelgespraech, An(Bezug::Aufgebot, offsetof(SEinzelgespraechBefehl, spielerId))));
        // What he does with a player's contract, he does with his own club's players; he ends, prolongs, releases
        // and brings the follow-up contracts forward also of those whom his club has lent out, for their main
        // contracts are his club's.
        for (const UserBefehl code : {VertragBeenden, SpielerEntlassen, VertragVerlaengern, LeihvertragUebernehmen})
            t.push_back(Eigen(code, An(Bezug::Vertragsspieler, 0)));
        for (const UserBefehl code : {AufTransferliste, AufLeihliste, AufLeihlisteLang})
            t.push_back(Eigen(code, spieler0));
        // He hires someone free, and dismisses or trains his own club's staff.
        for (const UserBefehl code : {PersonalSofortEinstellen, PersonalZumSaisonendeEinstellen,
                                      BesitzPersonalSofortEinstellen, BesitzPersonalZumSaisonendeEinstellen})
            t.push_back(Eigen(code, An(Bezug::FreiesPersonal, 0)));
        for (const UserBefehl code :
             {PersonalSofortEntlassen, PersonalZumSaisonendeEntlassen, BesitzPersonalSofortEntlassen,
              BesitzPersonalZumSaisonendeEntlassen, PersonalFortbildung})
            t.push_back(Eigen(code, An(Bezug::Person, 0)));
        for (const UserBefehl code : {TrainervertragAendern, TrainervertragAnnehmen, TrainervertragAblehnen})
            t.push_back(Eigen(code, An(Bezug::Trainervertrag, 0)));
        // A job talk is with a club that no other human runs.
        t.push_back(Eigen(Vereinsverhandlung, An(Bezug::FreierVerein, offsetof(STerminBefehl, wert))));
        t.push_back(Mit(Datenpruefung::Standardspieler, Eigen(StandardSpieler)));
        t.push_back(Mit(Datenpruefung::Sponsorentermin, Eigen(Sponsorentermin)));
        for (const UserBefehl code : {AufstellungVorgeben, AufstellungVorschlagen})
            t.push_back(Mit(Datenpruefung::Aufstellungsvorgabe, Eigen(code)));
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
                  ErweiterungBauen, SitzplaetzeUmbauen, BlockRenovieren, Sichtungsreise, Heimspielaktion, Fanaktion,
                  Fanbetreuung, FanbeauftragterAufgabe, BudgetAufstocken, Budgetanfrage, Boersengang, AktienVerkaufen,
                  BoerseVerlassen);
        // What a club does with one of its players or staff, it does with its own only.
        for (const VereinBefehl code :
             {SpielerEntlassen, SpielerZuProfis, SpielerZuAmateuren, PsychoEinzelgespraech, PhysioReha,
              SpielerBevorzugen, SpielerAusschliessen, VorzugAufheben, AusschlussAufheben})
            t.push_back(Eigen(code, spieler0));
        t.push_back(Eigen(SpielerVerschieben, An(Bezug::Spieler, offsetof(SVerschiebeBefehl, m_iSpielerId))));
        t.push_back(Eigen(Fortbildung, An(Bezug::Person, 0)));
        // A scout of his own watches any player.
        t.push_back(Eigen(Spielersuche, An(Bezug::Person, offsetof(SSuchkriterien, m_iScoutId))));
        for (const VereinBefehl code : {Spielerbeobachtung, Intensivbeobachtung, ScoutZurueckrufen})
            t.push_back(Eigen(code, An(Bezug::Person, offsetof(SSpielerAuftrag, m_iScoutId))));
        t.push_back(Eigen(Transfervorbereitung, An(Bezug::Person, offsetof(SBeobachtungsAuftrag, m_iScoutId))));
        // A club is bought by its buyer, and only one that no other human runs or owns.
        t.push_back(
            Frei(VereinKaufen, An(Bezug::User, offsetof(SVereinskaufBefehl, m_iUserId)), SBezug{Bezug::FreierVerein}));
    }
    {
        using enum VereinsbestandteileBefehl;
        AlleEigen(t, PreisSitzUeberdacht, DauerkartenProzent, PreisSitzOffen, PreisStehUeberdacht, PreisStehOffen,
                  PreisLoge, KandidatenFreigeben, TrainerEntlassen, PrognoseBerechnen, Kartenpreise);
        for (const VereinsbestandteileBefehl code : {SofortEinstellen, ZumSaisonendeEinstellen})
            t.push_back(Eigen(code, An(Bezug::FreiesPersonal, 0)));
        // The tour's friendlies are his own team's matches.
        const auto spiel = [](std::size_t i) {
            return An(Bezug::Spielbericht,
                      static_cast<std::uint16_t>(offsetof(SMarketingtour, m_aiSpielIds) + i * sizeof(std::int32_t)));
        };
        t.push_back(Eigen(Marketingtour, spiel(0), spiel(1), spiel(2), spiel(3), spiel(4)));
        for (const VereinsbestandteileBefehl code : {SofortEntlassen, ZumSaisonendeEntlassen})
            t.push_back(Eigen(code, An(Bezug::Person, 0)));
        for (const VereinsbestandteileBefehl code : {BonusspielerEntfernen, BonusspielerHinzufuegen})
            t.push_back(Eigen(code, spieler0));
    }
    {
        using enum VerhandlungsBefehl;
        // The offers, the terms, the meetings with the player and the loan are the steps of the side that wants him.
        for (const VerhandlungsBefehl code :
             {SchlageSchlussterminVor, SetzeVertragsbedingungen, SendeTransferangebot, SetzeWechselbedingungen,
              SendeGehaltsangebot, VerschiebeTreffen, VereinbareTreffen, UebernimmFixeAbloese})
            t.push_back(Als(Bezug::Kaeuferseite, code));
        t.push_back(Mit(Datenpruefung::Leihe, Als(Bezug::Kaeuferseite, SchliesseLeiheAb)));
        t.push_back(Als(Bezug::Unterschrift, PlaneAbloesegespraech));
        // Anyone may ask for a player, for a team of his own.
        t.push_back(Mit(Datenpruefung::Verhandlungsbeginn, Frei(Beginne)));
        // Either side may break the talks off; only the club that would give the player up refuses offers for him
        // from now on, for the refusal stops the offers that reach its manager.
        t.push_back(Frei(Abbrechen, An(Bezug::Verhandlung, SBezug::DATEN_ODER_ADRESSAT)));
        t.push_back(Mit(Datenpruefung::Ablehnung,
                        Frei(AbbrechenUndAblehnen, An(Bezug::Verhandlung, SBezug::DATEN_ODER_ADRESSAT))));
    }
    return t;
}

const std::vector<SBefehlsrecht>& Tabelle() {
    static const std::vector<SBefehlsrecht> tabelle = BaueTabelle();
    return tabelle;
}

/// What the sender's manager may call his. A command names each object by its ID: a number that finds one only by its
/// place among its kind names nothing of his, for the command would keep or pass on that number, which is another
/// object's once the registry changes.
class CEigentum {
public:
    explicit CEigentum(std::int32_t userId) : m_iUserId(userId), m_pUser(PerId<CUser>(userId)) {}

    bool Gehoert(Bezug bezug, std::int32_t id) const {
        switch (bezug) {
        case Bezug::Keiner: return true;
        case Bezug::User: return m_pUser && id == m_iUserId;
        case Bezug::Verein: return Verein(id);
        case Bezug::Team: return Team(id);
        case Bezug::Spieler: {
            const CSpieler* const spieler = PerId<CSpieler>(id);
            return spieler && Verein(spieler->GetVereinId());
        }
        case Bezug::Vertragsspieler: {
            const CSpieler* const spieler = PerId<CSpieler>(id);
            return spieler &&
                   (Verein(spieler->GetVereinId()) || (m_pUser && SpieltFuer(*spieler, m_pUser->GetVereinId())));
        }
        case Bezug::Aufgebot: {
            // A national coach lines up and talks to the players whom his country calls up; what their clubs do
            // with them stays their clubs' own.
            const CSpieler* const spieler = PerId<CSpieler>(id);
            return spieler && (Verein(spieler->GetVereinId()) || Team(spieler->GetNationalteamId()));
        }
        case Bezug::Person: {
            const CAngestellte* const person = PerId<CAngestellte>(id);
            return m_pUser && person && (id == m_iUserId || Verein(person->GetVereinId()));
        }
        case Bezug::Teile: {
            const CVereinsbestandteileUser* const teile = PerId<CVereinsbestandteileUser>(id);
            return teile && Verein(teile->GetVereinId());
        }
        case Bezug::Verhandlung: {
            const NVerhandlung::CVerhandlung* const verhandlung = PerId<NVerhandlung::CVerhandlung>(id);
            return verhandlung &&
                   (Team(verhandlung->GetDaten()->abgebendesTeam) || Team(verhandlung->GetDaten()->aufnehmendesTeam));
        }
        case Bezug::Spielbericht: {
            const CSpielbericht* const spiel = PerId<CSpielbericht>(id);
            return spiel && (Team(spiel->GetTeam1Id()) || Team(spiel->GetTeam2Id()));
        }
        case Bezug::Werbeangebot: {
            const CWerbeangebot* const angebot = PerId<CWerbeangebot>(id);
            return angebot && Team(angebot->GetTeamId());
        }
        case Bezug::FreierVerein: return m_pUser && PerId<CVerein>(id) && !FremderManagerVon(id);
        case Bezug::FreiesTeam: {
            const CKader* const kader = PerId<CKader>(id);
            return m_pUser && kader && (kader->GetVereinId() == -1 || !FremderManagerVon(kader->GetVereinId()));
        }
        case Bezug::FreiesPersonal: {
            const CAngestellte* const person = PerId<CAngestellte>(id);
            return m_pUser && person && person->GetVereinId() == -1 && !Finde<CUser>(id);
        }
        case Bezug::Trainervertrag: {
            const CTrainerVertrag* const vertrag = PerId<CTrainerVertrag>(id);
            const CTrainer* const trainer = m_pUser ? m_pUser->GetTrainerObjekt() : nullptr;
            return vertrag && m_pUser &&
                   ((trainer && vertrag->GetTrainerId() == trainer->GetId()) || id == m_pUser->m_iTrainerVertragId ||
                    Team(vertrag->GetTeamId()));
        }
        case Bezug::Kaeuferseite: {
            const NVerhandlung::CVerhandlung* const verhandlung = PerId<NVerhandlung::CVerhandlung>(id);
            return verhandlung && Team(verhandlung->GetDaten()->aufnehmendesTeam);
        }
        case Bezug::Unterschrift: {
            const NVerhandlung::CVerhandlung* const verhandlung = PerId<NVerhandlung::CVerhandlung>(id);
            if (!verhandlung) return false;
            const std::int32_t kaeufer = verhandlung->GetDaten()->aufnehmendesTeam;
            return Team(kaeufer) || (Team(verhandlung->GetDaten()->abgebendesTeam) && !HatManager(kaeufer));
        }
        }
        return false;
    }

    /// A list of player IDs in a packet, each of which must be his.
    bool Spielerliste(CZornaPacket& paket) const {
        std::uint32_t anzahl = 0;
        if (!paket.Pop(anzahl) || anzahl > paket.GetRest() / 4) return false;
        for (; anzahl > 0; --anzahl) {
            std::int32_t id = -1;
            if (!paket.Pop(id) || !Gehoert(Bezug::Aufgebot, id)) return false;
        }
        return true;
    }

    /// Whether a human manager other than him runs or owns the club.
    bool FremderManagerVon(std::int32_t vereinId) const { return FuehrtEinAndererMensch(m_pUser, vereinId); }

    /// Whether the team's club has a human manager.
    static bool HatManager(std::int32_t teamId) {
        const CKader* const kader = teamId == -1 ? nullptr : Finde<CKader>(teamId);
        const CVerein* const verein = kader ? Finde<CVerein>(kader->GetVereinId()) : nullptr;
        return verein && verein->GetUserObjekt();
    }

    /// A contract with a sponsor of his first team.
    bool IstSponsorvertrag(std::int32_t vertragId) const {
        const CTeam* const profis = m_pUser ? m_pUser->GetProfis() : nullptr;
        if (!profis) return false;
        const std::array vertraege = {profis->GetHauptsponsorVertrag(), profis->GetNebensponsorVertrag1(),
                                      profis->GetNebensponsorVertrag2()};
        return std::ranges::any_of(vertraege, [&](const IWerbevertrag* v) { return v && v->GetId() == vertragId; });
    }

    const CUser* User() const { return m_pUser; }

private:
    bool Verein(std::int32_t id) const {
        if (!m_pUser || id == -1) return false;
        const CVerein* const besitz = m_pUser->GetBesitzvereinObjekt();
        return id == m_pUser->GetVereinId() || (besitz && besitz->GetId() == id);
    }

    bool Team(std::int32_t id) const {
        const CKader* const kader = PerId<CKader>(id);
        if (!m_pUser || !kader) return false;
        const CTeam* const team = GetTeam(id);
        return Verein(kader->GetVereinId()) || (team && team->GetManager() == m_pUser);
    }

    std::int32_t m_iUserId;
    const CUser* m_pUser;
};

/// The running event takes an answer from the managers whom it asked; one that asked nobody in particular, from all.
bool DarfAntworten(std::int32_t userId, CBefehlsDaten antwort) {
    if (!g_aktuellesEreignis) return true;
    const std::vector<std::int32_t>& gefragt = g_aktuellesEreignis->m_aiEmpfaenger;
    return (gefragt.empty() || std::ranges::find(gefragt, userId) != gefragt.end() ||
            std::ranges::find(gefragt, -1) != gefragt.end()) &&
           g_aktuellesEreignis->NimmtAntwortAn(userId, antwort);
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

namespace {

/// The words after the function's name in a script call, split as the script bridge splits them.
std::vector<std::string_view> SkriptArgumente(std::string_view aufruf) {
    std::vector<std::string_view> woerter;
    for (std::size_t ende = aufruf.find(' '); ende != std::string_view::npos;) {
        const std::size_t anfang = std::min(aufruf.find_first_not_of(' ', ende), aufruf.size());
        ende = aufruf.find(' ', anfang);
        woerter.push_back(
            aufruf.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
    }
    return woerter;
}

/// A script runs for the managers whom its arguments name, by position or ID: each word must name the sender.
bool SkriptNenntNurIhn(const CEigentum& eigentum, CBefehlsDaten daten) {
    const auto* const zeichen = reinterpret_cast<const char*>(daten.Daten());
    std::string_view aufruf(zeichen, daten.Groesse());
    aufruf = aufruf.substr(0, aufruf.find('\0'));
    return std::ranges::all_of(SkriptArgumente(aufruf), [&](std::string_view wort) {
        std::int32_t nummer = 0;
        const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), nummer);
        return !wort.empty() && fehler == std::errc{} && ende == wort.data() + wort.size() && eigentum.User() &&
               GetUser(nummer) == eigentum.User();
    });
}

/// Whether the club that would give up the player in the talks is his, or one that no other human manager runs.
bool GeberOhneFremdenManager(const CEigentum& eigentum, std::int32_t verhandlungId) {
    const NVerhandlung::CVerhandlung* const verhandlung = NVerhandlung::GetVerhandlung(verhandlungId);
    if (!verhandlung) return true;
    const CKader* const geber = Finde<CKader>(verhandlung->GetDaten()->abgebendesTeam);
    return !geber || geber->GetVereinId() == -1 || !eigentum.FremderManagerVon(geber->GetVereinId());
}

bool DatenPassen(const CEigentum& eigentum, Datenpruefung pruefung, std::int32_t id, CBefehlsDaten daten) {
    switch (pruefung) {
    case Datenpruefung::Keine: return true;
    case Datenpruefung::Verhandlungsbeginn: {
        // Talks are for a team of his; the side that gives the player up is named by the front end, and may be
        // another human manager's team only where the player is that club's. The talks keep the player's and the
        // giving team's numbers: each names its object by its ID, or nothing at all.
        const auto beginn = daten.Lies<SVerhandlungsBeginn>();
        if (!beginn) return true;
        const CSpieler* const spieler = PerId<CSpieler>(beginn->spielerId);
        const CKader* const geber = PerId<CKader>(beginn->abgebendesTeam);
        const bool nurAmPlatz = (!spieler && beginn->spielerId != -1 && Finde<CSpieler>(beginn->spielerId)) ||
                                (!geber && beginn->abgebendesTeam != -1 && Finde<CKader>(beginn->abgebendesTeam));
        if (nurAmPlatz) return false;
        const bool fremderGeber =
            geber && geber->GetVereinId() != -1 && eigentum.FremderManagerVon(geber->GetVereinId());
        return eigentum.Gehoert(Bezug::Team, beginn->aufnehmendesTeam) &&
               (!fremderGeber || (spieler && spieler->GetVereinId() == geber->GetVereinId()));
    }
    case Datenpruefung::Leihe: return GeberOhneFremdenManager(eigentum, id);
    case Datenpruefung::Ablehnung: return GeberOhneFremdenManager(eigentum, daten.Lies<std::int32_t>().value_or(id));
    case Datenpruefung::Standardspieler: {
        CZornaPacket paket(daten.Daten(), daten.Groesse());
        std::uint32_t art = 0;
        // A packet that cannot be read changes nothing.
        return !paket.UnpackData() || !paket.Pop(art) || eigentum.Spielerliste(paket);
    }
    case Datenpruefung::Aufstellungsvorgabe: {
        CZornaPacket paket(daten.Daten(), daten.Groesse());
        return !paket.UnpackData() || (eigentum.Spielerliste(paket) && eigentum.Spielerliste(paket));
    }
    case Datenpruefung::Sponsorentermin: {
        CZornaPacket paket(daten.Daten(), daten.Groesse());
        STerminPosition position;
        std::int32_t vertragId = -1;
        if (!paket.UnpackData() || !paket.Pop(position) || !paket.Pop(vertragId)) return true;
        return eigentum.IstSponsorvertrag(vertragId);
    }
    }
    return false;
}

/// The ID that a field of the rights names.
std::optional<std::int32_t> Wert(const SBezug& bezug, std::int32_t id, CBefehlsDaten daten) {
    if (bezug.stelle == SBezug::ADRESSAT) return id;
    if (bezug.stelle == SBezug::DATEN_ODER_ADRESSAT) return daten.Lies<std::int32_t>().value_or(id);
    return daten.Lies<std::int32_t>(bezug.stelle);
}

bool NenntNur(const CEigentum& eigentum, const SBefehlsrecht& recht, std::int32_t id, CBefehlsDaten daten) {
    return DatenPassen(eigentum, recht.pruefung, id, daten) &&
           std::ranges::all_of(recht.bezuege, [&](const SBezug& bezug) {
               const std::optional<std::int32_t> wert = Wert(bezug, id, daten);
               // A field beyond the data is not read by the command either; -1 names nothing.
               if (bezug.bezug == Bezug::Keiner || !wert || (*wert == -1 && bezug.stelle != SBezug::ADRESSAT))
                   return true;
               return eigentum.Gehoert(bezug.bezug, *wert);
           });
}

} // namespace

bool DarfBefehlGeben(std::int32_t userId, Adressat adressat, std::int32_t id, std::uint32_t code, CBefehlsDaten daten) {
    const CEigentum eigentum(userId);
    switch (adressat) {
    case Adressat::Optionen: return false;
    case Adressat::Antwort: return DarfAntworten(userId, daten);
    case Adressat::Skript: return eigentum.Gehoert(Bezug::User, id) && SkriptNenntNurIhn(eigentum, daten);
    case Adressat::Termine: return true;
    default: break;
    }
    const SBefehlsrecht* const recht = FindeBefehlsrecht(code);
    if (!recht || recht->recht == Befehlsrecht::NurServer || recht->art != Familie(adressat)) return false;
    return NenntNur(eigentum, *recht, id, daten);
}

bool NenntNurEigenes(std::int32_t userId, Adressat adressat, std::int32_t id, std::uint32_t code, CBefehlsDaten daten) {
    const CEigentum eigentum(userId);
    if (adressat == Adressat::Skript) return eigentum.Gehoert(Bezug::User, id) && SkriptNenntNurIhn(eigentum, daten);
    const SBefehlsrecht* const recht = FindeBefehlsrecht(code);
    if (!recht || recht->art != Familie(adressat)) return true;
    return NenntNur(eigentum, *recht, id, daten);
}

std::optional<std::int32_t> AbsenderDesBefehls(Adressat adressat, std::int32_t id) {
    // By his place in the list of managers or by his ID.
    if (adressat != Adressat::User && adressat != Adressat::Skript) return std::nullopt;
    const CUser* const user = GetUser(id);
    return user ? std::optional<std::int32_t>(user->GetId()) : std::nullopt;
}
