#pragma once

/// Whether a memo of the teams' next matches (`CNaechsteSpieleMerker`) lives, and so answers a player's experience.
bool NaechsteSpieleGemerkt();
