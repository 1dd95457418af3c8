#pragma once

#include "spielkern/IAufstellung.h"
#include "spielkern/SpielEreignisse.h"

#include <array>
#include <map>

class CSpielberechnungLogik;
class CSpielbericht;
class CSpieler;

/// What a player has done in the match so far.
struct SNotenDaten {
    int m_iSpielerId = -1;
    CSpieler* m_pSpieler = nullptr;
    int m_iSeite = 0;
    int m_iEingewechselt = 0; ///< The minute; 0 for a starter.
    int m_iAusgewechselt = -1;
    float m_fTendenz = 0;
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
};

/// One run of the ratings over all events so far. A point is worth a hundredth of a grade.
class CSpielberechnungNoten final {
public:
    explicit CSpielberechnungNoten(const CSpielbericht& bericht) : m_Bericht(bericht) {}

    /// Rates those on the pitch who have played for half an hour; a player who has left keeps his last grade.
    void Berechnen(std::map<int, std::uint16_t>& noten, const CSpielberechnungLogik& logik);

private:
    void SammleSpieler();
    void LasseTendenzenWandern();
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
    float Korrigieren(SNotenDaten& daten, float note) const;
    int Note(SNotenDaten& daten) const;

    const CSpielbericht& m_Bericht;
    /// Both elevens and both benches, in ID order.
    std::array<SNotenDaten, 2 * (IAufstellung::kElf + IAufstellung::kBankplaetze)> m_aSpieler;
    int m_iAnzahl = 0;
    /// Takes what is credited to nobody.
    SNotenDaten m_Niemand;
    std::array<int, 2> m_aiChancen{};
    std::array<int, 2> m_aiTore{};
    int m_iMinute = 0;
};
