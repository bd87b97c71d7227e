#pragma once
// The arithmetic of level progress: stars from the share of targets found, the experience a player level
// needs, and which saved records count as finds.
#include <string>
#include <vector>

#include "data/rules/saved_records.h"

namespace data {

/// Stars for `found` of `total` targets: 3 when all are found, else 2 from three quarters, 1 from half, else 0.
int LevelStars(int found, int total);

/// The experience player level `level` (0-based) needs: 60 times the whole part of 2^((level + 2) / 2).
int LevelMaxExp(int level);

/// How many of the level's items (`itemNames`, the names of its item infos) saved records mark found. A
/// record that names no item of the level, or an item already counted, adds nothing.
int FoundItems(const std::vector<std::string>& itemNames, const std::vector<FGStatus>& records);
/// The same for the names a spot-the-difference level saves.
int FoundItems(const std::vector<std::string>& itemNames, const std::vector<std::string>& foundNames);
/// Puzzle levels: a target record that is done counts for the first item whose name its object name
/// contains (as the target list pairs them); other kinds of record never count.
int FoundPuzzleItems(const std::vector<std::string>& itemNames, const std::vector<PGStatus>& records);

}  // namespace data
