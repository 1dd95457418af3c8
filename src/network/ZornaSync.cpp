#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/TrainerVertrag.h"
#include "contracts/Verhandlung.h"
#include "cups/Pokal.h"
#include "economy/Ausschreibung.h"
#include "economy/Boerse.h"
#include "economy/Vereinskapital.h"
#include "economy/Werbeangebot.h"
#include "economy/Werbepartner.h"
#include "economy/Werbevertrag.h"
#include "foundation/Log.h"
#include "foundation/PackedData.h"
#include "game/Logik.h"
#include "game/Termine.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "network/Nachrichten.h"
#include "people/Angestellte.h"
#include "people/Schiedsrichter.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "people/Verletzung.h"
#include "stadium/Compound.h"
#include "stadium/Stadion.h"
#include "stadium/Stadionnamevertrag.h"
#include "statistics/StatistikManager.h"
#include "teams/Kader.h"
#include "training/Trainingslager.h"
#include "world/Land.h"
#include "world/Liga.h"
#include "world/Spielplan.h"
#include "world/Tabelle.h"
#include "world/Verband.h"

using namespace NNetz;
using NSpielkern_dll::CBoerse;
using NVerhandlung::CVerhandlung;

namespace {

constexpr std::uint32_t BENUTZTE_BITS = (1u << Zahl(SyncKlasse::Keine)) - 1;

template <class T>
concept MitPack = requires(T& t, CSpielstand* s) {
    t.Unpack(s);
};
template <class T>
concept MitDelta = requires(T& t, CSpielstand* s) {
    t.LoadDelta(s);
};

/// A new object travels whole, as does every object of a class without a delta record.
template <class T>
void SchreibeObjekt(CSyncObject* basis, CSpielstand* strom) {
    T* const objekt = static_cast<T*>(basis);
    if (!objekt->IstNeu()) {
        if constexpr (std::is_same_v<T, CSpielbericht> || std::is_same_v<T, CKader>)
            return objekt->Pack(strom, true);
        else if constexpr (std::is_same_v<T, CSpielerVertrag>)
            return objekt->PackData(strom);
        else if constexpr (MitPack<T>)
            return objekt->Pack(strom);
        else if constexpr (MitDelta<T>)
            return objekt->SaveDelta(strom);
    }
    objekt->Save(strom);
}

/// The ID under which a sync package names the object: its own, or its club's for what a club has one of.
int EigeneId(const CSyncObject& objekt) { return objekt.GetSyncKennung().id; }

template <class T>
constexpr bool MIT_AENDERUNGSSATZ = MitPack<T> || MitDelta<T> || std::is_same_v<T, CSpielerVertrag>;

template <class T>
void LiesAenderung(T* objekt, CSpielstand* strom) {
    if constexpr (std::is_same_v<T, CSpielerVertrag>)
        objekt->UnpackData(strom);
    else if constexpr (MitPack<T>)
        objekt->Unpack(strom);
    else if constexpr (MitDelta<T>)
        objekt->LoadDelta(strom);
}

template <class T>
void LiesGanz(T* objekt, CSpielstand* strom) {
    if constexpr (std::is_same_v<T, CVerein>)
        objekt->LadeVerein(strom);
    else
        objekt->Load(strom);
}

/// A record read over an object names the object's own ID again, under which its registry and every reference hold
/// it. One that names another ID, or that the stream finds damaged, is refused: the session ends, and the object is
/// read back from its own record as the client held it before. A record that begins with its class has `ueberlies`
/// read that head off the object's own record before it is read back.
template <class T>
void Aktualisiere(T* objekt, bool voll, CSpielstand* strom, const std::function<bool(const T&)>& passt = {},
                  const std::function<void(CSpielstand*)>& ueberlies = {}) {
    if (!objekt) return strom->Beschaedigt();
    const int id = EigeneId(*objekt);
    if (!voll && MIT_AENDERUNGSSATZ<T>) {
        LiesAenderung(objekt, strom);
        if (EigeneId(*objekt) != id) strom->Beschaedigt();
        return;
    }
    const CZorna::Bytes bisher = Paket([&](CSpielstand* eigener) { objekt->Save(eigener); }, 0);
    LiesGanz(objekt, strom);
    if (strom->Ok() && EigeneId(*objekt) == id && (!passt || passt(*objekt))) return;
    CPaketleser eigener(bisher);
    if (ueberlies) ueberlies(&eigener);
    LiesGanz(objekt, &eigener);
    strom->Beschaedigt();
}

/// A player read from his record has put himself on his country's list: one that is refused takes back only that. The
/// links that a player's going takes belong to whomever the record names, who may be another player the client holds.
void Verwirf(std::unique_ptr<CSpieler> spieler) {
    if (CLand* const land = spieler->GetLandObjekt()) land->NimmLetztenSpielerZurueck(spieler->GetId());
    const CSpieler::CGanzeWeltGeht verbindungenBleiben;
    spieler.reset();
}

/// A new object is taken only under the ID that the package announced for it, and only whole. The server hands out
/// IDs from the first on: under -1 the object would be what every lookup of no object finds.
template <class T>
void NimmNeues(std::unique_ptr<T> objekt, int id, CSpielstand* strom) {
    if (strom->Ok() && EigeneId(*objekt) == id && id >= CRegisterKern::ERSTE_ID) {
        Verwaltung<T>().Insert(std::move(objekt));
        return;
    }
    if constexpr (std::is_same_v<T, CSpieler>) Verwirf(std::move(objekt));
    strom->Beschaedigt();
}

template <class T>
void LiesObjekt(int id, bool voll, CSpielstand* strom) {
    if (T* const objekt = Verwaltung<T>().MitId(id))
        Aktualisiere(objekt, voll, strom);
    else if (!voll && MIT_AENDERUNGSSATZ<T>)
        strom->Beschaedigt();
    else
        NimmNeues(std::make_unique<T>(strom), id, strom);
}

PokalTyp TypVon(const CPokal& pokal) { return pokal.GetTyp(); }
AufgabenTyp TypVon(const CAngestellte& angestellter) { return angestellter.GetAngestellterTyp(); }

/// For the records that begin with their class: `eigene` reads it for the object held under the ID, whose class it
/// must be, and `lies` reads it for a new object of its own.
template <class T, auto eigene, auto lies>
void LiesMitKlasse(int id, bool voll, CSpielstand* strom) {
    if (T* const objekt = Verwaltung<T>().MitId(id)) {
        const auto kopf = eigene(strom, *objekt);
        const std::function<void(CSpielstand*)> ueberlies = [objekt](CSpielstand* eigener) {
            eigene(eigener, *objekt);
        };
        if constexpr (std::is_same_v<decltype(kopf), const bool>) {
            Aktualisiere(kopf ? objekt : nullptr, voll, strom, {}, ueberlies);
        } else {
            // A whole record names its type in its head and again in its body: a body of another type is refused,
            // as a new object's is.
            Aktualisiere(kopf ? objekt : nullptr, voll, strom,
                         std::function<bool(const T&)>([&](const T& geladen) { return TypVon(geladen) == *kopf; }),
                         ueberlies);
        }
    } else if (std::unique_ptr<T> neu = voll ? lies(strom) : nullptr) {
        NimmNeues(std::move(neu), id, strom);
    } else {
        strom->Beschaedigt();
    }
}

/// Match records numbered below the registries' range are the server's own fresh ones, never a client's copy, and come
/// whole. One under an ID that the client holds already is read into that record: a front end may hold it.
void LiesSpielbericht(int id, bool voll, CSpielstand* strom) {
    const bool frisch = id >= 0 && id < CRegisterKern::ERSTE_ID;
    CSpielbericht* const bericht = frisch && !voll ? nullptr : Finde<CSpielbericht>(id);
    if (!bericht && voll) {
        auto neu = std::make_unique<CSpielbericht>(strom);
        if (!strom->Ok() || neu->GetId() != id) return strom->Beschaedigt();
        GetSpielberichte().Insert(std::move(neu));
        return;
    }
    Aktualisiere(bericht, voll, strom);
    if (bericht) GetSpielberichte().IndexTeams(bericht, CPackedData::HEIM | CPackedData::GAST);
}

/// A squad's record begins with its kind, which must be the one of the squad that the client holds.
bool EigeneKaderKlasse(CSpielstand* strom, const CKader& kader) {
    KaderKlasse klasse{};
    return Lies(strom, klasse) && klasse == kader.GetKaderKlasse();
}

void LiesFinanzen(int id, bool voll, CSpielstand* strom) {
    const CVerein* const verein = Verwaltung<CVerein>().MitId(id);
    Aktualisiere(verein ? GetFinanzen(verein) : nullptr, voll, strom);
}

void LiesBoerse(int id, bool voll, CSpielstand* strom) {
    CBoerse* boerse = CBoerse::FindByVerein(id);
    const bool neu = !boerse && Verwaltung<CVerein>().MitId(id);
    if (neu) boerse = CBoerse::Boersengang(id);
    Aktualisiere(boerse, voll, strom);
    // A club's new listing whose record is refused is not taken.
    if (neu && !strom->Ok()) boerse->Entfernen();
}

void LiesWerbepartner(int id, bool voll, CSpielstand* strom) {
    if (CWerbepartner* const partner = Verwaltung<CWerbepartner>().MitId(id)) {
        const bool agentur = static_cast<WerbepartnerArt>(strom->ReadULong()) == WerbepartnerArt::Bandenagentur;
        Aktualisiere(agentur == (AlsKlasse<CBandenwerbungagentur>(partner) != nullptr) ? partner : nullptr, voll, strom,
                     {}, [](CSpielstand* eigener) { static_cast<void>(eigener->ReadULong()); });
    } else if (auto neu = CWerbepartner::CreateFromStream(strom)) {
        NimmNeues(std::move(neu), id, strom);
    }
}

/// A statistic's record names its kind, ID and owner again, which never change once it exists: the manager holds it
/// under them, and a record of another kind cannot be read into its class. A record that names others is damaged,
/// and the statistic keeps what the manager holds it under. The server hands out IDs from the first on, as for any
/// other object.
void LiesStatistik(int id, bool voll, CSpielstand* strom) {
    CStatistik* statistik = CStatistikManager::Instance()->GetById(id);
    bool neu = false;
    if (voll) {
        const CStatistik::SVorspann kopf = CStatistik::LiesVorspann(strom);
        if (!statistik) {
            if (id >= CRegisterKern::ERSTE_ID)
                statistik =
                    CStatistikManager::Instance()->CreateStatistikMitId(kopf.typ, kopf.besitzerId, id, kopf.flag);
            neu = true;
        } else if (statistik->GetTyp() != kopf.typ) {
            statistik = nullptr;
        }
    }
    if (!statistik) return strom->Beschaedigt();
    const StatistikTyp typ = statistik->GetTyp();
    const int besitzerId = statistik->GetBesitzerId();
    Aktualisiere(statistik, voll, strom, {}, [](CSpielstand* eigener) { CStatistik::LiesVorspann(eigener); });
    // A new statistic whose record is refused is not taken.
    if (neu && !strom->Ok()) {
        CStatistikManager::Instance()->RemoveStatistiken({id});
        return;
    }
    if (statistik->GetId() == id && statistik->GetTyp() == typ && statistik->GetBesitzerId() == besitzerId) return;
    statistik->SetId(id);
    statistik->SetTyp(typ);
    statistik->SetBesitzerId(besitzerId);
    strom->Beschaedigt();
}

/// What the record of that section under `id` names that leads nowhere, is of the other kind or does not name it back,
/// as a whole game's load finds it: a record is held to the rules of a whole game once its package stands whole, with
/// the objects it brought and without those it removed, since what it names may come later in the package. A calendar
/// and a club's parts for its manager are named by a manager and his club, which are few.
std::string FalscherVerweisIm(SyncKlasse klasse, int id) {
    const auto pruefe = [](const auto* objekt) { return objekt ? FalscherSatzverweis(*objekt) : std::string(); };
    switch (klasse) {
    case SyncKlasse::Spielbericht: {
        const CSpielbericht* const spiel = GetSpielberichte().GetById(id);
        return spiel ? FalscherSpielverweis(*spiel) : std::string();
    }
    case SyncKlasse::Pokal: {
        const CPokal* const pokal = Verwaltung<CPokal>().MitId(id);
        return pokal ? FalscherPokalverweis(*pokal) : std::string();
    }
    case SyncKlasse::Tabelle: {
        const CTabelle* const tabelle = Verwaltung<CTabelle>().MitId(id);
        return tabelle && !tabelle->SindTeamsMoeglich() ? Format("table %d: its teams", id) : std::string();
    }
    case SyncKlasse::Spieler: return pruefe(Verwaltung<CSpieler>().MitId(id));
    case SyncKlasse::Verhandlung: return pruefe(Verwaltung<CVerhandlung>().MitId(id));
    case SyncKlasse::Kader: return pruefe(Verwaltung<CKader>().MitId(id));
    case SyncKlasse::Angestellte: {
        // A coach's record can make him another manager's trainer record, or another club's coach.
        std::string verweis = pruefe(Verwaltung<CAngestellte>().MitId(id));
        return verweis.empty() ? FalscherTrainerrecordVerweis() : verweis;
    }
    case SyncKlasse::Verein: return pruefe(Verwaltung<CVerein>().MitId(id));
    case SyncKlasse::Liga: return pruefe(Verwaltung<CLiga>().MitId(id));
    case SyncKlasse::Land: return pruefe(Verwaltung<CLand>().MitId(id));
    case SyncKlasse::Stadion: return pruefe(Verwaltung<CStadion>().MitId(id));
    case SyncKlasse::Stadionnamevertrag: return pruefe(Verwaltung<CStadionnamevertrag>().MitId(id));
    case SyncKlasse::Werbevertrag: return pruefe(Verwaltung<CWerbevertrag>().MitId(id));
    case SyncKlasse::Werbeangebot: return pruefe(Verwaltung<CWerbeangebot>().MitId(id));
    case SyncKlasse::Werbepartner: return pruefe(Verwaltung<CWerbepartner>().MitId(id));
    case SyncKlasse::Verletzung: return pruefe(Verwaltung<CVerletzung>().MitId(id));
    case SyncKlasse::Trainingslager: return pruefe(Verwaltung<CTrainingslager>().MitId(id));
    case SyncKlasse::TrainerVertrag: return pruefe(Verwaltung<CTrainerVertrag>().MitId(id));
    case SyncKlasse::SpielerVertrag: return pruefe(Verwaltung<CSpielerVertrag>().MitId(id));
    case SyncKlasse::Spielplan: return pruefe(Verwaltung<CSpielplan>().MitId(id));
    case SyncKlasse::Termine:
    case SyncKlasse::VereinsbestandteileUser:
        for (const CUser* user : AlleUser()) {
            if (std::string verweis = FalscherSatzverweis(*user); !verweis.empty()) return verweis;
            if (std::string verweis = pruefe(Verwaltung<CVerein>().MitId(user->GetVereinId())); !verweis.empty())
                return verweis;
        }
        return {};
    default: return {};
    }
}

struct SAbschnitt {
    const char16_t* name;
    void (*schreibe)(CSyncObject*, CSpielstand*);
    void (*lies)(int id, bool voll, CSpielstand*);
};

/// The sections of a sync package, in the order of SyncKlasse.
constexpr SAbschnitt ABSCHNITTE[] = {
    {u"CSpielbericht", SchreibeObjekt<CSpielbericht>, LiesSpielbericht},
    {u"CSpieler", SchreibeObjekt<CSpieler>, LiesObjekt<CSpieler>},
    {u"CSpielerVertrag", SchreibeObjekt<CSpielerVertrag>, LiesObjekt<CSpielerVertrag>},
    {u"CVerletzung", SchreibeObjekt<CVerletzung>, LiesObjekt<CVerletzung>},
    {u"CPokal", SchreibeObjekt<CPokal>, LiesMitKlasse<CPokal, CPokal::LiesEigenenTyp, CPokal::LiesPokal>},
    {u"CAngestellte", SchreibeObjekt<CAngestellte>,
     LiesMitKlasse<CAngestellte, LiesEigenenAngestelltenKopf, LiesAngestellten>},
    {u"CSchiedsrichter", SchreibeObjekt<CSchiedsrichter>, LiesObjekt<CSchiedsrichter>},
    {u"CKader", SchreibeObjekt<CKader>, LiesMitKlasse<CKader, EigeneKaderKlasse, CKader::LiesAusStrom>},
    {u"CVerein", SchreibeObjekt<CVerein>, LiesObjekt<CVerein>},
    {u"CVereinsbestandteileUser", SchreibeObjekt<CVereinsbestandteileUser>, LiesObjekt<CVereinsbestandteileUser>},
    {u"CVerhandlung", SchreibeObjekt<CVerhandlung>, LiesObjekt<CVerhandlung>},
    {u"CVereinskapital", SchreibeObjekt<CVereinskapital>, LiesFinanzen},
    {u"CVereinsgelaende", SchreibeObjekt<CVereinsgelaende>, LiesObjekt<CVereinsgelaende>},
    {u"CStadion", SchreibeObjekt<CStadion>, LiesObjekt<CStadion>},
    {u"CBoerse", SchreibeObjekt<CBoerse>, LiesBoerse},
    {u"CTrainingslager", SchreibeObjekt<CTrainingslager>, LiesObjekt<CTrainingslager>},
    {u"CTermine", SchreibeObjekt<CTermine>, LiesObjekt<CTermine>},
    {u"CStadionnamevertrag", SchreibeObjekt<CStadionnamevertrag>, LiesObjekt<CStadionnamevertrag>},
    {u"CVerband", SchreibeObjekt<CVerband>, LiesObjekt<CVerband>},
    {u"CTabelle", SchreibeObjekt<CTabelle>, LiesObjekt<CTabelle>},
    {u"CSpielplan", SchreibeObjekt<CSpielplan>, LiesObjekt<CSpielplan>},
    {u"CLiga", SchreibeObjekt<CLiga>, LiesObjekt<CLiga>},
    {u"CLand", SchreibeObjekt<CLand>, LiesObjekt<CLand>},
    {u"CWerbevertrag", SchreibeObjekt<CWerbevertrag>, LiesObjekt<CWerbevertrag>},
    {u"CWerbepartner", SchreibeObjekt<CWerbepartner>, LiesWerbepartner},
    {u"CWerbeangebot", SchreibeObjekt<CWerbeangebot>, LiesObjekt<CWerbeangebot>},
    {u"CTrainerVertrag", SchreibeObjekt<CTrainerVertrag>, LiesObjekt<CTrainerVertrag>},
    {u"CStatistik", SchreibeObjekt<CStatistik>, LiesStatistik},
    {u"CSpielerSperre", SchreibeObjekt<CSpielerSperre>, LiesObjekt<CSpielerSperre>},
};
static_assert(std::size(ABSCHNITTE) == Zahl(SyncKlasse::Keine));

constexpr int ENTFERNTE_ANGESTELLTE = 0;
constexpr int ENTFERNTE_BERICHTE = 8;
constexpr int ENTFERNTE_SPIELER = 10;
constexpr int ENTFERNTE_KALENDER = 13;
constexpr int ENTFERNTE_KADER = 15;
constexpr int ENTFERNTE_VEREINE = 17;
constexpr int ENTFERNTE_VEREINSTEILE = 18;
constexpr int ENTFERNTE_STATISTIKEN = 27;

/// The registries by their bit in the removal mask. The statistics have a manager instead.
std::array<CRegisterKern*, Zahl(SyncKlasse::Keine)> Register() {
    return {&Verwaltung<CAngestellte>(),
            &Verwaltung<CSchiedsrichter>(),
            &Verwaltung<CBerater>(),
            &Verwaltung<CLand>(),
            &Verwaltung<CCity>(),
            &Verwaltung<CSpielplan>(),
            &Verwaltung<CLiga>(),
            &Verwaltung<CVerband>(),
            &GetSpielberichte().GetBerichte(),
            &Verwaltung<CPokal>(),
            &Verwaltung<CSpieler>(),
            &Verwaltung<CVerhandlung>(),
            &Verwaltung<CSpielerVertrag>(),
            &Verwaltung<CTermine>(),
            &Verwaltung<CTrainingslager>(),
            &Verwaltung<CKader>(),
            &Verwaltung<CStadion>(),
            &Verwaltung<CVerein>(),
            &Verwaltung<CVereinsbestandteileUser>(),
            &Verwaltung<CVereinsgelaende>(),
            &Verwaltung<CWerbepartner>(),
            &Verwaltung<CWerbevertrag>(),
            &Verwaltung<CTrainerVertrag>(),
            &Verwaltung<CWerbeangebot>(),
            &Verwaltung<CVerletzung>(),
            &Verwaltung<CStadionnamevertrag>(),
            &Verwaltung<CTabelle>(),
            nullptr,
            &Verwaltung<CSpielerSperre>()};
}

void WriteRemovedIds(CSpielstand* strom) {
    CStatistikManager* statistiken = CStatistikManager::Instance();
    const auto alle = Register();
    std::uint32_t maske = 0;
    for (std::size_t bit = 0; bit < alle.size(); ++bit) {
        if (alle[bit] ? !alle[bit]->GetGeloeschteIds().Leer() : statistiken->HatEntfernteIds()) maske |= 1u << bit;
    }
    strom->WriteULong(maske);
    for (CRegisterKern* verwaltung : alle) {
        if (verwaltung)
            verwaltung->SaveGeloeschteIds(strom);
        else if (statistiken->HatEntfernteIds())
            Schreibe(strom, statistiken->NimmEntfernteIds());
    }
}

/// Whether the object under `id` of the registry at `bit` is one that the client's own manager stands on, as the
/// package's records leave it: he himself, his calendar, his club, its parts for him and its squads, and the players
/// whom these squads list. The server never takes one of them away while he plays: his club and squads would name
/// what has gone, and the client's own save would not load again. A player who leaves the squad in the package, by a
/// transfer or his retirement, is no longer listed by it and may go.
bool TraegtEigenenManager(int bit, int id, const CUser* user) {
    if (!user || id == -1) return false;
    const CVerein* const verein = user->GetVereinObjekt();
    const CVerein* const besitz = user->GetBesitzvereinObjekt();
    const std::array vereine{verein, besitz};
    switch (bit) {
    case ENTFERNTE_ANGESTELLTE: return id == user->GetId();
    case ENTFERNTE_KALENDER: return id == user->m_iTermineId;
    case ENTFERNTE_VEREINE:
        return std::ranges::any_of(vereine, [id](const CVerein* v) { return v && v->GetId() == id; });
    case ENTFERNTE_VEREINSTEILE:
        return std::ranges::any_of(vereine,
                                   [id](const CVerein* v) { return v && v->GetVereinsbestandteileUserId() == id; });
    case ENTFERNTE_KADER:
    case ENTFERNTE_SPIELER:
        for (const CVerein* v : vereine) {
            if (!v) continue;
            for (const std::int32_t kaderId :
                 {v->GetProfisId(), v->GetAmateureId(), v->GetAJugendId(), v->GetBJugendId()}) {
                const CKader* const kader = kaderId == -1 ? nullptr : Verwaltung<CKader>().MitId(kaderId);
                if (bit == ENTFERNTE_KADER ? kaderId == id : kader && kader->EnthaeltSpieler(id)) return true;
            }
        }
        return false;
    default: return false;
    }
}

/// A removal of what the client's own manager stands on is refused as a damaged record is: it is not carried out.
void ReadRemovedIds(CSpielstand* strom, const CUser* eigener) {
    const std::uint32_t maske = strom->ReadULong() & BENUTZTE_BITS;
    for (int bit = 0; maske >> bit; ++bit) {
        std::vector<int> ids;
        if (!(maske >> bit & 1) || !Lies(strom, ids)) continue;
        if (std::erase_if(ids, [&](int id) { return TraegtEigenenManager(bit, id, eigener); }) != 0) {
            DebugLog("network: removal of the own manager's objects refused");
            strom->Beschaedigt();
        }
        if (bit == ENTFERNTE_STATISTIKEN) {
            CStatistikManager::Instance()->RemoveStatistiken(ids);
        } else if (bit == ENTFERNTE_BERICHTE) {
            for (const int id : ids) GetSpielberichte().RemoveSpielbericht(id);
        } else {
            for (const int id : ids) Register()[bit]->Remove(id);
        }
    }
}

/// The other clients still need the object's changes, so they stay marked.
template <class T>
void SchreibeEinzeln(T* objekt, CSpielstand* strom) {
    const bool voll = objekt->IstNeu();
    Schreibe(strom, voll);
    if (voll)
        objekt->Save(strom);
    else
        objekt->Pack(strom, false);
    objekt->SetNeu(voll);
}

} // namespace

void CZorna::InitStatistics() {
    for (const SAbschnitt& abschnitt : ABSCHNITTE) Zaehle(abschnitt.name, 0, 0);
    for (const char16_t* name : {u"CLogik", u"CCity"}) Zaehle(name, 0, 0);
}

void CZorna::Zaehle(const char16_t* klasse, std::uint32_t bytes, std::size_t eintraege) {
    CZornaStatistic& statistik = classStatistics[klasse];
    statistik.m_wstrName = klasse;
    ZaehleDazu(statistik.m_u32Bytes, bytes);
    ZaehleDazu(statistik.m_u32Eintraege, eintraege);
}

void CZorna::SyncChanges() {
    if (!IsServer() || !std::exchange(g_Sync.aenderungenOffen, false) || !IsGameStarted()) return;
    const Bytes paket = Paket([this](CSpielstand* strom) { WriteSyncPackage(strom); });
    // Before sending, which signals the front end: what that changes belongs to the next package.
    LeereChangedMaps();
    Send(NETZ_SELBST, NETZ_ALLE, NetzNachricht::SyncPaket, paket);
}

void CZorna::WriteSyncPackage(CSpielstand* strom) {
    std::uint32_t maske = 0;
    for (int bit = 0; bit < Zahl(SyncKlasse::Keine); ++bit) {
        if (!GetChangedMap(static_cast<SyncKlasse>(bit)).empty()) maske |= 1u << bit;
    }
    strom->WriteULong(maske);
    for (int bit = 0; bit < Zahl(SyncKlasse::Keine); ++bit) {
        if (maske >> bit & 1) {
            const ChangedMap geaenderte = GetChangedMap(static_cast<SyncKlasse>(bit));
            strom->WriteULong(static_cast<std::uint32_t>(geaenderte.size()));
            for (const auto& [id, objekt] : geaenderte) {
                Schreibe(strom, objekt->IstNeu(), id);
                ABSCHNITTE[bit].schreibe(objekt, strom);
            }
        }
        // The facade's record follows the match records, to which it refers.
        if (bit == Zahl(SyncKlasse::Spielbericht)) GetLogik()->SaveLogik(strom);
    }
    WriteRemovedIds(strom);
}

bool CZorna::ReadSyncPackage(CSpielstand* strom) {
    CLeser a(strom);
    const std::uint32_t maske = strom->ReadULong() & BENUTZTE_BITS;
    std::uint32_t nachLogik = 0;
    std::vector<std::pair<SyncKlasse, int>> gelesene;
    for (int bit = 0; bit < Zahl(SyncKlasse::Keine) && a.Ok(); ++bit) {
        std::uint32_t anfang = strom->_DataPtrPos();
        const std::size_t anzahl = maske >> bit & 1 ? a.Anzahl(0) : 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            bool voll = false;
            int id = -1;
            if (!Lies(strom, voll, id)) return false;
            ABSCHNITTE[bit].lies(id, voll, strom);
            gelesene.emplace_back(static_cast<SyncKlasse>(bit), id);
        }
        Zaehle(ABSCHNITTE[bit].name, strom->_DataPtrPos() - anfang, anzahl);
        if (bit != Zahl(SyncKlasse::Spielbericht) || !a.Ok()) continue;
        anfang = strom->_DataPtrPos();
        GetLogik()->LoadLogik(strom);
        nachLogik = strom->_DataPtrPos();
        Zaehle(u"CLogik", nachLogik - anfang, 1);
    }
    if (!a.Ok()) return false;
    const SNetzwerkUser* const eigener = GetOwnUser();
    CUser* const user = eigener && eigener->m_iUserId != -1 ? GetUser(eigener->m_iUserId) : nullptr;
    ReadRemovedIds(strom, user && user->GetId() == eigener->m_iUserId ? user : nullptr);
    Zaehle(u"Zu loeschende Netzwerkdaten", strom->_DataPtrPos() - nachLogik, 1);
    for (const auto& [klasse, id] : gelesene) {
        if (!a.Ok()) break;
        if (std::string verweis = FalscherVerweisIm(klasse, id); !verweis.empty()) {
            DebugLog("network: %s not found", verweis);
            strom->Beschaedigt();
        }
    }
    // The facade's record comes in every package: it names its specialists, top players and agents by their IDs, and
    // brings the tenders, whose clubs' contracts and bids name a tender that is there.
    std::string verweis = a.Ok() ? GetLogik()->NenntPerPlatz() : std::string();
    if (verweis.empty() && a.Ok()) verweis = CAusschreibung::FalscherVerweis();
    if (!verweis.empty()) {
        DebugLog("network: %s not found", verweis);
        strom->Beschaedigt();
    }
    return a.Ok();
}

namespace {

/// A requested object's record is held to the rules of a whole game from the server, as a package's records are: one
/// that names what is not there, or what does not name it back, is refused, and the object stays as the client held
/// it. A record that begins with its class has `kopf` read and check that head, on the server's record and on the
/// object's own before it is read back.
template <class T>
bool NimmAngefragtes(T* objekt, bool voll, CSpielstand* strom, const std::function<bool(CSpielstand*)>& kopf,
                     const std::function<std::string(const std::type_identity_t<T>&)>& pruefe) {
    if (!objekt) return false;
    const CZorna::Bytes bisher = Paket([objekt](CSpielstand* eigener) { objekt->Save(eigener); }, 0);
    const std::function<void(CSpielstand*)> ueberlies = [&kopf](CSpielstand* eigener) {
        if (kopf) kopf(eigener);
    };
    Aktualisiere(!kopf || kopf(strom) ? objekt : nullptr, voll, strom, {}, ueberlies);
    const std::string verweis = strom->Ok() ? pruefe(*objekt) : std::string();
    if (strom->Ok() && verweis.empty()) return true;
    if (!verweis.empty()) DebugLog("network: %s not found", verweis);
    CPaketleser eigener(bisher);
    ueberlies(&eigener);
    LiesGanz(objekt, &eigener);
    return false;
}

} // namespace

bool CZorna::RequestObject(NetzObjekt art, int id) {
    if (!IsStarted() || !IsClient()) return false;
    CZornaPacket anfrage;
    anfrage.Push(art, id);
    // The front end asks for an object that it holds, among others that a sync package could delete meanwhile.
    const CHalteNachrichten halten(this);
    const auto antwort = Request(NETZ_SERVER, anfrage.GetDaten(), anfrage.GetGroesse(), NetzNachricht::ObjektAnfrage,
                                 NetzNachricht::Objekt);
    if (antwort && !StelleHinterGehaltene(NetzNachricht::Objekt, *antwort)) ApplyObjectReply(*antwort);
    return false;
}

void CZorna::BeantworteObjektanfrage(std::uint32_t absender, Daten daten) {
    NetzObjekt art{};
    int id = -1;
    CZornaPacket anfrage(daten.data(), daten.size());
    // A request that cannot be read gets no answer.
    if (!anfrage.UnpackData() || !anfrage.Pop(art, id)) return;
    CSpielbericht* const bericht = art == NetzObjekt::Spielbericht ? Finde<CSpielbericht>(id) : nullptr;
    CKader* const kader = art == NetzObjekt::Kader ? Finde<CKader>(id) : nullptr;
    const auto schreibe = [&](CSpielstand* strom) {
        Schreibe(strom, art, id);
        if (bericht)
            SchreibeEinzeln(bericht, strom);
        else
            SchreibeEinzeln(kader, strom);
    };
    Send(NETZ_SELBST, absender, NetzNachricht::Objekt, bericht || kader ? Paket(schreibe) : Bytes{0});
}

bool CZorna::ApplyObjectReply(Daten daten) {
    // Before the network game starts this world is not the server's, whose record would overwrite another object.
    if (!IsClient() || !IsGameStarted()) {
        DebugLog("network: object before the game refused");
        return false;
    }
    // A save being written reads the object that the record overwrites.
    if (!GetLogik()->WarteAufSpeichern()) return false;
    CPaketleser strom(daten);
    NetzObjekt art{};
    int id = -1;
    bool voll = false;
    if (!Lies(&strom, art, id, voll) || !IstEinsVon(art, NetzObjekt::Spielbericht, NetzObjekt::Kader)) return false;
    if (art == NetzObjekt::Spielbericht) {
        CSpielbericht* const spiel = Finde<CSpielbericht>(id);
        if (!NimmAngefragtes(spiel, voll, &strom, {}, FalscherSpielverweis)) return false;
        GetSpielberichte().IndexTeams(spiel, CPackedData::HEIM | CPackedData::GAST);
        return true;
    }
    CKader* const kader = Finde<CKader>(id);
    const auto klasse = [kader](CSpielstand* eigener) { return EigeneKaderKlasse(eigener, *kader); };
    return NimmAngefragtes(kader, voll, &strom, kader ? std::function<bool(CSpielstand*)>(klasse) : nullptr,
                           [](const CKader& geladen) { return FalscherSatzverweis(geladen); });
}
