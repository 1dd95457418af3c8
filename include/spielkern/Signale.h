#pragma once

#include <cstdint>

/// What the library tells the front end. The data records are in
/// spielkern/signale/.
enum class Signal : std::int32_t {
  /// An interview is waiting for the manager.
  InterviewWartet = 15,
  /// A competition has drawn its next round; data: the competition ID.
  PokalAuslosung = 76,
  /// All draws of the day have been announced.
  PokalAuslosungenEnde = 77,
  /// A major national-team tournament is over; data: the competition ID.
  TurnierBeendet = 151,
  /// A new issue of the newspaper is ready.
  ZeitungFertig = 210,
};
