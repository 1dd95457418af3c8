/*
 * Runs the building works on the grounds of stadiums and clubs and turns the levels they reach
 * into money, fan satisfaction and player condition. A job's kind is looked up in a fixed list,
 * and its position there picks two bits of a packed word, so reading, writing and checking levels
 * share the same helpers. The weekly step moves a job's target level into that word and passes
 * completion reports to the manager, while the season start and the getters read the levels back.
 * Full records hold this state ahead of the base class's facilities; change records leave the
 * facilities out.
 */
#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "foundation/Archiv.h"
#include "foundation/Random.h"
#include "game/Buchungen.h"
#include "manager/User.h"
#include "people/Spieler.h"
#include "stadium/Bauarbeiten.h"
#include "stadium/Stadion.h"
#include "statistics/StatistikUserEwig.h"
#include "teams/Team.h"

#include <algorithm>

namespace {

// The kinds of works on the stadium grounds and on the club grounds, in the order of their two-bit levels.
constexpr int STADION_ARTEN[] = {4, 5, 6, 7, 8, 9};
// The position in the list, not the kind's number, selects the bits: kind 15 stands at index 5 and
// so owns bits 10 and 11. The packed word goes into savegames as it is, so reordering a list or
// inserting a kind would make old levels belong to other kinds.
constexpr int VEREINS_ARTEN[] = {4, 10, 11, 12, 13, 15};

// These kinds have to occur in the list of the grounds they are read from, 6 to 9 in the stadium's
// and 11 and 13 in the club's. A kind missing there reads as level 0, and its effect would vanish
// without any error.
constexpr int GROSSE_EINNAHMEQUELLE = 6;
constexpr int KLEINE_EINNAHMEQUELLE = 7;
constexpr int FANKOMFORT = 8;
constexpr int WERTANLAGE = 9;
constexpr int KONDITIONSANLAGE = 11;
constexpr int REGENERATIONSANLAGE = 13;

struct SAusbaustufe {
    std::uint8_t wochen;
    std::uint32_t preis;
};

// Rows follow the order of STADION_ARTEN, columns are the target level less one. Kind 5 to level 2
// is row 1, column 1: 20 weeks for 1500000.
constexpr SAusbaustufe STADION_AUSBAU[6][3] = {
    {{4, 200000}, {6, 300000}, {8, 500000}},       {{10, 800000}, {20, 1500000}, {30, 2500000}},
    {{25, 1500000}, {35, 3000000}, {45, 4500000}}, {{2, 50000}, {8, 300000}, {16, 1200000}},
    {{1, 10000}, {1, 50000}, {12, 300000}},        {{1, 10000}, {1, 250000}, {12, 1250000}},
};

// Gives -1 for a kind that is not in the list; callers test for that before they shift by the
// index.
int IndexVon(const int (&arten)[6], int art) {
    const int* eintrag = std::find(arten, arten + 6, art);
    return eintrag != arten + 6 ? static_cast<int>(eintrag - arten) : -1;
}

// The result is always 0 to 3, so callers may index four-element tables with it unchecked. In the
// stadium's list kind 6 has index 2: a word of 0x30 shifted right by 4 and masked gives level 3. A
// kind not in the list reads as 0.
int LiesStufe(std::uint32_t stufen, const int (&arten)[6], int art) {
    const int index = IndexVon(arten, art);
    return index >= 0 ? stufen >> 2 * index & 3 : 0;
}

/// Whether each job of one of the grounds' kinds takes it to a level that the kind's two bits hold. A job of another
/// kind ends without effect.
bool SindZielstufenMoeglich(const std::vector<SBaumassnahme>& massnahmen, const int (&arten)[6]) {
    // SchreibeStufe keeps just the low two bits of a target level, so a loaded job with target 4
    // would reset its kind to level 0 on completion. An empty list passes.
    return std::ranges::all_of(massnahmen, [&](const SBaumassnahme& massnahme) {
        return IndexVon(arten, Zahl(massnahme.m_eArt)) < 0 || massnahme.m_u8Zielstufe <= 3;
    });
}

/// False for a kind that the grounds do not have.
template <class Wort>
bool SchreibeStufe(Wort& stufen, const int (&arten)[6], const SBaumassnahme& massnahme) {
    const int index = IndexVon(arten, Zahl(massnahme.m_eArt));
    if (index < 0) return false;
    // Clears the kind's two bits first, as OR alone would mix the old level with the new: going
    // from 1 to 2 would give 3. For index 1 and target 2 the mask removes 0xC and 2 << 2 = 8 is
    // put in; the neighbouring kinds keep their bits.
    stufen = static_cast<Wort>((stufen & ~(3u << 2 * index)) | (massnahme.m_u8Zielstufe & 3u) << 2 * index);
    return true;
}

float GetFanFaktor(const CFans* fans) {
    // Without fans, or with a value past the end of the table, the lowest factor 0.2 applies
    // rather than none, so the yearly income shrinks but does not drop out.
    constexpr float FAKTOR[] = {0.2f, 0.2f, 0.6f, 1.0f, 1.3f, 1.8f};
    const std::size_t aufkommen = fans ? fans->GetAufkommen() : 0;
    return FAKTOR[aufkommen < std::size(FAKTOR) ? aufkommen : 0];
}

/// The whole unsigned count: one past what an int holds, cast, turned a great season into fewer visitors than none.
std::int64_t GetSaisonzuschauer(const CVerein& verein) {
    // A club without a user object or without that user's statistics counts as having had no
    // visitors.
    const CUser* user = verein.GetUserObjekt();
    const CStatistikUserEwig* statistik = user ? user->GetStatistikUserEwig() : nullptr;
    return statistik ? std::int64_t{statistik->GetZuschauerSaison()} : 0;
}

} // namespace

// The first job of the kind decides; 0 means that none is running.
int GetRestwochen(const std::vector<SBaumassnahme>& massnahmen, AnlagenArt art) {
    for (const SBaumassnahme& massnahme : massnahmen) {
        if (massnahme.m_eArt == art) return massnahme.m_u8Restwochen;
    }
    return 0;
}

// The report goes to the user attached to the club or, if there is none, to the user found through
// the club's owner. With neither, or without a club, it is dropped.
void MeldeFertigstellung(const CVerein* verein, const SBaumeldung& meldung) {
    if (!verein) return;
    CUser* user = verein->GetUserObjekt();
    if (!user) user = GetUser(verein->GetVereinsBesitzer());
    if (user) user->AddBaumeldung(meldung);
}

CStadiongelaende::CStadiongelaende() { LoadScript("Properties/PropertiesStadium.xml"); }

IStadion* CStadiongelaende::GetStadion() const { return Verwaltung<CStadion>().MitId(m_iStadionId); }

// Resolved through the stadium on each call instead of being stored, so a change of the stadium's
// club takes effect at once. Null when there is no stadium or no club, which callers have to
// check.
CVerein* CStadiongelaende::GetOwner() const {
    const CStadion* stadion = Konkret(GetStadion());
    return stadion ? stadion->GetVereinObjekt() : nullptr;
}

// The grounds have no sync class of their own, so the change is marked on the stadium whose
// records carry them. A plan keeps the id of the real stadium, and without the early return
// editing the plan would mark that stadium as changed.
void CStadiongelaende::RecordChange() {
    if (m_bEntwurf) return;
    if (CStadion* stadion = Konkret(GetStadion())) stadion->MarkChanged();
}

void CStadiongelaende::SetNahverkehr(Nahverkehr anbindung) {
    // The connection is marked under the same field as the levels because AusbauFeld writes the
    // two together.
    Setze(m_eNahverkehr, anbindung, Feld::Ausbau);
    RecordChange();
}

int CStadiongelaende::GetAusbaustufe(int art) const { return LiesStufe(m_u32Stufen, STADION_ARTEN, art); }

int CStadiongelaende::GetStufenwertArt9() const {
    constexpr int WERT[] = {0, 1000, 1500, 2500};
    return WERT[GetAusbaustufe(WERTANLAGE)];
}

// An unknown kind or a level outside 1 to 3 yields a price of 0 and 0 weeks. A caller can't take a
// price of 0 for a valid offer, as no entry in the table is free.
std::uint64_t CStadiongelaende::GetAusbauKosten(int art, int stufe, std::uint8_t& wochen) const {
    const int index = IndexVon(STADION_ARTEN, art);
    const SAusbaustufe ausbau =
        index >= 0 && stufe >= 1 && stufe <= 3 ? STADION_AUSBAU[index][stufe - 1] : SAusbaustufe{};
    wochen = ausbau.wochen;
    return ausbau.preis;
}

int CStadiongelaende::GetVerkehrswert() const {
    const CVerein* verein = GetOwner();
    if (!verein) return 0;
    const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein);
    // The owner's own club is reckoned with a flat 2000 visitors, other clubs with the season's
    // count, and a club without user parts with 0.
    const std::int64_t zuschauer = verein->IstEigenerVereinDesBesitzers() ? 2000
                                   : teile                                ? GetSaisonzuschauer(*verein)
                                                                          : 0;
    // The reliefs add up to at most 15 + 35 = 50 percent, so the remaining share stays positive.
    // With 2000 visitors, a tram and no flag the result is 400 * 65 / 100 = 260.
    int entlastung = teile && teile->GetGelaendeFlag() ? 15 : 0;
    if (m_eNahverkehr == Nahverkehr::Strassenbahn) entlastung += 35;
    if (m_eNahverkehr == Nahverkehr::Bushaltestelle) entlastung += 15;
    // A fifth of a 32-bit count times a hundred needs more than an int; the share of it fits again.
    return static_cast<int>(zuschauer / 5 * (100 - entlastung) / 100);
}

std::int64_t CStadiongelaende::GetStatistikwert() const {
    const CVerein* verein = GetOwner();
    const CVereinsbestandteileUser* teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    return teile && teile->GetGelaendeFlag() ? GetSaisonzuschauer(*verein) / 4 : 0;
}

void CStadiongelaende::KopiereVon(const CStadiongelaende& quelle) {
    // Inserting a vector's own range into itself is undefined behaviour, as growing it may
    // invalidate the source iterators.
    if (this == &quelle) return;
    m_eNahverkehr = quelle.m_eNahverkehr;
    m_iReservewert = quelle.m_iReservewert;
    m_u8Reserve1 = quelle.m_u8Reserve1;
    m_u8Reserve2 = quelle.m_u8Reserve2;
    m_u8Reserve3 = quelle.m_u8Reserve3;
    m_u32Stufen = quelle.m_u32Stufen;
    // The copy resolves to the same stadium and club as its source. The plan flag is not taken
    // over, so a copy meant as a plan needs its own call to WirdEntwurf.
    m_iStadionId = quelle.m_iStadionId;
    m_vMassnahmen.insert(m_vMassnahmen.end(), quelle.m_vMassnahmen.begin(), quelle.m_vMassnahmen.end());
}

void CStadiongelaende::Saisonstart() {
    CVerein* verein = GetOwner();
    if (!verein) return;
    CFans* fans = Konkret(verein->GetFans());
    // The level itself is the gain in satisfaction, 1 to 3 points.
    if (const int stufe = GetAusbaustufe(FANKOMFORT); stufe > 0 && fans) fans->AddZufriedenheit(stufe);

    constexpr float GROSSE_EINNAHME[] = {0, 75000, 225000, 450000};
    constexpr float KLEINE_EINNAHME[] = {0, 20000, 60000, 130000};
    // The two sources are booked separately, each scaled by the fan factor. Level 2 of kind 6 with
    // a factor of 1.0 brings 225000; level 0 gives 0 and books nothing.
    for (const float einnahme : {GROSSE_EINNAHME[GetAusbaustufe(GROSSE_EINNAHMEQUELLE)],
                                 KLEINE_EINNAHME[GetAusbaustufe(KLEINE_EINNAHMEQUELLE)]}) {
        const int betrag = ZuInt(GetFanFaktor(fans) * einnahme);
        if (betrag > 0) BucheEinnahme(verein, GFTKategorie::GFT_SONSTIGES_SONSTIGES_ERTRAG, m_iStadionId, betrag);
    }
}

void CStadiongelaende::Wochenablauf() {
    // The callback gets a job whose target level is now to take effect. For a kind that these
    // grounds do not have nothing is written, and the field is not marked.
    ZaehleWocheAb(m_vMassnahmen, &SBaumassnahme::m_u8Restwochen, [this](const SBaumassnahme& massnahme) {
        if (SchreibeStufe(m_u32Stufen, STADION_ARTEN, massnahme)) MarkChanged(Feld::Ausbau);
    });
    ZaehleWocheAb(m_vMeldungen, &SBaumeldung::m_u16Restwochen,
                  [this](const SBaumeldung& meldung) { MeldeFertigstellung(GetOwner(), meldung); });
    // Done every week even if no job ended, because the remaining weeks are part of the state that
    // travels in the stadium's record.
    RecordChange();
}

template <class Archiv>
void CStadiongelaende::AusbauFeld(Archiv& a) {
    // Twelve bits hold the six kinds at two bits each. The connection has two bits as well and
    // could therefore read as 3, which is why it is checked afterwards.
    a(Bits<std::uint32_t>(Bit<2>(m_eNahverkehr)), Bits<std::uint32_t>(Bit<12>(m_u32Stufen)));
    // The grounds have no transport, a tram or a bus stop: the front end is given the connection as it stands.
    a.Pruefe(Zahl(m_eNahverkehr) <= Zahl(Nahverkehr::Bushaltestelle));
}

template <class Archiv>
void CStadiongelaende::Felder(Archiv& a) {
    // Reader and writer run through this one template, so its order is the record's layout. A
    // field added or moved here changes what existing savegames mean.
    a.Tag(SpielstandTag::Stadiongelaende);
    AusbauFeld(a);
    a(m_iReservewert, m_u8Reserve1, m_u8Reserve2, m_iStadionId, m_vMassnahmen, m_u8Reserve3, m_vMeldungen);
    a.Pruefe(SindZielstufenMoeglich(m_vMassnahmen, STADION_ARTEN));
}

template <class Archiv>
void CStadiongelaende::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Stadiongelaende);
    // The mask has to come first, since the tests that follow use it to decide which fields are in
    // the record. The two lists are not covered by it and are carried in each change record.
    a.Maske(m_u64Maske);
    if (a.Hat(Feld::Ausbau)) AusbauFeld(a);
    a.Wenn(Feld::Reservewert, m_iReservewert);
    a.Wenn(Feld::Reservebyte1, m_u8Reserve1);
    a.Wenn(Feld::Reservebyte2, m_u8Reserve2);
    a(m_vMassnahmen);
    a.Wenn(Feld::Reservebyte3, m_u8Reserve3);
    a(m_vMeldungen);
    a.Pruefe(SindZielstufenMoeglich(m_vMassnahmen, STADION_ARTEN));
}

void CStadiongelaende::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    CCompound::Save(spielstand);
    VollGeschrieben(spielstand);
}

void CStadiongelaende::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    // The facilities follow the grounds' own fields, in the order Save wrote them; swapping the
    // two steps would misread the stream.
    CCompound::Load(spielstand);
}

void CStadiongelaende::SaveDelta(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CStadiongelaende::LoadDelta(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
}

CVereinsgelaende::CVereinsgelaende() { LoadScript("Properties/PropertiesClub.xml"); }

CVereinsgelaende* CVereinsgelaende::Create(int vereinsId) {
    // The registry takes ownership; the returned pointer is for use only and must not be deleted.
    CVereinsgelaende* gelaende = Verwaltung<CVereinsgelaende>().AddNew(std::make_unique<CVereinsgelaende>());
    gelaende->SetVereinsId(vereinsId);
    return gelaende;
}

CVerein* CVereinsgelaende::GetOwner() const { return Verwaltung<CVerein>().MitId(m_iVereinsId); }

void CVereinsgelaende::RecordChange() {
    // Only the full record carries the facilities.
    SetNeu(true);
    MarkChanged();
}

int CVereinsgelaende::GetAusbaustufe(int art) const { return LiesStufe(m_u16Stufen, VEREINS_ARTEN, art); }

int CVereinsgelaende::GetAusbauWochen(int art) const {
    return GetRestwochen(m_vMassnahmen, static_cast<AnlagenArt>(art));
}

void CVereinsgelaende::Wochenablauf() {
    ZaehleWocheAb(m_vMassnahmen, &SBaumassnahme::m_u8Restwochen, [this](const SBaumassnahme& massnahme) {
        SchreibeStufe(m_u16Stufen, VEREINS_ARTEN, massnahme);
        MarkChanged(Feld::Stufen);
    });
    ZaehleWocheAb(m_vMeldungen, &SBaumeldung::m_u16Restwochen, [this](const SBaumeldung& meldung) {
        MeldeFertigstellung(GetOwner(), meldung);
        MarkChanged();
    });
    // Comes after the countdown, so a level reached this week already counts for the players.
    VerbessereKondition();
}

void CVereinsgelaende::VerbessereKondition() const {
    constexpr int CHANCE[] = {0, 10, 15, 20};
    // Level 2 of the condition facility and level 3 of the regeneration facility give 15 + 10 =
    // 25. Levels 1 and 2 of the latter add nothing here. At a chance of 0 the team is not even
    // looked up.
    const int chance = CHANCE[GetAusbaustufe(KONDITIONSANLAGE)] + (GetAusbaustufe(REGENERATIONSANLAGE) == 3 ? 10 : 0);
    const CVerein* verein = chance > 0 ? GetOwner() : nullptr;
    const CTeam* profis = verein ? Konkret(verein->GetProfis()) : nullptr;
    if (!profis) return;
    for (CSpieler* spieler : profis->Spieler()) {
        // A separate draw for each player, so one week may improve some of the team and not
        // others.
        if (Zufall(100) < chance) spieler->SetKondition(spieler->GetKondition() + 1);
    }
}

template <class Archiv>
void CVereinsgelaende::Felder(Archiv& a) {
    a.Tag(SpielstandTag::Vereinsgelaende);
    a(m_iId, m_iVereinsId, m_u16Stufen, m_vMassnahmen, m_vMeldungen);
    a.Pruefe(SindZielstufenMoeglich(m_vMassnahmen, VEREINS_ARTEN));
}

template <class Archiv>
void CVereinsgelaende::Aenderungen(Archiv& a) {
    a.Tag(SpielstandTag::Vereinsgelaende);
    a.Maske(m_u64Maske);
    // The club's ids and its facilities are absent here; a change to the facilities goes out
    // through RecordChange, which asks for the full record.
    a.Wenn(Feld::Stufen, m_u16Stufen);
    a(m_vMassnahmen, m_vMeldungen);
    a.Pruefe(SindZielstufenMoeglich(m_vMassnahmen, VEREINS_ARTEN));
}

void CVereinsgelaende::Save(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Felder(a);
    CCompound::Save(spielstand);
    VollGeschrieben(spielstand);
}

void CVereinsgelaende::Load(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Felder(a);
    CCompound::Load(spielstand);
}

void CVereinsgelaende::SaveDelta(CSpielstand* spielstand) {
    CSchreiber a(spielstand);
    Aenderungen(a);
}

void CVereinsgelaende::LoadDelta(CSpielstand* spielstand) {
    CLeser a(spielstand);
    Aenderungen(a);
}
