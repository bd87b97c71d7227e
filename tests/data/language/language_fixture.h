#pragma once
// A runtime whose asset loader reads language files from a folder the test writes, with helpers that run
// frames until the language has loaded or failed.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/language/language_assets.h"
#include "data/language/language_manager.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "support/temp_dir.h"

namespace data::testing {

inline constexpr const char* kThreeLanguages = R"(TableList:
  - {LanguageName: Chinese, TableName: language/zh, ImagePath: art/lang/zh}
  - {LanguageName: English, TableName: language/en, ImagePath: art/lang/en}
  - {LanguageName: Spanish, TableName: language/es, ImagePath: art/lang/es}
)";

/// Runs frames of `runtime` until `done` holds, giving the loader's workers time between frames. The
/// deadline is far off: it only turns a lost load into a failure instead of a hang.
template <class F>
void StepUntil(engine::Runtime& runtime, F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        runtime.Step(1.f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(done()) << "the loads never finished";
}

class LanguageFixture : public ::testing::Test {
protected:
    LanguageFixture() {
        engine::log::SetQuiet(true);
        engine::log::TakeErrors();
        Write("LanguageConfig.yaml", kThreeLanguages);
        Write("zh.yaml", "texts:\n  CheckOK: 确定\n  hello: 你好\n");
        Write("en.yaml", "texts:\n  CheckOK: OK\n  hello: Hello\n");
        Write("es.yaml", "texts:\n  CheckOK: Aceptar\n  hello: Hola\n");
    }
    ~LanguageFixture() override { engine::log::SetQuiet(false); }

    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(content.path() / "language");
        std::ofstream(content.path() / "language" / name) << text;
    }

    /// Installs the files written so far, chooses by `device` and loads; runs frames until the language has
    /// loaded or failed.
    void Start(const std::string& device) {
        InstallLanguageContent(runtime, content.path());
        language.SetDeviceLanguage(device);
        language.LoadFailed().Subscribe(runtime.lifetime(), [this] { ++failures; });
        language.LoadLanguageFinish().Subscribe(runtime.lifetime(), [this] { ++finishes; });
        language.LoadLgConfig();
        RunUntil([this] { return finishes > 0 || failures > 0; });
    }

    template <class F>
    void RunUntil(F done) {
        StepUntil(runtime, done);
    }
    /// A few frames more, for loads that should not happen.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(1.f / 60);
    }

    support::TempDir content;
    engine::Runtime runtime{engine::Runtime::Options{}};
    LanguageManager& language = LanguageManager::Of(runtime);
    int finishes = 0;
    int failures = 0;
};

}  // namespace data::testing
