/*
 * Checks items, daily sign-in, cooldowns and one-time flags of StatsManager through what they
 * leave behind: saved entries, and the events, pages and videos recorded by a fake host. A
 * SavedRun holds the save and the runtime, and the manager is fetched from whichever runtime is
 * current. Start restarts the run, so calling it in the middle of a test shows what was really
 * saved. Time passes by jumping the calendar, never by waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/rules/stats_manager.h"
#include "data/support/fake_host.h"
#include "data/support/saved_run.h"
#include "engine/core/calendar.h"

namespace data {
namespace {

using I = ItemType;
using Event = testing::FakeHost::Event;

class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() { Start(); }

    // The manager belongs to the runtime, so the host has to be set again after each restart. The
    // host itself lives in the fixture and keeps its records across restarts.
    void Start() {
        run.Restart();
        stats().SetHost(host);
    }
    StatsManager& stats() { return StatsManager::Of(*run.rt); }
    void SetClock(const char* text) {
        engine::LocalTime t;
        ASSERT_TRUE(engine::Calendar::Parse(text, t));
        run.rt->calendar().Set(t, run.rt->time().realTime);
    }
    // Writes the saved count directly, past AddItem, so no event, page or hammer cap comes into
    // play.
    void Hold(I type, int count) { run.save().SetSystemData("___IC" + NameOf(type), count, true); }

    testing::SavedRun run;
    std::shared_ptr<testing::FakeHost> host = std::make_shared<testing::FakeHost>();
};

TEST_F(InventoryTest, NeverSavedCountsHaveTheirDefaults) {
    const std::vector<std::pair<I, int>> defaults = {{I::Key, 2},      {I::Timer, 5},  {I::Hammer, 0},
                                                     {I::FindHint, 5}, {I::BigBox, 5}, {I::Null, 5}};
    for (const auto& [type, count] : defaults) EXPECT_EQ(stats().GetItemCount(type), count) << NameOf(type);
}

TEST_F(InventoryTest, GrantsSumPerTypeCapHammersAndShowWhatTheyGave) {
    struct Case {
        const char* what;
        int hammersHeld;
        std::vector<GetItemInfo> lines;
        std::vector<GetItemInfo> shown;
        std::vector<std::pair<I, int>> heldAfter;
        std::vector<std::string> events;
    };
    // Worked from the defaults: 2 keys plus 1 and 2 make 5, shown as one line of 3. With 1 hammer
    // held, two lines of 2 ask for 4, but the cap of 3 leaves room for 2. A grant cut down to 0
    // sends no event.
    const std::vector<Case> cases = {
        {"lines of one type add up, in the fixed type order",
         0,
         {{I::Timer, 3}, {I::Key, 1}, {I::Key, 2}},
         {{I::Key, 3}, {I::Timer, 3}},
         {{I::Key, 5}, {I::Timer, 8}},
         {"get_item_Key", "get_item_Timer"}},
        {"two hammer lines with one held: capped at three",
         1,
         {{I::Hammer, 2}, {I::Hammer, 2}},
         {{I::Hammer, 2}},
         {{I::Hammer, 3}},
         {"get_item_Hammer"}},
        {"hammers with three held: nothing, but the line still shows",
         3,
         {{I::Hammer, 1}},
         {{I::Hammer, 0}},
         {{I::Hammer, 3}},
         {}},
        {"box and null lines grant nothing, the page still opens",
         0,
         {{I::BigBox, 1}, {I::Null, 4}},
         {},
         {{I::BigBox, 5}, {I::Key, 2}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SavedRun fresh;
        fresh.Restart();
        auto fakeHost = std::make_shared<testing::FakeHost>();
        StatsManager& s = StatsManager::Of(*fresh.rt);
        s.SetHost(fakeHost);
        // With 0 nothing is seeded, so the count comes from the default and no hammer entry is
        // written before AddItem.
        if (c.hammersHeld) fresh.save().SetSystemData("___ICHammer", c.hammersHeld, true);
        const int writesBefore = fresh.fs->replaces;

        s.AddItem("商店", true, c.lines);

        ASSERT_EQ(fakeHost->pages.size(), 1u);
        EXPECT_EQ(fakeHost->pages[0], c.shown);
        for (const auto& [type, count] : c.heldAfter) EXPECT_EQ(s.GetItemCount(type), count) << NameOf(type);
        std::vector<std::string> names;
        for (const Event& e : fakeHost->events) {
            names.push_back(e.name);
            EXPECT_EQ(e.params[0], (AnalyticsParam{"position", std::string("商店")}));
        }
        EXPECT_EQ(names, c.events);
        for (I type : {I::Key, I::Timer, I::Hammer, I::FindHint})
            EXPECT_TRUE(fresh.save().EntryText("___IC" + NameOf(type))) << "every count is saved, granted or not";
        EXPECT_GT(fresh.fs->replaces, writesBefore);
        const int writesAfter = fresh.fs->replaces;
        s.AddItem("商店", false, {{I::BigBox, 1}});
        EXPECT_EQ(fresh.fs->replaces, writesAfter) << "counts already saved and unchanged write nothing";
    }

    // Without the page: counts and events only.
    stats().AddItem("转盘", false, {{I::Key, 1}});
    EXPECT_TRUE(host->pages.empty());
    EXPECT_EQ(host->events,
              (std::vector<Event>{{"get_item_Key", {{"position", std::string("转盘")}, {"itemCount", 1}}}}));
}

TEST_F(InventoryTest, SpendingNeverGoesBelowZeroAndReportsTheCountAsked) {
    // Only 2 keys are held: the count stops at 0, but the event carries the 5 asked for.
    stats().UseItem(I::Key, 5, "提示");
    EXPECT_EQ(stats().GetItemCount(I::Key), 0);
    EXPECT_EQ(host->events,
              (std::vector<Event>{{"use_item_Key", {{"position", std::string("提示")}, {"itemCount", 5}}}}));
    stats().UseItem(I::Timer, "加时");
    EXPECT_EQ(stats().GetItemCount(I::Timer), 4);
    // RemoveItem also stops at 0 but sends no event: the total stays at the two of UseItem.
    stats().RemoveItem(I::Timer, 9);
    EXPECT_EQ(stats().GetItemCount(I::Timer), 0);
    EXPECT_EQ(host->events.size(), 2u);
}

TEST_F(InventoryTest, SevenDailySignInsThenNoMore) {
    // One minute before midnight: the jump of two minutes after the first day is enough for the
    // next sign-in, which shows that the calendar date counts and not 24 hours elapsed.
    SetClock("2030-01-01T23:59:00+08:00");
    int callbacks = 0;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(stats().CanSignUp());
        stats().SignUp(false, [&] { ++callbacks; });
        EXPECT_EQ(stats().CurrentSignUpCount(), day + 1);
        EXPECT_FALSE(stats().CanSignUp()) << "again on the same day";
        stats().SignUp(false, [&] { ++callbacks; });
        EXPECT_EQ(stats().CurrentSignUpCount(), day + 1);
        // The refused second call sent nothing, so the last event is still that of the accepted
        // one.
        EXPECT_EQ(host->events.back(), (Event{"sign_in", {{"sign_in", day + 1}}}));
        run.rt->calendar().Jump(std::chrono::minutes(2) + std::chrono::hours(day == 0 ? 0 : 24));
    }
    EXPECT_EQ(callbacks, 7);
    // The first number is the count of an item never saved, the others are the daily grants.
    EXPECT_EQ(stats().GetItemCount(I::Key), 2 + 1 + 2 + 2 + 2);
    EXPECT_EQ(stats().GetItemCount(I::Timer), 5 + 2 + 1);
    EXPECT_EQ(stats().GetItemCount(I::FindHint), 5 + 2 + 1);
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 1);
    EXPECT_EQ(host->pages.size(), 7u);
    run.rt->calendar().Jump(std::chrono::hours(48));
    EXPECT_FALSE(stats().CanSignUp()) << "the week does not start over";

    // The next run keeps the count and the time.
    Start();
    EXPECT_EQ(stats().CurrentSignUpCount(), 7);
}

TEST_F(InventoryTest, SignInAfterAVideoDoublesTheDay) {
    SetClock("2030-01-10T09:00:00+08:00");
    // Six days are saved, so the next sign-in is the seventh.
    run.save().SetSystemData("___SUC", 6, true);
    Hold(I::Hammer, 2);
    host->videoReady = false;
    stats().SignUp(true);
    EXPECT_EQ(stats().CurrentSignUpCount(), 6) << "no video, no reward";
    host->videoReady = true;
    stats().SignUp(true);
    // The failed attempt asked for a video as well, hence two entries.
    EXPECT_EQ(host->videos, (std::vector<std::string>{"signin", "signin"}));
    // Day seven doubled is 2 of each; with 2 hammers held and a cap of 3, only 1 is given.
    EXPECT_EQ(host->pages.back(), (std::vector<GetItemInfo>{{I::Timer, 2}, {I::Hammer, 1}, {I::FindHint, 2}}));
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 3);
    EXPECT_EQ(stats().CurrentSignUpCount(), 7);
    EXPECT_EQ(engine::json::FormatIso8601(stats().LastLoginTime()), "2030-01-10T09:00:00+08:00");
}

TEST_F(InventoryTest, CooldownsRunFromTheirSavedTimes) {
    SetClock("2030-01-31T10:00:00+08:00");
    EXPECT_TRUE(stats().CanUnlockNow());
    EXPECT_TRUE(stats().CanTurntable());
    EXPECT_TRUE(stats().IsTimeToHintTurntable());
    stats().ReCountTime();
    stats().ReCountTurntableTime();
    stats().ReCountTurntableHintTime();
    EXPECT_FALSE(stats().CanUnlockNow());
    EXPECT_FALSE(stats().CanTurntable());
    EXPECT_FALSE(stats().IsTimeToHintTurntable());

    // Eighteen hours on, the date and the month have changed; a comparison of day numbers alone
    // would see 1 after 31.
    run.rt->calendar().Jump(std::chrono::hours(18));  // 04:00 on the 1st
    EXPECT_TRUE(stats().CanUnlockNow());
    EXPECT_TRUE(stats().CanTurntable());
    EXPECT_TRUE(stats().IsTimeToHintTurntable());
}

TEST_F(InventoryTest, LevelHammersAndFlagsAreGrantedOnce) {
    stats().FGFoundHammer("厨房");
    stats().FGFoundHammer("厨房");
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 1);
    EXPECT_EQ(host->events.back(),
              (Event{"qx_findthing", {{"findthing_ID", std::string("厨房")}, {"findthing_hammer", 1}}}));
    // The spot-the-difference flag of the same level name is a key of its own.
    EXPECT_TRUE(stats().isFindingGameFoundHammer("厨房"));
    EXPECT_FALSE(stats().isDiffGameGetHammer("厨房"));
    stats().DGGetHammer("厨房");
    stats().DGGetHammer("厨房");
    EXPECT_EQ(stats().GetItemCount(I::Hammer), 2);
    // One page for each first grant; the two repeated calls opened none.
    EXPECT_EQ(host->pages.size(), 2u);

    stats().SetHintFlag("公园", "钥匙", true);
    EXPECT_TRUE(stats().GetHintFlag("公园", "钥匙"));
    EXPECT_FALSE(stats().GetHintFlag("公园", "门"));

    stats().AddCollectionProgress();
    // Without an argument the progress grows by 1, so 1 and 2 make the 3 read after the restart.
    stats().AddCollectionProgress(2);
    stats().SetProgressCollected(4, true);
    stats().SetFirstLuckyEgg();
    stats().FinishedTutorial(TutorialType::DiffGame);
    Start();
    EXPECT_EQ(stats().GetCollectionProgress(), 3);
    EXPECT_TRUE(stats().ProgressIsCollected(4));
    EXPECT_TRUE(stats().FirstLuckyEgg());
    EXPECT_TRUE(stats().IsTutorialFinished(TutorialType::DiffGame));
    EXPECT_FALSE(stats().IsTutorialFinished(TutorialType::PuzzleGame));
    // The reset clears the collected marks along with the count.
    stats().ResetCollectionProgress();
    EXPECT_EQ(stats().GetCollectionProgress(), 0);
    EXPECT_FALSE(stats().ProgressIsCollected(4));
}

}  // namespace
}  // namespace data
