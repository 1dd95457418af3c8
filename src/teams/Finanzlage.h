#pragma once

/// While one lives, a team's financial level (CTeam::Finanzlage) is worked out once wherever it comes from the
/// team's league and category, and so does not depend on the level stored before; a team whose level builds on the
/// stored one is worked out at each reading, as always. Put it only around work that changes no club's money,
/// president, listing, reputation or ranking, no league, table or competition: the close of the week for every
/// player, whose wage checks read the level of each squad once per player, and a transfer round, which reads each
/// seller's level for every candidate. Nested ones share the outermost's values, which are forgotten when it ends.
class CFinanzlageMerker {
public:
    CFinanzlageMerker();
    ~CFinanzlageMerker();
    CFinanzlageMerker(const CFinanzlageMerker&) = delete;
    CFinanzlageMerker& operator=(const CFinanzlageMerker&) = delete;
};

/// While one lives on a thread, the game's readings of a team's financial level and class there store nothing, as a
/// front end's do: for a front end's question that the game's own rules answer.
class CNurAngesehen {
public:
    CNurAngesehen();
    ~CNurAngesehen();
    CNurAngesehen(const CNurAngesehen&) = delete;
    CNurAngesehen& operator=(const CNurAngesehen&) = delete;
};
