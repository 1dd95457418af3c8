// What a squad lacks and what it can spare, and how a computer team keeps it filled.

#include "clubs/Verein.h"
#include "contracts/SpielerVertrag.h"
#include "contracts/Transfermarkt.h"
#include "foundation/Nachschlagen.h"
#include "foundation/Random.h"
#include "game/Logik.h"
#include "teams/Finanzlage.h"
#include "teams/Spielerordnung.h"
#include "teams/Team.h"
#include "world/Land.h"

namespace {

constexpr int kTor = Zahl(MannschaftsteilTyp::Torwart);
constexpr int kAbwehr = Zahl(MannschaftsteilTyp::Abwehr);
constexpr int kMittelfeld = Zahl(MannschaftsteilTyp::Mittelfeld);
constexpr int kSturm = Zahl(MannschaftsteilTyp::Sturm);
constexpr int kBegrenzteRollen = SKaderzusammensetzung::kBegrenzteRollen;
constexpr int kVollerKader = 30;

/// The count of a key; 0 for a key that no player can have.
int Wert(const PositionsZaehler& zaehler, int schluessel) {
    return schluessel >= 0 && schluessel < std::ssize(zaehler) ? zaehler[static_cast<std::size_t>(schluessel)] : 0;
}

/// The count of a part and role; 0 outside the four parts and the roles.
int Wert(const RollenZaehler& zaehler, int teil, int rolle) {
    if (teil < 0 || teil >= std::ssize(zaehler) || rolle < 0 || rolle >= std::ssize(zaehler[0])) return 0;
    return zaehler[static_cast<std::size_t>(teil)][static_cast<std::size_t>(rolle)];
}

/// The rules that turn a squad's counts into wants and surplus. Each sees the squad as the ones before left it.
class CRollenplanung {
public:
    CRollenplanung(SKaderanalyse& analyse, const SKaderzusammensetzung& regeln)
        : m_Analyse(analyse), m_Regeln(regeln) {}

    void PruefeRollenminima() {
        for (int teil = kTor; teil <= kSturm; ++teil) {
            for (int rolle = 0; rolle < kBegrenzteRollen; ++rolle)
                Suche(teil, rolle, m_Regeln.m_aTeile[teil].m_au8RolleMin[rolle] - Anzahl(teil, rolle));
        }
    }

    void PruefeTorhueter() {
        Suche(kTor, KaderRolle::Kaderspieler, -Spielraum(kTor));
        for (int rolle = KaderRolle::Ergaenzungsspieler; rolle >= 0; --rolle)
            GibAb(kTor, rolle, std::min(Anzahl(kTor, rolle), Ueberhang(kTor)));
    }

    void PruefeRollenGesamt() {
        for (int rolle = 0; rolle < kBegrenzteRollen; ++rolle) {
            for (int fehlt = m_Regeln.m_au8RolleMin[rolle] - MitRolle(rolle); fehlt > 0; --fehlt)
                rolle == KaderRolle::Kaderspieler ? ErgaenzeErgaenzungsspieler() : ErgaenzeRolle(rolle);
        }
        for (int rolle = 0; rolle < kBegrenzteRollen; ++rolle) {
            for (int zuViel = MitRolle(rolle) - m_Regeln.m_au8RolleMax[rolle]; zuViel > 0; --zuViel)
                rolle == KaderRolle::Kaderspieler ? GibErgaenzungsspielerAb() : GibRolleAb(rolle);
        }
    }

    void PruefeFeldteile() {
        for (int teil = kAbwehr; teil <= kSturm; ++teil) {
            const int ueberhang = Ueberhang(teil);
            Suche(teil, KaderRolle::Ergaenzungsspieler, -Spielraum(teil));
            GibAb(teil, KaderRolle::Ergaenzungsspieler, ueberhang);
        }
    }

    void PruefeKaderumfang() {
        int gesamt = 0;
        for (int teil = kTor; teil <= kSturm; ++teil) {
            gesamt += ImTeil(teil);
            m_Analyse.m_RollenBedarf[teil].try_emplace(KaderRolle::Superstar);
        }
        if (gesamt > m_Regeln.m_u8GesamtMax)
            m_Analyse.m_i8Abweichung = static_cast<std::int8_t>(m_Regeln.m_u8GesamtMax - gesamt);
        if (gesamt < m_Regeln.m_u8GesamtMin)
            m_Analyse.m_i8Abweichung = static_cast<std::int8_t>(gesamt - m_Regeln.m_u8GesamtMin);
    }

private:
    int Anzahl(int teil, int rolle) const { return Wert(m_Analyse.m_RollenAnzahl, teil, rolle); }
    int ImTeil(int teil) const { return Anzahl(teil, 0) + Anzahl(teil, 1) + Anzahl(teil, 2) + Anzahl(teil, 3); }
    int MitRolle(int rolle) const {
        return Anzahl(kTor, rolle) + Anzahl(kAbwehr, rolle) + Anzahl(kMittelfeld, rolle) + Anzahl(kSturm, rolle);
    }
    int Spielraum(int teil) const { return ImTeil(teil) - m_Regeln.m_aTeile[teil].m_u8Min; }
    int Ueberhang(int teil) const { return ImTeil(teil) - m_Regeln.m_aTeile[teil].m_u8Max; }

    static void Addiere(std::uint8_t& zaehler, int betrag) {
        zaehler = static_cast<std::uint8_t>(std::clamp(zaehler + betrag, 0, 255));
    }

    // The rules plan only the four parts and the roles up to fringe players.
    std::uint8_t& Zaehler(int teil, int rolle) {
        return m_Analyse.m_RollenAnzahl.at(static_cast<std::size_t>(teil)).at(static_cast<std::size_t>(rolle));
    }

    void Suche(int teil, int rolle, int anzahl) {
        if (anzahl <= 0) return;
        Addiere(m_Analyse.m_RollenBedarf[teil][rolle], anzahl);
        Addiere(Zaehler(teil, rolle), anzahl);
    }

    void GibAb(int teil, int rolle, int anzahl) {
        if (anzahl <= 0) return;
        Addiere(m_Analyse.m_RollenUeberschuss[teil][rolle], anzahl);
        Addiere(Zaehler(teil, rolle), -anzahl);
    }

    /// The average weight of a part's best three players, or of the best two forwards, in sixths: a third and a half
    /// are whole sixths, so the fraction of the average counts and the comparison stays exact.
    int Guete(int teil) const {
        constexpr std::array kGewicht{11, 6, 1};
        const int plaetze = teil == kSturm ? 2 : 3;
        int summe = 0;
        for (int rolle = 0, offen = plaetze; rolle < kBegrenzteRollen; ++rolle) {
            const int spieler = std::min(Anzahl(teil, rolle), offen);
            summe += spieler * kGewicht[rolle];
            offen -= spieler;
        }
        return summe * 6 / plaetze;
    }

    /// A tie goes to the attack.
    static int Kleinster(int abwehr, int mittelfeld, int sturm) {
        return abwehr < mittelfeld && abwehr < sturm       ? kAbwehr
               : mittelfeld < abwehr && mittelfeld < sturm ? kMittelfeld
                                                           : kSturm;
    }

    void ErgaenzeRolle(int rolle) { Suche(Kleinster(Guete(kAbwehr), Guete(kMittelfeld), Guete(kSturm)), rolle, 1); }

    void ErgaenzeErgaenzungsspieler() {
        Suche(Kleinster(Spielraum(kAbwehr), Spielraum(kMittelfeld), Spielraum(kSturm)), KaderRolle::Kaderspieler, 1);
    }

    /// From the best-staffed part that can spare a player.
    void GibRolleAb(int rolle) {
        const int erster = Kleinster(-Guete(kAbwehr), -Guete(kMittelfeld), -Guete(kSturm));
        int zweiter = erster == kAbwehr ? kMittelfeld : kAbwehr;
        int dritter = erster == kSturm ? kMittelfeld : kSturm;
        if (Guete(zweiter) <= Guete(dritter)) std::swap(zweiter, dritter);
        for (const int teil : {erster, zweiter, dritter}) {
            if (Anzahl(teil, rolle) > 0 && (teil == dritter || Spielraum(teil) > 0)) return GibAb(teil, rolle, 1);
        }
    }

    void GibErgaenzungsspielerAb() {
        const int groesster = std::max({Spielraum(kAbwehr), Spielraum(kMittelfeld), Spielraum(kSturm)});
        for (int teil = kAbwehr; teil <= kSturm; ++teil) {
            if (Anzahl(teil, KaderRolle::Kaderspieler) > 0 && (teil == kSturm || Spielraum(teil) == groesster))
                return GibAb(teil, KaderRolle::Kaderspieler, 1);
        }
    }

    SKaderanalyse& m_Analyse;
    const SKaderzusammensetzung& m_Regeln;
};

struct SPositionsregel {
    IdealpositionTyp position;
    IdealpositionTyp beidseitig; ///< Its players count for this flank too.
    int min;
    int max;
    int rest; ///< What an overfull position is cut back to.
};
constexpr auto kPositionsregeln = [] {
    using enum IdealpositionTyp;
    return std::to_array<SPositionsregel>({
        {Innenverteidiger, Keine, 3, 4, 4},
        {VerteidigerLinks, VerteidigerAussen, 2, 3, 3},
        {VerteidigerRechts, VerteidigerAussen, 2, 3, 3},
        {MittelfeldDefensiv, Keine, 1, 2, 2},
        {MittelfeldOffensiv, Keine, 1, 3, 3},
        {MittelfeldLinks, MittelfeldAussen, 2, 3, 3},
        {MittelfeldRechts, MittelfeldAussen, 2, 3, 3},
        {Mittelstuermer, Keine, 2, 3, 3},
        {SturmLinks, SturmAussen, 2, 3, 2},
        {SturmRechts, SturmAussen, 2, 3, 2},
    });
}();

/// The players of a position, and where it is a flank those who can play on both.
int AmPlatz(const SKaderanalyse& analyse, const SPositionsregel& regel) {
    const int anzahl = Wert(analyse.m_PositionenAnzahl, Zahl(regel.position));
    return regel.beidseitig == IdealpositionTyp::Keine
               ? anzahl
               : anzahl + Wert(analyse.m_PositionenAnzahl, Zahl(regel.beidseitig));
}

/// The positions that are short; a flank wants one player more at a time.
void PruefePositionen(SKaderanalyse& analyse) {
    for (const SPositionsregel& regel : kPositionsregeln) {
        if (const int anzahl = AmPlatz(analyse, regel); anzahl < regel.min)
            analyse.m_PositionenBedarf[Zahl(regel.position)] =
                static_cast<std::uint8_t>(regel.beidseitig != IdealpositionTyp::Keine ? 1 : regel.min - anzahl);
    }
}

/// The positions that are overfull, and how many of their players can go.
void PruefeUeberzahl(SKaderanalyse& analyse) {
    for (const SPositionsregel& regel : kPositionsregeln) {
        if (const int anzahl = AmPlatz(analyse, regel); anzahl > regel.max)
            analyse.m_PositionenUeberschuss[Zahl(regel.position)] = static_cast<std::uint8_t>(anzahl - regel.rest);
    }
}

/// The squad's players by position key, and the positions that are short.
void ZaehlePositionen(SKaderanalyse& analyse, const std::vector<CSpieler*>& kader) {
    for (const CSpieler* spieler : kader)
        if (const int schluessel = CTeam::GetPositionsschluessel(spieler->GetBestePosition()); schluessel >= 0)
            ++analyse.m_PositionenAnzahl[static_cast<std::size_t>(schluessel)];
    PruefePositionen(analyse);
}

/// Reading an entry creates it with 0: the saved surplus map keeps an entry for every part and role looked at.
template <class Tabelle>
bool Verbrauche(Tabelle& tabelle, int schluessel) {
    std::uint8_t& wert = tabelle[schluessel];
    if (wert == 0) return false;
    --wert;
    return true;
}

/// Visits the squad as planned: these players with those who are coming, and without those who may be sold, in that
/// order (a player listed twice is visited twice). The analysis and the sellers' questions walk it for every squad of
/// a transfer round, so it is walked in place; the visit must leave the squad's lists as they are.
template <class Besuch>
void FuerGeplanteSpieler(const CTeam& team, const std::vector<CSpieler*>& spieler, Besuch besuch) {
    const std::vector<int>& abgaenge = team.GetTransferkandidaten2();
    const auto nimm = [&](CSpieler* s) {
        if (abgaenge.empty() || !Enthaelt(abgaenge, s->GetId())) besuch(s);
    };
    for (CSpieler* s : spieler) nimm(s);
    for (const std::vector<int>* ids : {&team.GetNeuzugaenge(), &team.GetTransferkandidaten()}) {
        for (const int id : *ids)
            if (CSpieler* s = Finde<CSpieler>(id)) nimm(s);
    }
}

/// Whether one player ranks before another: the stronger one, and of equal ones the one with the higher ID.
bool RangiertVor(const CSpieler& s, const std::pair<float, std::int32_t>& rang) {
    return std::pair(s.GetStaerke(), s.GetId()) > rang;
}

/// The players who rank before him.
int ZaehleVor(const std::vector<CSpieler*>& spieler, const CSpieler& er) {
    const std::pair rang(er.GetStaerke(), er.GetId());
    return Zaehle(spieler, [&](const CSpieler* s) { return RangiertVor(*s, rang); });
}

void NimmUnterVertrag(CTeam& team, CSpieler& spieler) {
    if (team.GetKaderKlasse() == KaderKlasse::Vereinsteam) {
        if (const CSpielerVertrag* vertrag = spieler.CreateVertrag(0, team.GetId(), Heute(), 0, 0, -1))
            spieler.SetVertragHauptId(vertrag->GetId());
    }
    team.AddSpieler(&spieler);
}

} // namespace

bool SKaderanalyse::TabellenMoeglich() const {
    constexpr std::size_t kTeile = std::size_t{UINT8_MAX} + 1;
    constexpr std::size_t kRollen = KaderRolle::Keine + 1;
    // The position keys and the ideal positions both lie below the number of ideal positions; a key may be none.
    constexpr std::size_t kPositionen = kAnzahlIdealpositionen + 1;
    const auto rollenMoeglich = [&](const RollenTabelle& tabelle) {
        return tabelle.size() <= kTeile &&
               std::ranges::all_of(tabelle, [&](const auto& teil) { return teil.second.size() <= kRollen; });
    };
    return rollenMoeglich(m_RollenBedarf) && rollenMoeglich(m_RollenUeberschuss) &&
           m_PositionenBedarf.size() <= kPositionen && m_PositionenUeberschuss.size() <= kPositionen;
}

int CTeam::GetPositionsschluessel(IdealpositionTyp position) {
    static constexpr std::array<int, kAnzahlIdealpositionen> kSchluessel{0, 1,  2,  3, 4,  5,  6,  8,  8,  9,  10, 11,
                                                                         9, 10, 11, 9, 10, 11, 19, 19, 20, 21, 22};
    return Zahl(position) >= 0 && Zahl(position) < kAnzahlIdealpositionen ? kSchluessel[Zahl(position)] : -1;
}

void CTeam::ZaehleKaderbedarf(SKaderanalyse& analyse) const {
    analyse = {};
    analyse.m_bGezaehlt = true;
    const std::vector<CSpieler*> kader = GetSpielerListe();
    // Only the counts of the four parts are read; a player outside them needs no role.
    FuerGeplanteSpieler(*this, kader, [&](const CSpieler* spieler) {
        if (const int teil = Zahl(spieler->GetMannschaftsteil()); teil >= 0 && teil < kAnzahlMannschaftsteile)
            ++analyse
                  .m_RollenAnzahl[static_cast<std::size_t>(teil)][static_cast<std::size_t>(spieler->Kaderrolle(this))];
    });

    CRollenplanung planung(analyse, GetZusammensetzung());
    planung.PruefeRollenminima();
    planung.PruefeTorhueter();
    planung.PruefeRollenGesamt();
    planung.PruefeFeldteile();
    planung.PruefeKaderumfang();

    ZaehlePositionen(analyse, kader);
    PruefeUeberzahl(analyse);
}

void CTeam::AnalysiereKaderbedarf() {
    ZaehleKaderbedarf(m_Analyse);
    for (CSpieler* spieler : Spieler()) PruefeUeberschuss(spieler);
    MarkChanged();
}

void CTeam::StelleKaderanalyseWiederHer() {
    // Reading the financial level may move it on from its stored value; a load rebuilds the analysis of the squad it
    // read, and must leave the team as it was saved.
    const std::uint8_t finanzlage = m_u8Finanzklasse;
    SKaderanalyse analyse;
    ZaehleKaderbedarf(analyse);
    m_u8Finanzklasse = finanzlage;
    // The position surplus as the walk over the squad left it; nobody is listed again, that was done.
    for (const CSpieler* spieler : Spieler())
        Verbrauche(analyse.m_PositionenUeberschuss, GetPositionsschluessel(spieler->GetBestePosition()));
    analyse.m_RollenBedarf = std::move(m_Analyse.m_RollenBedarf);
    analyse.m_RollenUeberschuss = std::move(m_Analyse.m_RollenUeberschuss);
    m_Analyse = std::move(analyse);
}

int CTeam::PruefeUeberschuss(CSpieler* spieler) {
    int gruende =
        Verbrauche(m_Analyse.m_RollenUeberschuss[Zahl(spieler->GetMannschaftsteil())], spieler->Kaderrolle(this));
    gruende += Verbrauche(m_Analyse.m_PositionenUeberschuss, GetPositionsschluessel(spieler->GetBestePosition()));
    if (gruende > 0 && m_u8TeamTyp == TeamTyp::Computer) spieler->SetzeAufTransferliste(TransferArt::Verkauf);
    return gruende;
}

bool CTeam::IstSpielerEntbehrlich(CSpieler* spieler) const {
    const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
    if (!IstMannschaftsteil(teil)) return true;
    const int rolle = spieler->Kaderrolle(this);
    const SKaderzusammensetzung::STeil& regeln = GetZusammensetzung().m_aTeile[Zahl(teil)];
    // The players of his role that the squad keeps without him, as its analysis planned it: none less one where it
    // planned none of them, which no minimum allows; a squad that has not been counted yet has none standing.
    const int ohneIhn = m_Analyse.m_bGezaehlt ? Wert(m_Analyse.m_RollenAnzahl, Zahl(teil), rolle) - 1 : 0;
    if (rolle < kBegrenzteRollen && regeln.m_au8RolleMin[rolle] > ohneIhn) return false;
    return regeln.m_u8Min < GetAnzahlSpielerImMannschaftsteil(teil);
}

bool CTeam::IstSpielerAbgebbar(ISpieler* spieler) const {
    // No player, none to let go.
    if (!spieler) return false;
    const CNurAngesehen angesehen;
    return SpielerAbgebbar(spieler);
}

bool CTeam::SpielerAbgebbar(ISpieler* spieler) const {
    const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
    if (!IstMannschaftsteil(teil)) return false;
    const int rolle = Konkret(spieler)->Kaderrolle(this);
    const SKaderzusammensetzung::STeil& regeln = GetZusammensetzung().m_aTeile[Zahl(teil)];
    return GetAnzahlSpielerImMannschaftsteil(teil) > regeln.m_u8Min &&
           ZaehleSpielerMitRolle(teil, rolle) > (rolle < kBegrenzteRollen ? regeln.m_au8RolleMin[rolle] : 0);
}

std::uint8_t CTeam::ZaehleSpielerMitRolle(MannschaftsteilTyp teil, int rolle) const {
    return static_cast<std::uint8_t>(Zaehle(
        Spieler(), [&](const CSpieler* s) { return s->GetMannschaftsteil() == teil && s->Kaderrolle(this) == rolle; }));
}

int CTeam::BewerteSpielerBedarf(CSpieler* spieler) {
    // Like the other rules, reading the saved wants map enters what it looks at.
    const int rolle = spieler->Kaderrolle(this);
    return (m_Analyse.m_RollenBedarf[Zahl(spieler->GetMannschaftsteil())][rolle] > 0) +
           m_Analyse.m_PositionenBedarf.contains(Zahl(spieler->GetBestePosition()));
}

bool CTeam::ErmittleTransferbedarf(int spielerId, int) const {
    const CNurAngesehen angesehen;
    return Transferbedarf(spielerId);
}

bool CTeam::Transferbedarf(int spielerId) const {
    const CSpieler* spieler = Finde<CSpieler>(spielerId);
    return spieler && ErmittleTransferbedarf(spieler, false);
}

bool CTeam::ErmittleTransferbedarf(const CSpieler* spieler, bool einbeziehen) const {
    constexpr int kLeistungstraeger = 6;
    const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
    // The planned squad is walked in place: once for his part and for him, and for the players who rank before him
    // only where that decides. A strength is worked out when first read, so none is read before its turn.
    const std::vector<CSpieler*>& kader = GefundeneSpieler();
    int imTeil = 0;
    bool geplant = false;
    FuerGeplanteSpieler(*this, kader, [&](const CSpieler* s) {
        imTeil += s->GetMannschaftsteil() == teil;
        geplant = geplant || s == spieler;
    });
    if (!einbeziehen && IstMannschaftsteil(teil) && imTeil <= GetKaderzusammensetzungMin(teil)) return true;
    if (einbeziehen || geplant) {
        const std::pair rang(spieler->GetStaerke(), spieler->GetId());
        int vorIhm = 0;
        FuerGeplanteSpieler(*this, kader, [&](const CSpieler* s) { vorIhm += RangiertVor(*s, rang); });
        if (vorIhm < kLeistungstraeger) return true;
    }
    const std::vector<CSpieler*> kollegen = GetSpielerListe(teil);
    return Enthaelt(kollegen, spieler) && ZaehleVor(kollegen, *spieler) == 0;
}

bool CTeam::IstUeberzaehlig(const CSpieler* spieler) const {
    constexpr int kEinheimische = 9;
    const auto einheimisch = [land = GetLandId()](const CSpieler* s) { return s->GetLandId() == land; };
    if (einheimisch(spieler) && Zaehle(Spieler(), einheimisch) < kEinheimische) return false;
    return GetAnzahlSpielerImMannschaftsteil(spieler->GetMannschaftsteil()) >
           PlaetzeInTop18(spieler->GetMannschaftsteil());
}

bool CTeam::IstVerstaerkung(const CSpieler* spieler) const {
    constexpr std::array kPlaetze{2, 6, 8, 5};
    const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
    return GetAnzahlSpieler() < kVollerKader && IstMannschaftsteil(teil) &&
           GetAnzahlSpielerImMannschaftsteil(teil) <= kPlaetze[Zahl(teil)] &&
           GetKaderstaerke() <= 14.4f * spieler->GetGrundStaerke();
}

int CTeam::ZaehleKaderNaechsteSaison(MannschaftsteilTyp teil, int& imTeil) const {
    std::vector<CSpieler*> spieler = Spieler();
    std::erase_if(spieler, [&](const CSpieler* s) {
        if (s->GetVertragNachfolgeId() == -1) return s->GetVertragLeiheId() != -1;
        const CSpielerVertrag* vertrag = s->GetNachfolgevertragObjekt();
        return !vertrag || vertrag->GetVereinsId() != GetVereinId();
    });
    const auto bleibende = static_cast<int>(spieler.size());
    for (CSpieler* s : FindeSpieler(m_viNeuzugaenge)) spieler.push_back(s);
    imTeil = Zaehle(spieler, [&](const CSpieler* s) { return s->GetMannschaftsteil() == teil; });
    return bleibende + static_cast<int>(m_viNeuzugaenge.size());
}

void CTeam::WuerfleKadergroesse() {
    const SKaderzusammensetzung& regeln = GetZusammensetzung();
    m_iKadergroesseSoll = m_iKadergroesseSollNeu;
    if (IstTopteam()) GetRandom()->Rand(); // A top team draws twice; the second number counts.
    m_iKadergroesseSollNeu = GetRandom()->RandRange(regeln.m_u8GesamtMin, regeln.m_u8GesamtMax);
    MarkChanged(Feld::KadergroesseSoll, Feld::KadergroesseSollNeu);
}

int CTeam::PruefeKadergroesse(bool rueckdatieren) {
    if (m_u8TeamTyp != TeamTyp::Computer || GetAnzahlSpieler() >= m_iKadergroesseSoll) return 0;
    std::array<int, kAnzahlMannschaftsteile> anzahl{};
    for (CSpieler* spieler : Spieler()) {
        if (!IstMannschaftsteil(spieler->GetMannschaftsteil()))
            spieler->BerechnePositionsstaerken();
        else if (!spieler->Reserviert61())
            ++anzahl[Zahl(spieler->GetMannschaftsteil())];
    }
    const SKaderzusammensetzung& regeln = GetZusammensetzung();
    int neue = 0;
    for (const MannschaftsteilTyp teil : kAlleMannschaftsteile) {
        for (int n = anzahl[Zahl(teil)]; n < regeln.m_aTeile[Zahl(teil)].m_u8Min; ++n, ++neue)
            FuelleMannschaftsteilAuf(teil, rueckdatieren);
    }
    return neue;
}

CSpieler* CTeam::SucheSpielerImNiveau(MannschaftsteilTyp teil) const {
    float min = 0;
    float max = 0;
    Staerkebereich(min, max, false);
    return GetLogik()->Transfermarkt().HoleSpielerAusBucket(ZuInt(min), teil, ZuInt(max));
}

void CTeam::FuelleMannschaftsteilAuf(MannschaftsteilTyp teil, bool rueckdatieren) {
    CSpieler* spieler = SucheSpielerImNiveau(teil);
    if (!spieler) {
        spieler = CSpieler::ErzeugeImRegister();
        CLand* herkunft = GetLand() ? GetLand()->GetZufallslandAusListe() : nullptr;
        spieler->Generiere(herkunft, GetVereinObjekt(), Zahl(GetKaderTyp()), teil);
    }
    NimmUnterVertrag(*this, *spieler);
    if (rueckdatieren) spieler->SetAngestelltSeit(CDatum(Heute()).AddJahre(-Zufall(3)).GetJulianisch());
}

void CTeam::ErgaenzeJugendspieler() {
    if (!GetLigaObjekt() || GetKaderKlasse() != KaderKlasse::Vereinsteam) return;
    const SKaderzusammensetzung& regeln = GetZusammensetzung();
    // The squad's players by team part, counted in one walk of the squad.
    std::array<int, kAnzahlMannschaftsteile> fehlen{};
    for (const CSpieler* spieler : GefundeneSpieler()) {
        const MannschaftsteilTyp teil = spieler->GetMannschaftsteil();
        for (const MannschaftsteilTyp gesucht : kAlleMannschaftsteile)
            if (teil == gesucht) --fehlen[Zahl(gesucht)];
    }
    for (const MannschaftsteilTyp teil : kAlleMannschaftsteile)
        fehlen[Zahl(teil)] += regeln.m_aTeile[Zahl(teil)].m_u8Min;
    for (const MannschaftsteilTyp teil : kAlleMannschaftsteile) {
        for (int n = fehlen[Zahl(teil)]; n > 0; --n) {
            CSpieler* spieler = CSpieler::ErzeugeImRegister();
            spieler->Generiere(GetLand(), GetVereinObjekt(),
                               IstProfiteam() ? NeuerSpieler::ProfiNachwuchs : NeuerSpieler::AmateurNachwuchs, teil);
            NimmUnterVertrag(*this, *spieler);
        }
    }
}

bool CTeam::NimmLeihspielerAuf(CSpieler* spieler) {
    constexpr int kLeihe = 2;
    if (GetAnzahlSpieler() >= kVollerKader) return false;
    if (const CSpielerVertrag* vertrag = spieler->CreateVertrag(kLeihe, GetId(), Heute(), 0, 0, -1))
        spieler->SetVertragLeiheId(vertrag->GetId());
    if (CVerein* bisher = spieler->GetVereinObjekt()) bisher->EntferneSpieler(spieler, false);
    AddSpieler(spieler);
    return true;
}
