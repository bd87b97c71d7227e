#pragma once
// The arithmetic of grants: the hammer cap and the seven daily sign-in rewards.
#include <vector>

#include "data/rules/items.h"

namespace data {

/// No more hammers than this are ever held.
inline constexpr int kMaxHammers = 3;

/// The hammers a grant of `granted` really gives when `held` are held: it stops at kMaxHammers.
int HammerGrant(int held, int granted);

/// The reward lines of the sign-in of day index `day` (0 is the first day), times `power` (1 plain, 2
/// after a reward video). Days past the seventh give two keys times power.
std::vector<GetItemInfo> SignUpReward(int day, int power);

}  // namespace data
