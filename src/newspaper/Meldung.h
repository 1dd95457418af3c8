#pragma once

#include "foundation/Basis.h"
#include "spielkern/ILogik.h"
#include "spielkern/IMeldung.h"

#include <vector>

class CTeam;
class CVerein;
enum class AufgabenTyp : std::int32_t;

/// The CRC-32 of a text; 0 for the empty one.
std::uint32_t Pruefsumme(const std::string& text);

/// A person whom an item names.
struct SPersonDesc {
    /// One of a country's public figures, who is known by his position in its list.
    static constexpr PersonenArt LANDPERSON{4};

    std::int32_t m_iId = -1;
    std::int32_t m_iLandId = -1;
    PersonenArt m_ePersonTyp = PersonenArt::Unbekannt;

    template <class Archiv>
    void Felder(Archiv& a) {
        a(m_iId, m_ePersonTyp, m_iLandId);
    }
};

/// One item of an issue. Every adder appends to one list and returns the position; null becomes an empty entry.
class CMeldung final : public IMeldung {
public:
    explicit CMeldung(std::string typ = {}, std::string gruppe = {})
        : m_strTyp(std::move(typ)), m_strGruppe(std::move(gruppe)) {}

    /// Each text keeps what a savegame keeps of it.
    void SetText(std::u16string text);
    void SetInfoText(std::u16string text);

    int AddVereinId(int id) { return Anhaengen(m_vecVereine, id); }
    int AddTeamId(int id) { return Anhaengen(m_vecTeams, id); }
    int AddLandId(int id) { return Anhaengen(m_vecLaender, id); }
    int AddLigaId(int id) { return Anhaengen(m_vecLigen, id); }
    int AddSpielerId(int id) { return Anhaengen(m_vecSpieler, id); }
    int AddSpielberichtId(int id) { return Anhaengen(m_vecSpielberichte, id); }
    int AddVerbandId(int id) { return Anhaengen(m_vecVerbaende, id); }
    int AddPokalId(int id) { return Anhaengen(m_vecPokale, id); }
    int AddZahl(std::int32_t zahl) { return Anhaengen(m_vecZahlen, zahl); }
    int AddWert(std::uint32_t wert) { return Anhaengen(m_vecWerte, wert); }
    int AddKommazahl(float zahl) { return Anhaengen(m_vecKommazahlen, zahl); }
    int AddPersonId(int id, PersonenArt art = PersonenArt::Angestellter) {
        return Anhaengen(m_vecPersonen, {id, -1, art});
    }
    int AddLandPersonId(int personId, int landId);

    int AddVerein(const IVerein* verein);
    int AddTeam(const ITeam* team);
    int AddLand(const ILand* land);
    int AddLiga(const ILiga* liga);
    int AddSpieler(const ISpieler* spieler);
    int AddSpielbericht(const ISpielbericht* spiel);
    int AddVerband(const IVerband* verband);
    int AddPokal(const IPokal* pokal);
    int AddPerson(const IPerson* person, PersonenArt art = PersonenArt::Angestellter);
    int AddLandPerson(const IPerson* person);
    static int FindeLandPerson(int personId, int landId);
    /// Whether a list names a world object by its place among its kind, as the game never writes one: the object
    /// there would be whichever stands at that place, and another once the world changes.
    bool NenntPerPlatz() const;

    /// The team and its club, each in its own list.
    int AddTeamMitVerein(const CTeam* team);
    int AddTrainer(const CTeam* team);
    void AddAngestellte(const CVerein* verein, std::initializer_list<AufgabenTyp> aufgaben);

    const std::string& GetTyp() const override { return m_strTyp; }
    std::uint32_t GetTypCrc() const override { return Pruefsumme(m_strTyp); }
    const std::string& GetGruppe() const override { return m_strGruppe; }
    std::uint32_t GetGruppeCrc() const override { return Pruefsumme(m_strGruppe); }
    const std::u16string& GetText() const override { return m_wstrText; }
    const std::u16string& GetInfoText() const override { return m_wstrInfoText; }
    IVerein* GetVerein(std::uint32_t index) const override;
    ITeam* GetTeam(std::uint32_t index) const override;
    ILand* GetLand(std::uint32_t index) const override;
    IPerson* GetPerson(std::uint32_t index) const override;
    ISpieler* GetSpieler(std::uint32_t index) const override;
    ILiga* GetLiga(std::uint32_t index) const override;
    std::int32_t GetZahl(std::uint32_t index) const override { return Eintrag(m_vecZahlen, index, -1); }
    ISpielbericht* GetSpielbericht(std::uint32_t index) const override;
    IVerband* GetVerband(std::uint32_t index) const override;
    IPokal* GetPokal(std::uint32_t index) const override;
    std::uint32_t GetWert(std::uint32_t index) const override { return Eintrag(m_vecWerte, index, 0); }
    float GetKommazahl(std::uint32_t index) const override { return Eintrag(m_vecKommazahlen, index, 0); }
    const std::u16string& GetAusgabeText() const override { return m_wstrAusgabeText; }
    void SetAusgabeText(const std::u16string& text) override;
    void Load(CSpielstand* spielstand) override;
    void Save(CSpielstand* spielstand) override;

private:
    template <class T>
    static int Anhaengen(std::vector<T>& liste, std::type_identity_t<T> wert) {
        liste.push_back(wert);
        return static_cast<int>(liste.size()) - 1;
    }
    template <class T>
    static T Eintrag(const std::vector<T>& liste, std::uint32_t index, std::type_identity_t<T> sonst) {
        return index < liste.size() ? liste[index] : sonst;
    }
    template <class Archiv>
    void Felder(Archiv& a, bool mitAusgabeText);

    std::string m_strTyp;
    std::string m_strGruppe;
    std::u16string m_wstrText;
    std::u16string m_wstrInfoText;
    std::u16string m_wstrAusgabeText;
    std::u16string m_wstrText4;
    std::vector<std::int32_t> m_vecVereine;
    std::vector<std::int32_t> m_vecTeams;
    std::vector<std::int32_t> m_vecLaender;
    std::vector<SPersonDesc> m_vecPersonen;
    std::vector<std::int32_t> m_vecLigen;
    std::vector<std::int32_t> m_vecSpieler;
    std::vector<std::int32_t> m_vecZahlen;
    std::vector<std::int32_t> m_vecSpielberichte;
    std::vector<std::int32_t> m_vecVerbaende;
    std::vector<std::int32_t> m_vecPokale;
    std::vector<std::uint32_t> m_vecWerte;
    std::vector<float> m_vecKommazahlen;
};
SPIELKERN_KONKRET(IMeldung, CMeldung);
