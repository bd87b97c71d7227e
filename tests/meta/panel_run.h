#pragma once
// The whole game on a fresh data folder with the reward panels in its home scene and stand-in doors to
// them (buttons named as the home's are), played by touch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/session_fixture.h"
#include "data/rules/stats_manager.h"
#include "engine/core/calendar.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "host/desktop_host.h"

namespace meta::testing {

class PanelRun : public app::testing::GameRun {
protected:
    void SetUp() override { root = WithPanels(); }

    /// Starts the game with the panels at local time `now` (ISO text), on the same data folder as before.
    void Start(const std::string& now = "2030-03-04T09:00:00", const std::string& language = "zh",
               glm::ivec2 screen = {720, 1280}) {
        app::SessionOptions o = Options(language);
        o.paths.content = root;
        engine::LocalTime at;
        ASSERT_TRUE(engine::Calendar::Parse(now, at)) << now;
        o.now = at;
        o.screen = screen;
        Begin(o);
        ASSERT_TRUE(UntilHome()) << session->failure().value_or("no home");
        driver->Wait(0.5);
        AgreeToStart();
    }

    data::StatsManager& stats() { return data::StatsManager::Of(session->runtime()); }
    engine::Object& Get(const std::string& path) {
        engine::Object* o = driver->Find(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    bool Shows(const std::string& path) {
        engine::Object* o = driver->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) { return Get(path).Require<engine::text::Text>().text; }
    /// Taps and lets the panels' animations finish.
    void Tap(const std::string& path, double wait = 0.6) {
        driver->TapObject(path);
        driver->Wait(wait);
    }
    /// Confirms the message dialog (OK) or dismisses it (cancel).
    void Dialog(bool ok) { Tap(ok ? "MessagePanel/window/buttons/btnOK" : "MessagePanel/window/buttons/btnCancel"); }
    std::string DialogText() { return TextOf("MessagePanel/window/message"); }
    /// Lets the stand-in video run to its reward.
    void WatchVideo() { driver->Wait(3.6); }
    void CloseItemsPage() { Tap("GetItemPanel/window/btnClose"); }

    std::filesystem::path root;

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    std::filesystem::path WithPanels() {
        const std::filesystem::path to = CopyContent();
        std::string scene = Read(to / "scenes/main.yaml");
        Replace(scene, "HomeFindingSubBar]", "HomeFindingSubBar, PanelDoors]");
        Write(to / "scenes/main.yaml", scene);
        Write(to / "assets/panel_doors.yaml",
              "- name: PanelDoors\n  kind: template\n  template: fixture/panel_doors\n  sortingOrder: 30\n");
        std::string settings = Read(to / "settings/GameSetting.yaml");
        Replace(settings, "HomePanels, ", "HomePanels, PanelDoors, ");
        Write(to / "settings/GameSetting.yaml", settings);
        return to;
    }
};

}  // namespace meta::testing
