#pragma once

#include <sigc++/signal.h>

#include "spielkern/Export.h"

/// Writes the binary world caches from the world database unless they are current. A front end calls it before
/// ILogik::Init. False only when the export ran and failed.
SPIELKERN_API bool InitExporter();

/// The number of countries, emitted once when an export begins.
extern SPIELKERN_API sigc::signal<void(unsigned)> SigExportRange;
/// Runs from 0 to the number of countries.
extern SPIELKERN_API sigc::signal<void(unsigned)> SigExportProgress;
/// For the front end's own use; the export does not emit it.
extern SPIELKERN_API sigc::signal<void(bool)> SigExportComplete;
