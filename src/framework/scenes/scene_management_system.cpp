/*
 * Drives a scene change as a state machine spread over several passes and frames. EnterScene only
 * records the new current scene; OnUpdate then looks at that scene's state in each pass and
 * requests loading, announces SceneLoaded or lets go of the other scenes. The system listens to
 * its own messages to instantiate and destroy entries. State shared with the static methods sits
 * in the runtime's slot, and worker jobs change components only through command buffers.
 */
#include "framework/scenes/scene_management_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/asset_components.h"
#include "framework/scenes/scene_components.h"

namespace framework {

using engine::ecs::CommandBuffer;
using engine::ecs::Entity;
using engine::ecs::World;

SceneManagementState& SceneManagementSystem::Of(engine::Runtime& runtime) {
    return runtime.Slot<SceneManagementState>();
}

void SceneManagementSystem::RegisterScene(engine::Runtime& runtime, std::shared_ptr<SceneInfo> scene) {
    if (!scene) throw engine::UsageError("scenes: RegisterScene of a null scene definition");
    auto& dic = Of(runtime).sceneDic;
    if (dic.count(scene->name()))
        throw engine::ContentError("scenes: two scene definitions are named '" + scene->name() + "'");
    // std::move is only a cast here: the pointer is taken inside emplace, after scene->name() has
    // been evaluated, so the name is read from a valid scene.
    dic.emplace(scene->name(), std::move(scene));
}

bool SceneManagementSystem::EnterScene(engine::Runtime& runtime, std::string_view sceneName) {
    SceneManagementState& s = Of(runtime);
    if (s.currentScene && s.currentScene->name() == sceneName) return false;
    auto it = s.sceneDic.find(sceneName);
    if (it == s.sceneDic.end()) {
        engine::log::Error("进入场景失败\n未找到场景：{}", sceneName);
        return false;
    }
    EnterScene(runtime, it->second);
    return true;
}

void SceneManagementSystem::EnterScene(engine::Runtime& runtime, const std::shared_ptr<SceneInfo>& scene) {
    SceneManagementState& s = Of(runtime);
    if (s.SceneInstantiateLock || !scene) return;
    if (scene->entity().null()) {
        engine::log::Error("进入场景失败\n场景未绑定：{}", scene->name());
        return;
    }
    // The message goes out before currentScene is replaced, so a subscriber called during Publish
    // still reads the previous scene. Its passingBool tells whether a load is still ahead: true
    // for a related scene loaded in advance, false for one that is Unloaded or Loading.
    if (scene != s.currentScene) {
        const auto* state = runtime.world().TryGet<SceneStateCpn>(scene->entity());
        EventMessage m;
        m.type = EventType::StartEnterScene;
        m.senderName = scene->name();
        m.senderEntity = scene->entity();
        m.sender = AnyObject(scene);
        m.passingBool = state && (state->state == SceneState::Loaded || state->state == SceneState::Instantiated);
        runtime.broker().Publish(m);
    }
    s.currentScene = scene;
    s.currentSceneEntity = scene->entity();
}

SceneManagementSystem::SceneManagementSystem(engine::Runtime& runtime) : runtime_(runtime) {
    // Both subscriptions last as long as the runtime, and this handler captures the system, so the
    // system must not be removed earlier.
    runtime.broker()
        .Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::SceneLoaded; })
        .Subscribe(
            runtime.lifetime(), [this](const EventMessage& m) { OnSceneLoaded(m); }, "scene loaded");
    runtime.broker()
        .Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::SceneReleased; })
        .Subscribe(
            runtime.lifetime(),
            [&runtime](const EventMessage& m) {
                // SceneReleased is published by a worker job with a name and an entity but no
                // sender object, so the definition is looked up by name.
                auto& dic = Of(runtime).sceneDic;
                if (auto it = dic.find(m.senderName); it != dic.end()) it->second->Destroy();
            },
            "scene released");
}

void SceneManagementSystem::OnSceneLoaded(const EventMessage& message) {
    // Written directly, not through a command buffer, so that the next pass already finds the
    // scene Instantiated. Left at Loaded, it would make OnUpdate publish SceneLoaded again and the
    // entries would be instantiated twice.
    if (auto* state = runtime_.world().TryGet<SceneStateCpn>(message.senderEntity))
        state->state = SceneState::Instantiated;
    auto scene = message.sender.As<SceneInfo>();
    // One frame later, and not while the lock is set: the lock is checked in every frame's Update tick.
    InLaterFrame(
        runtime_.time().frame, [this] { return !Of(runtime_).SceneInstantiateLock; },
        [this, scene, message] {
            if (scene) scene->Instantiate();
            EventMessage done = message;
            done.type = EventType::SceneInstantiated;
            // The frame is read again when this callback runs, which puts the announcement at
            // least one frame after instantiation, however long the lock delayed it.
            InLaterFrame(
                runtime_.time().frame, [] { return true; }, [this, done] { runtime_.broker().Publish(done); });
        });
}

// The frame test excludes the calling frame, and First() makes the callback run once. For a scene
// loaded in frame 10, Instantiate runs in frame 11 and SceneInstantiated follows in frame 12; if
// the lock is set until frame 14 finds it clear, they move to 14 and 15.
void SceneManagementSystem::InLaterFrame(std::uint64_t frame, std::function<bool()> ready, std::function<void()> run) {
    // Frames are counted rather than ticks, since a message may arrive before or after this frame's tick.
    runtime_.scheduler()
        .EveryUpdate()
        .Where([frame, ready = std::move(ready)](const engine::FrameTime& t) { return t.frame > frame && ready(); })
        .First()
        .Subscribe(runtime_.lifetime(), std::move(run), "scene change");
}

void SceneManagementSystem::OnUpdate(World& world, const engine::ecs::FrameTime& time) {
    SceneManagementState& s = Of(runtime_);
    const Entity current = s.currentSceneEntity;
    const double now = time.time;

    // A newly bound scene lacks some of these components until the commands from the jobs below
    // are applied. Until then the block is skipped, and the entry simply waits for a later pass.
    if (s.currentScene && world.Has<RelatedEntities2>(current) && world.Has<AssetLoadingStateCpn>(current)) {
        if (const auto* state = world.TryGet<SceneStateCpn>(current)) {
            switch (state->state) {
                case SceneState::Unloaded:
                    // Repeated in each pass until the group's load state moves the scene out of
                    // Unloaded.
                    Commands().Set(current, AddressableAssetGroupNeedLoadTag{now});
                    break;
                case SceneState::Loading:
                    break;
                case SceneState::Loaded: {
                    EventMessage m;
                    m.type = EventType::SceneLoaded;
                    m.senderName = s.currentScene->name();
                    m.senderEntity = current;
                    m.sender = AnyObject(s.currentScene);
                    runtime_.broker().Publish(m);
                    // Which scenes are current and related, as of the new current scene.
                    std::vector<RelatedEntityBuffer_2> related = world.Get<RelatedEntities2>(current).items;
                    Schedule([current, related](const World& w, CommandBuffer& commands) {
                        w.Each<const SceneDataCpn>([&](Entity e, const SceneDataCpn& data) {
                            SceneDataCpn flags;
                            flags.isCurrentScene = e == current;
                            flags.isCurrentRelatedScene =
                                e != current &&
                                std::find(related.begin(), related.end(), RelatedEntityBuffer_2{e}) != related.end();
                            // Only scenes whose flags differ are written, so an unaffected scene
                            // costs no command.
                            if (!(flags == data)) commands.Set(e, flags);
                        });
                    });
                    break;
                }
                case SceneState::Instantiated: {
                    engine::Broker* broker = &runtime_.broker();
                    Schedule([current, now, broker](const World& w, CommandBuffer& commands) {
                        w.Each<const SceneStateCpn, const SceneDataCpn, const NameCpn>(
                            [&](Entity e, const SceneStateCpn& state, const SceneDataCpn& data, const NameCpn& name) {
                                if (e == current) return;
                                // Commands are deferred, so state still reads Instantiated in the
                                // tests below. A previous scene unrelated to the current one
                                // therefore gets SceneReleased, the fall to Loaded and the release
                                // request in one pass; a related one gets only the first two and
                                // keeps its assets. In the next pass it reads Loaded, so the
                                // message is not repeated.
                                if (state.state == SceneState::Instantiated) {
                                    EventMessage m;
                                    m.type = EventType::SceneReleased;
                                    m.senderName = name.name.str();
                                    m.senderEntity = e;
                                    broker->Publish(m);  // delivered on the main thread
                                    commands.Set(e, SceneStateCpn{SceneState::Loaded});
                                }
                                if (!data.isCurrentRelatedScene && state.state != SceneState::Unloaded)
                                    commands.Set(e, AddressableAssetGroupNeedReleaseTag{now});
                                if (data.isCurrentRelatedScene && state.state == SceneState::Unloaded)
                                    commands.Set(e, AddressableAssetGroupNeedLoadTag{now});
                            });
                    });
                    break;
                }
            }
        }
    }

    // This job and the next complete newly bound scenes. The Has tests keep an existing buffer or
    // state from being replaced by an empty one.
    Schedule([](const World& w, CommandBuffer& commands) {
        w.Each<const SceneDataCpn>([&](Entity e, const SceneDataCpn&) {
            if (!w.Has<RelatedEntities2>(e)) commands.Add(e, RelatedEntities2{});
        });
    });
    Schedule([](const World& w, CommandBuffer& commands) {
        w.Each<const SceneDataCpn>([&](Entity e, const SceneDataCpn&) {
            if (!w.Has<SceneStateCpn>(e)) commands.Add(e, SceneStateCpn{SceneState::Unloaded});
        });
    });
    // The scene's state follows its group's load state; an instantiated scene stays so while loaded.
    Schedule([](const World& w, CommandBuffer& commands) {
        // A Loading scene whose group becomes Loaded turns Loaded, while an Instantiated one is
        // left alone, since falling back would announce it again. A load error keeps the last
        // state. Writing only real changes also keeps this job from overriding the fall to Loaded
        // recorded above in the same pass.
        w.Each<const SceneStateCpn, const AssetLoadingStateCpn>(
            [&](Entity e, const SceneStateCpn& scene, const AssetLoadingStateCpn& load) {
                SceneState next = scene.state;
                switch (load.state) {
                    case LoadState::Loading:
                        next = SceneState::Loading;
                        break;
                    case LoadState::Unloaded:
                        next = SceneState::Unloaded;
                        break;
                    case LoadState::Loaded:
                        if (scene.state != SceneState::Instantiated) next = SceneState::Loaded;
                        break;
                    case LoadState::Error:
                        break;
                }
                if (next != scene.state) commands.Set(e, SceneStateCpn{next});
            });
    });
}

}  // namespace framework
