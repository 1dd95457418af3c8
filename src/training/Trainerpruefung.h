#pragma once

#include <array>
#include <string>
#include <vector>

#include "spielkern/Pruefungsbogen.h"

/// The question material of the coaching exam.
class CTrainerpruefung final {
public:
    /// Reads the four question files on first use.
    static CTrainerpruefung* Instance();

    CTrainerpruefung() { LadeFragen(); }

    void ErstelleBogen(int userId, int stufe, STrainerpruefungBogen& bogen);
    /// 0 to 3.
    static int BerechneSchwierigkeit(int userId, int stufe);
    /// False for an unknown category. The record stays as it is when the file has no such question.
    bool WaehleFrage(FragenKategorie kategorie, int schwierigkeit, STrainerpruefungFrage& frage) const;
    /// A question about the manager's own club; the record stays fresh when no question can be answered.
    bool ErzeugeSpielstandFrage(int userId, STrainerpruefungFrage& frage) const;
    /// The number after "+/-" in an answer line.
    static int LeseAbweichung(const std::string& antwort);

private:
    struct SFragendatei {
        FragenKategorie kategorie = FragenKategorie::Keine;
        std::vector<std::string> zeilen;
        std::vector<std::size_t> kopfzeilen;
        std::array<std::uint32_t, 3> anzahl{}; ///< By difficulty.
    };

    void LadeFragen();
    static void ZaehleFragen(SFragendatei& datei);

    std::array<SFragendatei, 4> m_aDateien;
};
