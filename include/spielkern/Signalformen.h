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
    /// A record's bytes. A packet's payload, behind its recipients and signal: the bytes of its values, which a list
    /// follows when `element` is not 0, a u32 count and that many elements of `element` bytes each; PAKET_FREI for a
    /// payload of a shape of its own (maps, several lists, a question sheet), whose header alone tells its length.
    std::uint32_t groesse = 0;
    std::uint32_t element = 0;
};

inline constexpr std::uint32_t PAKET_FREI = UINT32_MAX;

constexpr SSignalform Signalform(Signal signal) {
    using enum Signal;
    switch (signal) {
    // Packets by the bytes of the values that their signal's comment names.
    case InterviewWartet:
    case Wochenmenue:
    case Spieltagsmenue:
    case Wochenwechsel:
    case OhneVerein:
    case NaechsterVertragWartet:
    case VertragsverlaengerungMoeglich:
    case LebensstilVerloren:
    case LiveBeginnt:
    case LiveBeendet:
    case KapitaenWaehlen:
    case SaisonendeOhneBewertung:
    case SaisonstartUser:
    case PokalAuslosungenEnde:
    case FortbildungAngeboten:
    case FuenfJahresWertung:
    case Vereinstermin:
    case Saisonstart:
    case Saisonende:
    case StadionneubauBezahlbar:
    case ZweiterSondertermin:
    case Sondertermin:
    case StadionneubauHalbzeit:
    case StadionneubauRohbau:
    case StadionneubauEndspurt:
    case VertraegeLaufenAus:
    case Spielerrevolte:
    case Saisonvorschau:
    case Strafenkatalog:
    case JohnDoe:
    case Saisonziele:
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
    case Silvester:
    case Zeitung: return {SignalArt::Paket, 0};
    case LivePause:
    case MannschaftspraemienReaktion: return {SignalArt::Paket, 1};
    case Vereinsverhandlung:
    case Trainervertragsangebot:
    case Autogrammstunde:
    case Tageswechsel:
    case SpielBeginnt:
    case LiveSteht:
    case LiveSpielBeendet:
    case FortbildungBestanden:
    case FortbildungNichtBestanden:
    case VerbandstagungEnde:
    case Sponsorverhandlung:
    case Krankenbesuch:
    case PokalAuslosung:
    case Sportgala:
    case SpielerDesJahres:
    case Torschuetzenkoenig:
    case Terminerinnerung:
    case StadionneubauTermin:
    case StadionneubauKredit:
    case SponsorenterminGebucht:
    case StadionneubauFertig:
    case TrainingslagerEnde:
    case EigenerVereinUnzufrieden:
    case EigenerVereinMisstrauen:
    case Vertrauensfrage:
    case Pokalfinale:
    case DerbyWetteAngeboten:
    case DerbyWetteVerloren:
    case TurnierBeendet:
    case Weihnachten:
    case TransferanfrageZugestimmt:
    case Verhandlungstermin:
    case Gehaltsverhandlung:
    case Transferanfrage:
    case LeihanfrageZugestimmt:
    case LeihanfrageAbgelehnt:
    case TransferanfrageOhneVerhandlung: return {SignalArt::Paket, 4};
    case Rausschmiss: return {SignalArt::Paket, 6};
    case RueckennummerWaehlen:
    case ProbetrainingSpielerAntwort:
    case LiveMinute:
    case Spielerabfindung:
    case TrainerpruefungErgebnis:
    case SkandalspielerAbgegeben:
    case EigenerVereinAbgestiegen: return {SignalArt::Paket, 8};
    case EinzelgespraechErgebnis:
    case FortbildungGebucht: return {SignalArt::Paket, 9};
    case LigawechselUser:
    case ProbetrainingEinladung:
    case ProbetrainingVereinAntwort:
    case SportgerichtUrteil:
    case SportgerichtUrteilGemildert:
    case BerufungErfolgreich:
    case BerufungAbgewiesen:
    case SportgerichtRechtskraeftig:
    case TrainingAusgefallen:
    case Trainingsverletzung: return {SignalArt::Paket, 12};
    case SponsorenterminErfolg:
    case SponsorenterminAbgelehnt: return {SignalArt::Paket, 13};
    case Jahreshauptversammlung:
    case JahreshauptversammlungErgebnis:
    case BerufungAngesetzt:
    case Verbandstagung:
    case Neuzugangsreaktion: return {SignalArt::Paket, 16};
    case Operation:
    case Saisonbewertung:
    case Zwischenbewertung:
    case TransferanfrageAbgelehnt: return {SignalArt::Paket, 20};
    case StartplaetzeGeaendert:
    case AngebotKaeufer:
    case AngebotVerkaeufer: return {SignalArt::Paket, 28};
    case Veranstaltung: return {SignalArt::Paket, 32};
    case Freundschaftsspielanfrage: return {SignalArt::Paket, 40};
    case GelaendeVorschlag: return {SignalArt::Paket, 84};
    case StadionnameAngebot:
    case StadionnameVerlaengerung: return {SignalArt::Paket, 176};
    case Budgetaenderung:
    case BudgetaenderungBestaetigt: return {SignalArt::Paket, 232};
    // Packets whose values a list follows, by the bytes of the values and of each entry; a text as a list of bytes.
    case Fanclubtreffen:
    case NeueEMail: return {SignalArt::Paket, 0, 1};
    case NachDemSpiel:
    case DopingprobeKader:
    case DopingPositiv:
    case Spieltagsergebnisse:
    case Spieltagstabellen: return {SignalArt::Paket, 0, 4};
    case Mannschaftspraemien: return {SignalArt::Paket, 0, 8};
    case Budgetantwort: return {SignalArt::Paket, 0, 16};
    case BoersengangBudgets: return {SignalArt::Paket, 0, 20};
    case RueckkehrLaenderspiel: return {SignalArt::Paket, 0, 28};
    case AbstellungLaenderspiel:
    case AbstellungTurnier:
    case RueckkehrTurnier: return {SignalArt::Paket, 0, 32};
    case EinzelgespraechThemen: return {SignalArt::Paket, 4, 4};
    case EintrittspreiseFestlegen: return {SignalArt::Paket, 5, 20};
    // Packets of maps, several lists or a question sheet.
    case AufAbwertung:
    case Trainerpruefung:
    case Vereinsangebot:
    case LiveEreignis:
    case UserAbloeseverhandlung:
    case Abloeseverhandlung:
    case SkriptEreignis: return {SignalArt::Paket, PAKET_FREI};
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
