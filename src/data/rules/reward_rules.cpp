/*
 * Works out what a grant gives: the hammers that still fit under the cap, and the item lines for a
 * sign-in day.
 */
#include "data/rules/reward_rules.h"

namespace data {

int HammerGrant(int held, int granted) {
    // With 2 held, a grant of 2 gives 3 - 2 = 1; with 3 held it gives 0.
    return held + granted > kMaxHammers - 1 ? kMaxHammers - held : granted;
}

std::vector<GetItemInfo> SignUpReward(int day, int power) {
    const int p = power;
    switch (day) {
        case 0:
            return {{ItemType::Key, p}};
        case 1:
            return {{ItemType::Key, 2 * p}};
        case 2:
            return {{ItemType::Timer, 2 * p}};
        case 3:
        case 4:
            return {{ItemType::Key, 2 * p}};
        case 5:
            return {{ItemType::FindHint, 2 * p}};
        case 6:
            return {{ItemType::Timer, p}, {ItemType::Hammer, p}, {ItemType::FindHint, p}};
        default:
            return {{ItemType::Key, 2 * p}};
    }
}

}  // namespace data
