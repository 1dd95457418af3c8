#pragma once

#include <vector>

class CUser;

/// The manager at that position of the list, or with that person ID; null for anything else.
CUser* GetUser(int indexOderId);
int GetAnzahlUser();
/// The person IDs of all human managers, in the order of their creation.
const std::vector<int>& GetUserIdListe();
/// The managers themselves, as a copy that stays valid while the list changes.
std::vector<CUser*> AlleUser();
/// Whether a human manager other than `ausser` runs or owns the club, named by its ID or by its place.
bool FuehrtEinAndererMensch(const CUser* ausser, int vereinId);
/// Whether a human manager other than `ausser` has agreed to take the club over, named by its ID or by its place.
bool IstEinemAnderenZugesagt(const CUser* ausser, int vereinId);
/// Does nothing for an ID that the list already holds.
void AddUserId(int id);
void EntferneUserId(int id);
