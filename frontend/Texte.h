#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The display text of a key that the library asks for; the key itself when the table lacks it.
std::u16string Anzeigetext(const std::string& schluessel);
/// The keyed text files of the folder, those ending in .txt: KEY=text, "\n" for a new line, "#" starts a comment; of
/// a key given twice the first read stands, the files read in the order of their names.
std::map<std::string, std::u16string> LiesTextdateien(const std::filesystem::path& ordner);
