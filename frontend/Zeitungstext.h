#pragma once

#include <string>

class IMeldung;

/// The item's text with the names and numbers of its lists filled in: {verein:0}, {spieler:1.tore} and the like.
/// A part in [[...]] is left out when one of its entries is missing; pictures are left out.
std::u16string FertigerText(const IMeldung& meldung);
