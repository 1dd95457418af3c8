#pragma once

#include <cstdint>
#include <cstdio>

/// The game options: six small signed numbers and nine switches, saved with the game. Apart from the
/// autosave interval and the coaching exam, their meaning is the front end's.
class IOptionen {
public:
    /// Option 1: autosave never (0), or every week (1), two weeks (2) or four weeks (3).
    virtual std::int32_t GetAutosaveIntervall() const = 0;
    virtual std::int32_t GetOption2() const = 0;
    virtual std::int32_t GetOption3() const = 0;
    virtual std::int32_t GetOption4() const = 0;
    virtual std::int32_t GetOption5() const = 0;
    virtual std::int32_t GetOption6() const = 0;
    virtual bool GetOption7() const = 0;
    virtual bool GetOption8() const = 0;
    virtual bool GetOption9() const = 0;
    virtual bool GetOption10() const = 0;
    virtual bool GetOption11() const = 0;
    virtual bool GetOption12() const = 0;
    virtual bool GetOption13() const = 0;
    /// Option 14: the managers sit the yearly coaching exam.
    virtual bool GetTrainerpruefung() const = 0;
    /// Options 1 to 6 take the low bits of a 32-bit value, 7 to 15 the lowest bit of a byte. Always returns 0.
    virtual std::int32_t Set(std::int32_t option, const void* wert) = 0;
    /// Writes the 8-byte record and returns the number of bytes written.
    virtual std::uint32_t Speichern(std::FILE* datei) const = 0;
    /// Reads the 8-byte record and returns the number of bytes read; a record cut short changes no option.
    virtual std::uint32_t Laden(std::FILE* datei) = 0;
    virtual bool GetOption15() const = 0;
    virtual ~IOptionen() = default;
};
