#pragma once
// The root of the first scene: tells the template entries where their instances go, connects the
// analytics hub to the platform, and watches the back key for the rest of the run.
//
// Back key, in every frame in which it is down: nothing before a scene is current; on one of the five
// mode homes the platform's exit; anywhere else the back-home dialog, whose OK leaves for the home of
// what is being played (the timed round's home from the timed round; only closes when no level has
// been entered).
#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {
class Runtime;
}

namespace app {

class SceneRootScript : public engine::Component {
public:
    /// Parent of world (sprite) template instances; set in content.
    engine::Ref<engine::Object> GameRoot;
    /// Parent of interface template instances; set in content.
    engine::Ref<engine::Object> UiRoot;

    /// The home scenes of the five modes: the back key leaves the game from these.
    static constexpr std::array<std::string_view, 5> sceneInfoName = {"Main_大场景寻物", "Main_大找茬", "Main_找不同",
                                                                      "Main_普通寻物", "Main_解谜"};
    /// The timed round's play scene, whose way home is the timed mode's home.
    static constexpr std::string_view kTimedRoundScene = "Game_大找茬";

    /// What one frame with the back key down does (see above).
    static void OnBackKey(engine::Runtime& runtime);
    /// The back-home dialog's OK: the way home from the current scene.
    static void BackToHome(engine::Runtime& runtime);

    static void Describe(auto& s) {
        s.Field("GameRoot", &SceneRootScript::GameRoot).Field("UiRoot", &SceneRootScript::UiRoot);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace app
