#pragma once

// The steps of a world import that lie in files of their own.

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
void ErzeugeNationalteam(CDateninitialisierung& kontext, KaderTyp typ, CLand* land);
int ErzeugeVerbandsperson(CLand* land, int personKey);
CAngestellte* ErzeugeSonderangestellten(LaenderTyp land, const std::u16string& nachname, const std::u16string& vorname,
                                        int kompetenz, int gehalt);

void ErzeugeLandespokale(CLand* land);
void ErzeugePokale();
void ErzeugeMeisterschaften();

void ErzeugeStandardsponsoren();
bool ErzeugeSponsorenAusCache(const CLumoExporter& cache);
