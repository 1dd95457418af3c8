#pragma once

#include "foundation/Arbeitslisten.h"
#include "spielkern/IAufstellung.h"
#include "spielkern/SpielEreignisse.h"

#include <array>
#include <vector>

template <class Wert>
class TSpielertafel;
using CNotentafel = TSpielertafel<std::uint16_t>;
class CSpielberechnungLogik;
class CSpielbericht;
class CSpieler;

/// How far a player's tendency of his grade moves from nought either way, in steps of 0.15 that stop at it.
inline constexpr float kNotenTendenzGrenze = 0.45f;

/// What the deeds of a match are worth to one kind of player.
struct SNotenMassstab;

/// What a player has done in the match so far.
struct SNotenDaten {
    int m_iSpielerId = -1;
    CSpieler* m_pSpieler = nullptr;
    int m_iSeite = 0;
    int m_iEingewechselt = 0; ///< The minute; 0 for a starter.
    int m_iAusgewechselt = -1;
    float m_fTendenz = 0;
    /// His ID modulo 20 (see `Note`).
    std::int8_t m_i8IdRest = 0;
    /// Stretches of five minutes without an action, counted up to the minute of the last one.
    std::uint8_t m_u8Leerlauf = 0;
    std::uint8_t m_u8LetzteAktion = 0;
    /// Goals that gave the lead, that equalised, that left one goal to catch up, and all others.
    std::array<std::uint8_t, 4> m_au8Tore{};
    std::uint8_t m_u8KleineChancen = 0;
    std::uint8_t m_u8KleineChancenZweiter = 0;
    std::uint8_t m_u8Vorlagen = 0;
    std::uint8_t m_u8Fehlversuche = 0;
    std::uint8_t m_u8FehlversucheZweiter = 0;
    std::uint8_t m_u8ElfmeterGehalten = 0;
    std::uint8_t m_u8Paraden = 0;
    std::uint8_t m_u8Gelb = 0;
    std::uint8_t m_u8GelbRot = 0;
    std::uint8_t m_u8Rot = 0;
    std::uint8_t m_u8ElfmeterVerursacht = 0;
    std::uint8_t m_u8ElfmeterVerschossen = 0;
    /// The stretches of the tendencies' walk that he took part in before he left.
    int m_iSchritteBisAus = 0;
    /// The points of his own deeds, by the measure they were worked out with; worked out again whenever a deed is
    /// counted for him (every count goes through `Daten`) or his measure changes.
    const SNotenMassstab* m_pMassstab = nullptr;
    int m_iEigenePunkte = 0;
    bool m_bNeueTaten = true;
};

/// The ratings of one match. A point is worth a hundredth of a grade. Each run rates all events so far: what the
/// events count is kept from one run to the next and only the new ones are counted, while the tendencies walk anew
/// from the first stretch every time. Those who come on join the counts as they stand; the counts start again from
/// the first event whenever the players to be rated change otherwise, and with `Vergiss`.
class CSpielberechnungNoten final {
public:
    CSpielberechnungNoten();

    /// The next run counts its match from the first event.
    void Vergiss();
    /// Rates those on the pitch who have played for half an hour; a player who has left keeps his last grade.
    void Berechnen(const CSpielbericht& bericht, CNotentafel& noten, const CSpielberechnungLogik& logik);

private:
    /// False when the players are not those of the last run, whose counts then no longer hold.
    bool SammleSpieler();
    void ZaehleNeueEreignisse();
    void LasseTendenzenWandern();
    /// The first place that holds his ID, the number of places for none.
    std::size_t Platz(int spielerId) const;
    SNotenDaten& Daten(int spielerId);
    void WerteEreignis(const NSpielberechnung::CSpielEreignis& ereignis);
    void WerteTorchance(const NSpielberechnung::CSpielTorchance& chance);
    void WerteKleineTorchance(const NSpielberechnung::CSpielKleineTorChance& chance);
    void WerteElfmeter(const NSpielberechnung::CSpielerElfmeter& elfmeter);
    void WerteKarte(const NSpielberechnung::CSpielerKarte& karte);
    void ZaehleAbschluss(SNotenDaten& daten, const NSpielberechnung::CSpielEreignis& ereignis, bool tor);
    void ZaehleLeerlauf(SNotenDaten& daten) const;
    SNotenDaten& Aktion(int spielerId);
    int Punkte(const SNotenDaten& daten) const;

    /// One to be rated as the report names him: the line-ups, then the substitutions, side by side.
    struct SGemeldet {
        int id = -1;
        int seite = 0;
        int minute = 0;
        CSpieler* spieler = nullptr;
        bool operator==(const SGemeldet& b) const {
            return id == b.id && seite == b.seite && minute == b.minute &&
                   (spieler != nullptr) == (b.spieler != nullptr);
        }
    };
    /// A change in which somebody came on, as the report gives it.
    struct SEinwechslung {
        int id = -1;
        int teamId = -1;
        int minute = 0;
    };
    /// The lists below, which keep their room from one match to the next: a match day rates thousands of them.
    struct SListen {
        std::array<std::vector<SGemeldet>, 2> gemeldet;
        std::vector<SEinwechslung> einwechslungen;
        std::vector<int> wuerfe;
    };
    TArbeitslisten<SListen> m_Listen;

    /// Reads the changes that the report has added since the last run; false when it had to read them all again.
    bool LiesEinwechslungen();
    /// Whether the last run's list still names this run's players: no player came or went from the registry, no
    /// substitution was added and the line-ups are those the list was made from.
    bool GemeldeteGelten() const;
    /// Whether the list is the last run's but for those who came on since.
    bool NurEingewechselteNeu() const;
    /// Whether the player registry and both line-ups are those that the last list was made from.
    bool AufstellungenGelten() const;
    /// Adds to the rated those of the list who came on since the last run, with nothing counted yet; false, with
    /// nothing changed, where the others' counts would not be those of a count from the first event.
    bool FuegeEingewechselteHinzu(const std::vector<SGemeldet>& gemeldet);

    const CSpielbericht* m_pBericht = nullptr;
    /// This run's and the last run's.
    std::array<std::vector<SGemeldet>, 2>& m_vGemeldet = m_Listen->gemeldet;
    bool m_bGemeldetNeu = false;
    /// What the last list was made from: the player registry's state, the substitutions read, and where each side's
    /// line-up stands in it.
    bool m_bGemeldetGemacht = false;
    std::uint64_t m_u64SpielerStand = 0;
    std::size_t m_uEinwechslungenGemeldet = 0;
    std::array<std::size_t, 2> m_auAufstellungBeginn{};
    std::array<std::size_t, 2> m_auAufstellungAnzahl{};
    /// The substitutions of the report so far, in its order, and how far its events have been read for them. A walk
    /// of the report's events stops at the first one after its minute; what was read holds while no event read lies
    /// beyond that, and while the last one read is still where it was. The last event is read again while it is a
    /// change that nobody has come on in yet, as the report may still complete it.
    std::vector<SEinwechslung>& m_vEinwechslungen = m_Listen->einwechslungen;
    std::size_t m_uWechselGelesen = 0;
    const NSpielberechnung::CSpielEreignis* m_pWechselLetztes = nullptr;
    int m_iWechselMinute = 0;
    /// Both elevens and both benches, in ID order.
    std::array<SNotenDaten, 2 * (IAufstellung::kElf + IAufstellung::kBankplaetze)> m_aSpieler;
    /// Their IDs, side by side for the search.
    std::array<int, 2 * (IAufstellung::kElf + IAufstellung::kBankplaetze)> m_aiIds{};
    /// The place of the first of them whose ID leaves that remainder, kNiemandsPlatz for none: an event's player is
    /// looked for there first, and by a search among the IDs where another ID holds the place.
    static constexpr std::uint8_t kNiemandsPlatz = 0xFF;
    std::array<std::uint8_t, 128> m_au8PlatzNachId{};
    /// Where each of them stands in this run's list of those to be rated.
    std::array<std::uint16_t, 2 * (IAufstellung::kElf + IAufstellung::kBankplaetze)> m_au16Gemeldet{};
    int m_iAnzahl = 0;
    /// Takes what is credited to nobody.
    SNotenDaten m_Niemand;
    std::array<int, 2> m_aiChancen{};
    std::array<int, 2> m_aiTore{};
    /// This run's shares in the team's chances, by side and kind of measure (`PunkteTeamchancen`).
    std::array<std::array<int, 5>, 2> m_aaiTeamchancen{};
    /// This run's share of the other side's chances that were goals, by side, and what it takes from a goalkeeper's
    /// grade; only while the other side has had a chance (`Korrigieren`).
    struct SGegentreffer {
        float quote = 0;
        float torwartAbzug = 0;
    };
    std::array<SGegentreffer, 2> m_aGegentreffer{};
    /// The report's ID modulo 20: the players whose ID leaves the same rest are open to the very worst grade.
    int m_iBerichtRest = 0;
    /// The minute of the last event counted.
    int m_iMinute = 0;
    /// The stretches of five minutes that the events counted so far have passed.
    int m_iSchritte = 0;
    std::size_t m_uGezaehlt = 0;
    /// The draws of the tendencies' walk, kept so that a run does not allocate them anew.
    std::vector<int>& m_viWuerfe = m_Listen->wuerfe;
};
