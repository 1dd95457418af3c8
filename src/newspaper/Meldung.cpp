#include "newspaper/Meldung.h"

#include "cups/Pokal.h"
#include "foundation/Archiv.h"
#include "game/Logik.h"
#include "newspaper/Themen.h"
#include "people/Berater.h"
#include "people/Schiedsrichter.h"
#include "world/Verband.h"

namespace {

constexpr std::uint32_t ERSTE_VERSION_MIT_AUSGABETEXT = 6000023;

template <class T>
int IdVon(const T* objekt) {
    return objekt ? objekt->GetId() : -1;
}

template <class T>
bool NurPerId(const std::vector<std::int32_t>& ids) {
    return std::all_of(ids.begin(), ids.end(), [](std::int32_t id) { return NichtPerPlatz<T>(id); });
}

bool NurPerId(const SPersonDesc& person) {
    using enum PersonenArt;
    switch (person.m_ePersonTyp) {
    case Spieler: return NichtPerPlatz<CSpieler>(person.m_iId);
    case Angestellter: return NichtPerPlatz<CAngestellte>(person.m_iId);
    case Schiedsrichter: return NichtPerPlatz<CSchiedsrichter>(person.m_iId);
    case Berater: return NichtPerPlatz<CBerater>(person.m_iId);
    // A person of no kind is looked for among every kind.
    case Unbekannt:
        return NichtPerPlatz<CSpieler>(person.m_iId) && NichtPerPlatz<CAngestellte>(person.m_iId) &&
               NichtPerPlatz<CSchiedsrichter>(person.m_iId) && NichtPerPlatz<CBerater>(person.m_iId);
    default:
        // A country's public figure is known by his place in its list, and his country by its ID.
        return person.m_ePersonTyp != SPersonDesc::LANDPERSON || NichtPerPlatz<CLand>(person.m_iLandId);
    }
}

} // namespace

std::uint32_t Pruefsumme(const std::string& text) {
    std::uint32_t summe = 0;
    CRC32(static_cast<std::uint32_t>(text.size()), reinterpret_cast<const std::uint8_t*>(text.data()), &summe);
    return summe;
}

int CMeldung::AddVerein(const IVerein* verein) { return AddVereinId(IdVon(verein)); }
int CMeldung::AddTeam(const ITeam* team) { return AddTeamId(IdVon(team)); }
int CMeldung::AddLand(const ILand* land) { return AddLandId(IdVon(land)); }
int CMeldung::AddLiga(const ILiga* liga) { return AddLigaId(IdVon(liga)); }
int CMeldung::AddSpieler(const ISpieler* spieler) { return AddSpielerId(IdVon(spieler)); }
int CMeldung::AddSpielbericht(const ISpielbericht* spiel) { return AddSpielberichtId(IdVon(spiel)); }
int CMeldung::AddVerband(const IVerband* verband) { return AddVerbandId(IdVon(verband)); }
int CMeldung::AddPokal(const IPokal* pokal) { return AddPokalId(IdVon(pokal)); }
int CMeldung::AddPerson(const IPerson* person, PersonenArt art) { return AddPersonId(IdVon(person), art); }

int CMeldung::FindeLandPerson(int personId, int landId) {
    const CLand* land = personId == -1 ? nullptr : PerId<CLand>(landId);
    for (int position = 0; land && position < land->GetAnzahlPersonen(); ++position)
        if (IdVon(land->GetPerson(position)) == personId) return position;
    return -1;
}

bool CMeldung::NenntPerPlatz() const {
    // Match records are found by their IDs alone.
    return !(
        NurPerId<CVerein>(m_vecVereine) && NurPerId<CKader>(m_vecTeams) && NurPerId<CLand>(m_vecLaender) &&
        std::all_of(m_vecPersonen.begin(), m_vecPersonen.end(), [](const SPersonDesc& p) { return NurPerId(p); }) &&
        NurPerId<CLiga>(m_vecLigen) && NurPerId<CSpieler>(m_vecSpieler) && NurPerId<CVerband>(m_vecVerbaende) &&
        NurPerId<CPokal>(m_vecPokale));
}

int CMeldung::AddLandPersonId(int personId, int landId) {
    return Anhaengen(m_vecPersonen, {FindeLandPerson(personId, landId), landId, SPersonDesc::LANDPERSON});
}

int CMeldung::AddLandPerson(const IPerson* person) {
    return AddLandPersonId(IdVon(person), person ? person->GetLandId() : -1);
}

int CMeldung::AddTeamMitVerein(const CTeam* team) {
    AddVerein(team ? team->GetVerein() : nullptr);
    return AddTeam(team);
}

int CMeldung::AddTrainer(const CTeam* team) { return AddPersonId(team ? team->GetTrainerId() : -1); }

void CMeldung::AddAngestellte(const CVerein* verein, std::initializer_list<AufgabenTyp> aufgaben) {
    for (const AufgabenTyp aufgabe : aufgaben) AddPersonId(verein ? verein->GetAngestellterId(aufgabe) : -1);
}

// An item names its objects by their IDs, also one that a savegame or a server gives back: a small number names
// nobody, never whatever stands at that place among the others.
IVerein* CMeldung::GetVerein(std::uint32_t index) const { return PerId<CVerein>(Eintrag(m_vecVereine, index, -1)); }
ITeam* CMeldung::GetTeam(std::uint32_t index) const { return PerId<CTeam>(Eintrag(m_vecTeams, index, -1)); }
ILand* CMeldung::GetLand(std::uint32_t index) const { return PerId<CLand>(Eintrag(m_vecLaender, index, -1)); }
ISpieler* CMeldung::GetSpieler(std::uint32_t index) const { return PerId<CSpieler>(Eintrag(m_vecSpieler, index, -1)); }
ILiga* CMeldung::GetLiga(std::uint32_t index) const { return PerId<CLiga>(Eintrag(m_vecLigen, index, -1)); }
IVerband* CMeldung::GetVerband(std::uint32_t index) const {
    return PerId<CVerband>(Eintrag(m_vecVerbaende, index, -1));
}
IPokal* CMeldung::GetPokal(std::uint32_t index) const { return PerId<CPokal>(Eintrag(m_vecPokale, index, -1)); }

ISpielbericht* CMeldung::GetSpielbericht(std::uint32_t index) const {
    return PerId<CSpielbericht>(Eintrag(m_vecSpielberichte, index, -1));
}

IPerson* CMeldung::GetPerson(std::uint32_t index) const {
    SPersonDesc person = Eintrag(m_vecPersonen, index, {});
    if (person.m_iId < 0) return nullptr;
    if (person.m_ePersonTyp != SPersonDesc::LANDPERSON) {
        IPerson* const gefunden = GetLogik()->GetPerson(person.m_iId, &person.m_ePersonTyp);
        return gefunden && gefunden->GetId() == person.m_iId ? gefunden : nullptr;
    }
    // A country's own people are named by their place in its list.
    const CLand* land = PerId<CLand>(person.m_iLandId);
    return land ? land->GetPerson(person.m_iId) : nullptr;
}

void CMeldung::SetText(std::u16string text) { m_wstrText = Speicherbar(std::move(text)); }

void CMeldung::SetInfoText(std::u16string text) { m_wstrInfoText = Speicherbar(std::move(text)); }

// Both texts are part of the savegame: a save being written finishes before they are replaced.
void CMeldung::SetAusgabeText(const std::u16string& text) {
    // The front end's text is taken whole or not at all: a savegame keeps no more than its length's 16 bits count.
    if (text.size() > MAX_SPIELSTAND_TEXT || !GetLogik()->WarteAufSpeichern()) return;
    m_wstrAusgabeText = text;
    m_wstrText.clear();
}

template <class Archiv>
void CMeldung::Felder(Archiv& a, bool mitAusgabeText) {
    a(m_strTyp, m_strGruppe, m_wstrText, m_wstrInfoText);
    if (mitAusgabeText) a(m_wstrAusgabeText);
    a(m_wstrText4, m_vecVereine, m_vecTeams, m_vecLaender, m_vecPersonen, m_vecLigen, m_vecSpieler, m_vecZahlen);
    a(m_vecSpielberichte, m_vecVerbaende, m_vecPokale, m_vecWerte, m_vecKommazahlen);
}

void CMeldung::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a, true);
}

void CMeldung::Load(CSpielstand* spielstand) {
    *this = CMeldung();
    CLeser a(spielstand);
    // A newspaper keeps the layout of the savegame that held it, also when the server sends it on to its user's
    // client: the sender names that savegame's version, and the receiver reads by it.
    Felder(a, GetLogik()->GetSpielstandVersion() >= ERSTE_VERSION_MIT_AUSGABETEXT);
}
