#pragma once

#include "foundation/IdIndex.h"
#include "foundation/NamenGenerator.h"
#include "game/BefehlsHandler.h"
#include "game/Buchungen.h"
#include "game/EntwicklerOptionen.h"
#include "game/EreignisVerwaltung.h"
#include "game/Optionen.h"
#include "game/Signal.h"
#include "platform/System.h"
#include "spielkern/ILogik.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/SavegameHeader.h"
#include "spielkern/signale/SpielstandSignale.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class CAngestellte;
class CKader;
class CLand;
class CLiga;
class CManager;
class CPokal;
class CPraesident;
class CSpielbericht;
class CSpieler;
class CSpielerVertrag;
class CSpielplan;
class CStadion;
class CStadionnamevertrag;
class CTrainer;
class CTrainerVertrag;
class CTrainingslager;
class CTransfermarkt;
class CVerein;
class CVerletzung;
class CWerbeangebot;
class CWerbepartner;
class CWerbevertrag;
class CZorna;
class spielstart_user;
struct SDatumseintrag;
struct SDBStadion;
struct SDBWelt;
struct SSpielstartDaten;
struct STrainerTitel;
namespace NVerhandlung {
class CVerhandlung;
}

/// A map from one ID to another, of which a server sends the changes to its clients.
class CZuordnung {
public:
    /// -1 when the key has no entry.
    std::int32_t Get(std::int32_t schluessel) const { return m_Index.Get(schluessel); }
    void Set(std::int32_t schluessel, std::int32_t wert);
    /// Asks the memory ahead for what Get(schluessel) reads: the key's bit, and its value where the bit says that it
    /// has one.
    void HoleVor(std::int32_t schluessel) const {
        m_Index.HoleVor(schluessel);
        if (m_Index.Hat(schluessel)) m_Index.HoleWertVor(schluessel);
    }
    /// Calls `f(schluessel, wert)` for every entry, in ascending order of the keys.
    template <class F>
    void FuerAlle(F&& f) const {
        const auto ersteImFeld = m_Sonst.lower_bound(CRegisterKern::ERSTE_ID);
        for (auto eintrag = m_Sonst.begin(); eintrag != ersteImFeld; ++eintrag) f(eintrag->first, eintrag->second);
        m_Index.FuerAlleImFeld(f);
        for (auto eintrag = ersteImFeld; eintrag != m_Sonst.end(); ++eintrag) f(eintrag->first, eintrag->second);
    }
    void Clear() { *this = {}; }
    /// The next change record will carry every entry.
    void MerkeAlle();

    /// The whole map in a savegame, the changes in a network package.
    void Save(CSpielstand* spielstand);
    void Load(CSpielstand* spielstand);

private:
    void Setze(std::int32_t schluessel, std::int32_t wert);
    /// Every entry in ascending order of the keys, as the savegame and a full change record hold them.
    std::vector<std::pair<std::int32_t, std::int32_t>> Paare() const;

    /// Every entry. The registries' IDs (the players') have their place in its array, which the bits walk in order;
    /// a national call-up sets and clears thousands of them, without a node for each.
    CSeltenerIdIndex m_Index;
    /// The entries whose keys the index keeps in its hash map (no registry's IDs, such as the skills), for their
    /// order.
    std::map<std::int32_t, std::int32_t> m_Sonst;
    std::vector<std::pair<std::int32_t, std::int32_t>> m_vAenderungen;
};

/// Each injured player's injury: the key a player's ID, the value the injury's. The look-ups of every availability
/// check read the index alone; the savegame holds the entries as an ordered map, put in order when it is written, so
/// that an injury that begins or ends costs no search down a tree of all the injured.
class CVerletzungsZuordnung {
public:
    /// -1 when the player has none.
    std::int32_t Get(std::int32_t spieler) const { return m_Index.Get(spieler); }
    void Set(std::int32_t spieler, std::int32_t verletzung);
    void Entferne(std::int32_t spieler);
    void Clear() { *this = {}; }
    /// Whether a player is said to have an injury that is another player's. The game never moves an injury between
    /// players: such an entry would have his treatment, his new injury or his leaving change or end the other's.
    bool NenntFremdeVerletzung() const;
    /// Calls `f(spieler, verletzung)` for each injured player, in no set order.
    template <class F>
    void FuerAlle(F f) const {
        m_Index.FuerAlleImFeld(f);
        for (const auto& [spieler, verletzung] : m_Sonst) f(spieler, verletzung);
    }

    template <class Archiv>
    void Felder(Archiv& a);

private:
    CSeltenerIdIndex m_Index;
    /// The entries whose keys the index keeps in its hash map (no registry's IDs), which the savegame holds too.
    std::unordered_map<std::int32_t, std::int32_t> m_Sonst;
    /// The players that a savegame lists with the injury -1, which the index cannot hold: kept for the next save.
    std::unordered_map<std::int32_t, std::int32_t> m_Leere;
};

template <class Archiv>
void CVerletzungsZuordnung::Felder(Archiv& a) {
    if constexpr (Archiv::LIEST) {
        // Read as the map it is stored as, which keeps the first of a key listed twice; a load that has failed
        // before leaves the entries as they are.
        if (!a.Ok()) return;
        std::map<std::int32_t, std::int32_t> gelesen;
        a(gelesen);
        Clear();
        for (const auto& [spieler, verletzung] : gelesen) Set(spieler, verletzung);
        // A savegame is read after the injuries; a client is sent them on their own.
        if (!a.Strom()->IsNetworkPackage()) a.Pruefe(!NenntFremdeVerletzung());
    } else {
        // In the map's order: ascending keys, the registries' IDs among the others.
        std::vector<std::pair<std::int32_t, std::int32_t>> paare(m_Sonst.begin(), m_Sonst.end());
        paare.insert(paare.end(), m_Leere.begin(), m_Leere.end());
        m_Index.FuerAlleImFeld(
            [&paare](std::int32_t spieler, std::int32_t verletzung) { paare.emplace_back(spieler, verletzung); });
        std::sort(paare.begin(), paare.end());
        a(paare);
    }
}

/// The referee wanted for a match: of a country, and of one of two levels.
struct SSchiedsrichterAnfrage {
    std::int32_t landId = -1;
    std::int32_t stufe = 0;
    std::int32_t ersatzStufe = -1;
};

/// The game: the facade behind ILogik, the clock, the main event queue and the state that belongs to no world object.
class CLogik final : public ILogik {
public:
    CLogik();
    ~CLogik() override;

    void Init(std::uint32_t wertA, std::uint32_t wertB, ArchivHandle archiv) override;
    void Clear() override;
    void Tick(std::uint32_t jetzt) override;
    void PollSpeicherThread() override;
    IBefehlsHandler* GetBefehlsHandler() override;
    IOptionen* GetOptionen() override { return &m_Optionen; }
    std::int32_t GetEinstellung1() const override { return GetEinstellung(Einstellung::Schwierigkeit); }
    ITransfermarkt* GetTransfermarkt() override;
    std::int32_t GetTageDifferenz() const override { return m_Datum - m_Datum2; }
    std::int32_t GetLokalerUser() override;
    std::uint32_t GetPokalAnzahl() const override;
    void GetPokalListe(std::vector<IPokal*>& pokale) const override;
    IPokal* GetPokal(PokalTyp typ) override;
    IPokal* GetPokalById(std::int32_t idOderPosition) const override;
    IPokal* GetPokalVonLand(IVerein* verein) override;
    IPokal* FindPokal(PokalTyp typ, std::int32_t wert) const override;
    void GetInternationalePokale(std::vector<IPokal*>& pokale) const override;
    std::uint32_t GetVereinAnzahl() const override;
    IVerein* GetVerein(std::int32_t idOderPosition) const override;
    IVerein* GetVerein2(std::int32_t idOderPosition) const override { return GetVerein(idOderPosition); }
    std::uint32_t GetKaderAnzahl() const override;
    ITeam* GetKader(std::int32_t id) const override;
    IKader* GetKaderById(std::int32_t id) const override;
    ISpieler* GetSpieler(std::int32_t idOderPosition) const override;
    ISpieler* GetSpieler2(std::int32_t idOderPosition) const override { return GetSpieler(idOderPosition); }
    void GetTransferlistenSpieler(std::vector<ISpieler*>& spieler) const override;
    std::uint32_t GetLigaAnzahl() const override;
    ILiga* GetLiga(std::int32_t idOderPosition) const override;
    std::uint32_t GetLandAnzahl() const override;
    void GetLandListe(std::vector<ILand*>& laender) const override;
    ILand* GetLandByTyp(NSpielkern_dll::LaenderTyp typ) const override;
    ILand* GetLand(std::int32_t idOderPosition) const override;
    ILand* GetLand2(std::int32_t idOderPosition) const override { return GetLand(idOderPosition); }
    std::uint32_t GetBeraterAnzahl() const override;
    IBerater* GetBerater(std::int32_t idOderPosition) const override;
    std::uint32_t GetVerbandAnzahl() const override;
    IVerband* GetVerbandByKey(std::int32_t key) const override;
    IVerband* GetVerband(std::int32_t id) const override;
    std::uint32_t GetUserAnzahl() const override;
    IUser* GetUser(std::int32_t idOderPosition) const override;
    ITrainer* GetTrainer(std::int32_t idOderPosition) const override;
    IPerson* GetPerson(std::int32_t idOderPosition, PersonenArt* art = nullptr) const override;
    IPraesident* GetPraesident(std::int32_t idOderPosition) const override;
    std::uint32_t GetAngestellteAnzahl() const override;
    IAngestellter* GetAngestellter(std::int32_t idOderPosition) const override;
    IAngestellter* CreateStandardManager() override;
    ISchiedsrichter* GetSchiedsrichter(std::int32_t idOderPosition) const override;
    IStadion* GetStadion(std::int32_t idOderPosition) const override;
    IWerbeangebot* GetWerbeangebot(std::int32_t idOderPosition) const override;
    IWerbepartner* GetWerbepartner(std::int32_t idOderPosition) const override;
    IWerbevertrag* GetWerbevertrag(std::int32_t idOderPosition) const override;
    ITrainerVertrag* GetTrainerVertrag(std::int32_t id) const override;
    ISpielerVertrag* GetSpielerVertrag(std::int32_t idOderPosition) const override;
    ISpielbericht* GetPackedData(std::int32_t id) const override;
    ISpielbericht* GetSpielVonTeam(std::int32_t teamId) const override;
    ITrainingslager* GetTrainingslager(std::int32_t id) const override;
    ITrainingslager* GetListenEintrag(std::uint32_t position) const override;
    IStatistikInternational* GetStatistikInternational() const override;
    const IPropertyDesc* GetPropertyCompound(const std::string& name) const override;
    bool GetVorname(std::int32_t code, std::u16string& name) const override;
    bool GetNachname(std::int32_t code, std::u16string& name, PersonenArt* art = nullptr) const override;
    std::uint32_t GetVersionMS() const override { return m_u32VersionMS; }
    std::uint32_t GetVersionLS() const override { return m_u32VersionLS; }
    std::int32_t GetZufallswort() const override { return m_iZufallswort; }
    void GetPokalSpiele(std::int32_t pokalId, std::int32_t runde, std::vector<ISpielbericht*>& spiele) const override;
    void GetLigaSpiele(std::int32_t ligaId, std::int32_t spieltag, std::vector<ISpielbericht*>& spiele) const override;
    std::vector<std::int32_t>& GetSpielberichtIds(std::vector<std::int32_t>& ids, std::int32_t teamId) const override;
    std::uint8_t GetByte3B5() const override { return m_u8Zaehler2; }
    std::uint8_t GetByte3B4() const override { return m_u8Zaehler1; }
    bool IstVerfuegbar(std::int32_t, std::int32_t) const override { return true; }
    std::uint32_t GetListenAnzahl() const override;
    bool IstVerfuegbar2() const override { return true; }
    std::int32_t GetEinstellung2() const override { return GetEinstellung(Einstellung::Frontend); }
    void SetEinstellung2(std::int32_t wert) override {
        if (WarteAufSpeichern()) SetEinstellung(Einstellung::Frontend, wert);
    }
    const CDatum* GetDatum() const override { return &m_Datum; }
    void SetDatum(const CDatum& datum) override;
    const CDatum* GetDatum2() const override { return &m_Datum2; }
    bool GetFlag647() const override { return m_bFrontendFlag; }
    void SetFlag647(bool wert) override {
        if (WarteAufSpeichern()) m_bFrontendFlag = wert;
    }
    void SetUserDateiname(std::uint32_t index, const std::string& name) override;
    std::string GetUserDateiname(std::uint32_t index) const override;
    sigc::connection ConnectSignal(const SignalSlot& empfaenger) override;
    sigc::connection ConnectSignal3(const WerteSlot& empfaenger) override;
    bool LeseSavegameHeader(const std::u16string& pfad, CSavegameHeader& header) const override;
    CSavegameHeader* GetSavegameHeader() override { return &m_SavegameHeader; }
    void ResetSavegameHeader() override {
        if (WarteAufSpeichern()) m_SavegameHeader.Reset();
    }
    const CDatum* GetDatum3() const override { return &m_Datum3; }
    bool IstAufTransferliste(std::int32_t spielerId) const override;
    std::int32_t GetWert2B0(std::int32_t) const override;
    EreignisTyp GetLetzterEreignisTyp() const override { return m_iLetzterEreignisTyp; }
    IUser* GetUserMitFruehestemEreignis() const override;
    CDatum& GetNaechsterMenuaufruf(CDatum& datum) const override;
    void GetAngestellteNachArt(std::vector<ITrainer*>& trainer) const override;
    void GetTrainerDerLiga(std::int32_t ligaId, std::vector<ITrainer*>& trainer) const override;
    void GetAngestellteNachLand(NSpielkern_dll::LaenderTyp land, std::vector<IPerson*>& personen) const override;
    void EntlasseTrainer(ITrainer* trainer) override;
    /// The front end's name: drawn from its own generator, so that asking moves none of the game's draws.
    void GeneriereName(NSpielkern_dll::LaenderTyp land, std::u16string& vorname, std::u16string& nachname) override;
    /// A random first and last name of the country's pool, drawn from that generator: the world's for the game's own.
    void GeneriereName(NSpielkern_dll::LaenderTyp land, std::u16string& vorname, std::u16string& nachname,
                       CRandom& zufall);
    std::u16string GetLandVorname(std::int32_t code) const override;
    std::u16string GetLandNachname(std::int32_t code) const override;
    NSpielkern_dll::LaenderTyp GetStandardLandTyp() const override { return m_eStandardLandTyp; }
    void SetStandardLandTyp(NSpielkern_dll::LaenderTyp typ) override {
        if (WarteAufSpeichern()) m_eStandardLandTyp = typ;
    }
    void GetNeuAufTransferliste(std::vector<std::int32_t>& spieler) const override;
    void GetNeueTransfers(std::vector<std::int32_t>& spieler) const override;
    void Leer103(std::int32_t) override {}
    std::uint32_t GetWochendurchlauf() const override;
    void EntferneAlteEMails(std::int32_t user) override;
    std::int32_t GetEinstellung3() const override { return GetEinstellung(Einstellung::Spielstart); }
    bool GetGlobalesFlag() const override { return GetEntwicklerOptionen().m_bGlobal; }
    const VerletzungsTyp* GetVerletzung(std::int32_t typId) const override;
    std::uint8_t GetByte3D0() const override { return m_bErsteSaison; }
    void GetLaenderMitSpielen(std::vector<std::int32_t>& laender) const override;
    void GetLigenMitSpielen(std::int32_t landId, std::vector<std::int32_t>& ligen) const override;
    void GetPokaleMitSpielen(std::int32_t landId, std::vector<std::int32_t>& pokale) const override;
    bool IstDerby(ITeam* team1, ITeam* team2) const override;
    void GetLaenderAusCache(std::vector<SDBLand>* laender) override;
    const STurnierbilanz* BerechneTurnierbilanz(std::int32_t pokalId) override;
    void VerbindeMitServer(bool alsServer) override;
    void NetzwerkStop() override;
    void NetzwerkOp118() override;
    IZorna* GetZornaInterface() override;
    void StarteNetzwerk(const SNetzwerkKonfiguration* konfiguration) override;
    void BeendeNetzwerk() override;
    void SendeBefehl50000E3(std::vector<ISpielbericht*>& spiele) override;
    std::vector<std::int32_t>& GetAusschreibungen(std::vector<std::int32_t>& ids, std::int32_t userId) const override;
    IAusschreibung* GetAusschreibung(std::int32_t id) const override;
    std::vector<std::int32_t>& GetAusschreibungsEintrag(std::int32_t userId) override;
    IFanartikelagentur* GetFanartikelagentur(std::int32_t id) const override;
    std::uint8_t GetMarktindex1() const override { return m_u8Marktindex1; }
    std::uint8_t GetMarktindex2() const override { return m_u8Marktindex2; }
    IZeitung* GetZeitung() override;
    std::int32_t VergleicheStaerke(ITeam* a, ITeam* b) const override;
    std::u16string GetName(std::uint32_t schluessel) override;
    std::u16string GetName2(std::uint32_t schluessel) override { return GetName(schluessel); }
    Rueckruf SetCallback(Rueckruf rueckruf) override;
    void RufeCallback() override;
    NVerhandlung::IVerhandlung* GetVerhandlung(std::int32_t spielerId, std::int32_t teamId) const override;
    NVerhandlung::IVerhandlung* GetVerhandlungById(std::int32_t id) const override;
    std::int32_t GetAbloese(ITeam* team, ISpieler* spieler, std::int32_t) const override;
    std::uint8_t BewerteSpielpaarung(std::int32_t teamId1, std::int32_t teamId2) const override;
    std::uint64_t GetAbloese2(std::int32_t rolle, ISpieler* spieler, ITeam* team,
                              std::int32_t mitbieter) const override;
    void SetWochendurchlauf(std::uint32_t millisekunden) override;

    // ---- Time and events
    const CDatum& GetSpieldatum() const { return m_Datum; }
    CEreignisVerwaltung& GetEreignisse() { return m_Ereignisse; }
    /// Ends the current Tick after the running event, so that the front end can react.
    void HalteEreignisseAn() { m_bEreignisseLaufen = false; }
    std::int32_t GetAktiverUser() const { return m_iAktiverUser; }
    void SetAktiverUser(std::int32_t userId) { m_iAktiverUser = userId; }
    /// From the world's start until its first season ends.
    bool IstErsteSaison() const { return m_bErsteSaison; }
    void SetErsteSaison(bool ersteSaison) { m_bErsteSaison = ersteSaison; }
    /// While the world of a new game is being built.
    bool IstWeltstart() const { return m_bWeltstart; }
    /// Sets the game date, and the world's first day, to 1 July of the record's start year.
    void SetzeStartdaten(const SDBWelt& welt);

    // ---- The facade's share of the calendar
    /// At a season's start: clubless and orphaned players handled, the season's end queued, top skills dealt anew
    /// (a new world keeps the database's), the first season's rankings, the tenders renewed.
    void Saisonstart();
    /// Takes each skill's top value from its holder and draws a new top player for it.
    void VergebeSpitzenfaehigkeiten();
    /// The week change of the transfer market, the clubs, the staff's wage claims and the market indices.
    void WochenwechselMarkt(bool ersteWocheDesMonats);
    /// Queues the report to a manager about his called-up players, unless the same one is queued already.
    void PlaneSpielerZumNationalteam(const CDatum& datum, std::int32_t userId, KaderTyp kaderTyp,
                                     std::int32_t wettbewerbId);

    // ---- Matches
    /// Gets a match ready and enters it among those to be computed today.
    void SpielVorbereiten(CSpielbericht* spiel);
    /// Notes a match to be prepared on that day number.
    void SpielVormerken(CSpielbericht* spiel, std::uint32_t tag);
    /// Prepares the matches noted for today.
    void VorgemerkteSpieleVorbereiten();
    /// Notes again in each of the day's matches the managers who watch it, by their orders, as its preparation noted
    /// them: a match's record does not hold them.
    void TrageHeutigeBeobachterEin();
    /// Gives the match a referee: from a neutral country for internationals, else of the higher team's level.
    void BestimmeSchiedsrichter(CSpielbericht* spiel);
    /// Creates referees while the country has fewer than three of the levels.
    std::int32_t WaehleSchiedsrichter(const SSchiedsrichterAnfrage& anfrage);
    /// Notes, for every manager who follows the match of the day entry, how he follows it; the closest way, or 0.
    static std::int32_t ErmittleBeobachter(const SDatumseintrag& spiel,
                                           std::map<std::int32_t, std::int32_t>& beobachter);
    /// The updates of the managers' clubs, the home fans and the statistics after a match.
    static void SpielNachbereiten(CSpielbericht* spiel);
    /// Side 0 or 1; -1 when nobody played.
    static std::int32_t SpielerMitMeistenMinuten(const CSpielbericht* spiel, int seite);
    /// The matches to be computed today, in the order of their preparation; deleted ones drop out.
    std::vector<CSpielbericht*> GetHeutigeSpiele() const;
    void LeereHeutigeSpiele();
    /// GetSpielVonTeam, as the class.
    CSpielbericht* FindeAktuellesSpiel(std::int32_t teamId) const;

    // ---- People
    /// The staff member of that ID in that role; null when there is none.
    CPraesident* GetPraesidentObjekt(std::int32_t id) const;
    CTrainer* GetTrainerObjekt(std::int32_t id) const;
    CManager* GetManager(std::int32_t id) const;
    /// Takes a staff member off the job market and deletes him.
    static void EntferneAngestellten(std::int32_t id);
    /// The world's three medical specialists, 0 to 2; -1 until they are created.
    std::int32_t GetSpezialistId(std::size_t nummer) const {
        return nummer < m_aiSpezialisten.size() ? m_aiSpezialisten[nummer] : -1;
    }
    void SetSpezialistId(std::size_t nummer, std::int32_t id) { m_aiSpezialisten.at(nummer) = id; }
    /// A coach's titles, in the order won.
    const std::vector<STrainerTitel>& GetTrainerTitel(std::int32_t trainerId) const;
    void AddTrainerTitel(std::int32_t trainerId, const STrainerTitel& titel);
    /// A coach's titles for changing in place; the clients get them anew.
    std::vector<STrainerTitel>& AendereTrainerTitel(std::int32_t trainerId);

    // ---- What is known about players; -1 for none
    /// The skill in which the world database makes the player of that key the best, or 0.
    std::int32_t GetVorgegebeneSpitzenfaehigkeit(std::int32_t spielerKey) const;
    /// The top player of a skill.
    std::int32_t GetSpitzenspielerFaehigkeit(std::int32_t faehigkeit) const { return m_Spitzenspieler.Get(faehigkeit); }
    void SetSpitzenspielerFaehigkeit(std::int32_t faehigkeit, std::int32_t spielerId) {
        m_Spitzenspieler.Set(faehigkeit, spielerId);
    }
    /// The skill whose top player he is, or 0.
    std::int32_t GetSpitzenfaehigkeitDesSpielers(std::int32_t spielerId) const;
    std::int32_t GetBeraterDesSpielers(std::int32_t spielerId) const { return m_Berater.Get(spielerId); }
    void SetBeraterDesSpielers(std::int32_t spielerId, std::int32_t beraterId) { m_Berater.Set(spielerId, beraterId); }
    std::int32_t GetNationalteamDesSpielers(std::int32_t spielerId) const { return m_Nationalteams.Get(spielerId); }
    /// Asks the memory ahead for what GetNationalteamDesSpielers reads: a walk over a squad whose day forms look up
    /// each player's national team then finds the answers at hand.
    void HoleNationalteamDesSpielersVor(std::int32_t spielerId) const { m_Nationalteams.HoleVor(spielerId); }
    /// The next package to the clients carries the whole of the maps by player and skill and the trainers' titles,
    /// not their changes alone: the game that a server sends to a client that holds none of it.
    void MerkeAllesFuerDieClients();
    void SetNationalteamDesSpielers(std::int32_t spielerId, std::int32_t teamId) {
        m_Nationalteams.Set(spielerId, teamId);
    }
    /// The manager who released him.
    std::int32_t GetEntlassenVon(std::int32_t spielerId) const { return m_EntlassenVon.Get(spielerId); }
    void SetEntlassenVon(std::int32_t spielerId, std::int32_t userId) { m_EntlassenVon.Set(spielerId, userId); }
    /// A specialist, a top player or an agent that the facade's record names by its place among the others, which a
    /// record never means; empty when there is none.
    std::string NenntPerPlatz() const;
    std::int32_t GetVerletzungDesSpielers(std::int32_t spielerId) const { return m_Verletzungen.Get(spielerId); }
    void SetVerletzungDesSpielers(std::int32_t spielerId, std::int32_t verletzungId) {
        m_Verletzungen.Set(spielerId, verletzungId);
    }
    void EntferneVerletzungDesSpielers(std::int32_t spielerId) { m_Verletzungen.Entferne(spielerId); }

    // ---- Standing data
    CTransfermarkt& Transfermarkt() { return *m_pTransfermarkt; }
    CNamenGenerator& GetNamenGenerator() { return m_NamenGenerator; }
    /// The world's global record, which the import fills.
    SDBWelt& GetWelt() { return *m_pWelt; }
    /// The stadium templates of the world database.
    std::size_t GetAnzahlStadionVorlagen() const;
    /// Null when out of range.
    const SDBStadion* GetStadionVorlage(std::size_t index) const;
    /// The countries with a third or fourth division, whose clubs can be bought.
    const std::vector<std::int32_t>& GetLaenderIds() const { return m_LaenderIds; }
    /// Adds a country once; 0 is no country.
    void AddLandId(std::int32_t landId);
    void RemoveLandId(std::int32_t landId) { std::erase(m_LaenderIds, landId); }
    /// Reads the developer options file, if there is one, and notes the options that travel with a game as it left
    /// them.
    void LoadEntwicklerOptionen();
    /// The developer options that travel with a game are again those that the options file left: a game loaded or
    /// received sets its own, and the next game begun is built as the file says, not as that game was.
    void StelleWeltOptionenWieder();
    /// Loads what every game needs once: the scripting, the name pool, the squad make-up.
    void InitialisiereDaten();
    /// Empties every registry and table of the game; nothing happens while a save is running.
    void ClearGameData();

    // ---- Commands, new games and managers
    /// Runs a command addressed to the game itself (LogikBefehl).
    std::int32_t FuehreSystembefehlAus(std::uint32_t code, void* daten, std::uint32_t groesse);
    /// The new-game command: builds the world (a client waits for the server's) and signals the result.
    void BefehlNeuesSpiel(const SSpielstartDaten* daten);
    /// Clears what an earlier game left, keeping the options, and builds the world.
    void NeuesSpiel(const SSpielstartDaten& daten);
    /// Imports the world, fills the job market and queues the first events; false when the import fails.
    bool Weltstart(const SSpielstartDaten& daten);
    /// Adds a manager at his starting club; his ID, or -1 without a world.
    std::int32_t NeuerManager(spielstart_user& daten);
    /// Takes a manager out of the game with his statistics and any club he owns; false for an unknown ID.
    bool EntferneManager(std::int32_t userId);
    /// Up to four free clubs that offer that user a job; without a user, the local one. A club is offered once until
    /// the offers are forgotten. A network peer's request, which names the peer, passes over the clubs offered by the
    /// game and to that peer, and remembers its offers for the peer alone: it does not use up another manager's.
    void Jobangebote(std::vector<std::int32_t>& vereine, std::optional<std::int32_t> userId = std::nullopt,
                     std::optional<std::uint32_t> peer = std::nullopt);

    // ---- Saving and loading
    /// The load command: loads the game and signals the result.
    bool BefehlSpielLaden(const std::u16string& pfad);
    /// Replaces the game with the savegame's; a damaged file leaves no events to run.
    NSpielkern_dll::LoadGame_e SpielLaden(const std::u16string& pfad);
    /// Opens the file and reads its header; whether its version can be loaded.
    NSpielkern_dll::LoadGame_e OeffneSpielstand(const std::u16string& pfad, CSpielstand& spielstand);
    /// Fills the header, creates the file under the system's name of it and writes the header; null on failure.
    std::unique_ptr<CSpielstand> ErzeugeSpielstandDatei(const std::string& pfad);
    /// Numbers the queued events again where their serials have come so far that a savegame's load would refuse
    /// them, as it does with too little room left to count on. False where they have and are not numbered again:
    /// in a networked game, whose clients keep the serials that they were sent.
    bool HalteSerialsLadbar();
    /// Whether no two queued events, in one queue or in two, hold the same serial, leaving out those loaded without
    /// one: an event is found and removed by its serial, and one of two would be taken for the other.
    bool SindSerialsEindeutig() const;
    /// Saves on the calling thread, one save at a time. A failure leaves an earlier file of that name as it was, and
    /// the result says why.
    SSpeicherErgebnis SpeichereDirekt(const std::u16string& pfad);
    /// Asked for while a Tick or a command runs, the save starts when that returns: a slot of the load's or the new
    /// game's would otherwise write their world half built.
    bool SpeichereImThread(const std::u16string& pfad);
    /// Saves to the next of the rotating autosave files.
    void Autosave();
    /// Whether the interval since the last autosave has passed today; notes today as the last one when it has.
    bool IstAutosaveFaellig();
    /// While this holds, nothing may change the world: a peer's messages must be left waiting.
    bool SpeichertGerade() const { return m_SpeicherThread.Gestartet() && !m_SpeicherThread.Fertig(); }
    /// A slot runs inside the Tick's event or the command that sent its signal, which goes on with the world once the
    /// slot returns: while either runs, the game is neither ended nor replaced, nor a manager taken out of it.
    bool HaeltDieWelt() const { return m_bImTick || m_iLaufendeBefehle > 0; }
    /// Asked by a running command: whether a Tick's event or another command holds the world besides it.
    bool HaeltDieWeltNebenDemBefehl() const { return m_bImTick || m_iLaufendeBefehle > 1; }
    /// Hands the manager over to the computer, on a server taking him out of the world: while the world is held, once
    /// the event or the command that holds it has finished.
    void UebergibAnComputer(std::int32_t userId);
    /// Held while a command runs. A slot that its signals call must not run the game under it: a load's or a new
    /// game's world half built, or the objects that the command is working on.
    class CBefehlLaeuft final {
    public:
        explicit CBefehlLaeuft(CLogik& logik) : m_Logik(logik) { ++m_Logik.m_iLaufendeBefehle; }
        ~CBefehlLaeuft() {
            if (--m_Logik.m_iLaufendeBefehle == 0) m_Logik.ErledigeVorgemerktes();
        }
        CBefehlLaeuft(const CBefehlLaeuft&) = delete;
        CBefehlLaeuft& operator=(const CBefehlLaeuft&) = delete;

    private:
        CLogik& m_Logik;
    };
    /// False when called by the save thread itself.
    bool WarteAufSpeichern();
    /// The whole game in a savegame.
    void SaveGame(CSpielstand* spielstand);
    void LoadGame(CSpielstand* spielstand);
    /// The facade's own record; in a network package, parts of it are changes.
    void SaveLogik(CSpielstand* spielstand);
    void LoadLogik(CSpielstand* spielstand);
    /// The settings that a joining client gets.
    void SchreibeEinstellungen(CSpielstand* spielstand);
    void LeseEinstellungen(CSpielstand* spielstand);
    /// Signals the load's progress, from 50 to 100 per cent.
    static void LadeFortschritt(std::int32_t position, std::int32_t gesamt);
    /// The version of the savegame that was opened last.
    std::uint32_t GetSpielstandVersion() const { return m_SavegameHeader.m_u32Version; }

    // ---- Network
    /// Creates the session on first use; a game without network has one too.
    CZorna* GetZorna() { return m_pZorna ? m_pZorna.get() : ErzeugeZorna(); }
    /// The session, if there is one; none is made for asking.
    CZorna* GetVorhandeneZorna() const { return m_pZorna.get(); }
    /// A slot runs inside the session's method that sent its signal or carries out a peer's message, which goes on
    /// with the session once the slot returns: meanwhile the session is neither ended nor started anew, nor is the
    /// facade cleared or released.
    bool ZornaImAufruf() const;
    /// On a client: keeps a signal of the server for the next Tick.
    void QueueEmpfangenesSignal(const void* daten, std::uint32_t groesse, Signal signal);
    /// On the server: a peer's report that its manager's front end starts the clock again or goes on. Its
    /// milliseconds are another machine's, so the clock keeps its own time; what goes on touches that manager's club.
    void UhrmeldungEinesClients(bool neuStellen, std::int32_t managerId);
    /// The game clock's date, with its hour as the order within the day.
    CDatum GetUhr() const { return m_Uhrdatum.MitOrdnung(m_u8Stunde); }

private:
    friend std::int32_t SpielLadenStarten(const std::u16string& pfad);

    /// Notes the teams of the match at that place of today's list, unless an earlier one has them.
    void MerkeHeutigesSpiel(const CSpielbericht& spiel, std::size_t platz) const;

    static constexpr std::uint8_t kMarktindex1 = 43;
    static constexpr std::uint8_t kMarktindex2 = 96;

    struct SEmpfangenesSignal {
        std::vector<std::uint8_t> daten;
        Signal signal;
    };

    /// The three signed 3-bit settings in m_u32Einstellungen, lowest first: the difficulty, the front end's own,
    /// and the third of the start data.
    enum class Einstellung : int {
        Schwierigkeit = 0,
        Frontend = 1,
        Spielstart = 2
    };
    std::int32_t GetEinstellung(Einstellung einstellung) const {
        const int feld = static_cast<int>(einstellung);
        return static_cast<std::int32_t>(m_u32Einstellungen << (29 - 3 * feld)) >> 29;
    }
    void SetEinstellung(Einstellung einstellung, std::uint32_t wert) {
        const int feld = static_cast<int>(einstellung);
        m_u32Einstellungen = (m_u32Einstellungen & ~(7u << 3 * feld)) | (wert & 7) << 3 * feld;
    }
    CZorna* ErzeugeZorna();
    bool WartetAufClients();
    bool IstEreignisInArbeit() const;
    void LiesDatendateien();
    void ReicheSignaleWeiter();
    void StelleUhrWeiter(std::uint32_t jetzt);
    void FuehreEreignisseAus(std::uint32_t beginn, bool inArbeit);
    void MeldeUhr(bool neuStellen, CBefehlsDaten daten);
    void StelleUhrNeu();
    void PlaneStartereignisse();
    void PlaneSpieltagsmenue();
    void BewegeMarktindizes();
    void HolePokale(PokalTyp typ);
    void StarteSpeichern(const std::u16string& pfad);
    /// What was asked for while the world was held, once it is no longer: the managers handed over to the computer
    /// leave, then the saves start.
    void ErledigeVorgemerktes();
    void SpeicherThreadProc(const std::u16string& pfad);
    void FuelleSavegameHeader();
    template <class Archiv>
    void Felder(Archiv& a);
    template <class Archiv>
    void Einstellungen(Archiv& a);

    // Time
    CEreignisVerwaltung m_Ereignisse;
    CDatum m_Datum;
    /// The day on which the world began.
    CDatum m_Datum2;
    CDatum m_Datum3{0, 0, 0, 0};
    /// The clock runs ahead of the game date and decides which events are due.
    CDatum m_Uhrdatum;
    std::uint8_t m_u8Stunde = 0;
    std::uint32_t m_u32LetzterStundenschritt = 0;
    std::uint32_t m_u32LetzterTick = 0;
    /// Every signal clears it, on whichever thread it is sent: the save thread may clear it while the game's does too.
    std::atomic<bool> m_bEreignisseLaufen = false;
    bool m_bImTick = false;
    std::int32_t m_iLaufendeBefehle = 0;
    bool m_bErsteSaison = true;
    bool m_bWeltstart = false;
    std::int32_t m_iAktiverUser = 0;
    EreignisTyp m_iLetzterEreignisTyp = EreignisTyp::Keines;

    // Matches, by ID
    std::vector<std::int32_t> m_vHeutigeSpiele;
    /// Where each team's first match of m_vHeutigeSpiele stands in it, -1 for none: every player's strength asks
    /// for his team's match of the day. A match's teams are set before it is prepared and stay; the index is built
    /// when asked after the list was emptied or loaded (m_bHeutigeSpieleNachTeam false) and grows with each match
    /// prepared.
    mutable CIdIndex m_HeutigeSpieleNachTeam;
    mutable bool m_bHeutigeSpieleNachTeam = false;
    std::map<std::uint32_t, std::vector<std::int32_t>> m_VorgemerkteSpiele;
    bool m_bSpieltagsmenueGeprueft = false;
    /// The referees of each country, valid while their registry stands at m_u64SchiedsrichterStand.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> m_SchiedsrichterNachLand;
    std::optional<std::uint64_t> m_u64SchiedsrichterStand;

    // The world's side tables
    std::unique_ptr<CTransfermarkt> m_pTransfermarkt;
    CZuordnung m_Spitzenspieler;
    CZuordnung m_Berater;
    CZuordnung m_Nationalteams;
    CZuordnung m_EntlassenVon;
    CVerletzungsZuordnung m_Verletzungen;
    std::map<std::int32_t, std::vector<STrainerTitel>> m_TrainerTitel;
    bool m_bTrainerTitelGeaendert = false;
    std::array<std::int32_t, 3> m_aiSpezialisten{-1, -1, -1};
    std::int32_t m_iStandardManagerId = -1;
    std::vector<std::int32_t> m_LaenderIds;
    std::vector<std::int32_t> m_vAngeboteneVereine;
    /// The clubs offered to each network peer by its own requests, by its network ID.
    std::map<std::uint32_t, std::vector<std::int32_t>> m_AngeboteneVereineDerPeers;
    std::uint8_t m_u8Marktindex1 = kMarktindex1;
    std::uint8_t m_u8Marktindex2 = kMarktindex2;
    STurnierbilanz m_Turnierbilanz;

    // Standing data
    std::unique_ptr<SDBWelt> m_pWelt;
    std::vector<SDBStadion> m_vStadionVorlagen;
    /// The training camps on offer, which their file fills.
    std::vector<std::unique_ptr<CTrainingslager>> m_vTrainingslagerAngebote;
    CNamenGenerator m_NamenGenerator;
    std::array<std::uint32_t, 2> m_au32InitWerte{};
    std::uint32_t m_u32VersionMS = 0;
    std::uint32_t m_u32VersionLS = 0;

    // Settings
    COptionen m_Optionen;
    /// The cups, the championships and the whole world of the developer options as the options file left them.
    std::array<bool, 3> m_abWeltOptionenDerDatei{true, true, true};
    /// Three signed 3-bit fields.
    std::uint32_t m_u32Einstellungen = 1 << 6;
    NSpielkern_dll::LaenderTyp m_eStandardLandTyp = NSpielkern_dll::LaenderTyp::GER;
    std::array<std::string, 7> m_UserDateinamen;
    std::uint8_t m_u8Zaehler1 = 2;
    std::uint8_t m_u8Zaehler2 = 2;
    std::int32_t m_iZufallswort = -1;
    bool m_bFrontendFlag = false;

    // Saving
    CSavegameHeader m_SavegameHeader;
    /// The result of the last new game or load.
    std::int32_t m_iBefehlsErgebnis = 0;
    SSpeicherErgebnis m_SpeicherErgebnis;
    std::int32_t m_iAutosaveNummer = 0;
    std::uint32_t m_u32LetzterAutosave = 0;
    bool m_bAutosaveFaellig = false;
    /// A save has been started whose end the front end has not been told yet.
    bool m_bSpeichernOffen = false;
    std::vector<std::u16string> m_vVorgemerkteSpielstaende;
    std::vector<std::int32_t> m_vVorgemerkteAbgaenge;
    NPlattform::CThread m_SpeicherThread;

    // Network
    std::unique_ptr<CZorna> m_pZorna;
    std::deque<SEmpfangenesSignal> m_EmpfangeneSignale;
};

/// The one game object; null before its first use and after its release.
inline CLogik* g_pLogik = nullptr;
CLogik* ErzeugeLogik();

inline CLogik* GetLogik() { return g_pLogik ? g_pLogik : ErzeugeLogik(); }

/// The game date, with the hour of the running event.
inline const CDatum& Heute() { return GetLogik()->GetSpieldatum(); }

/// Queues an event in the main queue and returns its serial: PlaneEreignis<CEreignisSpieltag>(datum, ligaId, true).
template <class T, class... Argumente>
std::int32_t PlaneEreignis(Argumente&&... argumente) {
    return GetLogik()->GetEreignisse().Plane<T>(std::forward<Argumente>(argumente)...);
}

void NeuesSpielStarten(const SSpielstartDaten& daten);
/// Names the first reference of a loaded world that leads nowhere although the game follows it without asking: a
/// player's squad, a squad's club and league, a league's teams, a club's squads, a manager's club, a match's teams,
/// league or cup; or the clubs themselves, when the world has none. Empty if all resolve.
std::string ToterVerweis();
/// Names the first team or match of the cup that leads nowhere or is not the cup's to play, as ToterVerweis does for
/// every cup of the world. Empty if all of them are the cup's.
std::string FalscherPokalverweis(const CPokal& pokal);
/// Names the first team, competition or player of the match that leads nowhere or is named by its place among the
/// others, as ToterVerweis does for every match. Empty if all of them resolve.
std::string FalscherSpielverweis(const CSpielbericht& spiel);
/// Names the first thing that the record of a player, talks, a squad, a staff member, a league, a club or a country
/// names and that leads nowhere, is of the other kind or does not name it back, as ToterVerweis does for every one of
/// them in a loaded world. Empty if all of them resolve.
std::string FalscherSatzverweis(const CSpieler& spieler);
std::string FalscherSatzverweis(const NVerhandlung::CVerhandlung& verhandlung);
std::string FalscherSatzverweis(const CKader& kader);
std::string FalscherSatzverweis(const CAngestellte& angestellter);
std::string FalscherSatzverweis(const CLiga& liga);
std::string FalscherSatzverweis(const CVerein& verein);
std::string FalscherSatzverweis(const CLand& land);
std::string FalscherSatzverweis(const CStadion& stadion);
std::string FalscherSatzverweis(const CStadionnamevertrag& vertrag);
std::string FalscherSatzverweis(const CWerbevertrag& vertrag);
std::string FalscherSatzverweis(const CWerbeangebot& angebot);
std::string FalscherSatzverweis(const CWerbepartner& partner);
std::string FalscherSatzverweis(const CVerletzung& verletzung);
std::string FalscherSatzverweis(const CTrainingslager& lager);
std::string FalscherSatzverweis(const CTrainerVertrag& vertrag);
std::string FalscherSatzverweis(const CSpielerVertrag& vertrag);
std::string FalscherSatzverweis(const CSpielplan& plan);
/// Names the first manager whose trainer record is not his alone, not named by its ID, or another club's coach, as
/// ToterVerweis does. Empty if none.
std::string FalscherTrainerrecordVerweis();
/// Reads the cups that a server sends a client, a count and then the cups, and registers each one through
/// CPokal::LoadPokal, or reads it into the client's copy under its ID. A cup that names a team that is not there, or
/// not the cup's to play, or that is of another class than that copy, is logged and left out; the others still come.
/// Reading stops at a damaged record.
void LiesPokaleVomServer(CSpielstand* paket);
/// Loads without the signals around the load; returns the code of Signal::LadenFertig.
std::int32_t SpielLadenStarten(const std::u16string& pfad);
