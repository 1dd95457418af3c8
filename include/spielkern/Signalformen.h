#pragma once

#include "spielkern/Signale.h"

#include <cstdint>

/// What the pointer that comes with a signal is, as the comment of each signal above says: the front end reads it so,
/// and so a server may send a signal to its clients only in the form that they can read.
enum class SignalArt : std::uint8_t {
    /// The bytes of a CZornaSignalPacket, whose header tells their length.
    Paket,
    /// A plain record of SSignalform::groesse bytes.
    Daten,
    /// Nothing to read.
    Nichts,
    /// Said by this instance of itself, or a record with pointers or objects in it: no peer can send it.
    Eigen,
};

struct SSignalform {
    SignalArt art = SignalArt::Paket;
    std::uint32_t groesse = 0;
};

constexpr SSignalform Signalform(Signal signal) {
    using enum Signal;
    switch (signal) {
    case RueckennummerWaehlen:
    case InterviewWartet:
    case NachDemSpiel:
    case Wochenmenue:
    case Spieltagsmenue:
    case Wochenwechsel:
    case Freundschaftsspielanfrage:
    case SponsorenterminErfolg:
    case SponsorenterminAbgelehnt:
    case OhneVerein:
    case NaechsterVertragWartet:
    case GelaendeVorschlag:
    case LigawechselUser:
    case VertragsverlaengerungMoeglich:
    case Vereinsverhandlung:
    case Trainervertragsangebot:
    case AufAbwertung:
    case LebensstilVerloren:
    case Autogrammstunde:
    case ProbetrainingEinladung:
    case ProbetrainingSpielerAntwort:
    case ProbetrainingVereinAntwort:
    case Tageswechsel:
    case DopingprobeKader:
    case DopingPositiv:
    case SpielBeginnt:
    case Spieltagsergebnisse:
    case Spieltagstabellen:
    case LiveBeginnt:
    case LiveBeendet:
    case LiveSteht:
    case LiveSpielBeendet:
    case LiveMinute:
    case LivePause:
    case Operation:
    case Jahreshauptversammlung:
    case JahreshauptversammlungErgebnis:
    case KapitaenWaehlen:
    case Trainerpruefung:
    case SportgerichtUrteil:
    case SportgerichtUrteilGemildert:
    case BerufungErfolgreich:
    case BerufungAbgewiesen:
    case SportgerichtRechtskraeftig:
    case BerufungAngesetzt:
    case FortbildungBestanden:
    case FortbildungNichtBestanden:
    case EinzelgespraechThemen:
    case EinzelgespraechErgebnis:
    case TrainingAusgefallen:
    case Verbandstagung:
    case VerbandstagungEnde:
    case Sponsorverhandlung:
    case Krankenbesuch:
    case Spielerabfindung:
    case Trainingsverletzung:
    case Mannschaftspraemien:
    case Saisonbewertung:
    case SaisonendeOhneBewertung:
    case SaisonstartUser:
    case PokalAuslosung:
    case PokalAuslosungenEnde:
    case TrainerpruefungErgebnis:
    case FortbildungAngeboten:
    case MannschaftspraemienReaktion:
    case FuenfJahresWertung:
    case Vereinstermin:
    case StartplaetzeGeaendert:
    case Fanclubtreffen:
    case Sportgala:
    case SpielerDesJahres:
    case Torschuetzenkoenig:
    case StadionnameAngebot:
    case StadionnameVerlaengerung:
    case AbstellungLaenderspiel:
    case AbstellungTurnier:
    case RueckkehrLaenderspiel:
    case RueckkehrTurnier:
    case Vereinsangebot:
    case Terminerinnerung:
    case NeueEMail:
    case Saisonstart:
    case Saisonende:
    case StadionneubauTermin:
    case StadionneubauKredit:
    case StadionneubauBezahlbar:
    case ZweiterSondertermin:
    case Sondertermin:
    case SponsorenterminGebucht:
    case StadionneubauHalbzeit:
    case StadionneubauFertig:
    case StadionneubauRohbau:
    case StadionneubauEndspurt:
    case TrainingslagerEnde:
    case LiveEreignis:
    case VertraegeLaufenAus:
    case Spielerrevolte:
    case Saisonvorschau:
    case Budgetaenderung:
    case BudgetaenderungBestaetigt:
    case Neuzugangsreaktion:
    case Strafenkatalog:
    case EigenerVereinUnzufrieden:
    case EigenerVereinMisstrauen:
    case Vertrauensfrage:
    case Pokalfinale:
    case Rausschmiss:
    case JohnDoe:
    case Saisonziele:
    case Zwischenbewertung:
    case EintrittspreiseFestlegen:
    case BoersengangBudgets:
    case PraesidentUltimatum:
    case OppositionNachNiederlage:
    case OppositionImFruehjahr:
    case OppositionKampagneBeginn:
    case OppositionKampagneStufe1:
    case OppositionKampagneStufe2:
    case OppositionKampagneFrage:
    case OppositionUnterstuetzt:
    case OppositionAbgewiesen:
    case GehaltsverzichtVorschlag:
    case GehaltsverzichtAngenommen:
    case GehaltsverzichtAbgelehnt:
    case SchwarzeKasseEntdeckt:
    case SchwarzeKasseGestanden:
    case SchwarzeKasseGeleugnet:
    case SchwarzeKasseVersandet:
    case SaisonendeEigenerVerein:
    case SaisonstartEigenerVerein:
    case SkandalspielerAbgegeben:
    case DerbyWetteAngeboten:
    case DerbyWetteVerloren:
    case TurnierBeendet:
    case Weihnachten:
    case Silvester:
    case EigenerVereinAbgestiegen:
    case UserAbloeseverhandlung:
    case AngebotKaeufer:
    case Abloeseverhandlung:
    case AngebotVerkaeufer:
    case Veranstaltung:
    case TransferanfrageZugestimmt:
    case TransferanfrageAbgelehnt:
    case Verhandlungstermin:
    case Gehaltsverhandlung:
    case Transferanfrage:
    case LeihanfrageZugestimmt:
    case LeihanfrageAbgelehnt:
    case SkriptEreignis:
    case Zeitung:
    case Budgetantwort:
    case FortbildungGebucht:
    case TransferanfrageOhneVerhandlung: return {SignalArt::Paket, 0};
    case NeuesSpielFertig:
    case LadenFertig: return {SignalArt::Daten, 4};
    // SSpeicherErgebnis
    case SpeichernFertig: return {SignalArt::Daten, 168};
    case NeuesSpielBeginnt:
    case SpielBeendet:
    case LadenBeginnt:
    case SpeichernBeginnt:
    case Vereinsgeld:
    case AutosaveFaellig: return {SignalArt::Nichts, 0};
    case Textanfrage:
    case WeltFortschritt:
    case LadeFortschritt:
    case SpeicherFortschritt:
    case BetragAlsText:
    case Gegnername:
    // The network reports these of this instance's own session.
    case SitzungssucheBeendet:
    case ServerName:
    case ClientAngemeldet:
    case VerbindungFehlgeschlagen:
    case ServerZustand:
    case AlleBereit:
    case Bereitschaft:
    case AndererStand:
    case Sitzungseinstellungen:
    case NetzwerkUserGeaendert:
    case UserIdZugeteilt:
    case NetzwerkUserGegangen:
    case NetzwerkUserEntfernt:
    case Chat:
    case SpielEmpfangen:
    case BereitschaftErbeten:
    case BereitschaftErneutErbeten:
    case VereinGewaehlt:
    case VereinFrei:
    case VerhandlungStimmung:
    case VerhandlungReaktion:
    case TexteEmpfangen:
    case LaufendeSpieleEmpfangen:
    case UserListeEmpfangen:
    case VomServerEntfernt:
    case AnmeldungAbgelehnt:
    case Netzwerkaktivitaet:
    case VerbindungAufgebaut:
    case SitzungBeendet:
    case SpielstandkopfEmpfangen:
    case ZeitungFertig: return {SignalArt::Eigen, 0};
    }
    // No signal of this library has that code.
    return {SignalArt::Eigen, 0};
}
