#pragma once
// Stepped clip playing: AnimationController drives the normalized time of a clip on its object's ClipPlayer
// itself, frame by frame, with a pass count, a direction and a speed, and runs start, per-sample and end
// callbacks. PlayAnimation starts it from authored calls.
//
// A stepped play of a clip of length L (seconds): onStart runs and the clip is put on the player with the
// player's own advance held (speed 0). Each pass then samples, from t = 0 while t < L, the normalized time
// t / L (forwards) or 1 - t / L (backwards), runs onPlaying after each sample, adds the frame's game time
// times animSpeed to t and waits for the next frame. So the last sample is taken short of L; the pass ends
// in the next frame, and the next pass samples 0 in that same frame. After loopCount passes the clip is set
// on its end pose for the direction (1 forwards, 0 backwards), the play is over and onEnd runs, in that
// frame. loopCount -1 repeats for ever (onEnd never runs); 0 or below runs no pass, so onStart and onEnd
// both run inside Play. The first sample is taken inside Play, the later ones in the frame's routine pass.
//
// At most one stepped play runs at a time: Play, PlayDefaultAnim and StopAnimation end the running one
// without its end callbacks, as do deactivating or destroying the object. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class ClipPlayer;
class Routine;
}  // namespace engine

namespace framework {

class AnimationController : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    enum class AnimEvent { OnStart = 0, OnPlaying = 1, OnEnd = 2 };
    using Callbacks = std::optional<engine::CallbackList<>>;

    /// The ClipPlayer of this object. Set by Init.
    engine::Ref<engine::ClipPlayer> animCtrl;
    /// Every clip of animCtrl by name, with its length in seconds. Set by Init.
    std::map<std::string, float> animationsDic;
    float animSpeed = 1;
    /// Passes per play; -1 for ever.
    int loopCount = 1;
    /// True forwards, false backwards.
    bool playDirection = true;
    Callbacks onStart;
    Callbacks onPlaying;
    Callbacks onEnd;

    /// Finds the ClipPlayer (UsageError when there is none) and lists its clips.
    void Init() override;

    /// For later plays.
    void SetAnimation(int playCount, bool playDir, float speed);
    /// Replaces one of the three lists; values outside the enum are ignored.
    void SetAnimationEvent(AnimEvent eventType, Callbacks animEvent);
    void ClearAllAnimationEvent();

    /// Ends the running stepped play, then starts one of `animName` (see the top). An unknown name starts
    /// nothing. `animEvent` is added to the clip's events and stays there for later plays.
    void Play(const std::string& animName, const std::vector<engine::ClipEvent>& animEvent = {});
    /// Puts a known clip on its first frame and stops the player; it does not end a running stepped play.
    void ResetAnim(const std::string& animName);
    /// Ends the running stepped play and lets the player play its default clip on its own, at speed 1.
    void PlayDefaultAnim();
    /// Ends the running stepped play (no end callbacks) and stops the player.
    void StopAnimation();

    /// A stepped play is running.
    bool playing() const { return running_.alive(); }

    static void Describe(auto& s) {
        s.Field("animSpeed", &AnimationController::animSpeed)
            .Field("loopCount", &AnimationController::loopCount)
            .Field("playDirection", &AnimationController::playDirection)
            .Action("Play", &AnimationController::PlayByName)
            .Action("ResetAnim", &AnimationController::ResetAnim)
            .Action("PlayDefaultAnim", &AnimationController::PlayDefaultAnim)
            .Action("StopAnimation", &AnimationController::StopAnimation);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void PlayByName(const std::string& animName) { Play(animName); }
    void EnsureInit();
    engine::Routine PlayStream(std::string clip, float length);
    void Sample(float normalized, float length);

    engine::Handle running_;
};

/// Starts an AnimationController (or its clip player directly) from authored calls: DoAnimation.
class PlayAnimation : public engine::Component {
public:
    engine::Ref<AnimationController> animController;
    std::string playAnimation;
    /// False: the clip plays on the controller's ClipPlayer by itself; true: a stepped play.
    bool useAnimationCtrl = false;
    int loopCount = 1;
    bool playDir = true;
    float playSpeed = 1;
    engine::CallbackList<> onStartAction;
    engine::CallbackList<> onPlayingAction;
    engine::CallbackList<> onEndAction;
    /// Which of the three lists are installed on the controller.
    bool onStartEvent = false;
    bool onPlayingEvent = false;
    bool onEndEvent = false;

    /// Activates this object, then plays `playAnimation` as `useAnimationCtrl` says.
    void DoAnimation();

    static void Describe(auto& s) {
        s.Field("animController", &PlayAnimation::animController)
            .Field("playAnimation", &PlayAnimation::playAnimation)
            .Field("useAnimationCtrl", &PlayAnimation::useAnimationCtrl)
            .Field("loopCount", &PlayAnimation::loopCount)
            .Field("playDir", &PlayAnimation::playDir)
            .Field("playSpeed", &PlayAnimation::playSpeed)
            .Field("onStartAction", &PlayAnimation::onStartAction)
            .Field("onPlayingAction", &PlayAnimation::onPlayingAction)
            .Field("onEndAction", &PlayAnimation::onEndAction)
            .Field("onStartEvent", &PlayAnimation::onStartEvent)
            .Field("onPlayingEvent", &PlayAnimation::onPlayingEvent)
            .Field("onEndEvent", &PlayAnimation::onEndEvent)
            .Action("DoAnimation", &PlayAnimation::DoAnimation);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace framework
