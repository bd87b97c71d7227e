// The economy rules of StatsManager: items, tutorials, sign-in, cooldowns, egg collection, level hammers
// and paid hints.
#include <algorithm>
#include <array>

#include "data/rules/reward_rules.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_time.h"
#include "engine/runtime/runtime.h"

namespace data {
namespace {

using S = SaveHandler;

// Save keys are a fixed title followed directly by a variable part; a changed title or suffix
// would point to a different entry.
std::string Key(std::string_view code, std::string_view suffix) {
    std::string key(code);
    key += suffix;
    return key;
}

std::string ItemKey(ItemType type) {
    return Key(S::ITEM_COUNT_TITLE, NameOf(type));
}

// The stock of a player with nothing saved yet. BigBox and Null also fall to 5, but AddItem does
// not store them.
int DefaultCount(ItemType type) {
    switch (type) {
        case ItemType::Key:
            return 2;
        case ItemType::Hammer:
            return 0;
        default:
            return 5;
    }
}

// Golden-egg milestones.
constexpr int kCollectionMilestones = 5;

}  // namespace

// ---- inventory

int StatsManager::GetItemCount(ItemType type) {
    // Until a count is saved this answers the default, and AddItem and RemoveItem build on that
    // answer: a new player given 3 keys ends up with 2 + 3 = 5.
    return Save().GetSystemData(ItemKey(type), DefaultCount(type));
}

// Lines of the same kind are summed before anything is saved, so two Key lines of 1 and 2 give one
// write, one event and one shown line of 3. The page opens last, when all counts are written.
void StatsManager::AddItem(std::string_view pos, bool isShowGetItemPage, const std::vector<GetItemInfo>& infos) {
    // The position in this array is also the index into `granted`, so both need the same size. It
    // fixes the order of writes, events and shown lines.
    constexpr std::array<ItemType, 4> kOrder = {ItemType::Key, ItemType::Timer, ItemType::Hammer, ItemType::FindHint};
    std::array<int, 4> granted{};
    bool hammerLine = false;
    for (const GetItemInfo& line : infos) {
        const auto at = std::find(kOrder.begin(), kOrder.end(), line.type);
        if (at == kOrder.end()) continue;  // BigBox and Null grant nothing
        granted[static_cast<std::size_t>(at - kOrder.begin())] += line.itemCount;
        // Remembers that a hammer was asked for, since a grant cut to 0 looks the same as no
        // hammer line at all.
        if (line.type == ItemType::Hammer && line.itemCount > 0) hammerLine = true;
    }
    std::vector<GetItemInfo> shown;
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        const ItemType type = kOrder[i];
        const int held = GetItemCount(type);
        // Only hammers are capped, and the cap needs the count held before the write.
        const int grant = type == ItemType::Hammer ? HammerGrant(held, granted[i]) : granted[i];
        // Every count is written, granted or not (an unchanged one costs no file write once saved).
        Save().SetSystemData(ItemKey(type), held + grant, true);
        // A grant the hammer cap cut to nothing is still shown, so the player sees why.
        if (grant != 0 || (type == ItemType::Hammer && hammerLine)) shown.push_back({type, grant});
        if (grant == 0) continue;
        SendEvent("get_item_" + NameOf(type), {{"position", std::string(pos)}, {"itemCount", grant}});
    }
    if (isShowGetItemPage && host_) host_->ShowGetItemPage(shown);
}

void StatsManager::UseItem(ItemType type, int count, std::string_view pos) {
    RemoveItem(type, count);
    SendEvent("use_item_" + NameOf(type), {{"position", std::string(pos)}, {"itemCount", count}});
}

// The stock stops at zero: taking 3 from 2 leaves 0, and the caller is not told that it was short.
void StatsManager::RemoveItem(ItemType type, int count) {
    Save().SetSystemData(ItemKey(type), std::max(GetItemCount(type) - count, 0), true);
}

// ---- tutorials

bool StatsManager::IsTutorialFinished(TutorialType type) {
    return Save().GetSystemData(Key(S::TUTORIAL_FINISH_TITLE, NameOf(type)), false);
}

void StatsManager::FinishedTutorial(TutorialType type) {
    Save().SetSystemData(Key(S::TUTORIAL_FINISH_TITLE, NameOf(type)), true, true);
}

// ---- daily sign-in

int StatsManager::CurrentSignUpCount() {
    return Save().GetSystemData(S::SIGN_UP_COUNT_TITLE, 0);
}

void StatsManager::SetCurrentSignUpCount(int count) {
    Save().SetSystemData(S::SIGN_UP_COUNT_TITLE, count, true);
}

DateTime StatsManager::LastLoginTime() {
    return SavedTime(S::SIGN_UP_LAST_TIME_TITLE);
}

// GetSignUpItem moves both inputs, the count at its start and the time at its end, which closes
// the offer until the next calendar day.
bool StatsManager::CanSignUp() {
    return SignUpOpen(CurrentSignUpCount(), LastLoginTime(), Now(*runtime_));
}

// The plain way grants the reward at power 1. The video way grants it at power 2 and only from the
// host's callback, so without a host it grants nothing. `this` must still exist when that callback
// runs.
void StatsManager::SignUp(bool isRv, std::function<void()> callBack) {
    if (!CanSignUp()) return;
    if (!isRv) {
        GetSignUpItem(1, callBack);
        return;
    }
    if (!host_) return;
    host_->ShowRewardVideo([this, callBack = std::move(callBack)] { GetSignUpItem(2, callBack); }, "signin");
}

// The count before the increment is the zero-based day that picks the reward, while the event
// reports day + 1: the first sign-in takes reward 0 and sends 1.
void StatsManager::GetSignUpItem(int powerCount, const std::function<void()>& callback) {
    const int day = CurrentSignUpCount();
    SetCurrentSignUpCount(day + 1);
    AddItem("签到", true, SignUpReward(day, powerCount));
    if (callback) callback();
    SendEvent("sign_in", {{"sign_in", day + 1}});
    // Starts the wait for the next day; without it CanSignUp would stay true until the count
    // reached kMaxSignUpCount.
    SaveNow(S::SIGN_UP_LAST_TIME_TITLE);
}

// ---- free level unlock

DateTime StatsManager::lastUnlockLevelTime() {
    return SavedTime(S::UNLOCK_LEVEL_COUNT_TITLE);
}

bool StatsManager::CanUnlockNow() {
    return FreeUnlockOpen(lastUnlockLevelTime(), Now(*runtime_), CountingTime);
}

// Starts the unlock wait anew from now. CanUnlockNow only reads the saved time, so checking it
// does not use up the unlock.
void StatsManager::ReCountTime() {
    SaveNow(S::UNLOCK_LEVEL_COUNT_TITLE);
}

// ---- lucky turntable

DateTime StatsManager::lastTurntableTime() {
    return SavedTime(S::LAST_TURNTABLE_COUNT_TITLE);
}

DateTime StatsManager::lastHintTime() {
    return SavedTime(S::LAST_TURNTABLE_HINT_TITLE);
}

bool StatsManager::CanTurntable() {
    return FreeSpinOpen(lastTurntableTime(), Now(*runtime_));
}

bool StatsManager::IsTimeToHintTurntable() {
    return SpinHintDue(lastHintTime(), Now(*runtime_));
}

void StatsManager::ReCountTurntableTime() {
    SaveNow(S::LAST_TURNTABLE_COUNT_TITLE);
}

// The reminder has its own saved time, apart from the spin's, so showing it does not use up the
// day's free spin.
void StatsManager::ReCountTurntableHintTime() {
    SaveNow(S::LAST_TURNTABLE_HINT_TITLE);
}

// ---- golden-egg collection

int StatsManager::GetCollectionProgress() {
    return Save().GetSystemData(S::LUCKY_HAMMER_COLLECTION_TITLE, 0);
}

void StatsManager::AddCollectionProgress(int count) {
    Save().SetSystemData(S::LUCKY_HAMMER_COLLECTION_TITLE, GetCollectionProgress() + count, true);
}

bool StatsManager::ProgressIsCollected(int index) {
    return Save().GetSystemData(Key(S::LUCKY_HAMMER_IS_COLLECTED_TITLE, std::to_string(index)), false);
}

void StatsManager::SetProgressCollected(int index, bool flag) {
    Save().SetSystemData(Key(S::LUCKY_HAMMER_IS_COLLECTED_TITLE, std::to_string(index)), flag, true);
}

// Clears the total and the flags of milestones 0 to 4 together; a flag left true would make its
// milestone count as collected in the next round.
void StatsManager::ResetCollectionProgress() {
    Save().SetSystemData(S::LUCKY_HAMMER_COLLECTION_TITLE, 0, true);
    for (int i = 0; i < kCollectionMilestones; ++i) SetProgressCollected(i, false);
}

// False until SetFirstLuckyEgg has run and true afterwards, so true means the first play is over.
bool StatsManager::FirstLuckyEgg() {
    return Save().GetSystemData(S::LUCKY_HAMMER_FIRST_PLAY_TITLE, false);
}

void StatsManager::SetFirstLuckyEgg() {
    Save().SetSystemData(S::LUCKY_HAMMER_FIRST_PLAY_TITLE, true, true);
}

// ---- hammers hidden in levels

bool StatsManager::isFindingGameFoundHammer(std::string_view levelName) {
    return Save().GetSystemData(Key(S::FINDING_GAME_FOUND_HAMMER_TITLE, levelName), false);
}

// Gives a hammer once per level name: the saved flag stops a second call. The flag is set even
// when the cap cuts the grant to nothing.
void StatsManager::FGFoundHammer(std::string_view levelName) {
    if (isFindingGameFoundHammer(levelName)) return;
    AddItem("关卡找到锤子", true, {{ItemType::Hammer, 1}});
    SendEvent("qx_findthing", {{"findthing_ID", std::string(levelName)}, {"findthing_hammer", 1}});
    Save().SetSystemData(Key(S::FINDING_GAME_FOUND_HAMMER_TITLE, levelName), true, true);
}

bool StatsManager::isDiffGameGetHammer(std::string_view levelName) {
    return Save().GetSystemData(Key(S::DIFFERENT_GAME_FOUND_HAMMER_TITLE, levelName), false);
}

void StatsManager::DGGetHammer(std::string_view levelName) {
    if (isDiffGameGetHammer(levelName)) return;
    AddItem("找不同关卡三星锤子", true, {{ItemType::Hammer, 1}});
    Save().SetSystemData(Key(S::DIFFERENT_GAME_FOUND_HAMMER_TITLE, levelName), true, true);
}

// ---- paid puzzle hints

bool StatsManager::GetHintFlag(std::string_view levelName, std::string_view itemName) {
    return Save().GetSystemData(
        Key(S::PUZZLE_GAME_LEVEL_ITEM_HINT_TITLE, std::string(levelName) + std::string(itemName)), false);
}

// Level and item name are joined exactly as in GetHintFlag; the two must stay alike, or a stored
// hint would not be found again.
void StatsManager::SetHintFlag(std::string_view levelName, std::string_view itemName, bool flag) {
    Save().SetSystemData(Key(S::PUZZLE_GAME_LEVEL_ITEM_HINT_TITLE, std::string(levelName) + std::string(itemName)),
                         flag, true);
}

}  // namespace data
