#pragma once
// The whole game on a copy of its content whose level lists hold fixture titles, several screens long in
// every mode: 12 everyday, 2 key and 3 video hidden-object levels, 9 big scenes, 7 spot-the-difference
// levels and 6 puzzles. Each level has an empty scene of its own to be entered. Levels open in list order:
// only the first of each list is open on a fresh save.
#include <fstream>
#include <sstream>
#include <string>

#include "app/session_fixture.h"
#include "engine/json/value.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "framework/scenes/scene_management_system.h"

namespace meta::testing {

inline std::string FixtureTitles(const std::string& scenePrefix, int count, const char* type = nullptr,
                                 bool firstOpen = true) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        out += "  - levelSceneName: " + scenePrefix + n + "\n";
        out += "    levelName: {holderKey: fixture." + n + ", defaultValue: 地方" + n + ", testMode: true}\n";
        out += "    levelThumb: scenery/backdrops/kitchen\n";
        if (i == 1 && firstOpen) out += "    defaultUnlockState: true\n";
        if (type) out += std::string("    type: ") + type + "\n";
    }
    return out;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HomeRun : public app::testing::GameRun {
protected:
    /// Options on the fixture content.
    app::SessionOptions FixtureOptions(const std::string& language = "zh") {
        app::SessionOptions o = Options(language);
        if (!fixture_.empty()) {
            o.paths.content = fixture_;
            return o;
        }
        o.paths.content = fixture_ = CopyContent();
        const auto& c = o.paths.content;
        // The four level lists hold fixture titles without data: each level's scene is an empty one.
        Write(c / "levels/finding/list.yaml", "titles:\n" + FixtureTitles("Main_寻物关卡", 12) +
                                                  FixtureTitles("Main_钥匙关卡", 2, "MustVideo", false) +
                                                  FixtureTitles("Main_视频关卡", 3, "RewardVideo", false));
        Write(c / "levels/bs_finding/list.yaml", "titles:\n" + FixtureTitles("Main_大场景关", 9));
        Write(c / "levels/diff/list.yaml", "titles:\n" + FixtureTitles("Main_找不同关", 7));
        Write(c / "levels/puzzle/list.yaml", "titles:\n" + FixtureTitles("Main_解谜关卡", 6));
        std::string scenes;
        std::string names;
        auto levels = [&](const std::string& prefix, int count) {
            for (int i = 1; i <= count; ++i) {
                const std::string name = prefix + (i < 10 ? "0" : "") + std::to_string(i);
                scenes += "- {name: " + name + ", kind: scene, groups: [Common]}\n";
                names += ", " + name;
            }
        };
        levels("Main_寻物关卡", 12);
        levels("Main_钥匙关卡", 2);
        levels("Main_视频关卡", 3);
        levels("Main_大场景关", 9);
        levels("Main_找不同关", 7);
        levels("Main_解谜关卡", 6);
        Write(c / "scenes/fixture_levels.yaml", scenes);
        std::string settings = ReadText(c / "settings/GameSetting.yaml");
        settings.insert(settings.rfind(']'), names);
        Write(c / "settings/GameSetting.yaml", settings);
        return o;
    }

    /// Starts the fixture game and agrees to the privacy policy, as a player does first.
    void BeginFixture(const std::string& language = "zh") {
        Begin(FixtureOptions(language));
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        driver->Frames(2);
        AgreeToStart();
    }

private:
    std::filesystem::path fixture_;

protected:
    std::string Scene() { return session->sceneName(); }

    /// The middle of an object on the screen, covered or not.
    glm::vec2 Centre(const std::string& path) {
        glm::vec4 r{};
        engine::Object* o = driver->Find(path);
        if (!o || !engine::driver::ScreenRect(*o, r)) throw std::runtime_error("no " + path + " on the screen");
        return {r.x + r.z / 2, r.y + r.w / 2};
    }

    /// Waits for a scene change to settle (load, place, first frames).
    void Settle(double seconds = 1) { driver->Wait(seconds); }

    std::string TextOf(const std::string& path) {
        engine::Object* o = driver->Find(path);
        if (!o) return "<no " + path + ">";
        return o->Require<engine::text::Text>().text;
    }
};

}  // namespace meta::testing
