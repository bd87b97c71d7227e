/*
 * Decides which messages a node accepts, whether its conditions hold and what it does on
 * completion. A set-up's Takes filters incoming messages, a check can then judge the last one
 * taken, and an action's OnComplete reports its end by setting FinishActing. Actions that wait for
 * animations or for a scene set that flag from a subscription tied to ActingOwner(); the others
 * set it before they return.
 */
#include "framework/nodes/node_parts.h"

#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "framework/animation/activation_animation.h"
#include "framework/entities/scene_object_entity_holder.h"
#include "framework/nodes/node_commands.h"
#include "framework/scenes/scene_management_system.h"

namespace framework {

// ---- set-ups

bool EventMessageSetupByName::Takes(const EventMessage& m) {
    if (m.type != targetType) return false;
    // With targetName "Door", a sender "Door_2" is taken only when startWith is set, while "Door"
    // is taken either way.
    return m.senderName == targetName || (startWith && m.senderName.starts_with(targetName));
}

bool EventMessageSetupByReference::Takes(const EventMessage& m) {
    engine::Object* t = target.get();
    if (!t || m.type != targetType) return false;
    if (m.sender.object() == t) return true;
    const auto& registry = SceneObjectEntityHolder::RegistryOf(runtime()).SceneObjectEntityDic;
    auto it = registry.find(t);
    // An object absent from the registry has no entity to compare, so the end test must come
    // before it->second is read.
    return it != registry.end() && m.senderEntity == it->second;
}

// ---- checks

bool ActivationCheck::Check() {
    for (const auto& o : ActiveGo)
        if (!o || !o->activeSelf()) return false;
    for (const auto& o : InactiveGo)
        if (!o || o->activeSelf()) return false;
    return true;
}

void LastEventMessageCheck::Init() {
    messageHolder = object().Get<EventMessageSetup>();
    if (!messageHolder) throw engine::UsageError(engine::LabelOf(*this) + ": no EventMessageSetup on the object");
}

bool LastEventMessageCheck::Check() {
    if (!messageHolder)
        throw engine::UsageError(engine::LabelOf(*this) +
                                 ": checked before it was initialised (put it before the NodeController)");
    return check(messageHolder->lastEvent());
}

// ---- actions

void ActivationAction::OnComplete() {
    // Objects without an animation component switch inside the loops; the others only add a
    // command here. With one plain and one animated object to show, the plain one is active at
    // once and FinishActing waits for the other's command. Hiding runs second, so a plain object
    // in both lists ends inactive.
    std::vector<Command> shows;
    auto take = [&shows](const std::vector<engine::Ref<engine::Object>>& list, bool active) {
        for (const auto& ref : list) {
            engine::Object* o = ref.get();
            if (!o) continue;
            if (auto* anim = o->Get<ActivationAnimationControllerBase>())
                shows.push_back(anim->SetActive(active));
            else
                o->SetActive(active);
        }
    };
    take(ActivateGos, true);
    take(DeactivateGos, false);
    AllTogether(std::move(shows))
        .Subscribe(
            ActingOwner(), [] {}, [this] { FinishActing = true; });
}

void EnterSceneAction::OnComplete() {
    engine::Runtime& rt = runtime();
    // EnterScene returns true even when the lock drops the request, so its result alone can't tell
    // whether a scene is coming. The call is still made under the lock, which keeps the error log
    // for an unknown name.
    const bool locked = SceneManagementSystem::Of(rt).SceneInstantiateLock;
    if (!SceneManagementSystem::EnterScene(rt, targetName) || locked) {
        FinishActing = true;
        return;
    }
    // Subscribing after the request misses nothing, because SceneInstantiated is published frames
    // later, from the Update tick.
    Receive<EventMessage>()
        .Where([name = targetName](const EventMessage& m) {
            return m.type == EventType::SceneInstantiated && m.senderName == name;
        })
        .First()
        .Subscribe(ActingOwner(), [this] { FinishActing = true; });
}

void PlayAnimAction::OnComplete() {
    if (!anim->isPlaying()) anim->Play(anim->defaultClip);
    FinishActing = true;
}

void SetSceneLockAction::OnComplete() {
    // While this is true, a following EnterSceneAction finishes without changing the scene.
    SceneManagementSystem::Of(runtime()).SceneInstantiateLock = isLock;
    FinishActing = true;
}

void EventCallbackAction::OnComplete() {
    callbacks.Invoke();
    FinishActing = true;
}

// The strings are the names content files use, so changing one breaks content that refers to it.
// LastEventMessageCheck is abstract and so has no entry of its own.
void RegisterNodeComponents(engine::TypeRegistry& types) {
    types.Register<NodeController>("NodeController")
        .Register<EventMessageSetupByActionType>("EventMessageSetupByActionType")
        .Register<EventMessageSetupByName>("EventMessageSetupByName")
        .Register<EventMessageSetupByReference>("EventMessageSetupByReference")
        .Register<ActivationCheck>("ActivationCheck")
        .Register<LastEventBoolCheck>("LastEventBoolCheck")
        .Register<ActivationAction>("ActivationAction")
        .Register<EnterSceneAction>("EnterSceneAction")
        .Register<PlayAnimAction>("PlayAnimAction")
        .Register<SetSceneLockAction>("SetSceneLockAction")
        .Register<EventCallbackAction>("EventCallbackAction");
}

}  // namespace framework
