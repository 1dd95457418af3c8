#pragma once

class CLiga;

namespace NZeitung {

/// The team check's verdict on a team's final place of last season in that season's league: the name of a text part
/// beginning with "erfolg_".
const char* ErfolgsTeil(const CLiga* liga, int platz);
/// The team check's prognosis for the place that a team is expected to reach in its league: the name of a text part
/// beginning with "promi_".
const char* PrognoseTeil(const CLiga* liga, int platz);

} // namespace NZeitung
