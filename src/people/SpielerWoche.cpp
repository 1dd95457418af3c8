#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "foundation/PackedData.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "match/Spielbericht.h"
#include "people/Angestellte.h"
#include "people/Spieler.h"
#include "people/SpielerSperre.h"
#include "teams/Finanzlage.h"
#include "teams/Team.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

/// The weekly chances, in percent, that a player of this consistency falls into a crisis.
struct SKrisenchancen {
    int bank = 0;      ///< after weeks on the bench
    int formtief = 0;  ///< with his form below 65
    int torflaute = 0; ///< a forward who has not scored for 300 minutes
};

SKrisenchancen KrisenchancenFuer(int konstanz) {
    switch (konstanz) {
    case 2: return {1, 1, 3};
    case 3: return {3, 2, 10};
    default: return {};
    }
}

/// Walks the team's match records from the newest for as long as the step asks for the next one. The checks look
/// back a few weeks, so the older records of the season are not read.
template <class Schritt>
void SpieleNeuesteZuerst(const CTeam& team, Schritt schritt) {
    CPackedData& berichte = GetSpielberichte();
    const TRegister<CSpielbericht>& alle = berichte.GetBerichte();
    const std::vector<int>& ids = berichte.GetSpielIds(team.GetId());
    // Each record lies somewhere else in memory: while one is read, the next one is asked for, and the slot in the
    // table by ID of the one after it.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (ids.rend() - it > 2) alle.HoleEintragVor(it[2]);
        if (ids.rend() - it > 1)
            if (const CSpielbericht* naechstes = alle.MitId(it[1])) naechstes->HoleKopfVor();
        if (const CSpielbericht* spiel = alle.MitId(*it); spiel && !schritt(*spiel)) return;
    }
}

/// While every player's week closes, each team's matches of the last three weeks are counted once: the bench check
/// of every player long out of the side asks for them, and nothing in the close adds, removes or moves a match
/// record. A count is kept only for the day and the state of the records it was made for.
class CBankspiele {
public:
    CBankspiele() : m_pAlt(std::exchange(s_pAktiv, this)) {}
    ~CBankspiele() { s_pAktiv = m_pAlt; }
    CBankspiele(const CBankspiele&) = delete;
    CBankspiele& operator=(const CBankspiele&) = delete;

    static int Zaehle(const CTeam& team, std::uint32_t seit) {
        return s_pAktiv ? s_pAktiv->Gemerkt(team, seit) : Neu(team, seit);
    }

private:
    static int Neu(const CTeam& team, std::uint32_t seit) {
        int spiele = 0;
        SpieleNeuesteZuerst(team, [&](const CSpielbericht& spiel) {
            if (static_cast<std::uint32_t>(spiel.GetDatum()) < seit) return false;
            ++spiele;
            return true;
        });
        return spiele;
    }

    int Gemerkt(const CTeam& team, std::uint32_t seit) {
        const std::uint64_t stand = GetSpielberichte().GetStand();
        if (stand != m_u64Stand || seit != m_u32Seit) {
            m_vSpiele.clear();
            m_u64Stand = stand;
            m_u32Seit = seit;
        }
        // Team IDs are handed out one after another from the registry's first, so the counts lie in an array by ID.
        const std::uint32_t platz = static_cast<std::uint32_t>(team.GetId()) - CRegisterKern::ERSTE_ID;
        if (platz >= kGroessteId) return Neu(team, seit);
        if (platz >= m_vSpiele.size()) m_vSpiele.resize(platz + 1, -1);
        if (m_vSpiele[platz] < 0) m_vSpiele[platz] = Neu(team, seit);
        return m_vSpiele[platz];
    }

    static constexpr std::uint32_t kGroessteId = 1U << 20;
    static inline CBankspiele* s_pAktiv = nullptr;
    CBankspiele* m_pAlt;
    std::vector<int> m_vSpiele;
    std::uint64_t m_u64Stand = 0;
    std::uint32_t m_u32Seit = 0;
};

} // namespace

void CSpieler::Wochenwechsel() {
    SPhysics& physis = m_stPhysics;
    physis.m_u8KonditionVorwoche = physis.m_u8Kondition;
    physis.m_u8FormVorwoche = physis.m_u8Form;
    physis.m_u8FrischeVorwoche = physis.m_u8Frische;
    physis.m_u8FitnessVorwoche = GetEinsatzFitness();
    physis.m_u8StaerkeVorwoche = static_cast<std::uint8_t>(ZuInt(GetAktuelleStaerke()));
    MarkChanged(Feld::Physis);

    HebeNiedrigeFitness();

    // The psychologist's one-to-one talk of this week becomes last week's.
    if (!HatPsychoGespraech()) SetPsychoGespraechLetzteWoche(false);
    SetPsychoGespraech(false);
    MarkChanged(Feld::Flags);
    CVerein* verein = GetVereinObjekt();
    if (verein) {
        const CAngestellte* psychologe = verein->FindAngestellter(AufgabenTyp::Psychologe);
        if (psychologe && psychologe->GetAufgabe() == Aufgabe::Einzelgespraech &&
            verein->GetPsychoEinzelgespraechMit() == m_iSpielerId)
            SetPsychoGespraech(true);
    }

    // An offence leaves the disciplinary list four weeks after it happened.
    if (m_stDisziplinarVerstoss.bIstAktuell && Heute() - m_stDisziplinarVerstoss.datum > 28) {
        CUser* user = verein ? GetUser(verein->GetUserId()) : nullptr;
        if (user && !user->HatDisziplinarlisteErklaert()) {
            const std::int32_t cotrainer = GetRollenId18(verein);
            if (CEMail* mail = user->AddEMail("EMAIL_DISZIPLINARLISTE_AUSTRAG", cotrainer, 0))
                mail->Name(m_iSpielerId).Name(cotrainer);
            user->SetDisziplinarlisteErklaert();
            user->MarkChanged();
        }
        m_stDisziplinarVerstoss.bIstAktuell = false;
        MarkChanged(Feld::Verstoss);
        // A grade-2 offence is drawn for also when he has since left his team, so that a seed gives the same week
        // whoever has moved.
        const int grad = m_stDisziplinarVerstoss.eGrad;
        const bool stimmungSinkt = grad == 3 || (grad == 2 && Zufall(100) < 50);
        if (CTeam* team = GetTeamObjekt(); team && stimmungSinkt) team->SetStimmung(team->GetStimmung() - 1);
    }

    if (m_u8WochenInterneSperre > 0) --m_u8WochenInterneSperre;
}

void CSpieler::WochenAbschlussAlle() {
    const CNaechsteSpieleMerker merker;
    // Every player's wage check reads his squad's financial level; no club's finances change meanwhile.
    const CFinanzlageMerker finanzlagen;
    // Every forward's drought check weighs the other forwards of his squad by their day form. A player's day form
    // changes only in his own close (form, morale, crises, the weeks without a match), so what the others read of
    // him holds until his close begins, and again from its end; the tables and fixtures it reads stand still.
    const CTagesformMerker tagesformen;
    // Not const: it fills its table while it lives.
    CBankspiele bankspiele;
    const TRegister<CSpieler>& alle = Verwaltung<CSpieler>();
    // The close is bound by first reads: every player, the slot of his contract in the contracts' table and his
    // contract lie somewhere else in memory. Each is asked for a few players ahead, the player first, then the slot
    // (his contract's ID read from the player asked for before), then the contract (its address read from the slot
    // asked for before), so that their reads overlap with this player's work and none waits for the one before.
    const TRegister<CSpielerVertrag>& vertraege = Verwaltung<CSpielerVertrag>();
    const auto vertragsId = [](const CSpieler& spieler) {
        const SContract& c = spieler.m_stContract;
        return c.m_i32VertragLeiheId != -1 ? c.m_i32VertragLeiheId : c.m_i32VertragHauptId;
    };
    // Each is inlined where it is called: a function that only asks the memory for lines counts to the compiler as
    // one without effects, and a call of it that was left standing would be dropped.
    const auto holeVoraus = [](const void* anfang, std::size_t groesse) __attribute__((always_inline)) {
        const char* const p = static_cast<const char*>(anfang);
        for (std::size_t i = 0; i < groesse; i += 64) __builtin_prefetch(p + i);
        __builtin_prefetch(p + groesse - 1);
    };
    // His squad, which most of the close reads, is asked for in the same steps as his contract: the slot in the
    // squads' table, then the lines of the squad that the close reads. What is asked for ahead is read from the
    // entries a few places after this player's: a gap there only leaves one player not asked for.
    const TRegister<CKader>& kader = Verwaltung<CKader>();
    const TRegister<CVerein>& vereine = Verwaltung<CVerein>();
    // Of the player himself the close reads only two runs, which his members are ordered for: the marks of what
    // changed, which it writes; then his land, ID and birth date, and from his relations to his bans (the last
    // strengths graded, the form of the last twelve weeks, the end of his last injury, his talent, his kept day form,
    // strengths, part of the team, consistency, flags, contracts, morale, fitness and form, his weeks without a match,
    // experience, practice, the copy of his birth date). The rest (his skills, histories, career) is read by few, and
    // asking for it too would only crowd the memory's queue that his contract and squad wait in.
    const auto holeSpielerlinienVoraus = [&holeVoraus](const CSpieler& s) __attribute__((always_inline)) {
        const char* const anfang = reinterpret_cast<const char*>(&s.m_mapBeziehungen);
        holeVoraus(anfang, reinterpret_cast<const char*>(&s.m_vecSperren + 1) - anfang);
    };
    const auto holeSpielerVoraus = [&holeSpielerlinienVoraus](const CSpieler& s) __attribute__((always_inline)) {
        __builtin_prefetch(&s, 1);
        s.HoleKennungVor();
        holeSpielerlinienVoraus(s);
    };
    const auto istStuermer = [](const CSpieler& s) { return s.m_u8Mannschaftsteil == Zahl(MannschaftsteilTyp::Sturm); };
    // The distances are measured: a busy machine's memory answers late, and nearer ones left the close waiting for
    // the player's lines asked for before.
    for (auto eintrag = alle.begin(); eintrag != nullptr; ++eintrag) {
        CSpieler* const spieler = *eintrag;
        if (const CSpieler* voraus = eintrag.Voraus(16)) holeSpielerVoraus(*voraus);
        if (const CSpieler* voraus = eintrag.Voraus(9)) {
            if (const std::int32_t id = vertragsId(*voraus); id != -1) vertraege.HoleEintragVor(id);
            if (const std::int32_t id = voraus->m_stContract.m_i32TeamId; id != -1) kader.HoleEintragVor(id);
        }
        if (const CSpieler* voraus = eintrag.Voraus(4)) {
            const std::int32_t id = vertragsId(*voraus);
            if (const CSpielerVertrag* vertrag = id == -1 ? nullptr : vertraege.MitId(id))
                holeVoraus(vertrag, sizeof(CSpielerVertrag));
            const std::int32_t teamId = voraus->m_stContract.m_i32TeamId;
            if (const CKader* team = teamId == -1 ? nullptr : kader.MitId(teamId)) {
                CTeam::HoleWochenfelderVor(team);
                if (istStuermer(*voraus)) CTeam::HoleStuermerlisteVor(team);
            }
            // His run once more: measured, the first request had often not been answered by his own close for the
            // lines that the walk does not read while he is still ahead (his relations to his talent), and asking
            // again for the whole run left the close waiting least.
            holeSpielerlinienVoraus(*voraus);
        }
        // His club, whose ID and coach the contract check reads last, lies elsewhere again: its slot in the clubs'
        // table is asked for once his squad has come, the club itself once the slot has.
        if (const CSpieler* voraus = eintrag.Voraus(2)) {
            const std::int32_t teamId = voraus->m_stContract.m_i32TeamId;
            if (const CKader* team = teamId == -1 ? nullptr : kader.MitId(teamId)) {
                if (const std::int32_t vereinId = team->GetVereinId(); vereinId != -1) vereine.HoleEintragVor(vereinId);
                // A forward's drought check weighs the other forwards of his squad: their list comes first.
                if (const auto* liste = istStuermer(*voraus) ? CTeam::LetzteStuermerliste(team) : nullptr;
                    liste && !liste->empty())
                    holeVoraus(liste->data(), liste->size() * sizeof(const CSpieler*));
            }
        }
        if (const CSpieler* voraus = eintrag.Voraus(1)) {
            const std::int32_t teamId = voraus->m_stContract.m_i32TeamId;
            const CKader* team = teamId == -1 ? nullptr : kader.MitId(teamId);
            if (const CVerein* verein = team ? team->GetVereinObjekt() : nullptr) verein->HoleBindungVor();
            // Then the forwards on it, each somewhere else in memory.
            if (const auto* liste = team && istStuermer(*voraus) ? CTeam::LetzteStuermerliste(team) : nullptr)
                for (const CSpieler* anderer : *liste)
                    if (anderer != voraus) CSpieler::HoleTagesformAnVor(anderer);
        }
        spieler->VergissTagesform();
        // Repairs a main contract that has gone missing. Nothing in his close before the contract check adds, removes
        // or replaces a contract, so the check judges the one found here; where none was found (a repair finds none
        // on the call that makes it), it looks again.
        const CSpielerVertrag* vertrag = spieler->GetAktuellerVertrag();
        spieler->WochenAbschluss(vertrag);
        spieler->ErhoeheWochenNichtGespielt();
        spieler->VergissTagesform();
    }
}

void CSpieler::ZaehleSperrenHerunter() {
    if (m_vecSperren.empty() || !CSpielerSperre::GibtWochensperren()) return;
    for (std::size_t i = 0; i < m_vecSperren.size();) {
        // Suspensions counted in matches wait for the matches; the index of those counted in weeks tells them apart
        // without reading them.
        CSpielerSperre* sperre =
            CSpielerSperre::ZaehltWochen(m_vecSperren[i]) ? Finde<CSpielerSperre>(m_vecSperren[i]) : nullptr;
        if (!sperre || sperre->GetNaechstesSpiel() || sperre->IstSpielsperre()) {
            ++i;
            continue;
        }
        if (sperre->GetArt() == 0) {
            Verwaltung<CSpielerSperre>().Remove(m_vecSperren[i]);
            m_vecSperren.erase(m_vecSperren.begin() + static_cast<std::ptrdiff_t>(i));
            MarkChanged(Feld::Sperren);
        } else {
            sperre->SetArt(sperre->GetArt() - 1);
            ++i;
        }
    }
}

void CSpieler::WochenAbschluss(const CSpielerVertrag* vertrag) {
    ZaehleSperrenHerunter();

    if (Hat(Flag::Abwesend)) {
        SetAusfallzeit(static_cast<std::uint16_t>(GetAusfallzeit() - 1));
        const std::uint16_t rest = GetAusfallzeit();
        // Read as unsigned, a count that went below 0 lies far above any real absence. The absence is over then,
        // and none is left of it: kept, the wrapped count would read as an absence of years.
        if (rest == 0 || rest > 60000) {
            SetzeFlag(Flag::Abwesend, false);
            if (m_stInjury.m_u16Ausfallzeit > 60000) SetAusfallzeit(0);
        }
    }

    SetPsychoGespraechLetzteWoche(false);
    SetPsychoGespraech(false);
    const CDatum& heute = Heute();
    if ((heute.GetMonat() == 1 || heute.GetMonat() == 7) && heute.GetTag() < 8) SetEinzelgespraechMitUser(false);

    // Form above 100 fades, the faster the higher it is.
    const int form = GetForm();
    if (form > 100) {
        for (int d = (form - 100) * (form - 100); d > 0; d -= 100)
            if (Zufall(100) < d) SetForm(GetForm() - 1);
    }

    // The oldest week drops out. The eleven weeks that stay move as two words that overlap, both read before either
    // is written: a copy of eleven bytes would be a call of the library's memmove.
    static_assert(sizeof(m_au8FormLetzte12Wochen) == 12);
    std::uint8_t* const wochen = m_au8FormLetzte12Wochen.data();
    std::uint64_t vorn = 0;
    std::uint32_t hinten = 0;
    std::memcpy(&vorn, wochen + 1, sizeof vorn);
    std::memcpy(&hinten, wochen + 8, sizeof hinten);
    std::memcpy(wochen, &vorn, sizeof vorn);
    std::memcpy(wochen + 7, &hinten, sizeof hinten);
    m_au8FormLetzte12Wochen.back() = GetForm();
    MarkChanged(Feld::FormVerlauf);

    const int privat = m_stMoral.m_u8PrivateMoral;
    if (privat > 100) SetPrivateMoral(privat - 1);
    if (privat < 100) SetPrivateMoral(privat + 1);

    if (HatFormKrise()) FormKriseWoche();
    if (HatFormLauf()) FormLaufWoche();
    if (m_u8Mannschaftsteil == Zahl(MannschaftsteilTyp::Sturm)) PruefeTorflaute();

    if (!HatFormKrise() && !HatFormLauf()) PruefeKrisenbeginn();

    PruefeVertragszufriedenheit(vertrag);
}

void CSpieler::PruefeKrisenbeginn() {
    const SKrisenchancen chancen = KrisenchancenFuer(GetKonstanz());
    // Only a player out of the side for more than three weeks looks at his team.
    const CTeam* team = m_u8WochenNichtGespielt > 3 ? GetTeamObjekt() : nullptr;
    const std::uint32_t vorDreiWochen = Heute().GetJulianisch() - 21;
    if (team && team->GetLigaId() != -1 && m_stInjury.m_u32DatumEndeLetzterVerletzung < vorDreiWochen) {
        const int spiele = CBankspiele::Zaehle(*team, vorDreiWochen);
        if (spiele > 2 && Zufall(100) < chancen.bank) {
            StarteFormkrise();
            SetFormGrund(FormGrund::Ersatzbank);
        }
    }
    if (GetForm() < 65 && Zufall(100) < chancen.formtief) {
        StarteFormkrise();
        SetFormGrund(FormGrund::Formtief);
    }
}

void CSpieler::PruefeTorflaute() {
    const CTeam* team = GetTeamObjekt();
    if (IstVerletzt() || !team) return;
    // The first stronger forward of the squad, in its order, ends the check. The squad keeps its forwards from week
    // to week: reading every squad player's part of the team, each somewhere else in memory, for a list that
    // seldom changes took the longest part of the check.
    const std::vector<const CSpieler*>& stuermer = team->GefundeneStuermer();
    // Team-mates seldom lie next to each other in memory: the other forwards' strengths and day forms are asked for
    // before his own day form is worked out, so that their reads overlap with it instead of following it.
    for (const CSpieler* anderer : stuermer)
        if (anderer != this) anderer->HoleTagesformVor();
    // His own form has just moved in this close: worked out afresh, and not kept.
    const float staerke = GetStaerke() * BerechneTagesform() / 6.0f * 0.01f;
    for (const CSpieler* anderer : stuermer)
        if (anderer != this && anderer->GetAktuelleStaerke() > staerke) return;
    int minuten = 0;
    // Both are plain readings of the record: its goals are read only while the minutes ask for the next record.
    SpieleNeuesteZuerst(*team, [&](const CSpielbericht& spiel) {
        spiel.HoleVerlaufVor();
        // A match he sat out has no minutes of his (the record answers -1) and adds none.
        minuten += std::max(spiel.GetEinsatzminuten(m_iSpielerId), 0);
        return minuten <= 300 && spiel.GetToreVonSpieler(m_iSpielerId) <= 0;
    });
    if (minuten >= 300 && Zufall(100) < KrisenchancenFuer(GetKonstanz()).torflaute) {
        StarteFormkrise();
        SetFormGrund(FormGrund::Torflaute);
    }
}
