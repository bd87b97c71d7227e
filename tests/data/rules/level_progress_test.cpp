/*
 * Plays levels by message: stars, experience, unlocking and completion follow from FGStart and
 * FGTargetFind sent through the broker, with no scene behind them. Levels publishes the four title
 * lists; Play puts level data in place, enters the title and sends FGStart, and each Find then
 * moves the counts of StatsManager. Results are read from the title, the save, and the messages,
 * events and reports the run has recorded. Saved finds and earlier stars have to be set before
 * Play. The later tests call UnlockLevel, UpdateExp and the plain rule functions directly.
 */
#include <gtest/gtest.h>

#include "data/catalogue/catalogue_entries.h"
#include "data/rules/level_rules.h"
#include "data/support/catalogue_run.h"

namespace data {
namespace {

using framework::EventMessage;
using framework::EventType;
using testing::CatalogueRun;
using testing::Yaml;

// Normal and MustVideo titles alternate, so that the next title in the list differs from the next
// of the same kind; the unlock test depends on it.
const char* kFindingTitles = R"(titles: [{levelSceneName: Main_厨房, defaultUnlockState: true},
  {levelSceneName: Main_卧室, type: MustVideo}, {levelSceneName: Main_书房},
  {levelSceneName: Main_花园, type: MustVideo}])";
const char* kBSTitles = "titles: [{levelSceneName: Main_森林}, {levelSceneName: Main_海滩}]";
const char* kPuzzleTitles = "titles: [{levelSceneName: Main_密室}, {levelSceneName: Main_钟楼}]";
const char* kDiffTitles = "titles: [{levelSceneName: Main_街角, isHammerLevel: true}, {levelSceneName: Main_市场}]";

/// Item infos named item0, item1, ...
std::string Items(int count) {
    // Builds a YAML flow list: Items(2) gives itemInfos: [{name: item0}, {name: item1}], and
    // Items(0) an empty list.
    std::string yaml = "itemInfos: [";
    for (int i = 0; i < count; ++i) yaml += (i ? ", " : "") + std::string("{name: item") + std::to_string(i) + "}";
    return yaml + "]";
}

/// A run with the four lists published, in which `Play` enters a level with data of `items` items.
struct Levels : CatalogueRun {
    Levels() {
        Titles<FindingGameTitleSetting>(ReadFindingGameTitleSetting, kFindingTitles);
        Titles<BSFindingGameTitleSetting>(ReadBSFindingGameTitleSetting, kBSTitles);
        Titles<PuzzleGameTitleSetting>(ReadPuzzleGameTitleSetting, kPuzzleTitles);
        Titles<DiffGameTitleSetting>(ReadDiffGameTitleSetting, kDiffTitles);
    }

    std::shared_ptr<LevelTitleInfo> Title(FindingType type, int index) {
        // Naming the return type turns what each list holds into one shared_ptr to LevelTitleInfo,
        // so the switch can return from any of them.
        auto at = [index](const auto& list) -> std::shared_ptr<LevelTitleInfo> {
            return list->titles.at(static_cast<std::size_t>(index));
        };
        switch (type) {
            case FindingType::NormalItem:
                return at(FindingGameTitleSetting::Instance(rt()));
            case FindingType::BigNormalItem:
                return at(BSFindingGameTitleSetting::Instance(rt()));
            case FindingType::PuzzleItem:
                return at(PuzzleGameTitleSetting::Instance(rt()));
            case FindingType::ItemDiff:
                return at(DiffGameTitleSetting::Instance(rt()));
        }
        // Reached for a value outside the four kinds; callers use the result unchecked, so they
        // must not pass one.
        return nullptr;
    }

    /// Publishes the level data of the title (named as its level), enters it and sends FGStart.
    std::shared_ptr<LevelTitleInfo> Play(FindingType type, int index, const std::string& itemsYaml) {
        auto title = Title(type, index);
        const std::string name = title->levelDataName();
        const engine::Node data = Yaml(itemsYaml);
        switch (type) {
            case FindingType::NormalItem:
                FindingGameLevelInfo::currentLevelInfo(rt()) = ReadFindingGameLevelInfo(rt(), data, name);
                break;
            case FindingType::BigNormalItem:
                BSFindingGameLevelInfo::currentLevelInfo(rt()) = ReadBSFindingGameLevelInfo(rt(), data, name);
                break;
            case FindingType::PuzzleItem:
                PuzzleGameLevelInfo::currentLevelInfo(rt()) = ReadPuzzleGameLevelInfo(rt(), data, name);
                break;
            case FindingType::ItemDiff:
                DiffGameLevelInfo::currentLevelInfo(rt()) = ReadDiffGameLevelInfo(rt(), data, name);
                break;
        }
        title->EnterLevel();
        Send(EventType::FGStart, type, name);
        return title;
    }

    void Send(EventType type, FindingType mode, const std::string& sender, int passingInt = 0) {
        EventMessage m;
        m.type = type;
        m.FGType = mode;
        m.senderName = sender;
        m.passingInt = passingInt;
        // The tests read counts and messages right after this call, without running a frame, so
        // handling has to be finished when Publish returns.
        rt().broker().Publish(m);
    }
    // The name and the 7 are only marks that the completion test looks for in FGComplete. Items()
    // never produces a plain "item", so finds are counted by message and not matched by name.
    void Find(FindingType mode) { Send(EventType::FGTargetFind, mode, "item", 7); }
};

TEST(LevelProgressTest, StartCountsTheSavedFindsOfTheLevelsOwnItemsOnly) {
    struct Case {
        const char* what;
        FindingType type;
        std::function<void(StatsManager&, const std::string&)> save;
        int total;
        int found;
    };
    // Each list holds one real find besides records that must not count: a record of an item the level
    // does not have, a second record of the same find, and one not found (or of another kind).
    const std::vector<Case> cases = {
        {"hidden object", FindingType::NormalItem,
         [](StatsManager& s, const std::string& level) {
             // Counts 1: item0 is found, item1 is not, ghost is no item of the level, and the
             // second item0 repeats a find already counted.
             s.SetFGItemInfo<FGStatus>(FindingType::NormalItem, level,
                                       {{"item0", true}, {"item1", false}, {"ghost", true}, {"item0", true}});
         },
         4, 1},
        {"hidden object, all found", FindingType::NormalItem,
         [](StatsManager& s, const std::string& level) {
             // All 4 of 4 are found, yet the check at the end still expects no FGComplete:
             // completion comes from a find, not from entering.
             s.SetFGItemInfo<FGStatus>(FindingType::NormalItem, level,
                                       {{"item0", true}, {"item1", true}, {"item2", true}, {"item3", true}});
         },
         4, 4},
        {"big scene", FindingType::BigNormalItem,
         [](StatsManager& s, const std::string& level) {
             s.SetFGItemInfo<FGStatus>(FindingType::BigNormalItem, level,
                                       {{"ghost", true}, {"item3", true}, {"item3", true}});
         },
         4, 1},
        {"puzzle", FindingType::PuzzleItem,
         [](StatsManager& s, const std::string& level) {
             const int target = PGStatus::TargetItem;
             // The first two records both hold item2 within a longer name and count once together.
             // item1 drops out by its fourth field, item0 by its third, and ghost is not in the
             // level, which leaves 1.
             s.SetFGItemInfo<PGStatus>(FindingType::PuzzleItem, level,
                                       {{"Drawer_item2_open", true, target, true, 0},
                                        {"item2_copy", true, target, true, 0},
                                        {"item1", true, target, false, 0},
                                        {"item0", true, 0, true, 0},
                                        {"ghost", true, target, true, 0}});
         },
         4, 1},
        {"spot the difference", FindingType::ItemDiff,
         [](StatsManager& s, const std::string& level) {
             s.SetFGItemInfo<std::string>(FindingType::ItemDiff, level, {"item1", "ghost", "item1"});
         },
         4, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Levels c;
        auto title = c.Title(k.type, 0);
        // Two stars fit none of the counts, 1 of 4 being worth none and 4 of 4 three, so
        // FGStarCount after the start can only come from the title.
        title->SetStarCount(2);
        k.save(c.stats(), title->levelDataName());
        c.Play(k.type, 0, Items(k.total));
        EXPECT_EQ(c.stats().FGTotalTargetCount, k.total);
        EXPECT_EQ(c.stats().FGFoundTargetCount, k.found);
        EXPECT_EQ(c.stats().FGStarCount, 2);
        EXPECT_TRUE(c.Heard(EventType::FGComplete).empty()) << "a level never completes on entry";
    }
}

TEST(LevelProgressTest, FindsEarnStarsExperienceTheNextLevelAndCompletion) {
    struct Case {
        const char* what;
        FindingType type;
        int items;
        int best;  ///< best stars of an earlier play, now restarted
        bool offers;
        std::vector<int> stars;  ///< after each find
        int unlockAt;            ///< the find that unlocks the next title
        int exp;
    };
    using F = FindingType;
    // Each star above the earlier best is worth 20: from 0 to 3 gives 60, from 2 to 3 gives 20,
    // from 3 nothing. The next title opens with the first star. With three targets, 1 of 3 earns
    // none, 2 of 3 one and 3 of 3 three, so two stars never occur.
    const std::vector<Case> cases = {
        {"first play of four items", F::NormalItem, 4, 0, true, {0, 1, 2, 3}, 2, 60},
        {"replay after three stars", F::NormalItem, 4, 3, false, {0, 1, 2, 3}, 2, 0},
        {"replay after two stars", F::NormalItem, 4, 2, true, {0, 1, 2, 3}, 2, 20},
        {"one target jumps to three stars", F::BigNormalItem, 1, 0, false, {3}, 1, 60},
        {"three targets skip two stars", F::PuzzleItem, 3, 0, true, {0, 1, 3}, 2, 60},
        {"two differences", F::ItemDiff, 2, 0, false, {1, 3}, 1, 60},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Levels c;
        c.host->offersAllowed = k.offers;
        auto title = c.Title(k.type, 0);
        auto next = c.Title(k.type, 1);
        // Setting the best and then 0 leaves a title that remembers its highest count but starts
        // again without stars.
        title->SetStarCount(k.best);
        title->SetStarCount(0);
        c.Play(k.type, 0, Items(k.items));
        c.reports.clear();
        for (std::size_t i = 0; i < k.stars.size(); ++i) {
            const int find = static_cast<int>(i) + 1;
            EXPECT_TRUE(c.Heard(EventType::FGComplete).empty()) << "before find " << find;
            c.Find(k.type);
            EXPECT_EQ(c.stats().FGStarCount, k.stars[i]) << "find " << find;
            EXPECT_EQ(title->star(), k.stars[i]) << "find " << find;
            EXPECT_EQ(next->unlocked(), find >= k.unlockAt) << "find " << find;
        }
        EXPECT_EQ(title->heighestStar(), 3);
        EXPECT_EQ(c.stats().CurrentPlayerStoredExp(), k.exp);
        EXPECT_EQ(c.reports, std::vector<std::string>{"unlock 0"});
        EXPECT_EQ(c.save().GetSystemData(StatsManager::levelCountID, 0), 1);

        const auto complete = c.Heard(EventType::FGComplete);
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0].FGType, k.type);
        EXPECT_EQ(complete[0].senderName, "item");
        EXPECT_EQ(complete[0].passingInt, 7) << "the find's fields ride on";
        EXPECT_EQ(c.host->gifts, k.offers ? 1 : 0);
        EXPECT_EQ(c.stats().isDiffGameGetHammer(title->levelDataName()), k.type == F::ItemDiff)
            << "the hammer of a hammer level's differences";
    }
}

TEST(LevelProgressTest, UnlockOpensTheNextTitleOfTheWholeList) {
    struct Case {
        const char* what;
        FindingType type;
        int index;
        const char* opens;  ///< scene of the title unlocked, or "" for none
    };
    using F = FindingType;
    // Unlocking takes the next title of the list whatever its kind, as 0 opens the MustVideo title
    // at 1. From a MustVideo title nothing opens, although a title follows it, and the last title
    // of a list has no next.
    const std::vector<Case> cases = {
        {"Normal before a MustVideo", F::NormalItem, 0, "Main_卧室"},
        {"Normal before the last", F::NormalItem, 2, "Main_花园"},
        {"MustVideo title", F::NormalItem, 1, ""},
        {"last big scene", F::BigNormalItem, 1, ""},
        {"first puzzle", F::PuzzleItem, 0, "Main_钟楼"},
        {"another kind of message", static_cast<F>(9), 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Levels c;
        // 9 is no kind of level, and Title would return null for it, so that case enters a
        // NormalItem title and passes 9 to UnlockLevel alone.
        const FindingType listed = static_cast<int>(k.type) < 4 ? k.type : F::NormalItem;
        c.Title(listed, k.index)->EnterLevel();
        c.reports.clear();
        c.stats().UnlockLevel(k.type);
        c.stats().UnlockLevel(k.type);
        const bool opens = *k.opens != '\0';
        const std::vector<std::string> reports =
            opens ? std::vector<std::string>{"unlock 0", "unlock 1"} : std::vector<std::string>{};
        EXPECT_EQ(c.reports, reports) << "counted and reported each time, also for a title unlocked before";
        EXPECT_EQ(c.save().GetSystemData(StatsManager::levelCountID, 0), opens ? 2 : 0);
        if (opens) {
            EXPECT_TRUE(c.save().GetSystemData(std::string("___LU") + k.opens, false));
        }
    }
}

TEST(LevelProgressTest, UpdateExpRaisesOneLevelPerCallUpToTheLastTitle) {
    struct Case {
        const char* what;
        int level, exp, pending;
        int levelUps;  ///< calls that return true before one returns false
        int endLevel, endExp;
    };
    // Pending experience moves into the bar one level per call. From level 1 with 500, 120 fill
    // level 1 and 240 level 2, which leaves 140 of 300 on level 3. On the last title the bar stops
    // at 480 and the rest of the 1000 is dropped.
    const std::vector<Case> cases = {
        {"fills the bar", 0, 10, 20, 0, 0, 30},
        {"one level up", 0, 100, 50, 1, 1, 30},
        {"two level ups", 1, 0, 500, 2, 3, 140},
        {"the last title fills and keeps the bar", 4, 100, 1000, 0, 4, 480},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Levels c;
        StatsManager& s = c.stats();
        s.SetCurrentPlayerLevel(k.level);
        s.SetCurrentPlayerExp(k.exp);
        s.SetCurrentPlayerStoredExp(k.pending);
        // UpdateExp runs once more than this count, as the last call returns false; the bound of
        // 10 keeps an endless true from hanging the test.
        int ups = 0;
        while (s.UpdateExp() && ups < 10) ++ups;
        EXPECT_EQ(ups, k.levelUps);
        EXPECT_EQ(s.CurrentPlayerLevel(), k.endLevel);
        EXPECT_EQ(s.CurrentPlayerExp(), k.endExp);
        EXPECT_EQ(s.CurrentPlayerStoredExp(), 0);
        EXPECT_FLOAT_EQ(s.CurrentLevelProgress(), static_cast<float>(k.endExp) / LevelMaxExp(k.endLevel));
        EXPECT_EQ(s.CurrentPlayerTitle(), &CatalogueSettings::Of(c.rt()).playerTitles[k.endLevel]);
        std::vector<std::string> events;
        // One event for each level reached, carrying the new level: from 1 to 3 the events name 2
        // and 3.
        for (int l = k.level + 1; l <= k.endLevel; ++l) events.push_back("user_level user_level=" + std::to_string(l));
        EXPECT_EQ(c.events, events);
    }
}

TEST(LevelProgressTest, TitleRewardFlagsAreSavedPerLevel) {
    Levels c;
    c.stats().SetLevelUpItem(2, true);
    c.Restart();
    EXPECT_TRUE(c.stats().IsGotLevelUpItem(2));
    EXPECT_FALSE(c.stats().IsGotLevelUpItem(1));
    EXPECT_EQ(c.save().GetSystemData("___PILIG2", false), true);
}

TEST(LevelRulesTest, StarsAndExperienceFollowTheirTables) {
    const int maxExp[] = {120, 120, 240, 300, 480, 660, 960, 1320, 1920, 2700};
    for (int level = 0; level < 10; ++level) EXPECT_EQ(LevelMaxExp(level), maxExp[level]) << "level " << level;

    struct Stars {
        int found, total, stars;
    };
    // The first star needs half of the targets, so 4 of 9 earns none and 5 of 9 one. Three stars
    // need all of them: 8 of 9 still gives two.
    for (const Stars& s : std::vector<Stars>{
             {0, 4, 0}, {1, 4, 0}, {2, 4, 1}, {3, 4, 2}, {4, 4, 3}, {4, 9, 0}, {5, 9, 1}, {7, 9, 2}, {8, 9, 2}})
        EXPECT_EQ(LevelStars(s.found, s.total), s.stars) << s.found << " of " << s.total;
}

}  // namespace
}  // namespace data
