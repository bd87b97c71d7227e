#pragma once
// The game's scenes: scene definitions (SceneInfo) whose entries are instantiated together into the one
// running tree. The system keeps the registry of scene definitions, the current scene and the scene lock
// (per runtime); entering a scene asks the AddressableSystem to load its group, instantiates its entries
// once all are loaded, destroys and releases what the previous scene does not share, and loads the scenes
// related to the current one ahead of time.
//
// Road of a change from A (instantiated) to B:
//   EnterScene(B): StartEnterScene (passingBool: B is loaded already); B is current.
//   Next passes: a load request on B until its group loads; then the pass that sees B Loaded publishes
//   SceneLoaded, and B counts as Instantiated at once.
//   One frame later (in the frame's Update tick, before the components' updates), or, while
//   SceneInstantiateLock is set, in the first frame that finds it clear: B.Instantiate(). One frame after
//   that: SceneInstantiated.
//   From the first pass that sees B Instantiated: A publishes SceneReleased (from a worker, delivered on the
//   main thread in the same frame) and falls back to Loaded; on it A.Destroy() destroys A's instances except
//   those B shares. Scenes not related to B are released; B's related scenes are loaded, not instantiated.
//
// Everything here is for the main thread. The system's worker jobs only read the world, record changes in
// the group's command buffer and publish SceneReleased.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/entities/system.h"
#include "framework/scenes/scene_info.h"

namespace engine {
class Runtime;
}

namespace framework {

/// The class-wide state of the scene manager, one per runtime.
struct SceneManagementState {
    /// The scene being entered or shown; null before the first entry.
    std::shared_ptr<SceneInfo> currentScene;
    engine::ecs::Entity currentSceneEntity = engine::ecs::Entity::Null();
    /// Scene definitions by name, filled at start-up (BindDataObjects).
    std::map<std::string, std::shared_ptr<SceneInfo>, std::less<>> sceneDic;
    /// While set, scene requests are dropped and a loaded scene waits before it is instantiated.
    bool SceneInstantiateLock = false;
};

class SceneManagementSystem final : public engine::ecs::System {
public:
    /// Subscribes, for the run, to its own SceneLoaded and SceneReleased messages. The runtime must outlive it.
    explicit SceneManagementSystem(engine::Runtime& runtime);

    void OnUpdate(engine::ecs::World& world, const engine::ecs::FrameTime& time) override;

    static SceneManagementState& Of(engine::Runtime& runtime);
    static std::shared_ptr<SceneInfo> CurrentScene(engine::Runtime& runtime) { return Of(runtime).currentScene; }

    /// Adds a scene definition to sceneDic; a name already there throws ContentError.
    static void RegisterScene(engine::Runtime& runtime, std::shared_ptr<SceneInfo> scene);

    /// Enters the scene registered under sceneName. False when it is the current scene already, or unknown
    /// (logged as "进入场景失败\n未找到场景：" + name); true otherwise, also when the lock drops the request.
    static bool EnterScene(engine::Runtime& runtime, std::string_view sceneName);
    /// Enters a scene definition. Dropped silently while the lock is set or when scene is null; refused
    /// with an error when the definition was never bound. Entering the current scene publishes nothing.
    static void EnterScene(engine::Runtime& runtime, const std::shared_ptr<SceneInfo>& scene);

private:
    void OnSceneLoaded(const EventMessage& message);
    /// Runs `run` in the Update tick of the first frame after `frame` in which ready() holds.
    void InLaterFrame(std::uint64_t frame, std::function<bool()> ready, std::function<void()> run);

    engine::Runtime& runtime_;
};

}  // namespace framework
