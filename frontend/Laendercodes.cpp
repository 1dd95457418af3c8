/*
 * Translates between country types and three-letter codes through one table, in which a type's
 * number is the index of its code. One direction is a checked lookup, the other a search from the
 * front, so the order of the entries must match the numbering of the types.
 */
#include "Laendercodes.h"

#include <array>
#include <cctype>

namespace {

// By country type; type 0 stands for none.
constexpr std::array<std::string_view, ANZAHL_LAENDERTYPEN + 1> kCodes = {
    "",    "FRA", "ARG", "BRA", "POR", "COL", "ITA", "ESP", "NED", "MEX", "ENG", "YUG", "GER", "PAR", "CZE",
    "ROM", "SWE", "DEN", "IRL", "CRO", "BEL", "RUS", "URU", "TUR", "USA", "HON", "NOR", "SLO", "TUN", "IRI",
    "CRC", "POL", "KSA", "RSA", "TRI", "JPN", "MAR", "CMR", "ECU", "CHI", "NGR", "EGY", "KOR", "PER", "CIV",
    "UKR", "FIN", "SVK", "AUS", "ISR", "SCO", "BUL", "ISL", "JAM", "ANG", "CHN", "AUT", "GRE", "GEO", "GUA",
    "UAE", "GHA", "THA", "ZAM", "UZB", "SUI", "ZIM", "HUN", "SEN", "TOG", "BOL", "BIH", "IRQ", "LBR", "ALG",
    "CUB", "KUW", "DRC", "BUR", "CYP", "QAT", "VEN", "HAI", "NZL", "EST", "BLR", "ESA", "INA", "MKD", "NOI",
    "OMA", "SYR", "ALB", "CAN", "LIB", "CGO", "ARM", "LTU", "JOR", "KAZ", "WAL", "GAB", "NAM", "MOA", "KEN",
    "LAT", "VIE", "BAR", "MLI", "GUI", "BRN", "PAN", "MAL", "AZE", "TKM", "SIN", "LBA", "UGA", "FAI", "SUD",
    "MAW", "IND", "MAD", "FIJ", "MRI", "BDI", "VIN", "TAH", "MOZ", "SKN", "LCA", "MLT", "RWA", "SWZ", "LES",
    "GRN", "SOL", "YEM", "ETH", "PRK", "HGK", "SLE", "AND", "LUX", "LIE", "SMR",
};

} // namespace

std::string_view Laendercode(NSpielkern_dll::LaenderTyp typ) {
    // A negative value would turn into a huge index here, so the one comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(typ);
    return index < kCodes.size() ? kCodes[index] : std::string_view();
}

std::optional<NSpielkern_dll::LaenderTyp> LaenderTypVonCode(std::string_view code) {
    if (code.size() != 3) return std::nullopt;
    // Starts at 1 because the entry of type 0 is empty, and the inner loop reads three characters
    // unchecked. "ger" matches at index 12.
    for (std::size_t typ = 1; typ < kCodes.size(); ++typ) {
        bool gleich = true;
        for (std::size_t i = 0; i < 3; ++i) {
            gleich = gleich && std::toupper(static_cast<unsigned char>(code[i])) == kCodes[typ][i];
        }
        if (gleich) return static_cast<NSpielkern_dll::LaenderTyp>(typ);
    }
    return std::nullopt;
}
