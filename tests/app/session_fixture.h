#pragma once
// The whole game started on a fresh data folder, driven by frames the way the playtest tool drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/session.h"
#include "data/rules/items.h"
#include "data/save/save_handler.h"
#include "engine/assets/loader.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/runtime/runtime.h"
#include "support/temp_dir.h"

namespace app::testing {

/// Who picks up the game when a test starts it on its fresh data folder.
enum class Player {
    /// Has played before: the four guides are done and today's sign-in has been seen, so the homes open
    /// plainly, with nothing over them.
    Returning,
    /// Has finished the guides but not yet seen today's sign-in: the panel greets them on the first home.
    Guided,
    /// Opens the game for the first time: the first guide begins on the home.
    New,
};

class GameRun : public ::testing::Test {
protected:
    GameRun() { engine::log::SetQuiet(true); }
    void TearDown() override { End(); }

    SessionOptions Options(const std::string& language = "zh") const {
        SessionOptions o;
        o.paths = {FINDLING_SOURCE_DIR "/content", FINDLING_BAKED_DIR, data.path()};
        o.language = language;
        o.seed = 7;
        o.silent = true;
        return o;
    }

    /// Starts a run; the previous one must have ended. The first run of a test begins `player`'s save; later
    /// ones go on with whatever the game saved.
    void Begin(SessionOptions options) {
        if (!begun_) SaveOf(player, options);
        begun_ = true;
        engine::log::TakeErrors();
        session = std::make_unique<Session>(std::move(options));
        driver = std::make_unique<engine::driver::Driver>(session->runtime());
        session->Start();
    }
    void Begin(const std::string& language = "zh") { Begin(Options(language)); }
    void End() {
        driver.reset();
        session.reset();
    }

    /// Runs frames until the first scene has been placed or start-up failed; false after a long while.
    bool UntilHome(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (session->failure()) return false;
            if (driver->Find("UiRoot/Home")) return true;
            driver->Frames(1);
            WaitForLoads();
        }
        return false;
    }
    /// Agrees to the privacy consent of the start panel, as a player does first on a fresh save; nothing when
    /// the panel is not shown.
    void AgreeToStart() {
        if (!driver->Find("StartPanel/window/btnAgree")) return;
        driver->TapObject("StartPanel/window/btnAgree");
        driver->Wait(0.5);
    }
    /// Runs frames until start-up failed; false after a long while.
    bool UntilFailure(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !session->failure(); ++i) {
            driver->Frames(1);
            WaitForLoads();
        }
        return session->failure().has_value();
    }

    /// A copy of the game's content (without the art sources, which are baked) to change in a test.
    std::filesystem::path CopyContent() {
        const std::filesystem::path from = FINDLING_SOURCE_DIR "/content", to = content.path();
        for (const auto& e : std::filesystem::directory_iterator(from))
            if (e.path().filename() != "art")
                std::filesystem::copy(e.path(), to / e.path().filename(), std::filesystem::copy_options::recursive);
        return to;
    }

    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Set before the first Begin.
    Player player = Player::Returning;
    support::TempDir data;
    support::TempDir content;
    std::unique_ptr<Session> session;
    std::unique_ptr<engine::driver::Driver> driver;

private:
    static void SaveOf(Player who, SessionOptions& options) {
        if (who == Player::New) return;
        for (data::TutorialType t : {data::TutorialType::FindingGame, data::TutorialType::DiffGame,
                                     data::TutorialType::PuzzleGame, data::TutorialType::BSFindingGame})
            options.presets.emplace_back(std::string(data::SaveHandler::TUTORIAL_FINISH_TITLE) + data::NameOf(t),
                                         "true");
        if (who == Player::Returning) {
            // Signed in earlier today: the panel does not greet them again until tomorrow.
            const engine::LocalTime today = options.now.value_or(engine::Calendar::SystemNow());
            options.presets.emplace_back(std::string(data::SaveHandler::SIGN_UP_COUNT_TITLE), "1");
            options.presets.emplace_back(std::string(data::SaveHandler::SIGN_UP_LAST_TIME_TITLE),
                                         "\"" + today.Iso() + "\"");
        }
    }

    bool begun_ = false;
    // Loads finish on the loader's workers; frames alone may outrun them, so each frame waits for the
    // loads started so far, as the driver does.
    void WaitForLoads() { session->runtime().loader().Settle(); }
};

}  // namespace app::testing
