#pragma once
// The set-ups, checks and actions that content puts beside a NodeController (see node_controller.h).
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "framework/nodes/node_controller.h"

namespace framework {

// ---- set-ups

/// Takes every message of `targetType`.
class EventMessageSetupByActionType : public EventMessageSetup {
public:
    static constexpr NodeAttribute kNode{NodeType::Setup, "EventMessageSetup/ActionType"};
    EventType targetType = EventType::AssetsLoaded;

    static void Describe(auto& s) { s.Field("targetType", &EventMessageSetupByActionType::targetType); }

protected:
    bool Takes(const EventMessage& m) override { return m.type == targetType; }
};

/// Takes messages of `targetType` whose senderName is `targetName`, or begins with it when `startWith`.
class EventMessageSetupByName : public EventMessageSetup {
public:
    static constexpr NodeAttribute kNode{NodeType::Setup, "EventMessageSetup/Name"};
    EventType targetType = EventType::AssetsLoaded;
    std::string targetName;
    bool startWith = false;

    static void Describe(auto& s) {
        s.Field("targetType", &EventMessageSetupByName::targetType)
            .Field("targetName", &EventMessageSetupByName::targetName)
            .Field("startWith", &EventMessageSetupByName::startWith);
    }

protected:
    bool Takes(const EventMessage& m) override;
};

/// Takes messages of `targetType` sent by the object `target` itself, or carrying the entity that the
/// scene-object registry holds for `target`. Without a target it takes nothing.
class EventMessageSetupByReference : public EventMessageSetup {
public:
    static constexpr NodeAttribute kNode{NodeType::Setup, "EventMessageSetup/Reference"};
    EventType targetType = EventType::AssetsLoaded;
    engine::Ref<engine::Object> target;

    static void Describe(auto& s) {
        s.Field("targetType", &EventMessageSetupByReference::targetType)
            .Field("target", &EventMessageSetupByReference::target);
    }

protected:
    bool Takes(const EventMessage& m) override;
};

// ---- checks

/// Passes when every object of ActiveGo is active and every object of InactiveGo inactive, by their own
/// flags (not their parents'). Empty lists pass; an object that has been destroyed fails.
class ActivationCheck : public engine::Component, public INodeCompletionCheck {
public:
    static constexpr NodeAttribute kNode{NodeType::Check, "ActivationCheck"};
    std::vector<engine::Ref<engine::Object>> ActiveGo;
    std::vector<engine::Ref<engine::Object>> InactiveGo;

    bool Check() override;

    static void Describe(auto& s) {
        s.Field("ActiveGo", &ActivationCheck::ActiveGo).Field("InactiveGo", &ActivationCheck::InactiveGo);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

/// Judges the last message that the first EventMessageSetup of the same object took. The set-up is taken at
/// this component's initialisation, so on a node that evaluates on start this component must come before
/// the NodeController; checked earlier, Check throws a UsageError.
class LastEventMessageCheck : public engine::Component,
                              public INodeCompletionCheck,
                              public IInitHandler,
                              public NeedsInitiator {
public:
    engine::Ref<EventMessageSetup> messageHolder;

    bool Check() override;
    /// Takes the first EventMessageSetup of this object; throws a UsageError when there is none.
    void Init() override;

protected:
    virtual bool check(const EventMessage& messageData) = 0;
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }
};

/// Passes when the last message's passingBool is set (false before any message).
class LastEventBoolCheck : public LastEventMessageCheck {
public:
    static constexpr NodeAttribute kNode{NodeType::Check, "EventMessageCheck/PassingBool"};

protected:
    bool check(const EventMessage& messageData) override { return messageData.passingBool; }
};

// ---- actions

/// Shows ActivateGos and hides DeactivateGos: through an object's show/hide component when it has one,
/// else by setting it active or inactive at once. Finishes when every show and hide has completed.
class ActivationAction : public NodeCompleteAction {
public:
    static constexpr NodeAttribute kNode{NodeType::Action, "ActivationAction"};
    std::vector<engine::Ref<engine::Object>> ActivateGos;
    std::vector<engine::Ref<engine::Object>> DeactivateGos;

    static void Describe(auto& s) {
        s.template Inherit<NodeCompleteAction>()
            .Field("ActivateGos", &ActivationAction::ActivateGos)
            .Field("DeactivateGos", &ActivationAction::DeactivateGos);
    }

protected:
    void OnComplete() override;
};

/// Enters the scene `targetName` and finishes when that scene reports SceneInstantiated. Finishes at once
/// when the scene manager refuses (already the current scene, or unknown), and also when the scene lock is
/// set: the manager then drops the request, so the scene would never come.
class EnterSceneAction : public NodeCompleteAction {
public:
    static constexpr NodeAttribute kNode{NodeType::Action, "EnterScene"};
    std::string targetName;

    static void Describe(auto& s) {
        s.template Inherit<NodeCompleteAction>().Field("targetName", &EnterSceneAction::targetName);
    }

protected:
    void OnComplete() override;
};

/// Plays the default clip of `anim` unless it is playing already; finishes at once.
class PlayAnimAction : public NodeCompleteAction {
public:
    static constexpr NodeAttribute kNode{NodeType::Action, "PlayAnimAction"};
    engine::Ref<engine::ClipPlayer> anim;

    static void Describe(auto& s) { s.template Inherit<NodeCompleteAction>().Field("anim", &PlayAnimAction::anim); }

protected:
    void OnComplete() override;
};

/// Sets the scene lock (see scenes/scene_management_system.h); finishes at once.
class SetSceneLockAction : public NodeCompleteAction {
public:
    bool isLock = false;

    static void Describe(auto& s) {
        s.template Inherit<NodeCompleteAction>().Field("isLock", &SetSceneLockAction::isLock);
    }

protected:
    void OnComplete() override;
};

/// Runs its callback list; finishes at once.
class EventCallbackAction : public NodeCompleteAction {
public:
    static constexpr NodeAttribute kNode{NodeType::Action, "EventCallbackAction"};
    engine::CallbackList<> callbacks;

    static void Describe(auto& s) {
        s.template Inherit<NodeCompleteAction>().Field("callbacks", &EventCallbackAction::callbacks);
    }

protected:
    void OnComplete() override;
};

/// Makes every node component nameable in content files, by its class name.
void RegisterNodeComponents(engine::TypeRegistry& types);

}  // namespace framework
