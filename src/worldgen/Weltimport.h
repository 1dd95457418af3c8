#pragma once

// The building of a new game's world from the binary caches.

#include <cstdint>

#include "spielkern/KaderTyp.h"
#include "spielkern/PokalTyp.h"

class CDateninitialisierung;
class CSpielstand;
class spielstart_user;
struct SSpielstartDaten;

/// False when a cache is missing or damaged; what has been built until then stays in the registries.
bool ImportiereWelt(CDateninitialisierung& kontext, const SSpielstartDaten& einstellungen);

/// Lets the name generator read the cached name pool; false when it is missing or damaged.
bool OeffneNamensPool();

/// Signs the sponsors that the database names, and finds partners for every place that stays empty. It discards
/// existing contracts, so only the first season start may call it.
void VergebeWerbevertraege();
/// Forgets the sponsors that the database named for the world being built, so that a game loaded or made next signs
/// no other world's sponsors at its first season start.
void VergissDatenbankSponsoren();
/// The database's sponsors that the first season start signs, in a savegame made before it.
void SaveDatenbankSponsoren(CSpielstand* spielstand);
void LoadDatenbankSponsoren(CSpielstand* spielstand);

/// Creates a human manager and gives him his start club. Returns his person ID.
std::int32_t UebernehmeStartverein(const spielstart_user& start);

/// The year of the next continental championship of that type for the senior or the junior national teams.
int NaechstesTurnierjahr(PokalTyp typ, KaderTyp kader);
/// The year of the next World Cup for the senior or the junior national teams.
int NaechsteWeltmeisterschaft(KaderTyp kader);
/// The year of the next Confederations Cup.
int NaechsterConfederationscup();
