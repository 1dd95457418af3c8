#pragma once

#include <array>
#include <map>
#include <vector>

class CSpielbericht;
class CSpieler;

/// What there is to tell about a match.
struct SSpielberichtData {
    /// A player and the minute of what he did, or his grade in hundredths.
    struct SEintrag {
        CSpieler* spieler = nullptr;
        int wert = -1;
    };
    using Eintraege = std::vector<SEintrag>;

    struct SNoten {
        SEintrag Bester{nullptr, 0};
        SEintrag Schlechtester{nullptr, 0};
    };

    struct SSeite {
        int TeamId = -1;
        CSpieler* Staerkster = nullptr;
        CSpieler* Schwaechster = nullptr;
        std::array<CSpieler*, 4> StaerksterJeTeil{};
        /// The lists of players are in the order of their IDs.
        std::vector<CSpieler*> Eingesetzt;
        std::vector<CSpieler*> NichtEingesetzt;
        std::vector<CSpieler*> AusfallVerletztVorher;
        std::vector<CSpieler*> AusfallGesperrtVorher;
        std::array<SNoten, 4> NoteJeTeil;
        /// The weakest of the team parts' best, and the best of their weakest.
        SNoten NoteBesterJeTeilAuswahl;
        /// The goalkeeper who conceded last.
        CSpieler* LetzterTorwart = nullptr;
        std::map<int, int> ToreJeSpieler;
        /// The side's last penalty missed and its last one scored: the taker, who won it, and the minute.
        CSpieler* ElfmeterNichtVerwandeltSpielerA = nullptr;
        CSpieler* ElfmeterNichtVerwandeltSpielerB = nullptr;
        int ElfmeterNichtVerwandeltMinute = -1;
        CSpieler* ElfmeterVerwandeltSpielerA = nullptr;
        CSpieler* ElfmeterVerwandeltSpielerB = nullptr;
        int ElfmeterVerwandeltMinute = 0;
        /// The side's last own goal.
        CSpieler* EigentorSpieler = nullptr;
        int EigentorMinute = -1;
        /// The side's scorer with most goals in the match, and his goals.
        CSpieler* Torschuetzenkoenig = nullptr;
        int TorschuetzenkoenigTore = 0;
        Eintraege Torschuetzen;
        Eintraege VerletztImSpiel;
        Eintraege GesperrtImSpiel;
        int ToreVorGegentor = 0;

        int GetErstesTorMinute() const { return Torschuetzen.empty() ? -1 : Torschuetzen.front().wert; }
        CSpieler* GetLetzterTorschuetze() const { return Torschuetzen.empty() ? nullptr : Torschuetzen.back().spieler; }
        int GetAusfaelle() const {
            return static_cast<int>(AusfallVerletztVorher.size() + AusfallGesperrtVorher.size());
        }
    };

    void Auswerten(const CSpielbericht& bericht);
    /// The home side's for its team, else the away side's.
    int GetSeite(int teamId) const { return teamId == Seiten[0].TeamId ? 0 : 1; }
    /// On a draw the home side stands for the winner.
    const SSeite& GetGewinner() const { return Seiten[Gewinner]; }
    const SSeite& GetVerlierer() const { return Seiten[1 - Gewinner]; }

    std::array<SSeite, 2> Seiten;
    int Gewinner = 0;
    bool Unentschieden = false;
    bool SiegNachRueckstand = false;
    /// When the last lead was taken, or given away.
    int EntscheidungMinute = -1;
    /// Of both sides, the latest first.
    Eintraege GesperrtAlle;

private:
    void KaderAuswerten(const CSpielbericht& bericht, int seite);
    void EinsaetzeAuswerten(const CSpielbericht& bericht, int seite);
    void AusfaelleAuswerten(const CSpielbericht& bericht);
    void ToreAuswerten(const CSpielbericht& bericht);
};
