// Shared by the examples: the questions whose answer does not depend on what they ask. A patient manager declines
// the friendly, the trial, the new list of fines, the job and the stadium's name, does not appeal, pays the middle
// bonus, recommends nobody to the general meeting and takes up an agreed contract; docs/front-end.md has the table.
#pragma once

#include <spielkern/IBefehlsHandler.h>
#include <spielkern/Signale.h>
#include <spielkern/signale/VereinsSignale.h>

#include <cstdint>

/// True when the signal was such a question, answered.
inline bool BeantworteFest(IBefehlsHandler& befehle, Signal signal) {
    using enum Signal;
    switch (signal) {
    case Freundschaftsspielanfrage:
    case ProbetrainingEinladung:
    case Strafenkatalog:
    case SaisonstartUser:
    case TrainingslagerEnde: befehle.Antworte(std::uint32_t{0}); return true;
    case NaechsterVertragWartet: befehle.Antworte(std::uint32_t{1}); return true;
    case Vereinsangebot: befehle.Antworte(std::uint8_t{0}); return true;
    case StadionnameAngebot:
    case StadionnameVerlaengerung: befehle.Antworte(std::uint8_t{0xFF}); return true;
    case SportgerichtUrteil:
    case SportgerichtUrteilGemildert: befehle.Antworte(std::uint8_t{1}); return true;
    case Mannschaftspraemien: befehle.Antworte(std::uint32_t{2}); return true;
    case Jahreshauptversammlung: befehle.Antworte(Wahlempfehlung::Niemand); return true;
    default: return false;
    }
}
