/*
 * Carries a level title through entering its scene, going on to the next title and returning home,
 * and keeps its unlock flag, stars and play time in the save data. Entering makes the title the
 * current level and opens its scene before the start is reported; the next title is found by
 * position in the mode's published list. The lists, level data and timed settings sit in
 * per-runtime slots which asset entries fill and clear, so a list may be null and index lookups
 * then give -1. EnterLevel has to come before BackToHome on the same title, because play time is
 * measured from the moment it stored.
 */
#include "data/catalogue/level_title_info.h"

#include "data/catalogue/level_data.h"
#include "data/save/save_handler.h"
#include "data/sound/effect_manager.h"
#include "engine/runtime/runtime.h"
#include "framework/scenes/scene_management_system.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "platform_sdk/level_report_ids.h"

namespace data {
namespace {

using framework::EventMessage;
using framework::EventType;
using S = SaveHandler;
namespace ids = platform_sdk::level_ids;

// Shares ownership of the title, so the current level stays valid even after its title list has
// been released.
struct CurrentLevelSlot {
    std::shared_ptr<LevelTitleInfo> level;
};

// Joins the parts without a separator. Saved values are found by the exact key, so another way of
// joining would lose sight of existing progress.
std::string Key(std::string_view code, std::string_view suffix) {
    std::string key(code);
    key += suffix;
    return key;
}

float RealTime(engine::Runtime& runtime) {
    return static_cast<float>(runtime.time().realTime);
}

/// The report prefix of a hidden-object title's type; empty for a value outside the three.
std::string_view FindingPrefix(FindingGameLevelTitleInfo::LevelType type) {
    switch (type) {
        case FindingGameLevelTitleInfo::LevelType::Normal:
            return ids::kFindingNormal;
        case FindingGameLevelTitleInfo::LevelType::MustVideo:
            return ids::kFindingMustVideo;
        case FindingGameLevelTitleInfo::LevelType::RewardVideo:
            return ids::kFindingRewardVideo;
    }
    return {};
}

// Copies the published list as base pointers, empty when none is published. The copy shares
// ownership, so the titles outlive a release of the list during a scene change.
template <class List>
std::vector<std::shared_ptr<LevelTitleInfo>> TitlesOf(engine::Runtime& runtime) {
    std::vector<std::shared_ptr<LevelTitleInfo>> out;
    if (const auto& list = List::Instance(runtime))
        for (const auto& t : list->titles) out.push_back(t);
    return out;
}

// Compares addresses, not scene names: an equal title from a reloaded list is not found.
int IndexIn(const std::vector<std::shared_ptr<LevelTitleInfo>>& titles, const LevelTitleInfo* title) {
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (titles[i].get() == title) return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---- LevelTitleInfo

std::shared_ptr<LevelTitleInfo>& LevelTitleInfo::currentLevel(engine::Runtime& runtime) {
    return runtime.Slot<CurrentLevelSlot>().level;
}

// The slot is set before the scene is requested, so code run by the scene change already sees the
// new level. shared_from_this needs a title owned by a shared_ptr.
void LevelTitleInfo::EnterLevel() {
    currentLevel(*runtime_) = shared_from_this();
    framework::SceneManagementSystem::EnterScene(*runtime_, levelSceneName);
    levelEnterTime = RealTime(*runtime_);
}

// Adds the time since EnterLevel to the saved total: entered at 100 and left at 130 adds 30
// seconds.
void LevelTitleInfo::BackToHome() {
    AddLevelPlayTotalTime(RealTime(*runtime_) - levelEnterTime);
    framework::SceneManagementSystem::EnterScene(*runtime_, homeScene());
}

// defaultUnlockState counts only while no flag is saved for the scene; after Unlock the saved
// value wins.
bool LevelTitleInfo::unlocked() const {
    return SaveHandler::Of(*runtime_).GetSystemData(Key(S::LEVEL_UNLOCKED_TITLE, levelSceneName), defaultUnlockState);
}

int LevelTitleInfo::star() const {
    return SaveHandler::Of(*runtime_).GetSystemData(Key(S::LEVEL_STAR_TITLE, levelSceneName), 0);
}

int LevelTitleInfo::heighestStar() const {
    return SaveHandler::Of(*runtime_).GetSystemData(Key(S::LEVEL_HEIGHEST_STAR_TITLE, levelSceneName), 0);
}

// The star count takes the latest result, even a lower one, while the highest only rises: with a
// highest of 3, a result of 2 saves star 2 and leaves 3.
void LevelTitleInfo::SetStarCount(int count) {
    SaveHandler& save = SaveHandler::Of(*runtime_);
    save.SetSystemData(Key(S::LEVEL_STAR_TITLE, levelSceneName), count, true);
    if (heighestStar() < count) save.SetSystemData(Key(S::LEVEL_HEIGHEST_STAR_TITLE, levelSceneName), count, true);
}

void LevelTitleInfo::Unlock() {
    SaveHandler::Of(*runtime_).SetSystemData(Key(S::LEVEL_UNLOCKED_TITLE, levelSceneName), true, true);
}

namespace {
// The key holds the finding type and not the scene name, so titles of one type add to a single
// total.
std::string PlayTimeKey(FindingType type) {
    return Key(S::LEVEL_PLAYED_TOTAL_TITLE, "_" + framework::NameOf(type));
}
}  // namespace

float LevelTitleInfo::LevelTotalPlayTime() const {
    return SaveHandler::Of(*runtime_).GetSystemData(PlayTimeKey(findingType()), 0.f);
}

void LevelTitleInfo::AddLevelPlayTotalTime(float addTime) {
    SaveHandler::Of(*runtime_).SetSystemData(PlayTimeKey(findingType()), LevelTotalPlayTime() + addTime, true);
}

std::string LevelTitleInfo::levelDataName() const {
    return LevelNameOfScene(levelSceneName);
}

// First lets one scene event through, so each arming leads to at most one prompt.
void LevelTitleInfo::ArmReview() {
    // The callback captures the runtime instead of this, so it does not depend on the title still
    // existing after the delay.
    engine::Runtime& runtime = *runtime_;
    runtime.broker()
        .Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::SceneInstantiated; })
        .First()
        .Delay(kReviewDelaySeconds)
        .Subscribe(
            runtime.lifetime(), [&runtime] { EffectManager::Of(runtime).ShowReview(); }, "rating prompt");
}

// ---- hidden-object titles

int FindingGameLevelTitleInfo::IndexInList() const {
    const auto& list = FindingGameTitleSetting::Instance(runtime());
    return list ? list->IndexOf(this) : -1;
}

// Counts only titles of this type: in a list Normal, MustVideo, Normal the last has index 1 here
// but 2 in IndexInList.
int FindingGameLevelTitleInfo::IndexAmongType() const {
    const auto& list = FindingGameTitleSetting::Instance(runtime());
    if (!list) return -1;
    int i = 0;
    for (const auto& t : list->titles) {
        if (t->type != type) continue;
        if (t.get() == this) return i;
        ++i;
    }
    return -1;
}

void FindingGameLevelTitleInfo::EnterLevel() {
    LevelTitleInfo::EnterLevel();
    const int i = IndexAmongType();
    // The index restarts for each type, so without the type test a video title at the same
    // position would arm the prompt too.
    if (i == kReviewLevelIndex && type == LevelType::Normal) ArmReview();
    const std::string_view prefix = FindingPrefix(type);
    if (prefix.empty()) return;
    platform_sdk::KelvraSDKManager::Of(runtime()).OnLevelStart(ids::StartId(prefix, i), std::string(ids::kStartScene));
}

void FindingGameLevelTitleInfo::EnterNextLevel() {
    std::shared_ptr<FindingGameLevelTitleInfo> next;
    if (const auto& list = FindingGameTitleSetting::Instance(runtime())) {
        const int i = list->IndexOf(this);
        // For a title not in the list i is -1 and j wraps to 0; the test i >= 0 keeps the loop
        // from starting at the top of the list.
        for (std::size_t j = static_cast<std::size_t>(i) + 1; i >= 0 && j < list->titles.size(); ++j) {
            if (list->titles[j]->type == type) {
                next = list->titles[j];
                break;
            }
        }
    }
    const bool videoTitle = type == LevelType::MustVideo || type == LevelType::RewardVideo;
    // Video titles go on only to an unlocked title; a Normal title enters the next Normal one
    // without looking at its lock.
    if (!next || (videoTitle && !next->unlocked())) return BackToHome();
    next->EnterLevel();
}

// Reports the position in the whole list, whereas the start report uses the position among titles
// of the same type.
void FindingGameLevelTitleInfo::AnalysicLevelFinish() {
    const std::string_view prefix = FindingPrefix(type);
    if (prefix.empty()) return;
    platform_sdk::KelvraSDKManager::Of(runtime()).OnLevelFinish(ids::FindingFinishId(prefix, IndexInList()));
}

std::shared_ptr<framework::SceneInfo> FindingGameLevelTitleInfo::homeScene() const {
    return CatalogueSettings::Of(runtime()).normalfindingGameHomeScene;
}

// ---- big-scene, puzzle and spot-the-difference titles

int ListedLevelTitleInfo::IndexInList() const {
    return IndexIn(Titles(), this);
}

void ListedLevelTitleInfo::EnterLevel() {
    LevelTitleInfo::EnterLevel();
    const int i = IndexInList();
    if (armsReview_ && i == kReviewLevelIndex) ArmReview();
    platform_sdk::KelvraSDKManager::Of(runtime()).OnLevelStart(ids::StartId(prefix_, i), std::string(ids::kStartScene));
}

// Works on its own copy of the list and does not check locks. Of three titles, index 0 enters 1
// directly, index 1 calls CanShowInter and enters 2, and index 2 goes home, as does a title not in
// the list.
void ListedLevelTitleInfo::EnterNextLevel() {
    const auto titles = Titles();
    const int i = IndexIn(titles, this);
    if (i >= 0 && static_cast<std::size_t>(i) + 1 < titles.size()) {
        if (i > 0) CanShowInter();
        titles[static_cast<std::size_t>(i) + 1]->EnterLevel();
        return;
    }
    BackToHome();
}

void ListedLevelTitleInfo::AnalysicLevelFinish() {
    platform_sdk::KelvraSDKManager::Of(runtime()).OnLevelFinish(ids::FinishId(prefix_, IndexInList()));
}

std::shared_ptr<framework::SceneInfo> ListedLevelTitleInfo::homeScene() const {
    // home_ is a pointer to a settings member, read at each call, so a home scene set after the
    // title was built still takes effect.
    return CatalogueSettings::Of(runtime()).*home_;
}

BSFindingGameLevelTitleInfo::BSFindingGameLevelTitleInfo(engine::Runtime& runtime)
    : ListedLevelTitleInfo(runtime, ids::kBigScene, &CatalogueSettings::bsfindingGameHomeScene, true) {}
std::vector<std::shared_ptr<LevelTitleInfo>> BSFindingGameLevelTitleInfo::Titles() const {
    return TitlesOf<BSFindingGameTitleSetting>(runtime());
}

PuzzleGameLevelTitleInfo::PuzzleGameLevelTitleInfo(engine::Runtime& runtime)
    : ListedLevelTitleInfo(runtime, ids::kPuzzle, &CatalogueSettings::puzzleGameHomeScene, true) {}
std::vector<std::shared_ptr<LevelTitleInfo>> PuzzleGameLevelTitleInfo::Titles() const {
    return TitlesOf<PuzzleGameTitleSetting>(runtime());
}

// The false keeps this mode from arming the rating prompt, which the two modes above do.
DiffGameLevelTitleInfo::DiffGameLevelTitleInfo(engine::Runtime& runtime)
    : ListedLevelTitleInfo(runtime, ids::kDiff, &CatalogueSettings::diffGameHomeScene, false) {}
std::vector<std::shared_ptr<LevelTitleInfo>> DiffGameLevelTitleInfo::Titles() const {
    return TitlesOf<DiffGameTitleSetting>(runtime());
}

// ---- settings and names

CatalogueSettings& CatalogueSettings::Of(engine::Runtime& runtime) {
    return runtime.Slot<CatalogueSettings>();
}

// Counts characters, not bytes, so a multi-byte prefix is cut cleanly: Main_厨房 gives 厨房. A name of
// five characters or fewer gives an empty string.
std::string LevelNameOfScene(std::string_view sceneName) {
    std::size_t at = 0;
    for (int chars = 0; chars < 5; ++chars) {
        if (at >= sceneName.size()) return {};
        // Skip the continuation bytes of one UTF-8 sequence.
        ++at;
        while (at < sceneName.size() && (static_cast<unsigned char>(sceneName[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(sceneName.substr(at));
}

// ---- timed mode and published slots

namespace {
// Slots are told apart by type, so wrapping each asset type gives it a slot of its own.
template <class T>
struct Published {
    std::shared_ptr<T> value;
};
}  // namespace

// Returns the slot itself by reference, so entries publish by assigning to it; readers must test
// for null.
std::shared_ptr<FindingGameTitleSetting>& FindingGameTitleSetting::Instance(engine::Runtime& runtime) {
    return runtime.Slot<Published<FindingGameTitleSetting>>().value;
}
std::shared_ptr<BSFindingGameTitleSetting>& BSFindingGameTitleSetting::Instance(engine::Runtime& runtime) {
    return runtime.Slot<Published<BSFindingGameTitleSetting>>().value;
}
std::shared_ptr<PuzzleGameTitleSetting>& PuzzleGameTitleSetting::Instance(engine::Runtime& runtime) {
    return runtime.Slot<Published<PuzzleGameTitleSetting>>().value;
}
std::shared_ptr<DiffGameTitleSetting>& DiffGameTitleSetting::Instance(engine::Runtime& runtime) {
    return runtime.Slot<Published<DiffGameTitleSetting>>().value;
}
std::shared_ptr<FindingGameLevelInfo>& FindingGameLevelInfo::currentLevelInfo(engine::Runtime& runtime) {
    return runtime.Slot<Published<FindingGameLevelInfo>>().value;
}
std::shared_ptr<BSFindingGameLevelInfo>& BSFindingGameLevelInfo::currentLevelInfo(engine::Runtime& runtime) {
    return runtime.Slot<Published<BSFindingGameLevelInfo>>().value;
}
std::shared_ptr<DiffGameLevelInfo>& DiffGameLevelInfo::currentLevelInfo(engine::Runtime& runtime) {
    return runtime.Slot<Published<DiffGameLevelInfo>>().value;
}
std::shared_ptr<PuzzleGameLevelInfo>& PuzzleGameLevelInfo::currentLevelInfo(engine::Runtime& runtime) {
    return runtime.Slot<Published<PuzzleGameLevelInfo>>().value;
}
std::shared_ptr<TargetFindingGameSetting>& TargetFindingGameSetting::Instance(engine::Runtime& runtime) {
    return runtime.Slot<Published<TargetFindingGameSetting>>().value;
}

// Static, so it works without a title, and unlike a title's BackToHome it adds no play time.
void TargetFindingGameSetting::BackToHome(engine::Runtime& runtime) {
    framework::SceneManagementSystem::EnterScene(runtime, CatalogueSettings::Of(runtime).targetFindingGameHomeScene);
    SaveHandler& save = SaveHandler::Of(runtime);
    platform_sdk::KelvraSDKManager::Of(runtime).OnLevelFinish(
        ids::TimedFinishId(save.GetSystemData(kTimedEnterCountKey, 0)));
    // Leaves out the third argument that the title writes pass as true, which makes this the
    // deferred write.
    save.SetSystemData(kLevelFlowFullKey, true);
}

}  // namespace data
