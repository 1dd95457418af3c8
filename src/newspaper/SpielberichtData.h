#pragma once

#include <array>
#include <map>
#include <vector>

class CSpielbericht;
class CSpieler;

/// What there is to tell about a match.
struct SSpielberichtData {
    /// Goalkeeper, defence, midfield and attack.
    static constexpr int ANZAHL_TEILE = 4;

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
        std::array<CSpieler*, ANZAHL_TEILE> StaerksterJeTeil{};
        /// The lists of players are in the order of their IDs.
        std::vector<CSpieler*> Eingesetzt;
        std::vector<CSpieler*> NichtEingesetzt;
        std::vector<CSpieler*> AusfallVerletztVorher;
        std::vector<CSpieler*> AusfallGesperrtVorher;
        std::array<SNoten, ANZAHL_TEILE> NoteJeTeil;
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
    };

    /// Whose side a question is about. On a draw the home side stands for the winner. The codes 4 and 5 stand for
    /// the home and the away side, and any other code for the home side.
    enum Perspektive : int {
        HEIM = 0,
        GAST = 1,
        GEWINNER = 2,
        VERLIERER = 3
    };

    void Auswerten(const CSpielbericht& bericht);
    /// The home side's for its team, else the away side's.
    int GetSeite(int teamId) const { return teamId == Seiten[0].TeamId ? HEIM : GAST; }
    const SSeite& Seite(int perspektive) const;

    CSpieler* GetStaerkster(int p) const { return Seite(p).Staerkster; }
    CSpieler* GetSchwaechster(int p) const { return Seite(p).Schwaechster; }
    CSpieler* GetStaerksterJeTeil(int p, int teil) const {
        return teil >= 0 && teil < ANZAHL_TEILE ? Seite(p).StaerksterJeTeil[teil] : nullptr;
    }
    const std::vector<CSpieler*>& GetEingesetzt(int p) const { return Seite(p).Eingesetzt; }
    const std::vector<CSpieler*>& GetNichtEingesetzt(int p) const { return Seite(p).NichtEingesetzt; }
    /// The weakest of the team parts' best, and the best of their weakest, with their grades.
    const SEintrag& GetAuswahlAusBesten(int p) const { return Seite(p).NoteBesterJeTeilAuswahl.Bester; }
    const SEintrag& GetAuswahlAusSchlechtesten(int p) const { return Seite(p).NoteBesterJeTeilAuswahl.Schlechtester; }
    CSpieler* GetLetzterTorwart(int p) const { return Seite(p).LetzterTorwart; }
    CSpieler* GetLetzterTorschuetze(int p) const {
        return Seite(p).Torschuetzen.empty() ? nullptr : Seite(p).Torschuetzen.back().spieler;
    }
    const std::map<int, int>& GetToreJeSpieler(int p) const { return Seite(p).ToreJeSpieler; }
    CSpieler* GetElfmeterNichtVerwandeltSpielerA(int p) const { return Seite(p).ElfmeterNichtVerwandeltSpielerA; }
    CSpieler* GetElfmeterNichtVerwandeltSpielerB(int p) const { return Seite(p).ElfmeterNichtVerwandeltSpielerB; }
    int GetElfmeterNichtVerwandeltMinute(int p) const { return Seite(p).ElfmeterNichtVerwandeltMinute; }
    CSpieler* GetElfmeterVerwandeltSpielerA(int p) const { return Seite(p).ElfmeterVerwandeltSpielerA; }
    CSpieler* GetElfmeterVerwandeltSpielerB(int p) const { return Seite(p).ElfmeterVerwandeltSpielerB; }
    int GetElfmeterVerwandeltMinute(int p) const { return Seite(p).ElfmeterVerwandeltMinute; }
    CSpieler* GetEigentorSpieler(int p) const { return Seite(p).EigentorSpieler; }
    int GetEigentorMinute(int p) const { return Seite(p).EigentorMinute; }
    CSpieler* GetTorschuetzenkoenig(int p) const { return Seite(p).Torschuetzenkoenig; }
    int GetTorschuetzenkoenigTore(int p) const { return Seite(p).TorschuetzenkoenigTore; }
    const std::vector<CSpieler*>& GetAusfallVerletztVorher(int p) const { return Seite(p).AusfallVerletztVorher; }
    const std::vector<CSpieler*>& GetAusfallGesperrtVorher(int p) const { return Seite(p).AusfallGesperrtVorher; }
    /// With the minute of each.
    const Eintraege& GetVerletztImSpiel(int p) const { return Seite(p).VerletztImSpiel; }
    const Eintraege& GetGesperrtImSpiel(int p) const { return Seite(p).GesperrtImSpiel; }
    const Eintraege& GetTorschuetzen(int p) const { return Seite(p).Torschuetzen; }
    int GetErstesTorMinute(int p) const {
        return Seite(p).Torschuetzen.empty() ? -1 : Seite(p).Torschuetzen.front().wert;
    }
    int GetLetztesTorMinute(int p) const {
        return Seite(p).Torschuetzen.empty() ? -1 : Seite(p).Torschuetzen.back().wert;
    }
    int GetToreVorGegentor(int p) const { return Seite(p).ToreVorGegentor; }

    int GetEntscheidungMinute() const { return EntscheidungMinute; }
    bool IstSiegNachRueckstand() const { return SiegNachRueckstand; }
    bool IstUnentschieden() const { return Unentschieden; }
    const Eintraege& GetGesperrtAlle() const { return GesperrtAlle; }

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
