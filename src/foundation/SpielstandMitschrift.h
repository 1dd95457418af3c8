#pragma once

// Where each read of a savegame file lies in the file: a tool that changes one field of one record finds the field by
// the reads that its record's loader makes, instead of by byte offsets worked out by hand.

#include <cstdint>
#include <vector>

class CSpielstand;

/// One read from a chunked savegame file, or one tag.
struct SGelesen {
    /// The byte of the file at which the read began.
    std::uint64_t m_u64Stelle = 0;
    std::uint32_t m_u32Bytes = 0;
    /// A record's tag, as the loader expected it; else a field, a count or a text.
    bool m_bTag = false;
};

/// While set, the next chunked savegame file that is opened to read notes each of its reads that lies in one chunk,
/// in the order of the reads; reads that span two chunks are left out. Null ends the note. Such a file is read the
/// full way byte by byte, which gives the same result more slowly.
void LeseMit(std::vector<SGelesen>* mitschrift);
