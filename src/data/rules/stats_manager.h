#pragma once
// The progression rules and the state they keep: per-level item records, inventory, sign-in, cooldowns,
// golden-egg collection, level hammers, paid puzzle hints, tutorial flags, and the timed round's score
// and clock. Everything saved goes through the runtime's SaveHandler (immediate writes unless said
// otherwise); the fields below are the unsaved state of the level being played and of the timed round.
//
// One per runtime: StatsManager::Of(runtime). Main thread only. Init is run once by
// SaveHandler::Initialize; the saved-value operations need the save loaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/clock_rules.h"
#include "data/rules/items.h"
#include "data/rules/rules_host.h"
#include "data/rules/saved_records.h"
#include "data/save/save_handler.h"
#include "engine/core/lifetime.h"
#include "framework/messages/event_message.h"

namespace engine {
class Runtime;
}

namespace data {

struct PlayerTitle;

class StatsManager {
public:
    using FGStatus = data::FGStatus;
    using PGStatus = data::PGStatus;
    using FindingType = framework::FindingType;

    /// Save key of the number of level unlocks so far.
    static constexpr std::string_view levelCountID = "totalLevelCounts";
    static constexpr int MaxSignUpCount = kMaxSignUpCount;
    /// Seconds on the clock when a round starts, and after a revival.
    static constexpr float kRoundSeconds = 90;
    static constexpr float kRevivalSeconds = 40;
    /// Seconds a completed target tag adds.
    static constexpr float kGroupFindSeconds = 5;
    /// The add-time tool never takes the clock to an hour or more.
    static constexpr float kRoundClockLimit = 3599;
    /// Free highlight hints a round holds at most.
    static constexpr int kMaxHighlightHints = 3;

    static StatsManager& Of(engine::Runtime& runtime);

    /// Subscribes the message rules for the run (SaveHandler::Initialize calls it once).
    void Init();
    /// Connects the floors above (pages, videos, analytics); null disconnects.
    void SetHost(std::shared_ptr<RulesHost> host) { host_ = std::move(host); }
    RulesHost* host() const { return host_.get(); }

    // ---- per-level item records ------------------------------------------------------------------
    /// The save key of a level's record list; empty for a type that has none.
    static std::string GetFGItemInfoPath(FindingType type, std::string_view levelName);
    /// The saved list, or an empty one for a level never saved.
    template <class T>
    std::vector<T> GetFGItemInfo(FindingType type, std::string_view levelName) {
        return Save().GetSystemData<std::vector<T>>(GetFGItemInfoPath(type, levelName), {});
    }
    template <class T>
    void SetFGItemInfo(FindingType type, std::string_view levelName, const std::vector<T>& status) {
        Save().SetSystemData(GetFGItemInfoPath(type, levelName), status, true);
    }
    /// Saves an empty list (a restart of the level).
    template <class T>
    void ResetFGItemInfo(FindingType type, std::string_view levelName) {
        SetFGItemInfo(type, levelName, std::vector<T>{});
    }

    // ---- the level being played (kept by the level rules, read by the play screens) ---------------
    int FGTotalTargetCount = 0;
    int FGFoundTargetCount = 0;
    int FGStarCount = 0;

    // ---- level progress: stars, unlocks, completion and the player level (level_progress.cpp) -----
    // FGStart sets the three counters above for the level named by its sender name: the target total is
    // the number of item infos of the mode's current level data, the found count the number of those
    // items that the level's saved records mark found (records naming no item of the level are not
    // counted), the stars the current level's saved stars. Each FGTargetFind counts a find, raises the
    // stars (saving them, earning experience for stars beyond the best, unlocking the next title when the
    // stars first rise above 0) and, on the last target, publishes FGComplete, after the end gift when
    // rewarded offers are allowed.

    /// Experience earned by each star beyond a level's best.
    static constexpr int kStarExp = 20;

    /// The stars the current counts give (see LevelStars).
    int CurrentFGStarCount() const;
    /// Unlocks the title after the current level in the list of `type`, counting and reporting the unlock.
    /// Nothing at the end of the list, for a video hidden-object title, or when the current level is not
    /// in that list.
    void UnlockLevel(FindingType type);
    /// Adds one to the saved unlock count and reports the count as it was.
    void UnClockLevelAnalysic();

    int CurrentPlayerExp();
    void SetCurrentPlayerExp(int exp);
    /// Experience earned in levels and not yet moved into the player-level bar.
    int CurrentPlayerStoredExp();
    void SetCurrentPlayerStoredExp(int exp);
    /// 0-based.
    int CurrentPlayerLevel();
    void SetCurrentPlayerLevel(int level);
    /// The experience the current player level needs (LevelMaxExp).
    int CurrentLevelMaxExp();
    /// The fill of the player-level bar, exp / max.
    float CurrentLevelProgress();
    /// The title of the current player level, or null when the settings hold none for it.
    const PlayerTitle* CurrentPlayerTitle();
    /// Moves pending experience into the bar, at most one level at a time; true when the level rose (the
    /// finish panel calls it again while it returns true). The last title's bar fills and stays full.
    bool UpdateExp();
    /// The reward of that player title was claimed.
    bool IsGotLevelUpItem(int level);
    void SetLevelUpItem(int level, bool flag);

    // ---- inventory --------------------------------------------------------------------------------
    /// Held count; never saved: 2 keys, 0 hammers, 5 of anything else.
    int GetItemCount(ItemType type);
    /// Grants the lines (summed per type; BigBox and Null lines are ignored; hammers stop at three),
    /// sends "get_item_<Type>" for each type that grew, and, when isShowGetItemPage, shows the
    /// items-received page (also with no lines). `pos` names where the grant came from.
    void AddItem(std::string_view pos, bool isShowGetItemPage, const std::vector<GetItemInfo>& infos);
    /// Spends count (never below 0) and sends "use_item_<Type>" with the count asked.
    void UseItem(ItemType type, int count, std::string_view pos);
    void UseItem(ItemType type, std::string_view pos) { UseItem(type, 1, pos); }
    /// Spends without an event.
    void RemoveItem(ItemType type, int count);

    // ---- tutorials --------------------------------------------------------------------------------
    bool IsTutorialFinished(TutorialType type);
    void FinishedTutorial(TutorialType type);

    // ---- daily sign-in ----------------------------------------------------------------------------
    int CurrentSignUpCount();
    void SetCurrentSignUpCount(int count);
    DateTime LastLoginTime();
    bool CanSignUp();
    /// Nothing unless CanSignUp. Plain: the day's reward. With a video: the day's reward doubled, once
    /// the video's reward is earned. callBack runs after the grant.
    void SignUp(bool isRv, std::function<void()> callBack = {});
    /// Takes the next day's reward times powerCount; then callback, the "sign_in" event, and the time.
    void GetSignUpItem(int powerCount, const std::function<void()>& callback = {});

    // ---- free level unlock ------------------------------------------------------------------------
    /// Hours between free unlocks.
    float CountingTime = static_cast<float>(kFreeUnlockHours);
    DateTime lastUnlockLevelTime();
    bool CanUnlockNow();
    void ReCountTime();

    // ---- lucky turntable --------------------------------------------------------------------------
    DateTime lastTurntableTime();
    DateTime lastHintTime();
    bool CanTurntable();
    bool IsTimeToHintTurntable();
    void ReCountTurntableTime();
    void ReCountTurntableHintTime();

    // ---- golden-egg collection --------------------------------------------------------------------
    int GetCollectionProgress();
    void AddCollectionProgress(int count = 1);
    bool ProgressIsCollected(int index);
    void SetProgressCollected(int index, bool flag);
    /// Progress 0 and the five milestones unclaimed.
    void ResetCollectionProgress();
    bool FirstLuckyEgg();
    void SetFirstLuckyEgg();

    // ---- hammers hidden in levels -----------------------------------------------------------------
    bool isFindingGameFoundHammer(std::string_view levelName);
    /// The first time only: a hammer (with the page) and the "qx_findthing" event.
    void FGFoundHammer(std::string_view levelName);
    bool isDiffGameGetHammer(std::string_view levelName);
    /// The first time only: a hammer (with the page).
    void DGGetHammer(std::string_view levelName);

    // ---- paid puzzle hints ------------------------------------------------------------------------
    bool GetHintFlag(std::string_view levelName, std::string_view itemName);
    void SetHintFlag(std::string_view levelName, std::string_view itemName, bool flag);

    // ---- the timed round --------------------------------------------------------------------------
    int CurrentTargetFindingScore = 0;
    float TargetFindingGameRemainTime = 0;
    /// While set the round clock stands still (the flashlight effect). A round start clears it.
    bool TargetFindingGameTimerSuspend = false;
    /// Free highlight hints of the round.
    int TmpHLItem = 0;

    /// Clock at 40 s and a fresh countdown.
    void OnTargetFindingGameRevival();
    /// Adds to the clock, stopping at 3599 s.
    void OnTargetFindingGameAddTime(float timeCount);
    void SetTmpHLItem(int count);
    /// Callers check TmpHLItem > 0 first.
    void UseTmpHLItem() { TmpHLItem -= 1; }
    int TargetFindingHighScore();
    /// The leaderboard row of slot index (1..9).
    NpcInfo TargetFindingHighNpcScore(int index);
    /// Writes the row: immediately when flag, else deferred until SaveHandler::ApplyChangesToDatabase.
    void SetNpcScore(int index, const NpcInfo& info, bool flag = false);
    bool CanChangeRank();
    void ChangedRank();
    /// A round countdown runs (only ever one).
    bool countdownRunning() const { return countdown_.alive(); }

private:
    SaveHandler& Save();
    DateTime SavedTime(std::string_view key);
    void SaveNow(std::string_view key);
    void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params);

    void SubscribeLevelRules();
    void OnLevelStart(const framework::EventMessage& message);
    void OnTargetFind(const framework::EventMessage& message);
    void CompleteLevel(const framework::EventMessage& find);

    void OnRoundStart();
    void OnRoundFind(const framework::EventMessage& message);
    void StartCountdown();
    void StopCountdown();

    engine::Runtime* runtime_ = nullptr;
    std::shared_ptr<RulesHost> host_;
    engine::Handle countdown_;
    engine::Handle countdown_stop_;
};

}  // namespace data
