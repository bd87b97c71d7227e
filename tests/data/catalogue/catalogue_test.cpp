/*
 * Checks the level catalogue's four title lists: what a title reports when it is entered and
 * finished, where it leads next, what it saves, and how bad content is refused. The level tests
 * build a CatalogueRun, publish the four lists into it, and act on titles taken by position. The
 * results are read back from the run: its reports, review count, current scene and save.
 * Publishing comes before picking, because titles are looked up in the run's lists, and it is
 * repeated after a restart. The table tests build a new run for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "data/catalogue/catalogue_entries.h"
#include "data/catalogue/level_data.h"
#include "data/support/catalogue_run.h"
#include "engine/core/error.h"

namespace data {
namespace {

using testing::CatalogueRun;
using testing::Yaml;

// Hidden-object types by position: N N-index, M MustVideo, R RewardVideo.
const char* kFindingTitles = R"(
titles:
  - {levelSceneName: Main_厨房, type: Normal, defaultUnlockState: true, levelThumb: thumbs/kitchen}  # 0 N0
  - {levelSceneName: Main_卧室, type: MustVideo}                                                   # 1 M0
  - {levelSceneName: Main_书房, type: Normal}                                                      # 2 N1
  - {levelSceneName: Main_花园, type: MustVideo}                                                   # 3 M1
  - {levelSceneName: Main_阁楼, type: Normal}                                                      # 4 N2
  - {levelSceneName: Main_车库, type: RewardVideo}                                                 # 5 R0
  - {levelSceneName: Main_浴室, type: Normal, levelName: {holderKey: level.bath, defaultValue: 浴室}} # 6 N3
)";
// This list and the two after it hold four titles each and give no type. Index 3 is therefore both
// the fourth and the last of its list, while indices 0 to 2 have a title after them; the rating
// and next-level cases rest on that.
const char* kBSTitles =
    "titles: [{levelSceneName: Main_森林}, {levelSceneName: Main_海滩}, "
    "{levelSceneName: Main_雪山}, {levelSceneName: Main_沙漠}]";
const char* kPuzzleTitles =
    "titles: [{levelSceneName: Main_密室}, {levelSceneName: Main_钟楼}, "
    "{levelSceneName: Main_船舱}, {levelSceneName: Main_地窖}]";
const char* kDiffTitles =
    "titles: [{levelSceneName: Main_街角}, {levelSceneName: Main_市场}, "
    "{levelSceneName: Main_码头}, {levelSceneName: Main_车站}]";

using TitlePick = std::function<std::shared_ptr<LevelTitleInfo>(CatalogueRun&)>;

// The scene names differ across the four lists because a reader refuses a scene that another mode
// has already taken in the same run.
void PublishAll(CatalogueRun& c) {
    c.Titles<FindingGameTitleSetting>(ReadFindingGameTitleSetting, kFindingTitles);
    c.Titles<BSFindingGameTitleSetting>(ReadBSFindingGameTitleSetting, kBSTitles);
    c.Titles<PuzzleGameTitleSetting>(ReadPuzzleGameTitleSetting, kPuzzleTitles);
    c.Titles<DiffGameTitleSetting>(ReadDiffGameTitleSetting, kDiffTitles);
}

// Captures only the index and looks the list up when called, because the case tables are built
// before the run they are played in exists. An index past the end throws from at() instead of
// reading outside the list.
template <class List>
TitlePick Pick(int index) {
    return [index](CatalogueRun& c) { return List::Instance(c.rt())->titles.at(static_cast<std::size_t>(index)); };
}

TEST(CatalogueTest, EnteringALevelReportsItsStartAndFinishAndTheFourthArmsTheRatingPrompt) {
    struct Case {
        const char* what;
        TitlePick title;
        // For the finding list the number is the position among titles of the same type: index 6
        // is N3, so its start is b_3, and index 3 is M1, so its start is c_1.
        const char* start;
        // For the finding list this number is the index in the whole list, unlike the one in
        // start: index 6 starts as b_3 but finishes as b_6. The other three modes use one number
        // for both and finish without the underscore.
        const char* finish;
        // Prompts expected once the delay has passed. The fourth Normal title, big scene and
        // puzzle give 1. Index 3 of the finding list gives 0, as it is only the second MustVideo
        // title, and the fourth spot the difference gives 0 too.
        int reviews;
    };
    const std::vector<Case> cases = {
        {"fourth Normal title", Pick<FindingGameTitleSetting>(6), "start b_3 levelList", "finish b_6", 1},
        {"first MustVideo title", Pick<FindingGameTitleSetting>(1), "start c_0 levelList", "finish c_1", 0},
        {"fourth of the whole list", Pick<FindingGameTitleSetting>(3), "start c_1 levelList", "finish c_3", 0},
        {"first RewardVideo title", Pick<FindingGameTitleSetting>(5), "start d_0 levelList", "finish d_5", 0},
        {"third big scene", Pick<BSFindingGameTitleSetting>(2), "start e_2 levelList", "finish e2", 0},
        {"fourth big scene", Pick<BSFindingGameTitleSetting>(3), "start e_3 levelList", "finish e3", 1},
        {"fourth puzzle", Pick<PuzzleGameTitleSetting>(3), "start f_3 levelList", "finish f3", 1},
        {"fourth spot the difference", Pick<DiffGameTitleSetting>(3), "start g_3 levelList", "finish g3", 0},
        {"a big scene outside the published list",
         [](CatalogueRun& c) {
             // This setting is read but not published, so the title cannot be found in the run's
             // list and its position is reported as -1. The returned pointer keeps the title alive
             // after the setting itself is gone.
             auto other = ReadBSFindingGameTitleSetting(c.rt(), Yaml("titles: [{levelSceneName: Main_孤岛}]"));
             c.Scene("Main_孤岛");
             return other->titles[0];
         },
         "start e_-1 levelList", "finish e-1", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CatalogueRun c;
        PublishAll(c);
        auto title = k.title(c);
        c.Step(3);
        title->EnterLevel();
        EXPECT_EQ(LevelTitleInfo::currentLevel(c.rt()), title);
        EXPECT_EQ(c.CurrentScene(), title->levelSceneName);
        EXPECT_EQ(c.reports, std::vector<std::string>{k.start});
        // Ends the test here if the scene is not placed within 20 steps, since the two review
        // counts below are timed from that moment.
        ASSERT_TRUE(c.StepUntil([&] { return !c.Heard(framework::EventType::SceneInstantiated).empty(); }, 20));
        EXPECT_EQ(c.reviews, 0) << "the prompt waits half a second after the scene is placed";
        c.Step(10);
        EXPECT_EQ(c.reviews, k.reviews);
        // Drops the start report, so that the comparison below sees only what finishing adds.
        c.reports.clear();
        title->AnalysicLevelFinish();
        EXPECT_EQ(c.reports, std::vector<std::string>{k.finish});
    }
}

// The next title is the next one of the same type, so index 0 leads to index 2 and skips the
// MustVideo title between them. With no such title, or with a locked MustVideo one, the player
// lands on the mode's home scene.
TEST(CatalogueTest, EnterNextLevelFollowsTheListOrGoesHome) {
    struct Case {
        const char* what;
        TitlePick title;
        // Runs after the lists are published and before the title is entered, so it can change the
        // lock state that EnterNextLevel will meet.
        std::function<void(CatalogueRun&)> prepare;
        const char* scene;
    };
    auto none = [](CatalogueRun&) {};
    // Index 3 is M1, the title that follows M0 among the MustVideo ones.
    auto unlockM1 = [](CatalogueRun& c) { FindingGameTitleSetting::Instance(c.rt())->titles[3]->Unlock(); };
    const std::vector<Case> cases = {
        {"Normal enters the next Normal though locked", Pick<FindingGameTitleSetting>(0), none, "Main_书房"},
        {"MustVideo with the next locked", Pick<FindingGameTitleSetting>(1), none, "Main_普通寻物"},
        {"MustVideo with the next unlocked", Pick<FindingGameTitleSetting>(1), unlockM1, "Main_花园"},
        {"last Normal", Pick<FindingGameTitleSetting>(6), none, "Main_普通寻物"},
        {"last RewardVideo", Pick<FindingGameTitleSetting>(5), none, "Main_普通寻物"},
        {"big scene in the middle", Pick<BSFindingGameTitleSetting>(1), none, "Main_雪山"},
        {"last big scene", Pick<BSFindingGameTitleSetting>(3), none, "Main_大场景寻物"},
        {"first puzzle", Pick<PuzzleGameTitleSetting>(0), none, "Main_钟楼"},
        {"last spot the difference", Pick<DiffGameTitleSetting>(3), none, "Main_找不同"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CatalogueRun c;
        PublishAll(c);
        k.prepare(c);
        c.Step(3);
        auto title = k.title(c);
        title->EnterLevel();
        c.Step(5);
        title->EnterNextLevel();
        EXPECT_EQ(c.CurrentScene(), k.scene);
    }
}

// Two kitchen visits with a forest visit between them show that time is added up per mode and that
// one mode's visit leaves the other's total alone.
TEST(CatalogueTest, BackToHomeAddsTheVisitToItsModesPlayTime) {
    CatalogueRun c;
    PublishAll(c);
    c.Step(3);
    auto kitchen = FindingGameTitleSetting::Instance(c.rt())->titles[0];
    auto forest = BSFindingGameTitleSetting::Instance(c.rt())->titles[0];
    kitchen->EnterLevel();
    // Ten steps of 0.1 s make 1.0 s; the second kitchen visit adds 20 steps, or 2.0 s, for the 3.0
    // expected below. The forest's five steps make 0.5.
    c.Step(10, 0.1f);
    kitchen->BackToHome();
    EXPECT_EQ(c.CurrentScene(), "Main_普通寻物");
    forest->EnterLevel();
    c.Step(5, 0.1f);
    forest->BackToHome();
    kitchen->EnterLevel();
    c.Step(20, 0.1f);
    kitchen->BackToHome();

    c.Restart();
    // Read after the restart, so the total has to come from the save. A key that was never written
    // would give the default 0 and fail, and the tolerance allows for rounding in the summed float
    // steps.
    EXPECT_NEAR(c.save().GetSystemData("___LPT_NormalItem", 0.f), 3.0f, 1e-3);
    EXPECT_NEAR(c.save().GetSystemData("___LPT_BigNormalItem", 0.f), 0.5f, 1e-3);
}

TEST(CatalogueTest, StarsKeepTheBestAndUnlocksAreSaved) {
    CatalogueRun c;
    PublishAll(c);
    auto titles = FindingGameTitleSetting::Instance(c.rt())->titles;
    EXPECT_TRUE(titles[0]->unlocked()) << "unlocked by default";
    EXPECT_FALSE(titles[2]->unlocked());
    titles[2]->Unlock();
    // The calls go 2, 3, 0, 1. The current count follows the last call and ends at 1, while the
    // best stays at the 3 reached on the way, even through the 0.
    titles[0]->SetStarCount(2);
    titles[0]->SetStarCount(3);
    titles[0]->SetStarCount(0);  // a restart
    titles[0]->SetStarCount(1);

    c.Restart();
    PublishAll(c);
    // Fetched again because the lists were published anew; the pointers taken before the restart
    // belong to the earlier lists.
    titles = FindingGameTitleSetting::Instance(c.rt())->titles;
    EXPECT_TRUE(titles[2]->unlocked());
    EXPECT_EQ(titles[0]->star(), 1);
    EXPECT_EQ(titles[0]->heighestStar(), 3);
    EXPECT_EQ(c.save().GetSystemData("___LHS" + titles[0]->levelSceneName, 0), 3);
    EXPECT_EQ(titles[0]->levelDataName(), "厨房");
    EXPECT_EQ(titles[6]->levelName.holderKey + "/" + titles[6]->levelName.defaultValue, "level.bath/浴室");
    ASSERT_NE(titles[0]->levelThumb, nullptr);
    EXPECT_EQ(titles[0]->levelThumb->address, "thumbs/kitchen");
}

// The number reported is one less than the saved enter count: 3 gives a2, and with no count saved
// the result is a-1, as if the count were 0.
TEST(CatalogueTest, TimedRoundsReportTheirFinishOnTheWayHome) {
    struct Case {
        std::optional<int> enterCount;
        const char* finish;
    };
    for (const Case& k : {Case{3, "finish a2"}, Case{std::nullopt, "finish a-1"}}) {
        CatalogueRun c;
        if (k.enterCount) c.save().SetSystemData(kTimedEnterCountKey, *k.enterCount, true);
        TargetFindingGameSetting::BackToHome(c.rt());
        EXPECT_EQ(c.CurrentScene(), "Main_大找茬");
        EXPECT_EQ(c.reports, std::vector<std::string>{k.finish});
        EXPECT_TRUE(c.save().GetSystemData(kLevelFlowFullKey, false));
        // Exactly one write is pending in both cases, so the enter count stored above with true as
        // its last argument is not among the deferred ones.
        EXPECT_EQ(c.save().pendingCount(), 1u) << "the flag is a deferred write";
    }
}

TEST(CatalogueTest, AuthoringMistakesNameTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(CatalogueRun&)> read;
        const char* message;
    };
    // Keeps only the pointer to the text, which is enough because the cases pass string literals,
    // and those live as long as the program.
    auto finding = [](const char* yaml) {
        return [yaml](CatalogueRun& c) { ReadFindingGameTitleSetting(c.rt(), Yaml(yaml)); };
    };
    const std::vector<Case> cases = {
        {"unknown key", finding("titles: [{levelSceneName: Main_a, colour: red}]"), "no field 'colour'"},
        {"scene twice", finding("titles: [{levelSceneName: Main_a}, {levelSceneName: Main_a}]"), "twice"},
        {"no scene", finding("titles: [{type: Normal}]"), "'levelSceneName' is needed"},
        {"unknown type", finding("titles: [{levelSceneName: Main_a, type: Boss}]"), "'type' cannot be 'Boss'"},
        {"unknown sprite", finding("titles: [{levelSceneName: Main_a, levelThumb: missing}]"), "no sprite 'missing'"},
        {"scene of another mode",
         [](CatalogueRun& c) {
             // The first read has to succeed, since it is what claims Main_a; the second then
             // fails because it shares the same run. Other cases can reuse Main_a because each has
             // its own run.
             ReadFindingGameTitleSetting(c.rt(), Yaml("titles: [{levelSceneName: Main_a}]"));
             ReadDiffGameTitleSetting(c.rt(), Yaml("titles: [{levelSceneName: Main_a}]"));
         },
         "another mode"},
        {"item named twice",
         [](CatalogueRun& c) { ReadDiffGameLevelInfo(c.rt(), Yaml("itemInfos: [{name: cloud}, {name: cloud}]"), "a"); },
         "a second item is named 'cloud'"},
        {"item without a name",
         [](CatalogueRun& c) { ReadPuzzleGameLevelInfo(c.rt(), Yaml("itemInfos: [{hintInfo: hint.a}]"), "a"); },
         "'name' is needed"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CatalogueRun c;
        try {
            k.read(c);
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
            // Besides the reason, the message has to carry the name of the source text followed by
            // a colon, so that an author can find the place.
            EXPECT_NE(std::string(e.what()).find("test.yaml:"), std::string::npos) << e.what();
        }
    }
}

// Both prefixes are five characters long, but the second takes 13 bytes in UTF-8, so cutting five
// bytes would split a character. A name shorter than five characters gives an empty string instead
// of an error.
TEST(CatalogueTest, LevelNamesDropTheScenesFirstFiveCharacters) {
    EXPECT_EQ(LevelNameOfScene("Main_厨房"), "厨房");
    EXPECT_EQ(LevelNameOfScene("关卡场景_厨房"), "厨房") << "characters, not bytes";
    EXPECT_EQ(LevelNameOfScene("Main"), "");
}

}  // namespace
}  // namespace data
