// The level rules of StatsManager: counting finds from FGStart and FGTargetFind, stars, experience,
// unlocking the next title, completion, and the player level.
#include <algorithm>
#include <cmath>
#include <set>

#include "data/catalogue/level_data.h"
#include "data/catalogue/level_title_info.h"
#include "data/rules/level_rules.h"
#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "platform_sdk/game_analysis_manager.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "platform_sdk/level_report_ids.h"

namespace data {

using framework::EventMessage;
using framework::EventType;

// ---- arithmetic

int LevelStars(int found, int total) {
    // Tested first and by equality, so three stars need every target. With 4 targets, 1 find gives
    // 0 stars, 2 give 1, 3 give 2 and 4 give 3.
    if (found == total) return 3;
    if (total <= 0) return 0;
    const double share = static_cast<double>(found) / total;
    if (share >= 0.75) return 2;
    if (share >= 0.5) return 1;
    return 0;
}

int LevelMaxExp(int level) {
    // The cast cuts the power to a whole number before the multiplication: level 0 gives 60 * 2 =
    // 120, level 1 also 120 (2.83 becomes 2), level 2 gives 240 and level 3 gives 60 * 5 = 300.
    return 60 * static_cast<int>(std::exp2((level + 2) / 2.0));
}

namespace {

// Counts the distinct item names of the level that some record reports as found. Repeated records
// count once and names the level does not have are ignored. `nameIfFound` returns null for a
// record that does not count, otherwise a pointer to a name that outlives the call.
template <class Found>
int CountNamed(const std::vector<std::string>& itemNames, const std::vector<Found>& records, auto nameIfFound) {
    const std::set<std::string> items(itemNames.begin(), itemNames.end());
    std::set<std::string> counted;
    for (const Found& r : records) {
        const std::string* name = nameIfFound(r);
        if (name && items.count(*name)) counted.insert(*name);
    }
    return static_cast<int>(counted.size());
}

// A null level gives an empty list, which OnLevelStart turns into a total of 0.
template <class Level>
std::vector<std::string> ItemNames(const std::shared_ptr<Level>& level) {
    std::vector<std::string> names;
    if (level)
        for (const auto& info : level->itemInfos) names.push_back(info.name);
    return names;
}

std::string Key(std::string_view code, int suffix) {
    return std::string(code) + std::to_string(suffix);
}

}  // namespace

int FoundItems(const std::vector<std::string>& itemNames, const std::vector<FGStatus>& records) {
    return CountNamed(itemNames, records, [](const FGStatus& r) { return r.isFoundStatus ? &r.itemName : nullptr; });
}

// Here the presence of a name is the find itself. The lambda must take its argument by reference,
// because the address is used after it returns.
int FoundItems(const std::vector<std::string>& itemNames, const std::vector<std::string>& foundNames) {
    return CountNamed(itemNames, foundNames, [](const std::string& n) { return &n; });
}

// Puzzle records match by containing an item name, not by being equal to it. A record counts for
// the first name in list order that it contains, and the set holds indices, so several records for
// one item add one.
int FoundPuzzleItems(const std::vector<std::string>& itemNames, const std::vector<PGStatus>& records) {
    std::set<std::size_t> counted;
    for (const PGStatus& r : records) {
        if (r.type != PGStatus::TargetItem || !r.actionStatus) continue;
        for (std::size_t i = 0; i < itemNames.size(); ++i) {
            if (r.itemName.find(itemNames[i]) != std::string::npos) {
                counted.insert(i);
                break;
            }
        }
    }
    return static_cast<int>(counted.size());
}

// ---- the message rules

void StatsManager::SubscribeLevelRules() {
    // The filter takes `type` by value because it runs on later messages, after this call has
    // returned.
    auto of = [this](EventType type) {
        return runtime_->broker().Receive<EventMessage>().Where(
            [type](const EventMessage& m) { return m.type == type; });
    };
    // Both subscriptions are tied to the runtime's lifetime and their handlers hold `this`, so
    // this object must exist as long as they can fire.
    engine::Lifetime& run = runtime_->lifetime();
    of(EventType::FGStart)
        .Subscribe(
            run, [this](const EventMessage& m) { OnLevelStart(m); }, "level start");
    of(EventType::FGTargetFind)
        .Subscribe(
            run, [this](const EventMessage& m) { OnTargetFind(m); }, "level find");
}

// Rebuilds the counters from the saved finds when a level starts, so a level left half done goes
// on from there. OnTargetFind relies on these values.
void StatsManager::OnLevelStart(const EventMessage& message) {
    engine::Runtime& rt = *runtime_;
    const std::string& level = message.senderName;
    switch (message.FGType) {
        case FindingType::NormalItem: {
            const auto names = ItemNames(FindingGameLevelInfo::currentLevelInfo(rt));
            FGTotalTargetCount = static_cast<int>(names.size());
            FGFoundTargetCount = FoundItems(names, GetFGItemInfo<FGStatus>(message.FGType, level));
            break;
        }
        case FindingType::BigNormalItem: {
            const auto names = ItemNames(BSFindingGameLevelInfo::currentLevelInfo(rt));
            FGTotalTargetCount = static_cast<int>(names.size());
            FGFoundTargetCount = FoundItems(names, GetFGItemInfo<FGStatus>(message.FGType, level));
            break;
        }
        case FindingType::PuzzleItem: {
            const auto names = ItemNames(PuzzleGameLevelInfo::currentLevelInfo(rt));
            FGTotalTargetCount = static_cast<int>(names.size());
            FGFoundTargetCount = FoundPuzzleItems(names, GetFGItemInfo<PGStatus>(message.FGType, level));
            break;
        }
        case FindingType::ItemDiff: {
            const auto names = ItemNames(DiffGameLevelInfo::currentLevelInfo(rt));
            FGTotalTargetCount = static_cast<int>(names.size());
            FGFoundTargetCount = FoundItems(names, GetFGItemInfo<std::string>(message.FGType, level));
            break;
        }
    }
    // The star count comes from the title, not from the finds just counted; OnTargetFind acts only
    // on stars above it.
    const auto& current = LevelTitleInfo::currentLevel(rt);
    FGStarCount = current ? current->star() : 0;
}

int StatsManager::CurrentFGStarCount() const {
    return LevelStars(FGFoundTargetCount, FGTotalTargetCount);
}

// Each message counts as one new find without a check for repeats, so a target must be announced
// once. From zero stars with 4 targets, the second find earns a star and unlocks the next title,
// the third earns another, and the fourth brings three stars and completion.
void StatsManager::OnTargetFind(const EventMessage& message) {
    FGFoundTargetCount += 1;
    const int stars = CurrentFGStarCount();
    if (FGStarCount < stars) {
        const std::shared_ptr<LevelTitleInfo> level = LevelTitleInfo::currentLevel(*runtime_);
        // Experience is paid only when the title's best result is beaten, kStarExp for each star
        // this find adds. The best is read before SetStarCount gets the new stars.
        if (level && level->heighestStar() < stars)
            SetCurrentPlayerStoredExp(CurrentPlayerStoredExp() + (stars - FGStarCount) * kStarExp);
        if (level) level->SetStarCount(stars);
        // The next title opens on the find that first earns a star, also when that find earns two or
        // three at once (a level of one or three targets never has exactly one star).
        const bool firstStar = FGStarCount == 0;
        // Must follow `firstStar` and the experience sum, which both need the old count.
        FGStarCount = stars;
        if (firstStar) UnlockLevel(message.FGType);
    }
    if (FGFoundTargetCount == FGTotalTargetCount) CompleteLevel(message);
}

// Gives a hammer level's hammer first, then announces the find again as FGComplete with its other
// fields unchanged. DGGetHammer's saved flag keeps a replay from giving another.
void StatsManager::CompleteLevel(const EventMessage& find) {
    engine::Runtime& rt = *runtime_;
    EventMessage complete = find;
    complete.type = EventType::FGComplete;
    const auto& level = LevelTitleInfo::currentLevel(rt);
    if (level && level->isHammerLevel && find.FGType == FindingType::ItemDiff) {
        if (const auto& data = DiffGameLevelInfo::currentLevelInfo(rt)) DGGetHammer(data->name);
    }
    // Holds its own copy of the message, so the host may call it after this function has returned;
    // the runtime is held by reference and must still exist then.
    auto publish = [&rt, complete] { rt.broker().Publish(complete); };
    if (host_ && host_->RewardOffersAllowed()) {
        // Nothing else here publishes in this branch, so the completion waits until the host calls
        // `publish`.
        host_->OpenEndGift(publish);
    } else {
        publish();
    }
}

namespace {

/// The current level's place in the list of `type`, with the list's size; {-1, 0} without either.
template <class List>
std::pair<int, std::size_t> Place(engine::Runtime& rt, const LevelTitleInfo* current) {
    const auto& list = List::Instance(rt);
    if (!list) return {-1, 0};
    return {list->IndexOf(current), list->titles.size()};
}

// Needs an existing list with a title after `index`; UnlockLevel makes sure of both before
// calling.
template <class List>
void UnlockAfter(engine::Runtime& rt, int index) {
    List::Instance(rt)->titles[static_cast<std::size_t>(index) + 1]->Unlock();
}

}  // namespace

void StatsManager::UnlockLevel(FindingType type) {
    engine::Runtime& rt = *runtime_;
    const LevelTitleInfo* current = LevelTitleInfo::currentLevel(rt).get();
    std::pair<int, std::size_t> place{-1, 0};
    switch (type) {
        case FindingType::NormalItem: {
            place = Place<FindingGameTitleSetting>(rt, current);
            // Must come before the cast below: being found in this list is what shows that
            // `current` is not null and is a finding-game title.
            if (place.first < 0) return;
            using Type = FindingGameLevelTitleInfo::LevelType;
            const Type t = static_cast<const FindingGameLevelTitleInfo*>(current)->type;
            // A title of either video type does not open the one after it.
            if (t == Type::MustVideo || t == Type::RewardVideo) return;
            break;
        }
        case FindingType::BigNormalItem:
            place = Place<BSFindingGameTitleSetting>(rt, current);
            break;
        case FindingType::PuzzleItem:
            place = Place<PuzzleGameTitleSetting>(rt, current);
            break;
        case FindingType::ItemDiff:
            place = Place<DiffGameTitleSetting>(rt, current);
            break;
        default:
            return;
    }
    const auto [index, count] = place;
    // Stops for a title that is not in its list and for the last one: with 10 titles, index 9
    // gives 10 >= 10.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= count) return;
    // Comes after the checks, so the unlock counter moves only when there is a next title.
    UnClockLevelAnalysic();
    switch (type) {
        case FindingType::NormalItem:
            return UnlockAfter<FindingGameTitleSetting>(rt, index);
        case FindingType::BigNormalItem:
            return UnlockAfter<BSFindingGameTitleSetting>(rt, index);
        case FindingType::PuzzleItem:
            return UnlockAfter<PuzzleGameTitleSetting>(rt, index);
        case FindingType::ItemDiff:
            return UnlockAfter<DiffGameTitleSetting>(rt, index);
    }
}

void StatsManager::UnClockLevelAnalysic() {
    const int count = Save().GetSystemData(levelCountID, 0);
    Save().SetSystemData(levelCountID, count + 1, true);
    // Uses the count before the increment, so the first unlock reports UnlockId(0).
    platform_sdk::KelvraSDKManager::Of(*runtime_).OnUnlockLevel(platform_sdk::level_ids::UnlockId(count));
}

// ---- the player level

int StatsManager::CurrentPlayerExp() {
    return Save().GetSystemData(SaveHandler::PLAYER_EXP_TITLE, 0);
}
void StatsManager::SetCurrentPlayerExp(int exp) {
    Save().SetSystemData(SaveHandler::PLAYER_EXP_TITLE, exp, true);
}
// Experience earned by stars but not yet credited to the level: OnTargetFind adds to it and
// UpdateExp empties it.
int StatsManager::CurrentPlayerStoredExp() {
    return Save().GetSystemData(SaveHandler::PLAYER_STORED_EXP_TITLE, 0);
}
void StatsManager::SetCurrentPlayerStoredExp(int exp) {
    Save().SetSystemData(SaveHandler::PLAYER_STORED_EXP_TITLE, exp, true);
}
int StatsManager::CurrentPlayerLevel() {
    return Save().GetSystemData(SaveHandler::PLAYER_LEVEL_TITLE, 0);
}
void StatsManager::SetCurrentPlayerLevel(int level) {
    Save().SetSystemData(SaveHandler::PLAYER_LEVEL_TITLE, level, true);
}

int StatsManager::CurrentLevelMaxExp() {
    return LevelMaxExp(CurrentPlayerLevel());
}

// At the top level a full bar gives 1, because UpdateExp holds the experience at the maximum
// there.
float StatsManager::CurrentLevelProgress() {
    return static_cast<float>(CurrentPlayerExp()) / static_cast<float>(CurrentLevelMaxExp());
}

// Level 0 is the first title; a level outside the list gives null. The pointer refers into the
// catalogue settings and is good only while their title list stays as it is.
const PlayerTitle* StatsManager::CurrentPlayerTitle() {
    const auto& titles = CatalogueSettings::Of(*runtime_).playerTitles;
    const int level = CurrentPlayerLevel();
    if (level < 0 || static_cast<std::size_t>(level) >= titles.size()) return nullptr;
    return &titles[static_cast<std::size_t>(level)];
}

// Credits the stored experience and rises at most one level per call, returning true if it did. At
// level 0 with 100 held and 50 stored, 150 reaches the 120 needed, so 30 stay at level 1. With 300
// stored, 280 stay, which is enough for another call to rise again.
bool StatsManager::UpdateExp() {
    const int max = CurrentLevelMaxExp();
    const int exp = CurrentPlayerExp();
    const int pending = CurrentPlayerStoredExp();
    if (exp + pending < max) {
        SetCurrentPlayerExp(exp + pending);
        SetCurrentPlayerStoredExp(0);
        return false;
    }
    const int titles = static_cast<int>(CatalogueSettings::Of(*runtime_).playerTitles.size());
    // The last title's index is the top level: with 5 titles, level 4 cannot rise and goes on to
    // the capped case.
    if (CurrentPlayerLevel() < titles - 1) {
        SetCurrentPlayerExp(exp + pending - max);
        SetCurrentPlayerStoredExp(0);
        const int level = CurrentPlayerLevel() + 1;
        SetCurrentPlayerLevel(level);
        platform_sdk::GameAnalysisManager::Of(*runtime_).SendEvent(platform_sdk::analytics::UserLevel(level));
        return true;
    }
    // The surplus is dropped here, so it cannot pile up at the top level.
    SetCurrentPlayerExp(max);
    SetCurrentPlayerStoredExp(0);
    return false;
}

bool StatsManager::IsGotLevelUpItem(int level) {
    return Save().GetSystemData(Key(SaveHandler::PLAYER_IS_LEVEL_ITEM_GET_TITLE, level), false);
}

// Each level number has its own flag, so marking level 3 leaves the other levels as they were.
void StatsManager::SetLevelUpItem(int level, bool flag) {
    Save().SetSystemData(Key(SaveHandler::PLAYER_IS_LEVEL_ITEM_GET_TITLE, level), flag, true);
}

}  // namespace data
