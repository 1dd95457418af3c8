/*
 * Keeps a player's career: season and career counters in m_Werte, his clubs with their years and
 * figures by league level in m_Stationen. After a match SpielAuswerten determines its kind and
 * books cards, then goals and assists, and last the appearances, getting each career through Von.
 * Changes start with AendereWerte for the counters and with AktuelleStation or AktualisiereStation
 * for the stations; these mark the part as changed, which decides what SaveAenderungen writes.
 */
#include "statistics/StatistikSpielerEwig.h"

#include "contracts/SpielerVertrag.h"
#include "statistics/Hilfen.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

using Karriere = CStatistikSpielerEwig;
using Kategorie = EinsatzKategorie;

STATISTIK_FELDER(SSpielerStation::SBilanz, e.Einsaetze, e.Tore)

/// A station's club, squad, years and main payment, then its league levels. A career is read with a world's every
/// player, so the first five, 16 bytes in all, are read as one block and taken apart.
template <class Archiv>
void Felder(Archiv& a, SSpielerStation& e) {
    // The offsets below are counted from these sizes. A member that changes its size stops the
    // build here instead of shifting the fields behind it.
    static_assert(sizeof e.VereinId == 4 && sizeof e.Beginn == 2 && sizeof e.Ende == 2 && sizeof e.Hauptzahlung == 4);
    if constexpr (Archiv::LIEST) {
        std::array<std::uint8_t, 16> satz;
        a.Bytes(satz.data(), satz.size());
        // After a failed read the block holds no usable bytes, so the station keeps the values it
        // had.
        if (!a.Ok()) return;
        // The squad type is written as an int of four bytes, whatever the size of its enum, so it
        // is read into an int and converted.
        std::int32_t kader = 0;
        std::memcpy(&e.VereinId, satz.data(), 4);
        std::memcpy(&kader, satz.data() + 4, 4);
        std::memcpy(&e.Beginn, satz.data() + 8, 2);
        std::memcpy(&e.Ende, satz.data() + 10, 2);
        std::memcpy(&e.Hauptzahlung, satz.data() + 12, 4);
        e.Kader = static_cast<KaderTyp>(kader);
        a(e.ProLigastufe);
    } else {
        // This order defines the block that the reading branch takes apart: club at byte 0, squad
        // at 4, the years at 8 and 10, the payment at 12. A change here needs the same change
        // there.
        a(e.VereinId, Als<int>(e.Kader), e.Beginn, e.Ende, e.Hauptzahlung, e.ProLigastufe);
    }
}

STATISTIK_FELDER(SSpielerSaisonwerte, e.FormSumme, e.Gelb.Werte, e.GelbRot.Werte, e.Rot.Werte, e.ErstligaEinsaetze,
                 e.Einsaetze.Werte, e.ErstligaTore, e.Tore.Werte, e.Vorlagen.Werte, e.Meisterschaften, e.Pokalsiege,
                 e.Landesmeisterpokale, e.UEFACups, e.Weltpokale, e.Supercups, e.Weltmeisterschaften,
                 e.Kontinentalmeisterschaften, e.KarriereEinsaetze.Werte, e.KarriereTore.Werte, e.JahresEintraege)

namespace {

Kategorie KategorieVon(const CSpielbericht& spiel) {
    // National teams are tested first, so a cup between them counts as a national match and not as
    // a cup match; the first team stands for both. A cup without a country is international. Liga
    // is returned only if the match has a league object, and BucheTor and BucheEinsatz rely on
    // that when they ask for its level.
    if (const CTeam* team = spiel.GetTeam1(); team && team->GetKaderKlasse() == KaderKlasse::Nationalteam)
        return team->GetKaderTyp() == KaderTyp::U21 ? Kategorie::Nachwuchsnationalteam : Kategorie::Nationalteam;
    if (const CPokal* pokal = spiel.GetPokalObjekt())
        return pokal->GetLandId() == -1 ? Kategorie::InternationalerPokal : Kategorie::NationalerPokal;
    return spiel.GetLigaObjekt() ? Kategorie::Liga : Kategorie::Keine;
}

/// Asks the memory for what the appearances of a match will book, for all its players at once: each one's career,
/// its current station and the station's first league level lie apart on the heap, each found through the one
/// before, and booking one player after the other would wait for each of them in turn. Only reads.
void LiesEinsaetzeVoraus(const std::array<std::vector<int>, 2>& eingesetzt) {
    // Room for 32 players a side. Any beyond that are booked all the same, only without being
    // fetched ahead.
    std::array<const Karriere*, 2 * 32> karrieren;
    std::size_t n = 0;
    for (const auto& ids : eingesetzt)
        for (const int id : ids)
            if (const Karriere* karriere = FindeStatistik<Karriere>(id); karriere && n < karrieren.size()) {
                // The counters of an appearance may lie on two lines of the career.
                __builtin_prefetch(&karriere->Werte().Einsaetze);
                __builtin_prefetch(&karriere->Werte().FormSumme);
                __builtin_prefetch(&karriere->Stationen());
                karrieren[n++] = karriere;
            }
    // The passes are separate so that every request of one is under way before the next needs its
    // result: first the careers, here the last stations, then the first entry of each station's
    // figures.
    for (std::size_t i = 0; i < n; ++i)
        if (const auto& stationen = karrieren[i]->Stationen(); !stationen.empty())
            __builtin_prefetch(&stationen.back().ProLigastufe);
    for (std::size_t i = 0; i < n; ++i)
        if (const auto& stationen = karrieren[i]->Stationen(); !stationen.empty())
            if (const auto& bilanz = stationen.back().ProLigastufe; !bilanz.empty())
                __builtin_prefetch(&*bilanz.begin());
}

} // namespace

template <class Archiv>
void Karriere::Felder(Archiv& a) {
    a.Tag(SpielstandTag::StatistikSpielerEwig);
    a(m_Werte, m_Stationen);
}

void Karriere::SaveDaten(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
}

void Karriere::LoadDaten(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The check looks at the stations, so it has to follow their reading.
    a.Pruefe(NenntVereinePerId());
    // Counts changes to the clubs and years of stations, and loading may replace them all. Goals
    // and appearances booked at an existing station do not raise it.
    ++s_u64Stationsstand;
}

bool Karriere::NenntVereinePerId() const {
    return std::ranges::all_of(m_Stationen,
                               [](const SSpielerStation& station) { return NichtPerPlatz<CVerein>(station.VereinId); });
}

template <class Archiv>
void Karriere::Aenderungen(Archiv& a, std::uint32_t maske) {
    a.Tag(SpielstandTag::StatistikSpielerEwig);
    a.Maske(maske);
    // SaveAenderungen shifts the mask down by kErstesEigenesBit, so each field's bit moves down by
    // as much. If the first own bit were 4, a field on bit 5 would be tested as bit 1.
    a.Wenn(Zahl(Feld::Werte) - kErstesEigenesBit, m_Werte);
    a.Wenn(Zahl(Feld::Stationen) - kErstesEigenesBit, m_Stationen);
}

void Karriere::SaveAenderungen(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a, static_cast<std::uint32_t>(m_u64Maske >> kErstesEigenesBit));
}

void Karriere::LoadAenderungen(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a, 0);
    a.Pruefe(NenntVereinePerId());
    ++s_u64Stationsstand;
}

SSpielerSaisonwerte& Karriere::AendereWerte() {
    // Marked on every call, whether or not the caller then changes anything, so a method that may
    // have nothing to book should test that first.
    MarkChanged(Feld::Werte);
    return m_Werte;
}

void Karriere::NeueSaison() {
    auto& w = AendereWerte();
    // Only the season's counters go back to zero. The career totals stay, and with them the debut
    // test in BucheEinsatz, which would otherwise find a new debut every season.
    w.Gelb = w.GelbRot = w.Rot = w.Einsaetze = {};
    w.Tore = w.Vorlagen = {};
    w.FormSumme = w.ErstligaTore = w.ErstligaEinsaetze = 0;
}

int Karriere::GetEinsaetze(Kategorie k) const {
    const auto& e = m_Werte.Einsaetze;
    // The sum leaves out both national teams: 20 league, 4 national cup and 6 international cup
    // matches give 30. A kind outside the range, for which there is no counter, gives 0.
    return k == Kategorie::AlleVereinsspiele
               ? e[Kategorie::Liga] + e[Kategorie::NationalerPokal] + e[Kategorie::InternationalerPokal]
           : k >= Kategorie::Liga && k <= Kategorie::Nachwuchsnationalteam ? e[k]
                                                                           : 0;
}

void Karriere::AddJahresEhrung(int jahr, JahresEhrung ehrung) {
    const auto jahr16 = static_cast<std::uint16_t>(jahr);
    // A savegame may hold honours of every year but this one: an honour of a year that the list has no room for is
    // not kept, where it would end the game. The honours he holds stay as they are.
    const auto& eintraege = m_Werte.JahresEintraege;
    // Asked before AendereWerte, so an honour that is dropped does not mark the career as changed.
    // A year already in the list needs no new room and always gets through.
    if (eintraege.size() >= eintraege.max_size() && !eintraege.contains(jahr16)) return;
    // The honours of a year are combined by bits in one number, so entering the same one twice
    // changes nothing.
    AendereWerte().JahresEintraege[jahr16] |= Zahl(ehrung);
}

void Karriere::AktualisiereStation() {
    const CSpieler* spieler = PerId<CSpieler>(GetBesitzerId());
    const CKader* kader = spieler ? spieler->GetKaderObjekt() : nullptr;
    const CSpielerVertrag* vertrag = spieler ? spieler->GetHauptvertragObjekt() : nullptr;
    // The new station is open, with Ende 0, and the one before it is not closed here.
    // SetStationEnde works on the last station, so it has to be called before this.
    m_Stationen.push_back({kader ? kader->GetVereinId() : -1,
                           vertrag ? static_cast<int>(vertrag->GetHauptzahlung()) : 0,
                           kader ? kader->GetKaderTyp() : KaderTyp::Keiner,
                           static_cast<std::uint16_t>(Heute().GetJahr()),
                           0,
                           {}});
    ++s_u64Stationsstand;
    MarkChanged(Feld::Stationen);
}

SSpielerStation& Karriere::AktuelleStation() {
    // Makes sure that back() has an entry. The reference returned holds only until another station
    // is appended, which may move them all.
    if (m_Stationen.empty()) AktualisiereStation();
    MarkChanged(Feld::Stationen);
    return m_Stationen.back();
}

void Karriere::SetStationBeginn(const CDatum& datum) {
    AktuelleStation().Beginn = static_cast<std::uint16_t>(datum.GetJahr());
    ++s_u64Stationsstand;
}
void Karriere::SetStationEnde() {
    AktuelleStation().Ende = static_cast<std::uint16_t>(Heute().GetJahr());
    ++s_u64Stationsstand;
}

SSpielerStation::SBilanz& Karriere::StationsBilanz(const CSpieler& s) {
    // The figures are kept by the level his team has at the time of the match, so one station can
    // hold several entries, say one for level 0 and one for level 2. Without a team they go under
    // KEINE_LIGASTUFE.
    return AktuelleStation().ProLigastufe[static_cast<std::uint8_t>(
        s.GetTeamObjekt() ? s.GetTeamObjekt()->GetLigaStufe() : KEINE_LIGASTUFE)];
}

void Karriere::BucheKarte(NSpielberechnung::KartenTyp typ, Kategorie k) {
    // Leaves before AendereWerte, so a card that counts nowhere does not mark the career.
    if (k == Kategorie::Keine) return;
    AddiereBegrenzt((typ == NSpielberechnung::KartenTyp::Gelb  ? AendereWerte().Gelb
                     : typ == NSpielberechnung::KartenTyp::Rot ? AendereWerte().Rot
                                                               : AendereWerte().GelbRot)[k],
                    1);
}
void Karriere::BucheVorlage(Kategorie k) {
    if (k != Kategorie::Keine) AddiereBegrenzt(AendereWerte().Vorlagen[k], 1);
}

void Karriere::BucheTor(CSpieler& spieler, const CSpielbericht& spiel, Kategorie k) {
    // A match of a league or cup that is gone counts for no kind of match, but still at his club.
    auto& w = AendereWerte();
    if (k != Kategorie::Keine) {
        AddiereBegrenzt(w.Tore[k], 1);
        AddiereBegrenzt(w.KarriereTore[k], 1);
    }
    // Goals for a national team end here: they count neither at the club's station nor in the
    // player's own total.
    if (k >= Kategorie::Nationalteam) return;
    AddiereBegrenzt(StationsBilanz(spieler).Tore, 1);
    spieler.ErhoeheTore();
    if (k != Kategorie::Liga) return;
    // Goals are booked before appearances, so this match is not yet in Einsaetze and is added as
    // 1. With 11 earlier league matches this is the 12th, and 9 goals are enough: 4 * 9 = 36
    // against 3 * 12 = 36. With 10 or fewer earlier ones no run is drawn.
    if (m_Werte.Einsaetze[k] > 10 && 4 * m_Werte.Tore[k] >= 3 * (m_Werte.Einsaetze[k] + 1))
        spieler.WuerfleFormLauf(FormGrund::LaufNachToren, 0);
    // The comparison adds 1 for a league at level 0 and otherwise 0.
    AddiereBegrenzt(m_Werte.ErstligaTore, spiel.GetLigaObjekt()->GetStufe() == 0);
}

void Karriere::BucheEinsatz(CSpieler& spieler, const CSpielbericht& spiel, Kategorie k) {
    auto& w = AendereWerte();
    if (k != Kategorie::Keine) {
        AddiereBegrenzt(w.Einsaetze[k], 1);
        // Has to be read before the career counter is raised, or no match would ever be a debut.
        const bool debuet = w.KarriereEinsaetze[k] == 0;
        AddiereBegrenzt(w.KarriereEinsaetze[k], 1);
        if (debuet && k == Kategorie::Nationalteam) spieler.WuerfleFormLauf(FormGrund::LaufNachDebuet, 0);
    }
    if (k >= Kategorie::Nationalteam) return;
    AddiereBegrenzt(StationsBilanz(spieler).Einsaetze, 1);
    spieler.ErhoeheEinsaetze();
    // Adds up his form over his club matches, one value for each appearance.
    AddiereBegrenzt(m_Werte.FormSumme, spieler.GetForm());
    AddiereBegrenzt(m_Werte.ErstligaEinsaetze, k == Kategorie::Liga && spiel.GetLigaObjekt()->GetStufe() == 0);
}

void Karriere::SpielAuswerten(const CSpielbericht* spiel) {
    const Kategorie k = KategorieVon(*spiel);
    // A friendly counts only for national teams.
    if (spiel->GetArt() == SpielTyp::Freundschaft && k == Kategorie::Keine) return;
    const std::array eingesetzt{spiel->EingesetzteSpieler(0), spiel->EingesetzteSpieler(1)};
    // Has to come before the first booking to be of use. A player who has no career yet is passed
    // over here and gets one through Von.
    LiesEinsaetzeVoraus(eingesetzt);
    // A player's career is looked up once for each booking: a second lookup finds the one the first found or began.
    spiel->FuerJedes<NSpielberechnung::CSpielerKarte>([&](const auto& karte) {
        // A yellow card is left out if the player was later sent off for a second one: two yellows
        // in a match are booked as one GelbRot and no Gelb.
        CSpieler* s = PerId<CSpieler>(karte.m_iSpielerId);
        if (CStatistikSpielerEwig* karriere = s ? Von(*s) : nullptr;
            karriere && (karte.IstPlatzverweis() || !spiel->HatGelbRoteKarte(s->GetId())))
            karriere->BucheKarte(karte.KarteTyp(), k);
    });
    spiel->FuerJedesTor([&](const auto& tor) {
        // An own goal leaves the whole entry unbooked, the assist included.
        if (tor.IstEigentor()) return;
        if (CSpieler* s = PerId<CSpieler>(tor.m_iSchuetzeId))
            if (CStatistikSpielerEwig* karriere = Von(*s)) karriere->BucheTor(*s, *spiel, k);
        if (CSpieler* s = PerId<CSpieler>(tor.m_iVorbereiterId))
            if (CStatistikSpielerEwig* karriere = Von(*s)) {
                karriere->BucheVorlage(k);
                if (k < Kategorie::Nationalteam) s->ErhoeheTorvorlagen();
            }
    });
    // Appearances come last, since BucheTor counts on this match not being among them.
    for (const auto& ids : eingesetzt)
        for (int id : ids)
            if (CSpieler* s = PerId<CSpieler>(id))
                if (CStatistikSpielerEwig* karriere = Von(*s)) karriere->BucheEinsatz(*s, *spiel, k);
}

CStatistikSpielerEwig* Karriere::Von(CSpieler& spieler) {
    // A career found this way is returned as it is. If it has no station, AktuelleStation adds one
    // with the first booking that needs it.
    if (auto* karriere = FindeStatistik<Karriere>(spieler.GetId())) return karriere;
    Karriere* karriere = spieler.GetStatistikSpielerEwig();
    // A career that begins at a club begins with its first station.
    if (const CKader* kader = spieler.GetKaderObjekt();
        karriere && kader && kader->GetVereinId() != -1 && karriere->m_Stationen.empty())
        karriere->AktualisiereStation();
    return karriere;
}

void Karriere::BucheSchnellspiel(bool tor, bool gelb, bool vorlage) {
    constexpr auto k = Kategorie::Liga;
    // AendereWerte marks the values once, so the lines below can write to m_Werte directly. Each
    // flag adds 1 or 0, so a match brings at most one goal, one yellow card and one assist.
    // Stations and the player's own totals are not touched.
    AddiereBegrenzt(AendereWerte().Einsaetze[k], 1);
    AddiereBegrenzt(m_Werte.KarriereEinsaetze[k], 1);
    AddiereBegrenzt(m_Werte.Tore[k], tor);
    AddiereBegrenzt(m_Werte.KarriereTore[k], tor);
    AddiereBegrenzt(m_Werte.Gelb[k], gelb);
    AddiereBegrenzt(m_Werte.Vorlagen[k], vorlage);
}

void Karriere::BucheTitel(const CLiga* liga, const CPokal* pokal) {
    using enum PokalTyp;
    auto& w = AendereWerte();
    const PokalTyp typ = pokal ? pokal->GetTyp() : Keiner;
    // Each line adds its condition as 1 or 0. Either pointer may be null: without a cup the type
    // is Keiner, which matches none of the cups below. A league title counts at any level.
    AddiereBegrenzt(w.Meisterschaften, liga != nullptr);
    AddiereBegrenzt(w.Pokalsiege, pokal && pokal->GetLandId() != -1);
    AddiereBegrenzt(w.Landesmeisterpokale, IstEinsVon(typ, CopaLibertadores, AfricanChampionsLeague, ChampionsLeague));
    AddiereBegrenzt(w.UEFACups, typ == UEFACup);
    AddiereBegrenzt(w.Weltpokale, typ == Weltpokal);
    AddiereBegrenzt(w.Supercups, typ == EuroSuperCup);
    AddiereBegrenzt(w.Weltmeisterschaften, typ == Weltmeisterschaft);
    AddiereBegrenzt(w.Kontinentalmeisterschaften,
                    IstEinsVon(typ, Europameisterschaft, AfricanCupOfNations, CopaAmerica, Asiencup, GoldCup));
}

void Karriere::BucheMannschaftstitel(const CTeam* team, const CLiga* liga, const CPokal* pokal) {
    // National teams are left out, so their titles have to reach BucheTitel by another way.
    if (!team || team->GetKaderKlasse() == KaderKlasse::Nationalteam) return;
    for (CSpieler* s : team->Spieler()) {
        if (CStatistikSpielerEwig* karriere = Von(*s)) karriere->BucheTitel(liga, pokal);
        // A lesser cup is entered in the career but has no effect on form.
        if (!liga && !(pokal && IstGrosserPokal(*pokal))) continue;
        s->WuerfleFormLauf(FormGrund::LaufNachTitel, 0);
        // The threshold is 4 for a Konstanz of 3, and for the rest the comparison itself, which is
        // 1 for a Konstanz of 2 and otherwise 0. A draw of 3 thus brings a crisis to the first
        // only, and a threshold of 0 to nobody.
        if (Zufall(100) >= (s->GetKonstanz() == 3 ? 4 : s->GetKonstanz() == 2)) continue;
        s->StarteFormkrise();
        s->SetFormGrund(FormGrund::KriseNachTitel);
    }
}
