#pragma once

#include "platform/System.h"
#include "platform/Text.h"

/// One line of debug output, with Format's rules.
template <class... T>
void DebugLog(std::string_view format, const T&... argumente) {
    if (NPlattform::DebugAusgabeAktiv()) NPlattform::DebugAusgabe(Format(format, argumente...) + "\n");
}
