// The gallery of widgets played by touch through the same driver that the playtest tool uses.
#include <gtest/gtest.h>

#include "app/session.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "support/temp_dir.h"

namespace app {
namespace {

class Gallery : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::log::SetQuiet(true);
        engine::log::TakeErrors();
        SessionOptions o;
        o.paths = {FINDLING_SOURCE_DIR "/content", FINDLING_BAKED_DIR, data.path()};
        o.screen = GetParam();
        o.seed = 3;
        o.silent = true;
        session = std::make_unique<Session>(o);
        driver = std::make_unique<engine::driver::Driver>(session->runtime());
        // The gallery is a fixture: placed on its own, without the game's start-up.
        session->templates().InstantiateUnder("fixture/gallery", session->runtime().root());
        driver->Wait(0.5);
    }
    void TearDown() override {
        driver.reset();
        session.reset();
        EXPECT_TRUE(engine::log::TakeErrors().empty());
    }
    template <class T>
    T& Get(const std::string& path) {
        engine::Object* o = driver->Find(path);
        if (!o) throw std::runtime_error("no " + path);
        return o->Require<T>();
    }

    support::TempDir data;
    std::unique_ptr<Session> session;
    std::unique_ptr<engine::driver::Driver> driver;
};

TEST_P(Gallery, AnswersTouches) {
    auto& music = Get<engine::ui::Toggle>("toggles/music");
    auto& sound = Get<engine::ui::Toggle>("toggles/sound");
    ASSERT_TRUE(music.isOn());
    driver->TapObject("toggles/sound");
    EXPECT_TRUE(sound.isOn());
    EXPECT_FALSE(music.isOn()) << "one toggle of a group at a time";

    // The button's authored call sizes the bar to its sprite.
    glm::vec4 before, after;
    ASSERT_TRUE(engine::driver::ScreenRect(*driver->Find("progress"), before));
    driver->TapObject("buttons/btnStart");
    ASSERT_TRUE(engine::driver::ScreenRect(*driver->Find("progress"), after));
    EXPECT_NE(before.z, after.z);

    // A drag scrolls the shelf; a tap on a disabled button does nothing harmful.
    auto& shelf = Get<engine::ui::ScrollRect>("shelf");
    glm::vec2 start = driver->HitPoint(*driver->Find("shelf/viewport/content/teapot"));
    float y0 = shelf.normalizedPosition().y;
    driver->Down(0, start);
    driver->Frames(1);
    for (int i = 1; i <= 10; ++i) {
        driver->Move(0, start - glm::vec2(0, 20.f * i));
        driver->Frames(1);
    }
    driver->Up(0);
    driver->Wait(1);
    EXPECT_NE(shelf.normalizedPosition().y, y0);
    driver->TapObject("buttons/btnOff");

    // Nothing on the screen is cut off.
    engine::json::Value look = driver->Look();
    for (const auto& o : look.AsArray()) EXPECT_FALSE(o.Find("clipped")->AsBool()) << o.Find("path")->AsString();
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{768, 1024}, glm::ivec2{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace app
