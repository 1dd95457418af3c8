#include "Manager.h"

#include "Chronik.h"

#include "Laendercodes.h"
#include "Text.h"
#include "Zeitungstext.h"

#include "spielkern/Datum.h"
#include "spielkern/IBefehlsHandler.h"
#include "spielkern/IEMail.h"
#include "spielkern/ILand.h"
#include "spielkern/ILiga.h"
#include "spielkern/ILogik.h"
#include "spielkern/IMeldung.h"
#include "spielkern/IPerson.h"
#include "spielkern/ISpieler.h"
#include "spielkern/ISpielerVertrag.h"
#include "spielkern/ITabelle.h"
#include "spielkern/ITeam.h"
#include "spielkern/ITrainer.h"
#include "spielkern/ITrainerVertrag.h"
#include "spielkern/IUser.h"
#include "spielkern/IVerein.h"
#include "spielkern/IVereinskapital.h"
#include "spielkern/IWerbeangebot.h"
#include "spielkern/IZeitung.h"
#include "spielkern/Interview.h"
#include "spielkern/Pruefungsbogen.h"
#include "spielkern/Signale.h"
#include "spielkern/SpielstartUser.h"
#include "spielkern/ZornaPacket.h"
#include "spielkern/befehle/LogikBefehle.h"
#include "spielkern/befehle/UserBefehle.h"
#include "spielkern/befehle/VerhandlungsBefehle.h"
#include "spielkern/signale/VereinsSignale.h"
#include "spielkern/signale/VerhandlungsSignale.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 6> kNamen = {{
    {u"Anna", u"Berger"},
    {u"Bernd", u"Falkner"},
    {u"Clara", u"Hahnemann"},
    {u"David", u"Imhof"},
    {u"Eva", u"Jungblut"},
    {u"Felix", u"Kranich"},
}};

/// A contract that runs out within so many days, the club's option counted, is offered an extension.
constexpr int kVerlaengernAbTagen = 120;
/// So many days before his own contract ends, a manager asks his board for a talk about a new one.
constexpr std::uint32_t kGespraechAbTagen = 80;
/// The part of the day from which on a manager looks at the contracts of his squad and at his own, once a day. The
/// game's date takes the hours of its events alone: many a day has none at this hour.
constexpr int kVertragsstunde = 9;

std::string AlsText(const CDatum& datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", datum.GetJahr(), datum.GetMonat(), datum.GetTag());
    return text;
}

std::string Klein(std::string text) {
    for (char& zeichen : text)
        if (zeichen >= 'A' && zeichen <= 'Z') zeichen = static_cast<char>(zeichen - 'A' + 'a');
    return text;
}

template <std::size_t N>
void Kopiere(char16_t (&ziel)[N], std::u16string_view text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), n, ziel);
    ziel[n] = u'\0';
}

/// The packet of a signal, with its cursor on the first value.
CZornaSignalPacket Paket(const void* daten) { return CZornaSignalPacket(static_cast<const std::uint8_t*>(daten)); }

IVerein* VereinAufPlatz(ILogik& logik, NSpielkern_dll::LaenderTyp typ, int platz) {
    ILand* land = logik.GetLandByTyp(typ);
    if (!land || platz < 1) return nullptr;
    std::vector<ILiga*> ligen;
    land->GetLigenSortiert(ligen);
    if (ligen.empty() || ligen.front()->GetStufe() != 0) return nullptr;
    // The place that last season suggests, as the league's forecast gives it.
    std::vector<ITeam*> teams;
    ligen.front()->GetTeams(teams);
    std::erase(teams, nullptr);
    std::stable_sort(teams.begin(), teams.end(), [](const ITeam* a, const ITeam* b) {
        return a->GetPrognoseplatz() != b->GetPrognoseplatz() ? a->GetPrognoseplatz() < b->GetPrognoseplatz()
                                                              : a->GetId() < b->GetId();
    });
    ITeam* team =
        static_cast<std::size_t>(platz) <= teams.size() ? teams[static_cast<std::size_t>(platz) - 1] : nullptr;
    return team ? team->GetVerein() : nullptr;
}

IVerein* VereinMitNamen(ILogik& logik, const std::string& name) {
    const std::string gesucht = Klein(name);
    for (std::uint32_t i = 0; i < logik.GetVereinAnzahl(); ++i) {
        IVerein* verein = logik.GetVerein(static_cast<std::int32_t>(i));
        if (verein && Klein(Utf8(verein->GetName())) == gesucht) return verein;
    }
    return nullptr;
}

/// The signals that wait for the front end's answer.
bool IstFrage(Signal signal) {
    using enum Signal;
    constexpr std::array kFragen = {Freundschaftsspielanfrage,
                                    NaechsterVertragWartet,
                                    Vereinsverhandlung,
                                    Trainervertragsangebot,
                                    ProbetrainingEinladung,
                                    Jahreshauptversammlung,
                                    Trainerpruefung,
                                    SportgerichtUrteil,
                                    SportgerichtUrteilGemildert,
                                    EinzelgespraechThemen,
                                    Sponsorverhandlung,
                                    Mannschaftspraemien,
                                    SaisonstartUser,
                                    StadionnameAngebot,
                                    StadionnameVerlaengerung,
                                    Vereinsangebot,
                                    TrainingslagerEnde,
                                    Budgetaenderung,
                                    Strafenkatalog,
                                    UserAbloeseverhandlung,
                                    Abloeseverhandlung};
    return std::find(kFragen.begin(), kFragen.end(), signal) != kFragen.end();
}

} // namespace

bool CManagerschaft::Fuege(const std::string& name, NSpielkern_dll::LaenderTyp nationalitaet, std::string& fehler) {
    IVerein* verein = nullptr;
    if (const auto doppelpunkt = name.find(':'); doppelpunkt != std::string::npos) {
        const auto typ = LaenderTypVonCode(name.substr(0, doppelpunkt));
        int platz = 0;
        try {
            platz = std::stoi(name.substr(doppelpunkt + 1));
        } catch (const std::exception&) {
            platz = 0;
        }
        if (typ) verein = VereinAufPlatz(m_Logik, *typ, platz);
    } else {
        verein = VereinMitNamen(m_Logik, name);
    }
    if (!verein) return fehler = "no club '" + name + "' in this world", false;
    if (!verein->IstComputer()) return fehler = Utf8(verein->GetName()) + " has a manager already", false;

    spielstart_user start;
    start.Init(nationalitaet, NSpielkern_dll::SchwierigkeitTyp::Normal, verein->GetId());
    start.m_iVereinsId = verein->GetId();
    const auto& [vorname, nachname] = kNamen[static_cast<std::size_t>(m_iNamen++) % kNamen.size()];
    Kopiere(start.m_wszVorname, vorname);
    Kopiere(start.m_wszNachname, nachname);
    start.m_bTrainingsassistent = true;
    start.m_bTaktikassistent = true;
    start.m_bAufstellungsassistent = true;
    start.m_u8Startwert = 1;
    const std::int32_t id = m_Logik.GetBefehlsHandler()->SendeBefehl(
        Adressat::System, 0, static_cast<std::uint32_t>(LogikBefehl::NeuerManager), &start, sizeof start);
    if (id < 0 || !User(id) || User(id)->GetVereinsId() != verein->GetId())
        return fehler = "the manager for " + Utf8(verein->GetName()) + " was refused", false;
    m_vIds.push_back(id);
    Stand(id);
    return true;
}

void CManagerschaft::UebernimmAlle() {
    const CDatum& heute = *m_Logik.GetDatum();
    for (std::uint32_t i = 0; i < m_Logik.GetUserAnzahl(); ++i) {
        IUser* user = m_Logik.GetUser(static_cast<std::int32_t>(i));
        if (!user) continue;
        const std::int32_t id = user->GetPerson()->GetId();
        if (std::find(m_vIds.begin(), m_vIds.end(), id) == m_vIds.end()) m_vIds.push_back(id);
        // The next manager added takes the name after the one that the last of the game's managers to bear one of
        // these names bears, as he would have in the game that was saved: the names go round, so the seventh manager
        // is an Anna again and the eighth a Bernd.
        const std::u16string vorname = user->GetPerson()->GetVorname(), nachname = user->GetPerson()->GetNachname();
        for (std::size_t n = 0; n < kNamen.size(); ++n)
            if (kNamen[n].first == vorname && kNamen[n].second == nachname) m_iNamen = static_cast<int>(n) + 1;
        SStand& stand = Stand(id);
        // A game saved from that part of a day on has had that day's look, when he had a club to look at: one who
        // takes a club later that day looks at its contracts then.
        if (heute.GetOrdnung() >= kVertragsstunde && user->GetVerein()) stand.letzterBlick = heute.GetJulianisch();
        // What he was doing when the game was saved, as the game shows it. A manager without a club was told so and
        // goes on looking for one.
        stand.ohneVerein = !user->GetVerein();
        // He asked for a talk about his contract at the first look at it after its end came within reach; he does
        // not ask a second time for the same end.
        const ITrainer* trainer = user->GetTrainer();
        const ITrainerVertrag* vertrag = trainer ? trainer->GetVertrag() : nullptr;
        if (user->GetVerein() && vertrag && !user->GetTrainerVertrag()) {
            CDatum bis;
            vertrag->GetDatumBis(bis);
            const std::uint32_t tag = heute.GetJulianisch();
            const std::uint32_t ende = bis.GetJulianisch();
            if (ende >= tag && ende <= tag + kGespraechAbTagen &&
                (ende < tag + kGespraechAbTagen || heute.GetOrdnung() >= kVertragsstunde))
                stand.gespraechFuer = ende;
        }
    }
}

IUser* CManagerschaft::User(std::int32_t id) const {
    IUser* user = m_Logik.GetUser(id);
    return user && user->GetPerson() && user->GetPerson()->GetId() == id ? user : nullptr;
}

std::vector<std::int32_t> CManagerschaft::Empfaenger(const void* daten) const {
    if (!daten) return m_vIds;
    const CZornaSignalPacket paket = Paket(daten);
    std::vector<std::int32_t> ids;
    for (const std::int32_t id : paket.m_aiEmpfaenger)
        if (std::find(m_vIds.begin(), m_vIds.end(), id) != m_vIds.end()) ids.push_back(id);
    return paket.m_aiEmpfaenger.empty() || (paket.m_aiEmpfaenger.size() == 1 && paket.m_aiEmpfaenger[0] == -1) ? m_vIds
                                                                                                               : ids;
}

int CManagerschaft::Empfange(std::int32_t code, void* daten) {
    if (m_vIds.empty()) return 0;
    const auto signal = static_cast<Signal>(code);
    switch (signal) {
    case Signal::NeueEMail: {
        CZornaSignalPacket paket = Paket(daten);
        std::uint32_t laenge = 0;
        // A key of one zero byte only says that the lists have changed.
        if (!paket.Pop(laenge) || laenge <= 1) break;
        for (const std::int32_t id : Empfaenger(daten)) ++Stand(id).neueMails;
        break;
    }
    case Signal::InterviewWartet:
        for (const std::int32_t id : Empfaenger(daten)) {
            IUser* user = User(id);
            const SInterview* interview = user ? user->GetInterviews() : nullptr;
            if (!interview || interview->m_strFrage.empty()) continue;
            ++Stand(id).interviews;
            // The middle answer is the one that commits him least.
            std::int32_t antwort = 1;
            m_Logik.GetBefehlsHandler()->Sende(Adressat::User, id, UserBefehl::InterviewAntwort, antwort);
        }
        break;
    case Signal::SkriptEreignis:
        for (const std::int32_t id : Empfaenger(daten)) ++Stand(id).skriptereignisse;
        break;
    case Signal::Zeitung: m_bZeitungFaellig = true; break;
    case Signal::VertragsverlaengerungMoeglich:
        for (const std::int32_t id : Empfaenger(daten)) Stand(id).vertragAnbieten = true;
        break;
    // A club asks for one of his players. He keeps his squad: the request is turned down, and so are those that
    // follow for the same player. Left unanswered, the bid would go through when its window comes.
    case Signal::Transferanfrage:
    case Signal::TransferanfrageOhneVerhandlung: {
        CZornaSignalPacket paket = Paket(daten);
        std::int32_t verhandlungId = -1;
        if (!Empfaenger(daten).empty() && paket.Pop(verhandlungId) && verhandlungId != -1)
            m_vAbsagen.push_back(verhandlungId);
        break;
    }
    case Signal::OhneVerein:
    case Signal::Rausschmiss:
        for (const std::int32_t id : Empfaenger(daten)) Stand(id).ohneVerein = true;
        break;
    default:
        if (!Beantworte(code, daten)) {
            for (const std::int32_t id : Empfaenger(daten)) ++Stand(id).unbeantwortet;
            ++m_OffeneFragen[code];
        }
        break;
    }
    return 0;
}

bool CManagerschaft::Beantworte(std::int32_t code, void* daten) {
    IBefehlsHandler& befehle = *m_Logik.GetBefehlsHandler();
    const auto signal = static_cast<Signal>(code);
    switch (signal) {
    // Questions that a patient manager declines.
    case Signal::Freundschaftsspielanfrage:
    case Signal::ProbetrainingEinladung:
    case Signal::Strafenkatalog: befehle.Antworte(std::uint32_t{0}); return true;
    case Signal::Vereinsangebot: befehle.Antworte(std::uint8_t{0}); return true;
    case Signal::StadionnameAngebot:
    case Signal::StadionnameVerlaengerung: befehle.Antworte(std::uint8_t{0xFF}); return true;
    // A verdict is taken as it stands.
    case Signal::SportgerichtUrteil:
    case Signal::SportgerichtUrteilGemildert: befehle.Antworte(std::uint8_t{1}); return true;
    case Signal::Jahreshauptversammlung: befehle.Antworte(Wahlempfehlung::Niemand); return true;
    // The middle of the five bonus levels.
    case Signal::Mannschaftspraemien: befehle.Antworte(std::uint32_t{2}); return true;
    // Screens that go on with any answer.
    case Signal::SaisonstartUser:
    case Signal::TrainingslagerEnde: befehle.Antworte(std::uint32_t{0}); return true;
    // A dismissed manager takes up the contract that he has agreed on.
    case Signal::NaechsterVertragWartet: befehle.Antworte(std::uint32_t{1}); return true;
    case Signal::Vereinsverhandlung:
    case Signal::Trainervertragsangebot: {
        CZornaSignalPacket paket = Paket(daten);
        std::int32_t vertragId = -1;
        if (!paket.Pop(vertragId)) return false;
        // A contract offered to him he signs before he answers with it: the answer alone leaves it unsigned.
        if (signal == Signal::Trainervertragsangebot)
            for (const std::int32_t id : Empfaenger(daten))
                befehle.Sende(Adressat::User, id, UserBefehl::TrainervertragAnnehmen, vertragId);
        befehle.Antworte(vertragId);
        return true;
    }
    case Signal::EinzelgespraechThemen: {
        CZornaSignalPacket paket = Paket(daten);
        std::int32_t spielerId = -1;
        std::uint32_t anzahl = 0, thema = 0;
        if (!paket.Pop(spielerId, anzahl) || anzahl == 0 || !paket.Pop(thema)) return false;
        befehle.Antworte(thema);
        return true;
    }
    case Signal::Trainerpruefung: {
        CZornaSignalPacket paket = Paket(daten);
        STrainerpruefungBogen bogen;
        if (!paket.Pop(bogen)) return false;
        // He ticks the first answer of every question.
        std::uint32_t richtige = 0;
        for (const STrainerpruefungFrage& frage : bogen.m_aFragen) richtige += frage.m_u8Richtig == 0;
        befehle.Antworte(richtige);
        return true;
    }
    case Signal::Budgetaenderung: {
        CZornaSignalPacket paket = Paket(daten);
        SBudgetaenderung block;
        if (!paket.Pop(block)) return false;
        befehle.Antworte(block);
        return true;
    }
    case Signal::Sponsorverhandlung: {
        CZornaSignalPacket paket = Paket(daten);
        std::int32_t angebotId = -1;
        if (!paket.Pop(angebotId)) return false;
        IWerbeangebot* angebot = m_Logik.GetWerbeangebot(angebotId);
        if (!angebot) return false;
        // The terms as offered, accepted.
        SSponsorAntwort antwort;
        antwort.m_iBetrag = static_cast<std::int32_t>(angebot->GetBetrag());
        antwort.m_u8Laufzeit = angebot->GetLaufzeit();
        antwort.m_iLigaPraemie = angebot->GetLigaPraemie();
        antwort.m_iIntPokalPraemie = angebot->GetIntPokalPraemie();
        antwort.m_iPokalPraemie = angebot->GetPokalPraemie();
        antwort.m_iZusatzleistung = angebot->GetZusatzleistung();
        antwort.m_u8Zielplatz = angebot->GetZielplatz();
        antwort.m_iManagerHandgeld = angebot->GetManagerHandgeld();
        antwort.m_bAngenommen = 1;
        befehle.Antworte(antwort);
        return true;
    }
    case Signal::Abloeseverhandlung:
    case Signal::UserAbloeseverhandlung: {
        // He does not haggle over his players: the talks are broken off.
        STransferAngebot angebot;
        angebot.merkmale = 2;
        befehle.Antworte(angebot);
        return true;
    }
    default: return !IstFrage(signal);
    }
}

void CManagerschaft::Stunde() {
    // Outside the event that asked: the refusal ends the negotiation that the event has just opened.
    for (std::int32_t verhandlungId : std::exchange(m_vAbsagen, {}))
        m_Logik.GetBefehlsHandler()->Sende(Adressat::Verhandlung, verhandlungId,
                                           VerhandlungsBefehl::AbbrechenUndAblehnen, verhandlungId);
    if (m_bZeitungFaellig) {
        m_bZeitungFaellig = false;
        LiesZeitung();
    }
    for (const std::int32_t id : m_vIds) {
        IUser* user = User(id);
        if (!user) continue;
        SStand& stand = Stand(id);
        LiesMails(*user, stand);
        if (stand.ohneVerein) SucheVerein(*user, stand);
        const CDatum& heute = *m_Logik.GetDatum();
        if (heute.GetOrdnung() >= kVertragsstunde && stand.letzterBlick != heute.GetJulianisch() && user->GetVerein()) {
            stand.letzterBlick = heute.GetJulianisch();
            VerlaengereVertraege(*user);
            FrageNachVertrag(*user, stand);
        }
        if (stand.vertragAnbieten && user->GetVerein()) {
            stand.vertragAnbieten = false;
            // The first free part of a day in the next two weeks.
            CDatum tag = *m_Logik.GetDatum();
            for (int i = 1; i <= 14; ++i) {
                STerminPosition position{tag + i, STerminPosition::kMorgen};
                if (m_Logik.GetBefehlsHandler()->Sende(Adressat::User, id, UserBefehl::Vertragsgespraech, position) ==
                    1)
                    break;
            }
        }
    }
}

void CManagerschaft::LiesMails(IUser& user, SStand& stand) {
    if (stand.neueMails == 0) return;
    // New mails come last in the inbox; their values were added after they were announced.
    const int anzahl = user.GetAnzahlEMails();
    for (int i = std::max(0, anzahl - stand.neueMails); i < anzahl; ++i) {
        const IEMail* mail = user.GetEMail(i);
        if (!mail) continue;
        SManagerMail eintrag{AlsText(mail->GetDatum()), mail->GetKey(), {}};
        for (const SEMailParameter& wert : mail->GetParameterListe())
            eintrag.werte.emplace_back(static_cast<std::uint32_t>(wert.m_eTyp), wert.m_iWert);
        stand.mailListe.push_back(std::move(eintrag));
        ++stand.mails;
    }
    stand.neueMails = 0;
}

void CManagerschaft::VerlaengereVertraege(IUser& user) {
    const IVerein* verein = user.GetVerein();
    const std::int32_t id = user.GetPerson()->GetId();
    for (const ITeam* team : {verein->GetProfis(), verein->GetAmateure()}) {
        for (int i = 0; team && i < team->GetAnzahlSpieler(); ++i) {
            const ISpieler* spieler = team->GetSpieler(static_cast<std::uint32_t>(i));
            const ISpielerVertrag* vertrag = spieler ? spieler->GetVertrag() : nullptr;
            // A loan ends as agreed, and a contract that follows is signed already.
            if (!vertrag || vertrag->IstLeihe() || spieler->GetNachfolgevertrag() ||
                vertrag->TageBisDatum(true) > kVerlaengernAbTagen)
                continue;
            // A player who has announced the end of his career, or has reached its age, signs nothing new: the
            // contract runs out and he retires, as at every club.
            if (spieler->Karriereende() || spieler->GetPerson()->GetAlter() + 1 > spieler->GetKarriereendeAlter())
                continue;
            const std::array<std::int32_t, 3> angebot{spieler->GetId(), 2, 0};
            m_Logik.GetBefehlsHandler()->Sende(Adressat::User, id, UserBefehl::VertragVerlaengern, angebot);
        }
    }
}

void CManagerschaft::FrageNachVertrag(const IUser& user, SStand& stand) const {
    // A contract agreed already, with his club or with the next one, needs no talk.
    const ITrainer* trainer = user.GetTrainer();
    const ITrainerVertrag* vertrag = trainer ? trainer->GetVertrag() : nullptr;
    if (!vertrag || user.GetTrainerVertrag()) return;
    CDatum bis;
    vertrag->GetDatumBis(bis);
    const std::uint32_t heute = m_Logik.GetDatum()->GetJulianisch();
    // In the last weeks of his contract he asks his board for a talk about a new one, once for each contract end.
    if (bis.GetJulianisch() == stand.gespraechFuer || bis.GetJulianisch() < heute ||
        bis.GetJulianisch() > heute + kGespraechAbTagen)
        return;
    stand.gespraechFuer = bis.GetJulianisch();
    stand.vertragAnbieten = true;
}

void CManagerschaft::SucheVerein(IUser& user, SStand& stand) {
    if (user.GetVerein()) {
        stand.ohneVerein = false;
        return;
    }
    std::vector<std::int32_t> vereine;
    user.WaehleZufallsvereine(vereine);
    // He tries the club of the highest division first.
    const auto stufe = [this](std::int32_t vereinId) {
        const IVerein* verein = m_Logik.GetVerein(vereinId);
        const ITeam* team = verein ? verein->GetProfis() : nullptr;
        return team && team->GetLiga() ? team->GetLiga()->GetStufe() : std::numeric_limits<int>::max();
    };
    std::stable_sort(vereine.begin(), vereine.end(),
                     [&](std::int32_t a, std::int32_t b) { return stufe(a) < stufe(b); });
    const std::int32_t id = user.GetPerson()->GetId();
    for (const std::int32_t vereinId : vereine) {
        std::int32_t wahl = vereinId;
        m_Logik.GetBefehlsHandler()->Sende(Adressat::User, id, UserBefehl::VereinUebernehmen, wahl);
        if (user.GetVerein()) {
            ++stand.vereinswechsel;
            stand.ohneVerein = false;
            return;
        }
    }
}

void CManagerschaft::LiesZeitung() {
    IZeitung* zeitung = m_Logik.GetZeitung();
    if (!zeitung) return;
    zeitung->BuildAusgabe();
    for (std::uint32_t rubrik = 0; rubrik < zeitung->GetAnzahlRubriken(); ++rubrik) {
        std::vector<std::uint32_t> indizes;
        zeitung->GetIndizes(rubrik, indizes);
        for (const std::uint32_t index : indizes) {
            IMeldung* meldung = zeitung->GetMeldung(rubrik, index);
            if (!meldung) continue;
            // The front end finishes every item's text, as it would before showing the page.
            meldung->SetAusgabeText(FertigerText(*meldung));
            std::string text = Utf8(meldung->GetAusgabeText());
            text = text.substr(0, text.find('\n'));
            const bool schlagzeile = meldung->GetGruppe().rfind("headline", 0) == 0;
            // An item is his when it names him, his club or his club's team.
            for (const std::int32_t id : m_vIds) {
                IUser* user = User(id);
                IVerein* verein = user ? user->GetVerein() : nullptr;
                const ITeam* profis = verein ? verein->GetProfis() : nullptr;
                const ILiga* liga = profis ? profis->GetLiga() : nullptr;
                bool seine = false;
                for (std::uint32_t i = 0; i < 8 && !seine; ++i) {
                    IVerein* genannt = meldung->GetVerein(i);
                    ITeam* team = meldung->GetTeam(i);
                    IPerson* person = meldung->GetPerson(i);
                    seine = (verein && (genannt == verein || (team && team->GetVerein() == verein))) ||
                            (person && person->GetId() == id) || (liga && meldung->GetLiga(i) == liga);
                }
                if (!seine) continue;
                SStand& stand = Stand(id);
                ++stand.zeitungsmeldungen;
                if (schlagzeile && !text.empty()) stand.schlagzeilen.push_back(text);
            }
        }
    }
}

void CManagerschaft::SchliesseSaison(const SSaison& tabellen) {
    std::vector<SManagerSaison> saison;
    for (const std::int32_t id : m_vIds) {
        SStand& stand = Stand(id);
        IUser* user = User(id);
        SManagerSaison eintrag;
        eintrag.userId = id;
        if (user) {
            LiesMails(*user, stand);
            eintrag.privatvermoegen = user->GetPrivatvermoegen();
            if (IVerein* verein = user->GetVerein()) {
                eintrag.verein = Utf8(verein->GetName());
                eintrag.kapital = verein->GetVereinskapital();
                // The place in the final table of the league in which his first team played.
                const ITeam* profis = verein->GetProfis();
                for (const SLigaSaison& liga : tabellen.ligen) {
                    for (std::size_t i = 0; profis && i < liga.tabelle.size(); ++i)
                        if (liga.tabelle[i].teamId == profis->GetId()) {
                            eintrag.platz = static_cast<int>(i) + 1;
                            eintrag.liga = liga.name;
                        }
                }
            }
        }
        eintrag.mails = stand.mails;
        eintrag.interviews = stand.interviews;
        eintrag.zeitungsmeldungen = stand.zeitungsmeldungen;
        eintrag.skriptereignisse = stand.skriptereignisse;
        eintrag.unbeantwortet = stand.unbeantwortet;
        eintrag.vereinswechsel = stand.vereinswechsel;
        eintrag.mailListe = std::move(stand.mailListe);
        eintrag.schlagzeilen = std::move(stand.schlagzeilen);
        const bool ohneVerein = stand.ohneVerein;
        stand = {};
        stand.ohneVerein = ohneVerein;
        saison.push_back(std::move(eintrag));
    }
    m_vSaisons.push_back(std::move(saison));
}
