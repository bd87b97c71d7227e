#pragma once
// The records the save keeps per level and per leaderboard row. Their JSON members are the field
// names, in this order.
#include <string>

#include "engine/json/convert.h"

namespace data {

/// One item of a hidden-object or big-scene level.
struct FGStatus {
    std::string itemName;  ///< the item's scene object
    bool isFoundStatus = false;

    static void DescribeJson(engine::json::Fields<FGStatus>& f) {
        f("itemName", &FGStatus::itemName)("isFoundStatus", &FGStatus::isFoundStatus);
    }
    bool operator==(const FGStatus&) const = default;
};

/// One item of a puzzle level, filled and restored by the puzzle items.
struct PGStatus {
    /// The puzzle item kind that counts towards a level's targets.
    static constexpr int TargetItem = 2;

    std::string itemName;
    bool isUnlocked = false;  ///< the item accepts the player's actions
    int type = 0;             ///< the puzzle item kind, as its number
    bool actionStatus = false;
    int status = 0;  ///< a kind-specific state number

    static void DescribeJson(engine::json::Fields<PGStatus>& f) {
        f("itemName", &PGStatus::itemName)("isUnlocked", &PGStatus::isUnlocked)("type", &PGStatus::type)(
            "actionStatus", &PGStatus::actionStatus)("status", &PGStatus::status);
    }
    bool operator==(const PGStatus&) const = default;
};

/// One generated opponent of the timed mode's leaderboard.
struct NpcInfo {
    std::string npcName;
    int npcScore = 0;

    static void DescribeJson(engine::json::Fields<NpcInfo>& f) {
        f("npcName", &NpcInfo::npcName)("npcScore", &NpcInfo::npcScore);
    }
    bool operator==(const NpcInfo&) const = default;
};

}  // namespace data
