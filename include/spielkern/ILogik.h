#pragma once

#include <sigc++/connection.h>
#include <sigc++/functors/slot.h>

#include <cstdint>
#include <string>
#include <vector>

#include "spielkern/ArchivHandle.h"
#include "spielkern/EreignisTyp.h"
#include "spielkern/Export.h"
#include "spielkern/LaenderTyp.h"
#include "spielkern/PokalTyp.h"

class CDatum;
class CSavegameHeader;
class IAngestellter;
class IAusschreibung;
class IBefehlsHandler;
class IBerater;
class IFanartikelagentur;
class IKader;
class ILand;
class ILiga;
class IOptionen;
class IPerson;
class IPokal;
class IPraesident;
class IPropertyDesc;
class ISchiedsrichter;
class ISpielbericht;
class ISpieler;
class ISpielerVertrag;
class IStadion;
class IStatistikInternational;
class ITeam;
class ITrainer;
class ITrainerVertrag;
class ITrainingslager;
class ITransfermarkt;
class IUser;
class IVerband;
class IVerein;
class IWerbeangebot;
class IWerbepartner;
class IWerbevertrag;
class IZeitung;
class IZorna;
struct SDBLand;
struct SNetzwerkKonfiguration;
struct VerletzungsTyp;
namespace NVerhandlung {
class IVerhandlung;
}

/// The registry in which a person is kept.
enum class PersonenArt : std::int32_t {
    Unbekannt = -1,
    Spieler = 0,
    Angestellter = 1,
    Schiedsrichter = 2,
    Berater = 3
};

/// The review of a finished competition.
struct STurnierbilanz {
    std::int32_t torschuetzeId = -1;
    std::int32_t tore = -1;
    std::int32_t scorerId = -1;
    std::int32_t scorerpunkte = -1;
    std::int32_t spielerDesFinalesId = -1;
    std::int32_t nachwuchsspielerId = -1;
    std::int32_t ueberraschungLand = 0; ///< A LaenderTyp; 0 when no team was a surprise.
    std::int32_t ueberraschungVariante = 3;
    std::int32_t ueberraschungRunde = 0; ///< The kind of the last round that it reached.
    std::int32_t toreGesamt = 0;
    std::int32_t roteKarten = 0;
    std::int32_t zuschauer = 0;
    std::int32_t gastgeberLand = 0; ///< A LaenderTyp.
    IPokal* pokal = nullptr;
    ISpielbericht* finale = nullptr;
    ISpielbericht* zweitesSpiel = nullptr;
};

/// The game. Objects handed out belong to the library and stay valid until the world is cleared; a look-up
/// gives null for what does not exist. Where an argument is an ID or a position, a value below the number of
/// objects is a position in ID order. A list is replaced unless the operation says that it appends.
class ILogik {
public:
    /// Receives every signal: its code (a Signal) and its data.
    using SignalSlot = sigc::slot<int, std::uint32_t, void*>;
    using WerteSlot = sigc::slot<void, std::uint32_t, std::uint32_t>;
    using Rueckruf = void (*)();

    /// Call once, before a game is started or loaded. `archiv` is the handle of the shipped data.
    virtual void Init(std::uint32_t wertA, std::uint32_t wertB, ArchivHandle archiv) = 0;
    /// Deletes the world and everything that Init has read, and ends all signal connections.
    virtual void Clear() = 0;
    /// Call once per frame with the time in milliseconds: runs the game clock and the events that are due.
    virtual void Tick(std::uint32_t jetzt) = 0;
    /// Call once per frame: reports the end of a save with Signal::SpeichernFertig.
    virtual void PollSpeicherThread() = 0;
    virtual IBefehlsHandler* GetBefehlsHandler() = 0;
    virtual IOptionen* GetOptionen() = 0;
    /// The difficulty chosen for the game, -4 to 3.
    virtual std::int32_t GetEinstellung1() const = 0;
    virtual ITransfermarkt* GetTransfermarkt() = 0;
    /// The days since the world began.
    virtual std::int32_t GetTageDifferenz() const = 0;
    /// The ID of the manager whom this instance plays; may be -1.
    virtual std::int32_t GetLokalerUser() = 0;

    virtual std::uint32_t GetPokalAnzahl() const = 0;
    virtual void GetPokalListe(std::vector<IPokal*>& pokale) const = 0;
    /// The first competition of a type. A client fetches one that it lacks and finds it at the next call.
    virtual IPokal* GetPokal(PokalTyp typ) = 0;
    virtual IPokal* GetPokalById(std::int32_t idOderPosition) const = 0;
    /// The regional cup of a club's regional association; fetched as by GetPokal.
    virtual IPokal* GetPokalVonLand(IVerein* verein) = 0;
    /// The first competition of a type with the given first tournament figure.
    virtual IPokal* FindPokal(PokalTyp typ, std::int32_t wert) const = 0;
    /// The international club competitions, without their qualifiers.
    virtual void GetInternationalePokale(std::vector<IPokal*>& pokale) const = 0;

    virtual std::uint32_t GetVereinAnzahl() const = 0;
    virtual IVerein* GetVerein(std::int32_t idOderPosition) const = 0;
    /// The same as GetVerein.
    virtual IVerein* GetVerein2(std::int32_t idOderPosition) const = 0;
    virtual std::uint32_t GetKaderAnzahl() const = 0;
    /// Null for a youth squad, which is no team.
    virtual ITeam* GetKader(std::int32_t id) const = 0;
    virtual IKader* GetKaderById(std::int32_t id) const = 0;
    virtual ISpieler* GetSpieler(std::int32_t idOderPosition) const = 0;
    /// The same as GetSpieler.
    virtual ISpieler* GetSpieler2(std::int32_t idOderPosition) const = 0;
    /// Appends the players on the transfer list.
    virtual void GetTransferlistenSpieler(std::vector<ISpieler*>& spieler) const = 0;

    virtual std::uint32_t GetLigaAnzahl() const = 0;
    virtual ILiga* GetLiga(std::int32_t idOderPosition) const = 0;
    virtual std::uint32_t GetLandAnzahl() const = 0;
    virtual void GetLandListe(std::vector<ILand*>& laender) const = 0;
    virtual ILand* GetLandByTyp(NSpielkern_dll::LaenderTyp typ) const = 0;
    virtual ILand* GetLand(std::int32_t idOderPosition) const = 0;
    /// The same as GetLand.
    virtual ILand* GetLand2(std::int32_t idOderPosition) const = 0;
    virtual std::uint32_t GetBeraterAnzahl() const = 0;
    virtual IBerater* GetBerater(std::int32_t idOderPosition) const = 0;
    virtual std::uint32_t GetVerbandAnzahl() const = 0;
    /// By its key in the world database.
    virtual IVerband* GetVerbandByKey(std::int32_t key) const = 0;
    virtual IVerband* GetVerband(std::int32_t id) const = 0;
    virtual std::uint32_t GetUserAnzahl() const = 0;
    /// A human manager by ID or position; -1 is the one whose event ran last.
    virtual IUser* GetUser(std::int32_t idOderPosition) const = 0;
    virtual ITrainer* GetTrainer(std::int32_t idOderPosition) const = 0;
    /// Searches the registry that `art` names, or else all of them, and then tells where the person was found.
    virtual IPerson* GetPerson(std::int32_t idOderPosition, PersonenArt* art = nullptr) const = 0;
    virtual IPraesident* GetPraesident(std::int32_t idOderPosition) const = 0;
    virtual std::uint32_t GetAngestellteAnzahl() const = 0;
    virtual IAngestellter* GetAngestellter(std::int32_t idOderPosition) const = 0;
    /// The stand-in shown before a manager is set up. The first call creates him and draws random numbers.
    virtual IAngestellter* CreateStandardManager() = 0;
    virtual ISchiedsrichter* GetSchiedsrichter(std::int32_t idOderPosition) const = 0;

    virtual IStadion* GetStadion(std::int32_t idOderPosition) const = 0;
    virtual IWerbeangebot* GetWerbeangebot(std::int32_t idOderPosition) const = 0;
    virtual IWerbepartner* GetWerbepartner(std::int32_t idOderPosition) const = 0;
    virtual IWerbevertrag* GetWerbevertrag(std::int32_t idOderPosition) const = 0;
    virtual ITrainerVertrag* GetTrainerVertrag(std::int32_t id) const = 0;
    virtual ISpielerVertrag* GetSpielerVertrag(std::int32_t idOderPosition) const = 0;
    /// A match record.
    virtual ISpielbericht* GetPackedData(std::int32_t id) const = 0;
    /// The team's match among those that are ready to be computed today.
    virtual ISpielbericht* GetSpielVonTeam(std::int32_t teamId) const = 0;
    /// A booked training camp.
    virtual ITrainingslager* GetTrainingslager(std::int32_t id) const = 0;
    /// One of the training camps on offer.
    virtual ITrainingslager* GetListenEintrag(std::uint32_t position) const = 0;
    virtual IStatistikInternational* GetStatistikInternational() const = 0;
    /// The description of a facility.
    virtual const IPropertyDesc* GetPropertyCompound(const std::string& name) const = 0;
    /// The first name of a person, or of a country's name entry: (country ID - 1000000000) << 16 | entry.
    virtual bool GetVorname(std::int32_t code, std::u16string& name) const = 0;
    /// The same for the last name; a country's entry counts as an agent.
    virtual bool GetNachname(std::int32_t code, std::u16string& name, PersonenArt* art = nullptr) const = 0;
    /// The high word of the library's version.
    virtual std::uint32_t GetVersionMS() const = 0;
    /// The low word of the library's version.
    virtual std::uint32_t GetVersionLS() const = 0;
    /// A random number drawn when the last manager joined; -1 before that.
    virtual std::int32_t GetZufallswort() const = 0;
    /// The played matches of a competition, in one round or in all (-1).
    virtual void GetPokalSpiele(std::int32_t pokalId, std::int32_t runde,
                                std::vector<ISpielbericht*>& spiele) const = 0;
    /// The played matches of a league, on one matchday or on all (-1).
    virtual void GetLigaSpiele(std::int32_t ligaId, std::int32_t spieltag,
                               std::vector<ISpielbericht*>& spiele) const = 0;
    /// The IDs of a team's match records, played or not.
    virtual std::vector<std::int32_t>& GetSpielberichtIds(std::vector<std::int32_t>& ids,
                                                          std::int32_t teamId) const = 0;
    /// The uses left of LogikBefehl::VerbraucheZaehler2.
    virtual std::uint8_t GetByte3B5() const = 0;
    /// The uses left of LogikBefehl::VerbraucheZaehler1.
    virtual std::uint8_t GetByte3B4() const = 0;
    /// Always true.
    virtual bool IstVerfuegbar(std::int32_t, std::int32_t) const = 0;
    /// The number of training camps on offer.
    virtual std::uint32_t GetListenAnzahl() const = 0;
    /// Always true.
    virtual bool IstVerfuegbar2() const = 0;
    /// A signed 3-bit setting that is saved for the front end.
    virtual std::int32_t GetEinstellung2() const = 0;
    virtual void SetEinstellung2(std::int32_t wert) = 0;

    /// The game date, with the hour of the event that ran last.
    virtual const CDatum* GetDatum() const = 0;
    /// Sets the game date; a server passes it on to the clients.
    virtual void SetDatum(const CDatum& datum) = 0;
    /// The day on which the world began.
    virtual const CDatum* GetDatum2() const = 0;
    /// A flag that is saved for the front end.
    virtual bool GetFlag647() const = 0;
    virtual void SetFlag647(bool wert) = 0;
    /// The settings files of the seven managers; a name keeps its first 255 bytes.
    virtual void SetUserDateiname(std::uint32_t index, const std::string& name) = 0;
    virtual std::string GetUserDateiname(std::uint32_t index) const = 0;
    /// The signals of a save arrive on the save thread.
    virtual sigc::connection ConnectSignal(const SignalSlot& empfaenger) = 0;
    /// Receives the signal that carries two plain values.
    virtual sigc::connection ConnectSignal3(const WerteSlot& empfaenger) = 0;
    /// Reads a savegame's header without loading the game.
    virtual bool LeseSavegameHeader(const std::u16string& pfad, CSavegameHeader& header) const = 0;
    /// The header of the savegame opened or written last.
    virtual CSavegameHeader* GetSavegameHeader() = 0;
    virtual void ResetSavegameHeader() = 0;
    /// A further date that is saved with the game.
    virtual const CDatum* GetDatum3() const = 0;
    virtual bool IstAufTransferliste(std::int32_t spielerId) const = 0;
    /// The number of players on the transfer list; the argument is not used.
    virtual std::int32_t GetWert2B0(std::int32_t) const = 0;
    virtual EreignisTyp GetLetzterEreignisTyp() const = 0;
    /// The manager whose own event runs next; null when the next event is the world's.
    virtual IUser* GetUserMitFruehestemEreignis() const = 0;
    /// When the game next pauses for the managers; day number 0 when no pause is queued.
    virtual CDatum& GetNaechsterMenuaufruf(CDatum& datum) const = 0;

    /// The coaches of all first and second teams.
    virtual void GetAngestellteNachArt(std::vector<ITrainer*>& trainer) const = 0;
    /// Appends the coaches in a league who come from its country.
    virtual void GetTrainerDerLiga(std::int32_t ligaId, std::vector<ITrainer*>& trainer) const = 0;
    /// Appends a country's managers, managing directors and coaches.
    virtual void GetAngestellteNachLand(NSpielkern_dll::LaenderTyp land, std::vector<IPerson*>& personen) const = 0;
    /// The club replaces the coach, who does not go to the job market.
    virtual void EntlasseTrainer(ITrainer* trainer) = 0;
    /// A random first and last name of the country's pool, from a generator of the front end's own: asking draws
    /// nothing of the game's.
    virtual void GeneriereName(NSpielkern_dll::LaenderTyp land, std::u16string& vorname, std::u16string& nachname) = 0;
    /// The names of a country's name entry, by a code as for GetVorname.
    virtual std::u16string GetLandVorname(std::int32_t code) const = 0;
    virtual std::u16string GetLandNachname(std::int32_t code) const = 0;
    /// The country of the job offers while there is no manager.
    virtual NSpielkern_dll::LaenderTyp GetStandardLandTyp() const = 0;
    virtual void SetStandardLandTyp(NSpielkern_dll::LaenderTyp typ) = 0;
    /// The players listed during the last week.
    virtual void GetNeuAufTransferliste(std::vector<std::int32_t>& spieler) const = 0;
    /// The listed players who moved during the last week.
    virtual void GetNeueTransfers(std::vector<std::int32_t>& spieler) const = 0;
    /// Does nothing.
    virtual void Leer103(std::int32_t) = 0;
    /// Milliseconds of real time per game hour.
    virtual std::uint32_t GetWochendurchlauf() const = 0;
    /// Deletes the mails that are older than the manager keeps them; first waits for a running save to end.
    virtual void EntferneAlteEMails(std::int32_t user) = 0;
    /// SSpielstartDaten::Einstellung3.
    virtual std::int32_t GetEinstellung3() const = 0;
    /// A developer switch that no key sets.
    virtual bool GetGlobalesFlag() const = 0;
    /// A row of the table of injury types.
    virtual const VerletzungsTyp* GetVerletzung(std::int32_t typId) const = 0;
    /// Not 0 during the world's first season.
    virtual std::uint8_t GetByte3D0() const = 0;
    /// Appends the countries that have match records; -1 stands for international competitions.
    virtual void GetLaenderMitSpielen(std::vector<std::int32_t>& laender) const = 0;
    /// Appends a country's leagues that have match records.
    virtual void GetLigenMitSpielen(std::int32_t landId, std::vector<std::int32_t>& ligen) const = 0;
    /// Appends a country's club cups that have match records.
    virtual void GetPokaleMitSpielen(std::int32_t landId, std::vector<std::int32_t>& pokale) const = 0;
    /// Whether a match of the two teams is a derby.
    virtual bool IstDerby(ITeam* team1, ITeam* team2) const = 0;
    /// Appends the countries of the world cache that have leagues; needs no running game.
    virtual void GetLaenderAusCache(std::vector<SDBLand>* laender) = 0;
    /// Valid until the next call. Draws a random number for the player of the final.
    virtual const STurnierbilanz* BerechneTurnierbilanz(std::int32_t pokalId) = 0;

    /// Starts the network with its standard settings.
    virtual void VerbindeMitServer(bool alsServer) = 0;
    virtual void NetzwerkStop() = 0;
    /// Processes the network messages that have arrived.
    virtual void NetzwerkOp118() = 0;
    virtual IZorna* GetZornaInterface() = 0;
    virtual void StarteNetzwerk(const SNetzwerkKonfiguration* konfiguration) = 0;
    /// Ends the connection and deletes the session.
    virtual void BeendeNetzwerk() = 0;
    /// Appends the matches that are being shown live.
    virtual void SendeBefehl50000E3(std::vector<ISpielbericht*>& spiele) = 0;
    /// The merchandise tenders that a manager sees.
    virtual std::vector<std::int32_t>& GetAusschreibungen(std::vector<std::int32_t>& ids,
                                                          std::int32_t userId) const = 0;
    virtual IAusschreibung* GetAusschreibung(std::int32_t id) const = 0;
    /// The tenders that are hidden from a manager.
    virtual std::vector<std::int32_t>& GetAusschreibungsEintrag(std::int32_t userId) = 0;
    virtual IFanartikelagentur* GetFanartikelagentur(std::int32_t id) const = 0;
    /// Two market indices that move weekly, within 23 to 64 and 61 to 132.
    virtual std::uint8_t GetMarktindex1() const = 0;
    virtual std::uint8_t GetMarktindex2() const = 0;
    virtual IZeitung* GetZeitung() = 0;
    /// 0 when the first team is clearly the stronger, 1 when the second is, else -1.
    virtual std::int32_t VergleicheStaerke(ITeam* a, ITeam* b) const = 0;
    /// The text of a person's name key; a client fetches one that it lacks.
    virtual std::u16string GetName(std::uint32_t schluessel) = 0;
    /// The same as GetName.
    virtual std::u16string GetName2(std::uint32_t schluessel) = 0;
    /// Sets the function that is called during long work, so that the front end can draw. Returns the previous one.
    virtual Rueckruf SetCallback(Rueckruf rueckruf) = 0;
    virtual void RufeCallback() = 0;
    /// The negotiation of a team about a player.
    virtual NVerhandlung::IVerhandlung* GetVerhandlung(std::int32_t spielerId, std::int32_t teamId) const = 0;
    virtual NVerhandlung::IVerhandlung* GetVerhandlungById(std::int32_t id) const = 0;
    /// The salary that the player would ask of the team; the last argument is not used.
    virtual std::int32_t GetAbloese(ITeam* team, ISpieler* spieler, std::int32_t) const = 0;
    /// How much a match promises for the first team, 1 to 6.
    virtual std::uint8_t BewerteSpielpaarung(std::int32_t teamId1, std::int32_t teamId2) const = 0;
    /// The fee that a team would have to pay for a player in a squad role, against so many other bidders.
    virtual std::uint64_t GetAbloese2(std::int32_t rolle, ISpieler* spieler, ITeam* team,
                                      std::int32_t mitbieter) const = 0;
    virtual ~ILogik() = default;
    virtual void SetWochendurchlauf(std::uint32_t millisekunden) = 0;
};

/// Hands out the one game object.
extern "C" SPIELKERN_API bool SpielkernCreate(ILogik** logik);
/// Destroys the game object and the world, and sets the pointer to null.
extern "C" SPIELKERN_API void SpielkernRelease(ILogik** logik);
