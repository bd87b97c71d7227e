#pragma once
// The whole game started on a fresh data folder, driven by frames the way the playtest tool drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/session.h"
#include "engine/assets/loader.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/runtime/runtime.h"
#include "support/temp_dir.h"

namespace app::testing {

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

    /// Starts a run; the previous one must have ended.
    void Begin(SessionOptions options) {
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

    support::TempDir data;
    support::TempDir content;
    std::unique_ptr<Session> session;
    std::unique_ptr<engine::driver::Driver> driver;

private:
    // Loads finish on the loader's workers; frames alone may outrun them, so each frame waits for the
    // loads started so far, as the driver does.
    void WaitForLoads() { session->runtime().loader().Settle(); }
};

}  // namespace app::testing
