#pragma once

// The steps of a world import that lie in files of their own.

#include <cstdint>
#include <string>

#include "spielkern/AngestelltenTyp.h"
#include "spielkern/KaderTyp.h"
#include "spielkern/LaenderTyp.h"
#include "worldgen/Dateninitialisierung.h"

class CAngestellte;
class CLand;
class CLumoExporter;
class CVerein;

/// The front end's display text for a key.
std::u16string UebersetzeSchluessel(const std::string& key);

/// Takes a staff member from the person records or else from the job market. The job `Keiner` takes any record.
CAngestellte* ErzeugeVereinsangestellten(CDateninitialisierung& kontext, AufgabenTyp job, CLand* land, CVerein* verein,
                                         bool nurAusDatensatz);
/// Gives a new club its board and its coaches.
void BesetzeVerein(CDateninitialisierung& kontext, CVerein* verein);
/// Creates the country's national team of that kind, with its coach and its statistics.
void ErzeugeNationalteam(CDateninitialisierung& kontext, KaderTyp typ, CLand* land);
/// The staff ID of an association's president: from the country's person record with that key, or else a new one
/// from the job market of a country drawn at random. -1 when there is none.
int ErzeugeVerbandsperson(CLand* land, int personKey);
/// Takes a specialist off the job market of that country and gives him the name, competence and salary. Null
/// without such a country.
CAngestellte* ErzeugeSonderangestellten(LaenderTyp land, const std::u16string& nachname, const std::u16string& vorname,
                                        int kompetenz, int gehalt);

/// The country's own cups: the national cup, and the league cups and regional cups where it has them.
void ErzeugeLandespokale(CLand* land);
/// The international club cups, each with the event that starts its first season.
void ErzeugePokale();
/// The national-team tournaments and their qualifiers, each with the event that starts it.
void ErzeugeMeisterschaften();

/// Keeps the database's sponsors of a first team (the keys of its main sponsor and kit supplier, and the seasons
/// their contracts run) until the first season start signs them.
void MerkeDatenbankSponsoren(int teamId, int hauptsponsor, int ausruester, std::uint8_t laufzeit);
/// The generic partners of a world without a sponsor cache.
void ErzeugeStandardsponsoren();
/// The partners of the sponsor cache; false when it cannot be read.
bool ErzeugeSponsorenAusCache(const CLumoExporter& cache);
