#pragma once

#include <cstdint>
#include <string>

/// The localisation library: wide texts under a pair of keys, from the data file Texte\L10n.txt ("gruppe.nummer=text").
class CL10nLib {
public:
    /// -1 when there is no such text.
    int GetHandle(std::uint32_t gruppe, std::uint32_t nummer) const;
    /// Empty for a handle that is not that of the keys.
    std::u16string GetText(std::uint32_t gruppe, std::uint32_t nummer, int handle) const;
};

/// The one localisation library; its texts are read at the first question.
CL10nLib& LibIf();
