#pragma once

/// The archive from which data files are read: the path of a folder, or null for the data shipped with the library.
using ArchivHandle = const char*;
