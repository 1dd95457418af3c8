// What a manager's staff tell him about players, his team talk, and the players his next club may let go.

#include <algorithm>
#include <array>

#include "foundation/Pruefsumme.h"
#include "manager/UserUmfeld.h"
#include "platform/Dateien.h"

namespace {

// How far a staff member's first guess strays from a player's value, by competence: below the first bound he is
// right, then +1, -1, +2, and -2 beyond the last bound.
int Abweichung(int kompetenz, int r) {
    static constexpr std::array<std::array<int, 4>, 6> grenzen{
        {{35, 52, 70, 80}, {40, 57, 75, 85}, {45, 62, 80, 88}, {50, 67, 85, 90}, {60, 77, 95, 97}, {66, 81, 96, 98}}};
    if (kompetenz < 1 || kompetenz > 6) return 0;
    const auto& g = grenzen[kompetenz - 1];
    if (r < g[0]) return 0;
    if (r < g[1]) return 1;
    if (r < g[2]) return -1;
    if (r < g[3]) return 2;
    return -2;
}

// Clamps as bytes do: a value below zero has wrapped round and counts as too high.
std::uint8_t Begrenze(std::uint8_t w, std::uint8_t unten, std::uint8_t oben) {
    return w < unten ? unten : (w > oben ? oben : w);
}

} // namespace

bool CUser::KenntSpieler(std::int32_t spielerId) const {
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    if (!spieler) return false;
    if (BerechneKenntnisstufe(spieler) == 5) return true;
    const CTeam* team = spieler->GetTeamObjekt();
    const CVerein* verein = GetVereinObjekt();
    if (team && verein && team->GetVerein() == static_cast<const IVerein*>(verein)) return true;
    if (team && team->GetLandId() == GetLandId() && team->GetLigaStufe() == 0) return true;
    const CTeam* eigenes = GetProfis();
    // Two teams that play in no league do not play in the same one.
    if (eigenes && team && eigenes->GetLandId() == team->GetLandId() &&
        (team->GetLigaStufe() == 0 || (team->GetLigaId() != -1 && eigenes->GetLigaId() == team->GetLigaId())))
        return true;
    // His scouts' recommendations for the first team show him the players they name.
    if (eigenes)
        for (const auto& [position, empfehlungen] : eigenes->GetEmpfehlungen())
            for (const SEmpfehlung& empfehlung : empfehlungen)
                if (empfehlung.m_iSpielerId == spielerId) return true;
    return false;
}

void CUser::SchaetzeSpieler(const ISpieler* spieler, AufgabenTyp schaetzer, std::uint8_t& min,
                            std::uint8_t& max) const {
    if (!spieler) {
        min = 0;
        max = 12;
        return;
    }
    int kompetenz = 1;
    std::int32_t saat = GetId();
    const CVerein* verein = GetVereinObjekt();
    if (const CAngestellte* angestellter = verein ? verein->FindAngestellter(schaetzer) : nullptr) {
        switch (schaetzer) {
        case AufgabenTyp::Trainer:
        case AufgabenTyp::Amateurtrainer:
        case AufgabenTyp::Cotrainer:
            if (const auto* trainer = dynamic_cast<const CTrainer*>(angestellter))
                kompetenz = (3 * trainer->GetSpielerfoerderung() + trainer->GetTaktischeKompetenz() +
                             trainer->GetAllgemeineTrainingsgestaltung()) /
                            10;
            break;
        case AufgabenTyp::Talentscout:
        case AufgabenTyp::Auslandsscout:
        case AufgabenTyp::Europascout:
        case AufgabenTyp::Inlandsscout: kompetenz = angestellter->GetKompetenz(); break;
        default: break;
        }
        saat = angestellter->GetId();
    }
    // The same staff member always gives the same range for the same player.
    const int r =
        static_cast<int>((static_cast<std::uint32_t>(spieler->GetId()) + static_cast<std::uint32_t>(saat)) % 100u);
    const auto v = static_cast<std::uint8_t>(spieler->GetTalent() + Abweichung(kompetenz, r));
    const int q = r % 10;
    const int stufe = BerechneKenntnisstufe(static_cast<const CSpieler*>(spieler));
    switch (stufe) {
    case 1:
    case 2: {
        static constexpr std::array<int, 10> e{3, 2, 2, 1, 1, 0, -1, -2, -2, -3};
        const std::uint8_t w = Begrenze(static_cast<std::uint8_t>(v + e[q]), 4, 6);
        min = w - 3;
        max = w + 4;
        break;
    }
    case 3: {
        static constexpr std::array<int, 10> e{2, 2, 1, 1, 0, 0, -1, -1, -2, -2};
        const std::uint8_t w = Begrenze(static_cast<std::uint8_t>(v + e[q]), 3, 7);
        min = w - 2;
        max = w + 3;
        break;
    }
    case 4: {
        const int e = q <= 2 ? 1 : (q <= 6 ? 0 : -1);
        const auto w = static_cast<std::uint8_t>(v + e);
        if (w < 2) {
            min = 1;
            max = 4;
        } else {
            const std::uint8_t g = std::min<std::uint8_t>(w, 8);
            min = g - 1;
            max = g + 2;
        }
        break;
    }
    case 5: {
        const std::uint8_t w = Begrenze(v, 2, 9);
        min = w - 1;
        max = w + 1;
        break;
    }
    default: break;
    }
}

std::int32_t CUser::Mannschaftsansprache() {
    // The talk changes the team's mood and his date of the last talk, which a save being written reads.
    if (!GetLogik()->WarteAufSpeichern()) return 3;
    // Fourteen days to the hour: a talk is held again at the earliest on the fourteenth day after the last.
    CDatum grenze = Heute();
    grenze -= 14;
    if (m_datLetzteAnsprache > grenze) return 0;
    // The contract of his present job, not one he has agreed for later.
    const ITrainer* trainer = GetTrainer();
    const ITrainerVertrag* vertrag = trainer ? trainer->GetVertrag() : nullptr;
    // Without a contract he has no standing with the squad to address it.
    if (!vertrag) return 2;
    CDatum beginn;
    vertrag->GetDatum(beginn);
    if (beginn > grenze) return 2;
    if (m_iAnspracheEinstellung != 2 && m_iAnspracheEinstellung != 3) return 3;
    if (CTeam* team = GetProfis()) team->SetStimmung(team->GetStimmung() - 1);
    // The talk held is the last: without its date the fortnight would never start again.
    Speichere(m_datLetzteAnsprache, Heute());
    return 1;
}

void CUser::GetStreichkandidatenAuswahl(std::vector<ISpieler*>& spieler) const {
    if (!m_bVertragZugesagt) return;
    const CTrainerVertrag* vertrag = GetZugesagterVertrag();
    const CTeam* team = vertrag ? vertrag->GetTeamObjekt() : nullptr;
    if (!team) return;
    for (CSpieler* s : team->Spieler()) {
        if (s->GetVertragsendeStatus(true) != 0) continue;
        const bool vorgemerkt = std::any_of(m_aVormerkungen1.begin(), m_aVormerkungen1.end(),
                                            [&](const SVormerkung& v) { return v.m_iId == s->GetId(); });
        if (!vorgemerkt) spieler.push_back(s);
    }
}

const SWunschliste* CUser::GetWunschspieler(std::uint8_t& vertragZugesagt) const {
    vertragZugesagt = m_bVertragZugesagt;
    return &m_Wunschliste;
}

namespace {

// The first staff member of the job among the ids of a list.
IAngestellter* ErsterMitAufgabe(const std::vector<std::int32_t>& ids, AufgabenTyp typ) {
    for (const std::int32_t id : ids)
        if (CAngestellte* angestellter = Finde<CAngestellte>(id);
            angestellter && angestellter->GetAngestellterTyp() == typ)
            return angestellter;
    return nullptr;
}

} // namespace

IAngestellter* CUser::FindeAngestellten(AufgabenTyp typ) const {
    CVereinsbestandteileUser* teile = GetVereinObjekt() ? GetVereinsbestandteile() : nullptr;
    return teile ? ErsterMitAufgabe(teile->GetEinstellungen(), typ) : nullptr;
}

IAngestellter* CUser::FindeAngestelltenListe2(AufgabenTyp typ) const {
    CVereinsbestandteileUser* teile = GetVereinObjekt() ? GetVereinsbestandteile() : nullptr;
    return teile ? ErsterMitAufgabe(teile->GetEntlassungen(), typ) : nullptr;
}

// The file of tactical systems lies in the working folder: a name that would leave it is refused.
void CUser::SpeichereSysteme(const std::string& datei) {
    const std::string pfad = NPlattform::ArbeitsPfadZumSchreiben(datei);
    if (pfad.empty()) return;
    // Written beside the file under a name of its own, so that a write that fails leaves the systems that were there.
    NPlattform::CEntwurf entwurf(pfad);
    CSpielstand strom;
    if (entwurf.Pfad().empty() || !NPruefsumme::Erzeuge(strom, entwurf.Pfad())) return;
    for (CSystem& system : m_aSysteme) system.Save(&strom);
    strom.Close();
    if (!strom.WriteFailed()) entwurf.Uebernimm();
}

void CUser::LadeSystemDatei(const std::string& datei) {
    const std::string pfad = NPlattform::ArbeitsPfad(datei);
    CSpielstand strom;
    if (pfad.empty() || !NPruefsumme::Oeffne(strom, pfad)) return;
    // Taken only when every system has been read whole: half a file must not change half the systems.
    auto systeme = m_aSysteme;
    for (CSystem& system : systeme) system.Load(&strom);
    if (!strom.Ok()) return;
    m_aSysteme = systeme;
    MarkChanged();
}

void CUser::VerarbeiteWunschspielerAntwort(std::int32_t spielerId, std::int32_t teamId, bool zugesagt) {
    if (!m_bVertragZugesagt) return;
    const auto plaetze = static_cast<std::size_t>(std::clamp(m_Wunschliste.m_iWunschspielerPlaetze, 0, 5));
    const auto ende = m_Wunschliste.m_aWunschspieler.begin() + static_cast<std::ptrdiff_t>(plaetze);
    const auto paar = std::find_if(m_Wunschliste.m_aWunschspieler.begin(), ende, [&](const SWunschspieler& w) {
        return w.m_eStatus != SWunschspieler::Status::Frei && w.m_iSpielerId == spielerId;
    });
    const CTeam* team = Finde<CTeam>(teamId);
    if (paar == ende || !team || team->GetKaderKlasse() == KaderKlasse::Nationalteam) return;
    std::int32_t vereinId = team->GetVereinId();
    const CTrainerVertrag* vertrag = GetZugesagterVertrag();
    if (!vertrag) return;
    // Only the club that he will join can promise him the player.
    if (const CTeam* neues = vertrag->GetTeamObjekt(); !neues) {
        return;
    } else if (neues->GetVereinId() != vereinId) {
        zugesagt = false;
        vereinId = neues->GetVereinId();
    }
    const CVerein* verein = Finde<CVerein>(vereinId);
    const CAngestellte* manager = verein ? verein->FindAngestellter(AufgabenTyp::Manager) : nullptr;
    const std::int32_t absender = manager ? manager->GetId() : -1;

    CEMail* mail = nullptr;
    if (zugesagt) {
        paar->m_eStatus = SWunschspieler::Status::Zugesagt;
        mail = AddEMail("EMAIL_SPIELER_ZUSAGE", absender, 1);
    } else {
        *paar = {};
        m_Wunschliste.m_viWunschspielerKandidaten.push_back(spielerId);
        mail = AddEMail("EMAIL_WUNSCHSPIELERVERPFLICHTUNG_GESCHEITERT_2", absender, 1);
        mail->Nachname(GetId());
    }
    mail->SpielerName(spielerId).Vorname(absender).Nachname(absender).Verein(vereinId);
    MarkChanged();
}
