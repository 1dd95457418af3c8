#pragma once

#include <cstdint>

/// Whether a memo of the teams' next matches (`CNaechsteSpieleMerker`) lives, and so answers a player's experience.
bool NaechsteSpieleGemerkt();

/// While one lives, each memo of the teams' next matches (`CNaechsteSpieleMerker`) starts from the answers of the
/// memos before it, where they still hold: a team's answer is handed on until something that it reads may have
/// changed, which those changes tell (`VergissNaechstesSpiel`, `VergissNaechsteSpiele`), or, for a league match of
/// the day, until a table moves. A stretch answers nothing by itself. Put it only around work in which a team's next
/// match changes only where those changes are told: the matchdays of one hour and the computation of the day's
/// matches. Nested ones share the outermost.
class CNaechsteSpieleStrecke {
public:
    CNaechsteSpieleStrecke();
    ~CNaechsteSpieleStrecke();
    CNaechsteSpieleStrecke(const CNaechsteSpieleStrecke&) = delete;
    CNaechsteSpieleStrecke& operator=(const CNaechsteSpieleStrecke&) = delete;
};

/// The team's next match may have changed: a living memo keeps its answer, a later one works it out again.
void VergissNaechstesSpiel(std::int32_t teamId);
/// Every team's next match may have changed, as told to each one.
void VergissNaechsteSpiele();
