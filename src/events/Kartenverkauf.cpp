// The advance ticket office of a manager's home matches, and the request for cup and play-off prices.

#include "clubs/Fans.h"
#include "clubs/Verein.h"
#include "clubs/VereinsbestandteileUser.h"
#include "cups/LigaRelegation.h"
#include "cups/Pokal.h"
#include "events/StadionEreignisse.h"
#include "events/Stichtage.h"
#include "game/Logik.h"
#include "game/Signal.h"
#include "manager/User.h"
#include "manager/UserListe.h"
#include "stadium/Stadion.h"
#include "teams/Team.h"
#include "world/Liga.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// The block categories in the order in which the office sells them, with their counter in the ticket record.
struct SKategorie {
    PlatzKategorie kategorie;
    std::size_t zaehler;
};
constexpr std::array<SKategorie, 5> kVerkaufsfolge{{
    {PlatzKategorie::Loge, 4},
    {PlatzKategorie::StehUeberdacht, 3},
    {PlatzKategorie::StehOffen, 2},
    {PlatzKategorie::SitzUeberdacht, 1},
    {PlatzKategorie::SitzOffen, 0},
}};

/// Monday to Sunday: the shares of a week's sales; they add up to one.
constexpr std::array<float, 7> kWochentagsanteil{0.11f, 0.12f, 0.13f, 0.14f, 0.17f, 0.18f, 0.15f};

/// Free tickets of the home-match promotion, by league level.
constexpr std::array<int, 4> kAktionskarten{2000, 1000, 500, 250};

/// The tickets that the record counts, and `dazu`. A savegame's record may carry any counts: the sum is taken in 64
/// bits, where 32 wrapped counts near the top to tickets still to sell, and what an int does not hold is sold out
/// whatever the ground.
int Verkauft(const SSpieltagseintrag& eintrag, std::int64_t dazu = 0) {
    std::int64_t summe = dazu;
    for (const std::int32_t n : eintrag.m_aiVerkauft) summe += n;
    return static_cast<int>(
        std::clamp<std::int64_t>(summe, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Tagnummer(const CDatum& datum) { return static_cast<int>(datum.GetJulianisch()); }

int Anzahl(const CStadion& stadion, PlatzKategorie kategorie) { return stadion.GetZuschauerKat(kategorie); }

class CVorverkauf {
public:
    CVorverkauf(const CDatum& datum, CVerein& verein, CStadion& stadion, CTeam& team, CVereinsbestandteileUser& teile)
        : m_Datum(datum), m_Verein(verein), m_Stadion(stadion), m_Team(team), m_Teile(teile) {}

    void ErfasseHeimspiele() {
        std::vector<SSpielTermin> termine;
        m_Team.GetTermine(termine);
        for (const SSpielTermin& spiel : termine) {
            if (spiel.m_eSeite != Spielort::Heim) continue;
            bool bekannt = false;
            for (int i = 0; i < m_Teile.GetAnzahlSpieltagseintraege() && !bekannt; ++i) {
                const SSpieltagseintrag* const eintrag = m_Teile.GetSpieltagseintrag(i);
                bekannt =
                    Tagnummer(eintrag->m_Datum) == Tagnummer(spiel.m_Datum) && eintrag->m_iGegnerId == spiel.m_iGastId;
            }
            if (!bekannt) m_Teile.AddSpieltagseintrag(spiel);
        }
    }

    void Verkaufe() {
        for (int i = 0; i < m_Teile.GetAnzahlSpieltagseintraege(); ++i) {
            SSpieltagseintrag& eintrag = *m_Teile.GetSpieltagseintrag(i);
            if (eintrag.m_Datum <= m_Datum) continue;
            BerechneKartenverkauf(eintrag);
            BerechneGastZuschauer(eintrag);
        }
    }

    static int WochenBisSpiel(const CDatum& spiel) {
        const int tage = std::max(0, Tagnummer(spiel) - Tagnummer(Heute()));
        return (tage + 6) / 7;
    }

private:
    std::uint32_t Preis(PlatzKategorie kategorie, int spieltag) const {
        return CStadion::GetStandardEintrittspreis(&m_Team, kategorie, false, spieltag);
    }

    static float Tagesanteil(int wochen) {
        if (wochen > 4) return 10.0f / static_cast<float>(wochen);
        if (wochen >= 3) return 6.0f;
        if (wochen == 2) return 18.0f;
        return 28.0f;
    }

    static std::optional<float> Eroeffnungsanteil(int wochen) {
        if (wochen <= 1) return 68.0f;
        if (wochen == 2) return 40.0f;
        if (wochen <= 4) return 22.0f;
        if (wochen == 5) return 10.0f;
        return std::nullopt;
    }

    /// Gate money of a cup that shares it with the guests: half goes to them.
    float Einnahmefaktor(const SSpieltagseintrag& eintrag) const {
        if (eintrag.m_iArt != Zahl(SpielTyp::Pokal)) return 1.0f;
        const CPokal* const pokal = Finde<CPokal>(eintrag.m_iWettbewerbId);
        return pokal && !pokal->IstHinUndRueckspiel() && pokal->GetTyp() != PokalTyp::UEFACup ? 0.5f : 1.0f;
    }

    void BerechneKartenverkauf(SSpieltagseintrag& eintrag) {
        const int verkauft = Verkauft(eintrag);
        const int kapazitaet = m_Stadion.GetKapazitaet(true);
        const auto art = static_cast<SpielTyp>(eintrag.m_iArt);
        if (art == SpielTyp::Liga) eintrag.m_iDauerkarten = m_Stadion.GetDauerkartenGesamt();
        if (verkauft >= kapazitaet) return;

        const int wochen = WochenBisSpiel(eintrag.m_Datum);
        float prozent = Tagesanteil(wochen) *
                        kWochentagsanteil[static_cast<std::size_t>(std::clamp(m_Datum.GetWochentagIndex(), 0, 6))];
        const CTeam* const gegner = GetTeam(eintrag.m_iGegnerId);

        const bool letzterTag = Tagnummer(Heute()) + 1 == Tagnummer(eintrag.m_Datum);
        if (letzterTag) {
            m_Stadion.BerechneZuschauer(art, eintrag.m_iWettbewerbId, &m_Team, gegner, true, false, 100.0f, nullptr);
            const int erwartet = std::min(m_Stadion.GetZuschauer(), kapazitaet);
            prozent =
                erwartet > 0
                    ? std::max(0.0f, 100.0f - static_cast<float>(verkauft) * 100.0f / static_cast<float>(erwartet))
                    : 0.0f;
        }
        if (verkauft == 0) prozent = Eroeffnungsanteil(wochen).value_or(prozent);
        const float faktor = Einnahmefaktor(eintrag);

        // Each day's sale books its own tickets; the match itself then books nothing more, as the record stands for it.
        m_Stadion.BerechneZuschauer(art, eintrag.m_iWettbewerbId, &m_Team, gegner, false, false, prozent, &eintrag);
        const int bisher = eintrag.m_iEinnahmen;
        const int spieltag = Tagnummer(eintrag.m_Datum);
        for (const SKategorie& k : kVerkaufsfolge) {
            const int anzahl = Anzahl(m_Stadion, k.kategorie);
            eintrag.m_aiVerkauft[k.zaehler] += anzahl;
            // A sold-out final of more than 65,536 places of one category at the top price takes more than 32 bits
            // hold; and a savegame's record may stand near the top of its takings: they stop there instead of
            // wrapping to a loss.
            const std::uint64_t brutto =
                std::uint64_t{static_cast<std::uint32_t>(anzahl)} * Preis(k.kategorie, spieltag);
            AddiereBegrenzt(eintrag.m_iEinnahmen, ZuInt<std::int32_t>(static_cast<double>(brutto) * faktor));
        }
        if (letzterTag) eintrag.m_iEinnahmenLetzterTag = Auf32(std::int64_t{eintrag.m_iEinnahmen} - bisher);

        const int jetzt = Verkauft(eintrag);
        Heimspielaktion(eintrag, jetzt, kapazitaet);
        if (letzterTag || jetzt >= kapazitaet) Werbepunkte(eintrag, jetzt, kapazitaet);
    }

    /// The promotion fills the ground once between two home matches with free tickets.
    void Heimspielaktion(SSpieltagseintrag& eintrag, int verkauft, int kapazitaet) {
        const CLiga* const liga = m_Team.GetLigaObjekt();
        if (m_Teile.GetHeimspieloption() == 0 || m_Teile.GetKartenverkaufFlag() || !liga) return;
        const int stufe = liga->GetStufe();
        int extra = stufe >= 0 && stufe < std::ssize(kAktionskarten) ? kAktionskarten[stufe] : 0;
        m_Teile.SetKartenverkaufFlag(true);
        if (std::int64_t{verkauft} + extra > kapazitaet) extra = kapazitaet - verkauft;
        m_Stadion.SetZuschauer(static_cast<std::uint32_t>(std::max(extra, 0)));
        for (const SKategorie& k : kVerkaufsfolge) {
            int anzahl = 0;
            if (IstEinsVon(k.kategorie, PlatzKategorie::Loge, PlatzKategorie::StehUeberdacht,
                           PlatzKategorie::StehOffen)) {
                const int platz = m_Stadion.GetKategorieKapazitaet(k.kategorie, -1, true);
                if (platz != 0 && kapazitaet > 0) {
                    const double anteil = static_cast<double>(m_Stadion.GetZuschauer()) / kapazitaet * platz + 0.5;
                    anzahl = std::min(ZuInt(anteil), platz);
                }
            } else {
                anzahl = static_cast<int>(m_Stadion.BerechneZuschauerKategorie(SpielTyp::Pokal, &m_Team, k.kategorie,
                                                                               false, 100.0f, true, -1));
            }
            m_Teile.AddFanbetreuungSumme(std::int64_t{static_cast<std::int32_t>(Preis(k.kategorie, -1))} * anzahl);
            eintrag.m_aiVerkauft[k.zaehler] += anzahl;
        }
    }

    void Werbepunkte(const SSpieltagseintrag& eintrag, int verkauft, int kapazitaet) {
        CFans* const fans = Konkret(m_Verein.GetFans());
        if (!fans || m_Teile.GetHeimspieloption() == 0) return;
        fans->AddWerbungsPunkte(1);
        if (verkauft >= kapazitaet && ZufallVonBis(0, 1) == 1) fans->AddWerbungsPunkte(1);
        // The rival is a club; the record knows the guests by their team.
        const CTeam* const gegner = GetTeam(eintrag.m_iGegnerId);
        if (gegner && m_Verein.GetErzRivale() != -1 && gegner->GetVereinId() == m_Verein.GetErzRivale())
            fans->AddWerbungsPunkte(1);
    }

    /// Splits the crowd sold so far into home and travelling supporters.
    void BerechneGastZuschauer(SSpieltagseintrag& eintrag) const {
        const CTeam* const gegner = GetTeam(eintrag.m_iGegnerId);
        if (!gegner) return;
        const CVerein* const verein = gegner->GetVereinObjekt();
        int basis = 0;
        float anteil = 0.05f;
        if (verein) {
            if (const CVereinsbestandteileUser* teile = GetVereinsbestandteileUser(verein))
                basis = teile->GetFanbetreuung();
            const IFans* const fans = verein->GetFans();
            switch (fans ? fans->GetAufkommen() : 0) {
            case 2: anteil = 0.03f; break;
            case 3: anteil = 0.05f; break;
            case 4: anteil = 0.08f; break;
            case 5: anteil = 0.12f; break;
            default: anteil = 0.02f; break;
            }
            if (gegner->GetLandId() != m_Team.GetLandId()) anteil /= 2;
        }
        const int gesamt = Verkauft(eintrag, eintrag.m_iDauerkarten);
        // The guests' travelling supporters are among the crowd sold so far: a club that cares for more of them than
        // that fills the ground with its own, and leaves no home spectators below none.
        const int gast =
            std::clamp(ZuInt(static_cast<float>(gesamt - basis) * anteil + 0.5f) + basis, 0, std::max(gesamt, 0));
        eintrag.m_iZuschauerGast = gast;
        eintrag.m_iZuschauerHeim = gesamt - gast;
    }

    const CDatum& m_Datum;
    CVerein& m_Verein;
    CStadion& m_Stadion;
    CTeam& m_Team;
    CVereinsbestandteileUser& m_Teile;
};

/// A home match whose prices the manager is to set.
struct SPreisanfrage {
    std::uint8_t frei = 0;
    std::array<std::uint8_t, 3> fuellung{};
    std::int32_t heimId = -1;
    std::int32_t gastId = -1;
    std::int32_t tag = 0;
    std::int32_t rundenwert = -1;
};
static_assert(sizeof(SPreisanfrage) == 20);

} // namespace

bool CEreignisUserKartenverkaeufeBerechnen::Execute() {
    // The advance sales of his club's home matches run in his own queue.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    CStadion* const stadion = verein ? verein->GetStadionFuer(true) : nullptr;
    CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    CVereinsbestandteileUser* const teile = verein ? GetVereinsbestandteileUser(verein) : nullptr;
    if (!stadion || !team || !teile) return false;

    CVorverkauf vorverkauf(GetDatum(), *verein, *stadion, *team, *teile);
    vorverkauf.ErfasseHeimspiele();
    vorverkauf.Verkaufe();
    teile->MarkChanged();
    return false;
}

std::unique_ptr<CEreignis> CEreignisUserKartenverkaeufeBerechnen::GetFolgeEreignis() {
    return std::make_unique<CEreignisUserKartenverkaeufeBerechnen>((GetDatum() + 1).MitOrdnung(GetDatum().GetOrdnung()),
                                                                   m_iUserId);
}

bool CEreignisEintrittspreiseFestlegen::Execute() {
    // He fixes the prices of his own club's home matches, asked in his own queue.
    CUser* const user = EreignisDesManagers(m_iUserId, *this);
    CVerein* const verein = user ? user->GetVereinObjekt() : nullptr;
    CTeam* const team = verein ? GetTeam(verein->GetProfisId()) : nullptr;
    const CLiga* const liga = team ? team->GetLigaObjekt() : nullptr;
    if (!liga) return false;

    std::int32_t wettbewerb = m_iWettbewerbId;
    if (m_bRelegation) {
        const CLigaRelegation* const relegation = liga->GetRelegation();
        wettbewerb = relegation ? relegation->GetId() : -1;
    }
    std::vector<SSpielTermin> termine;
    team->GetTermine(termine);
    std::vector<SPreisanfrage> spiele;
    for (const SSpielTermin& spiel : termine) {
        if (spiel.m_eSeite != Spielort::Heim || spiel.m_eArt != SpielTyp::Pokal || spiel.m_iWettbewerbId != wettbewerb)
            continue;
        SPreisanfrage& anfrage = spiele.emplace_back();
        anfrage.heimId = spiel.m_iHeimId;
        anfrage.gastId = spiel.m_iGastId;
        anfrage.tag = Tagnummer(spiel.m_Datum);
        anfrage.rundenwert = spiel.m_iRundenwert;
    }
    if (spiele.empty()) return false;
    SendeAnUser(Signal::EintrittspreiseFestlegen, m_iUserId, m_iWettbewerbId, static_cast<std::uint8_t>(m_bRelegation),
                spiele);
    return false;
}
