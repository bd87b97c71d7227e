// The level-finish panel from its template, opened by a stand-in level's completion or by the top bar's
// next button, and played by touch.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/rules/level_rules.h"
#include "data/sound/sound_manager.h"
#include "data/sound/sound_player.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text_widget.h"
#include "engine/ui/slider.h"
#include "framework/commands/command_handler.h"
#include "meta/finish/finish_components.h"
#include "meta/finish/level_finish_panel_script.h"
#include "meta/finish/level_ups.h"
#include "modes/common/level_buttons.h"
#include "modes/common/level_scene.h"

namespace meta {
namespace {

using framework::EventMessage;
using framework::EventType;
using modes::testing::LevelScene;
using modes::testing::LevelSetup;

constexpr const char* kPanel = "LevelFinishPanel";
/// Long enough for the stars to land and a bar without level-ups to settle.
constexpr double kSettle = 3.0;

/// A hidden-object level with its bar and the finish panel.
LevelSetup Finish(LevelSetup setup = {}) {
    // Only these two fields are replaced. Whatever else the caller set, such as hammerLevel,
    // passes through.
    setup.finishPanel = true;
    setup.registerMore = RegisterFinishComponents;
    return setup;
}

// The panel's name in front keeps a lookup apart from the GetMoreKey page, which has a window and
// buttons of its own.
std::string At(const std::string& path) {
    return std::string(kPanel) + "/" + path;
}

// Each test builds its own LevelScene and hands it to these helpers. TearDown runs after the test
// body, when that scene is already destroyed, so an error logged while it was being taken down
// fails the test as well.
struct FinishPanelTest : ::testing::Test {
    LevelFinishPanelScript& Panel(LevelScene& s) { return s.Find(kPanel).Require<LevelFinishPanelScript>(); }
    std::string TextAt(LevelScene& s, const std::string& path) {
        return s.Find(path).Require<engine::text::Text>().text;
    }
    std::string LeftCaption(LevelScene& s) { return TextAt(s, At("window/buttons/leftButton/label")); }
    // Stars are counted from 0 here but named from 1 in the template, so i = 0 reads star1. A
    // landed star has scale 1 and an unearned one 0.
    float StarScale(LevelScene& s, int i) {
        return s.Find(At("window/stars/star" + std::to_string(i + 1) + "/full")).local().scale.x;
    }
    std::size_t Confetti(LevelScene& s) {
        return s.Find(At("confetti/left")).Require<engine::ParticleSystem>().particleCount();
    }
    /// Plays the stand-in level: `finds` items found.
    void Play(LevelScene& s, int finds) {
        // The level has four items: four finds complete it and open the panel by themselves, while
        // fewer leave it running until the next button is tapped.
        s.StartLevel();
        s.driver().Frames(2);
        for (int i = 0; i < finds; ++i) s.FindItem(i);
        s.driver().Frames(1);
    }
    void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }
};

TEST(LevelUpsTest, TheBarSettlesAtOneFullBarASecond) {
    // The time is the distance between the two values whichever way the bar moves: from 0.2 to 0.7
    // and back both take 0.5 s.
    EXPECT_FLOAT_EQ(SettleSeconds(0.2f, 0.7f), 0.5f);
    EXPECT_FLOAT_EQ(SettleSeconds(0.7f, 0.2f), 0.5f);
    EXPECT_FLOAT_EQ(SettleSeconds(0.4f, 0.4f), 0.f);
}

TEST_F(FinishPanelTest, ACompletedLevelLandsItsStarsAndWaitsForTheBarBeforeTheButtonsAnswer) {
    LevelScene s(Finish());
    Play(s, 4);
    ASSERT_EQ(s.Heard(EventType::FGComplete).size(), 1u) << "the rules complete the level";
    s.driver().Frames(2);
    ASSERT_TRUE(s.Shows(kPanel));
    EXPECT_EQ(LeftCaption(s), "返回首页");
    EXPECT_FALSE(Panel(s).updateFinish);
    // Both taps come while updateFinish is still false. The empty scene name afterwards shows that
    // neither started a scene change, and the same right button works once the bar has settled.
    s.Tap(At("window/buttons/rightButton"));
    s.Tap(At("window/buttons/leftButton"));
    EXPECT_EQ(s.CurrentScene(), "") << "neither button answers before the bar has settled";

    s.driver().Wait(0.5);
    EXPECT_GT(Confetti(s), 0u) << "three stars rain confetti";
    s.driver().Wait(kSettle);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(StarScale(s, i), 1) << "star " << i;
    EXPECT_TRUE(Panel(s).updateFinish);
    auto& bar = s.Find(At("window/player/bar")).Require<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(bar.value(), s.stats().CurrentLevelProgress());
    // The player starts with nothing, so the three stars are the whole sum, and it is too small
    // for a level-up.
    EXPECT_EQ(s.stats().CurrentPlayerExp(), 3 * data::StatsManager::kStarExp);

    s.Tap(At("window/buttons/rightButton"), 0.5);
    EXPECT_EQ(s.CurrentScene(), "Main_卧室") << "the next level";
}

TEST_F(FinishPanelTest, TheOpeningSoundsTheCelebrationAloneWhileTheStarsLand) {
    LevelScene s(Finish());
    // 4000 samples at 8000 a second make half a second of sound, long enough for a check on every
    // frame to catch it playing. The name given to the clip is what the test recognises it by.
    auto tone = [](const char* name) {
        return engine::audio::AudioClip::FromPcm(std::vector<std::int16_t>(4000, 100), 8000, 1, name);
    };
    data::SoundManager asset;
    asset.soundSet = {tone("music"), tone("correct"), tone("error"), tone("click"), tone("celebration"), tone("item")};
    data::SoundManager::Init(s.runtime(), asset);
    Play(s, 4);
    ASSERT_TRUE(s.Shows(kPanel));
    std::set<std::string> heard;
    // Looks before stepping, so a sound begun in the same frame as the panel counts too. The set
    // folds the many sightings of one clip into a single name.
    for (int frame = 0; frame < 120; ++frame) {
        for (const auto& source : data::SoundManager::player(s.runtime())->sources())
            if (source && source->isPlaying() && source->clip) heard.insert(source->clip->name());
        s.driver().Frames(1);
    }
    EXPECT_TRUE(heard.contains("celebration"));
    EXPECT_FALSE(heard.contains("item")) << "the stars land without a sound of their own";
}

TEST_F(FinishPanelTest, TheLeftButtonGoesHomeAfterACompletedLevel) {
    LevelScene s(Finish());
    Play(s, 4);
    // The button doesn't answer until the bar has settled, so tapping sooner would leave the scene
    // unchanged.
    s.driver().Wait(kSettle);
    s.Tap(At("window/buttons/leftButton"), 0.5);
    EXPECT_EQ(s.CurrentScene(), "Main_普通寻物");
}

TEST_F(FinishPanelTest, AnEarlyNextShowsTheStarsEarnedAndTheLeftButtonReturnsToTheLevel) {
    LevelScene s(Finish());
    Play(s, 2);  // two of four: one star
    s.Tap("FindingGameTopPanel/nextButton");
    ASSERT_TRUE(s.Shows(kPanel));
    EXPECT_EQ(LeftCaption(s), "继续游戏");
    s.driver().Wait(kSettle);
    EXPECT_FLOAT_EQ(StarScale(s, 0), 1);
    EXPECT_FLOAT_EQ(StarScale(s, 1), 0) << "stars not earned stay empty";
    EXPECT_FLOAT_EQ(StarScale(s, 2), 0);
    EXPECT_EQ(Confetti(s), 0u);

    // While queue 0 runs a scripted sequence, the hide is dropped.
    auto& commands = framework::CommandHandler::Of(s.runtime());
    // This stream never emits or completes, so the command holds queue 0 until the test clears it.
    commands.ExecuteCommand(engine::Stream<engine::Unit>([](engine::Observer<engine::Unit>, const auto&) {}),
                            framework::CommandHandler::ExecuteType::AddToQueue, "", 0);
    s.Tap(At("window/buttons/leftButton"), 0.5);
    EXPECT_TRUE(s.Shows(kPanel)) << "queue 0 is busy";
    // Suspending and then resuming drops the endless command, as the assertion on the empty queue
    // confirms. Only then can the same tap hide the panel.
    commands.Suspend(0);
    commands.Resume(0);
    ASSERT_TRUE(commands.Queue(0)->empty());
    s.Tap(At("window/buttons/leftButton"), 0.5);
    EXPECT_FALSE(s.Find(kPanel).activeSelf()) << "back in the level";
    EXPECT_EQ(s.CurrentScene(), "");

    // The level goes on and completes: the panel opens again, now for home.
    s.FindItem(2);
    // The two finds from before still count, so these two bring the total to four and complete the
    // level without the next button.
    s.FindItem(3);
    s.driver().Frames(2);
    ASSERT_TRUE(s.Shows(kPanel));
    EXPECT_EQ(LeftCaption(s), "返回首页");
}

TEST_F(FinishPanelTest, EachLevelUpOpensTheRewardPageAndIsSavedBeforeItsAnimation) {
    LevelScene s(Finish());
    data::StatsManager& stats = s.stats();
    // With the level's three stars (60), enough for two player levels and 10 over.
    stats.SetCurrentPlayerStoredExp(data::LevelMaxExp(0) + data::LevelMaxExp(1) + 10 - 60);
    Play(s, 4);
    s.driver().Frames(2);
    // The preset plus the stars' 60 comes to both level caps and 10 more, so two levels are used
    // up and 10 stays as progress. All of it is in the stats before the bar has moved.
    EXPECT_EQ(stats.CurrentPlayerLevel(), 2) << "saved as soon as the panel opens";
    EXPECT_EQ(stats.CurrentPlayerExp(), 10);
    EXPECT_EQ(stats.CurrentPlayerStoredExp(), 0);

    s.driver().Wait(2.0);  // the stars, then the first fill
    ASSERT_TRUE(s.Shows("GetMoreKey/window"));
    EXPECT_EQ(TextAt(s, "GetMoreKey/window/ribbon/title"), "升级奖励");
    // The label follows the animation and not the stats, which already hold level 2. Labels count
    // from one, so saved level 2 appears as Lv.3 only after the page has closed.
    EXPECT_EQ(TextAt(s, At("window/player/levelText")), "Lv.2");
    // Read with the page already open, so the difference below is what declining alone pays.
    const int keys = stats.GetItemCount(data::ItemType::Key);
    s.driver().Wait(2.2);  // the page's cancel shows late
    s.Tap("GetMoreKey/window/buttons/btnCancel", 0.6);
    EXPECT_EQ(stats.GetItemCount(data::ItemType::Key), keys + 1) << "declining still gives a key";
    EXPECT_TRUE(stats.IsGotLevelUpItem(2)) << "the page's close marks the title's reward taken";
    EXPECT_EQ(TextAt(s, At("window/player/levelText")), "Lv.3");
    s.driver().Wait(kSettle);
    EXPECT_TRUE(Panel(s).updateFinish);
}

TEST_F(FinishPanelTest, LeavingDuringTheLevelUpLosesNothing) {
    LevelScene s(Finish());
    data::StatsManager& stats = s.stats();
    // The stars add 60 to exactly two level caps, so the expected end is level 2 with those 60 as
    // progress.
    stats.SetCurrentPlayerStoredExp(data::LevelMaxExp(0) + data::LevelMaxExp(1));
    Play(s, 4);
    s.driver().Frames(2);
    // Two frames are enough for the panel to save its result but not to play it. The wait that
    // follows gives any leftover animation step time to run, and an error it logged would be
    // caught in TearDown.
    s.Find(kPanel).Destroy();  // the scene is left mid-animation
    s.driver().Wait(3);
    EXPECT_EQ(stats.CurrentPlayerLevel(), 2);
    EXPECT_EQ(stats.CurrentPlayerExp(), 3 * data::StatsManager::kStarExp);
    EXPECT_EQ(stats.CurrentPlayerStoredExp(), 0);
    // Closing the reward page is what marks a reward as taken, and here no page was ever closed.
    EXPECT_FALSE(stats.IsGotLevelUpItem(2)) << "an unseen reward stays to be claimed";
}

// Runs the same early finish with three hammers and with two, each in a fresh scene so that the
// second case starts without the first one's hammers or messages. With three, the next button
// publishes a click meant for the golden eggs and packs the level's completion inside it.
// Publishing that completion again is what opens the panel.
TEST_F(FinishPanelTest, AHammerLevelWithThreeHammersGoesThroughTheGoldenEggsFirst) {
    struct Case {
        int hammers;
        bool detour;
    };
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.hammers);
        LevelScene s(Finish({.hammerLevel = true}));
        s.stats().AddItem("test", false, {{data::ItemType::Hammer, c.hammers}});
        Play(s, 2);
        s.Tap("FindingGameTopPanel/nextButton");
        const auto clicks = s.Heard(EventType::PointerClick);
        if (!c.detour) {
            EXPECT_TRUE(clicks.empty());
            EXPECT_TRUE(s.Shows(kPanel)) << "too few hammers: the panel opens at once";
            continue;
        }
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].senderName, modes::kLuckyEggSender);
        EXPECT_EQ(clicks[0].FGType, framework::FindingType::NormalItem);
        EXPECT_TRUE(clicks[0].sender.empty());
        // The cast gives null when the click carries anything but an event message, so it is
        // checked before use.
        auto carried = clicks[0].passingObject.As<EventMessage>();
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->type, EventType::FGComplete);
        EXPECT_EQ(carried->senderName, modes::kNextButtonSender);
        EXPECT_FALSE(s.Find(kPanel).activeSelf()) << "the eggs first";
        // Nothing in this test spends the hammers, so the completion coming back still finds three
        // of them. The flag is set while the eggs have their turn and is clear once the panel has
        // opened, and the click count at the end proves there was no second detour.
        EXPECT_TRUE(Panel(s).isShowHammer);

        // The egg panel closes and hands the completion back.
        s.runtime().broker().Publish(*carried);
        s.driver().Frames(2);
        EXPECT_TRUE(s.Shows(kPanel));
        EXPECT_EQ(LeftCaption(s), "继续游戏");
        EXPECT_FALSE(Panel(s).isShowHammer);
        EXPECT_EQ(s.Heard(EventType::PointerClick).size(), 1u) << "the detour runs once per completion";
    }
}

}  // namespace
}  // namespace meta
