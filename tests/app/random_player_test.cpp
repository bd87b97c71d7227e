// A seeded random player plays the whole game for a few hundred events (build/release/fuzz plays longer): taps, drags,
// pinches, the back key, the background, calendar jumps and restarts on one data folder. Nothing may crash, log an
// error, take a count below zero or leave the player on a screen with no way out.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "fuzz/random_player.h"
#include "support/temp_dir.h"

namespace app {
namespace {

app::Paths PathsFor(const support::TempDir& data) {
    return {FINDLING_SOURCE_DIR "/content", FINDLING_BAKED_DIR, data.path()};
}

TEST(RandomPlayer, ShortSeededRunBreaksNothing) {
    engine::log::SetQuiet(true);
    support::TempDir data;
    fuzz::RandomPlayer player({.paths = PathsFor(data), .seed = 20300131});
    player.Play(400);
    EXPECT_TRUE(player.faults().empty()) << player.Report();

    // The run got about: the first home and dialogs over it, and every kind of event.
    const auto& seen = player.coverage();
    EXPECT_TRUE(seen.scenes.contains("Main_普通寻物")) << player.Report();
    EXPECT_TRUE(seen.panels.contains("MessagePanel")) << player.Report();
    EXPECT_EQ(seen.events.size(), 13u) << player.Report();
    EXPECT_GT(player.restarts(), 0);
}

// The checks themselves: a player on a game whose start cannot show a scene reports it, not passes.
TEST(RandomPlayer, ReportsAStartThatShowsNothing) {
    engine::log::SetQuiet(true);
    support::TempDir data, content;
    std::filesystem::create_directories(content / "settings");
    std::ofstream(content.path() / "settings" / "GameSetting.yaml") << "kind: [not a setting\n";
    app::Paths paths = PathsFor(data);
    paths.content = content.path();
    fuzz::RandomPlayer player({.paths = paths, .seed = 1, .maxFaults = 1});
    EXPECT_FALSE(player.Play(5));
    ASSERT_EQ(player.faults().size(), 1u);
    EXPECT_EQ(player.faults().front().check, "start");
}

}  // namespace
}  // namespace app
