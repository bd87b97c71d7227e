#pragma once
// A small puzzle scene for the tools: the widgets' scene (a camera showing 6.4 units above and below the
// origin, so 100 pixels a unit on the 720x1280 screen, with the origin at its centre), the node, puzzle
// and tool components registered, and a Tally whose actions write what they were called with into the
// scene's log. Fixture levels are YAML placed in the world and played through the driver by touches and
// tilts, at 60 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/yaml_reader.h"
#include "engine/scene/schema.h"
#include "framework/init/init_dispatcher.h"
#include "framework/nodes/node_parts.h"
#include "framework/widgets/widget_fixture.h"
#include "modes/puzzle/puzzle_components.h"
#include "modes/puzzle/tools/tool_components.h"

namespace modes::testing {

/// Writes each call into a shared log: "name" or "name:value" (a value to two decimals).
class Tally : public engine::Component {
public:
    std::string label = "tally";
    std::vector<std::string>* log = nullptr;

    void Hit() { Write(label); }
    void Value(float v) { Write(label + ":" + Fixed(v)); }

    static std::string Fixed(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
        return text;
    }
    static void Describe(auto& s) {
        s.Field("label", &Tally::label).Action("Hit", &Tally::Hit).Action("Value", &Tally::Value);
    }

protected:
    bool wantsUpdate() const override { return false; }

private:
    void Write(const std::string& line) {
        if (log) log->push_back(line);
    }
};

class ToolScene {
public:
    explicit ToolScene(glm::ivec2 screen = {720, 1280}) : scene(screen) {
        engine::TypeRegistry& types = scene.runtime->types();
        framework::RegisterNodeComponents(types);
        RegisterPuzzleComponents(types);
        RegisterPuzzleToolComponents(types);
        types.Register<Tally>("Tally");
    }

    /// Builds a fixture level in the world (its hooks run now; nodes initialise by the next frame).
    engine::Object& Place(const std::string& yaml) {
        engine::Object& placed =
            scene.world->AddChild(scene.templates->Build(engine::content::ParseYaml(yaml, "fixture.yaml")));
        framework::InitDispatcher::PostTree(runtime(), placed);
        for (Tally* t : placed.GetAllInChildren<Tally>(true)) t->log = &log;
        driver().Frames(1);
        return placed;
    }

    engine::Runtime& runtime() { return *scene.runtime; }
    engine::driver::Driver& driver() { return *scene.driver; }
    /// A path from the world, or the first object of that name in it.
    engine::Object& Find(const std::string& path) const {
        engine::Object* o = scene.world->Find(path);
        if (!o) o = scene.world->FindDeep(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) const {
        return Find(path).Require<T>();
    }
    /// Where a world point is on the screen.
    glm::vec2 Screen(glm::vec2 world) const { return scene.ScreenOf(world); }
    glm::vec2 ScreenOf(const std::string& path) const { return Screen(Find(path).WorldPosition()); }

    /// Finger 0 down at `from`, moved to each point in `steps` equal moves a frame each, and up.
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 10, bool lift = true) {
        driver().Down(0, from);
        driver().Frames(1);
        for (int i = 1; i <= steps; ++i) {
            driver().Move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            driver().Frames(1);
        }
        if (!lift) return;
        driver().Up(0);
        driver().Frames(1);
    }

    /// The log since the last call, joined by spaces.
    std::string Take() {
        std::string out;
        for (const auto& line : log) out += (out.empty() ? "" : " ") + line;
        log.clear();
        return out;
    }
    /// How many lines of the log since the last Take are exactly `line`.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log) n += l == line ? 1 : 0;
        return n;
    }

    framework::testing::WidgetScene scene;
    std::vector<std::string> log;
};

}  // namespace modes::testing
