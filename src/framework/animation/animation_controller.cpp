/*
 * Steps a clip by hand: a routine writes the time of a ClipPlayer held at speed 0, so pass count,
 * direction and speed are decided here. Play looks up the length cached by Init and starts
 * PlayStream, which samples, calls back and waits a frame until its passes are done. Disposing
 * running_ is how the other methods cut a play short. PlayAnimation puts its authored settings on
 * a controller, then calls Play.
 */
#include "framework/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/core/error.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace framework {

// The map is a snapshot keyed by name: of two clips sharing a name, the later length stays.
void AnimationController::Init() {
    animCtrl = Get<engine::ClipPlayer>();
    if (!animCtrl) throw engine::UsageError(object().path() + " has no ClipPlayer to step");
    animationsDic.clear();
    for (const engine::Clip& clip : animCtrl->clips) animationsDic[clip.name] = clip.Length();
}

void AnimationController::EnsureInit() {
    // Played in the frame it was placed, before the dispatcher came round.
    if (!animCtrl) Init();
}

void AnimationController::SetAnimation(int playCount, bool playDir, float speed) {
    loopCount = playCount;
    playDirection = playDir;
    animSpeed = speed;
}

// The lists are read when due, not copied at the start, so a change to onPlaying or onEnd reaches
// a running play.
void AnimationController::SetAnimationEvent(AnimEvent eventType, Callbacks animEvent) {
    switch (eventType) {
        case AnimEvent::OnStart:
            onStart = std::move(animEvent);
            return;
        case AnimEvent::OnPlaying:
            onPlaying = std::move(animEvent);
            return;
        case AnimEvent::OnEnd:
            onEnd = std::move(animEvent);
            return;
    }
}

void AnimationController::ClearAllAnimationEvent() {
    onStart.reset();
    onPlaying.reset();
    onEnd.reset();
}

void AnimationController::Play(const std::string& animName, const std::vector<engine::ClipEvent>& animEvent) {
    // Comes before the name lookup, so an unknown name still ends the current play.
    running_.Dispose();
    EnsureInit();
    auto it = animationsDic.find(animName);
    if (it == animationsDic.end()) return;
    if (!animEvent.empty()) {
        for (engine::Clip& clip : animCtrl->clips) {
            if (clip.name != animName) continue;
            // Passing the same events on two calls leaves two copies in the clip.
            clip.events.insert(clip.events.end(), animEvent.begin(), animEvent.end());
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const engine::ClipEvent& a, const engine::ClipEvent& b) { return a.time < b.time; });
        }
    }
    animCtrl->object().SetActive(true);
    running_ = Start(PlayStream(animName, it->second));
}

void AnimationController::Sample(float normalized, float length) {
    if (engine::ClipPlayer* p = animCtrl.get()) p->SetTime(normalized * length);
}

engine::Routine AnimationController::PlayStream(std::string clip, float length) {
    // What SetAnimation said when the play began.
    const int passes = loopCount;
    const float speed = animSpeed;
    const float d = playDirection ? 0.f : 1.f;

    if (onStart) onStart->Invoke();
    if (engine::ClipPlayer* p = animCtrl.get()) {
        p->speed = 0;  // the player must not advance the clip on its own
        p->Play(clip);
    }
    for (int pass = 0; passes == -1 || pass < passes; ++pass) {
        if (length <= 0) {  // nothing to step: show the pose, one frame a pass
            Sample(1 - d, length);
            if (onPlaying) onPlaying->Invoke();
            co_await engine::NextFrame();
            continue;
        }
        for (float t = 0; t < length;) {
            // With length 2 and t 0.5, forwards gives 0.25 (clip time 0.5) and backwards |0.25 -
            // 1| = 0.75 (clip time 1.5).
            Sample(std::abs(t / length - d), length);
            if (onPlaying) onPlaying->Invoke();
            // With length 1 and steps of 0.4, samples fall at 0, 0.4 and 0.8; 1.2 ends the pass
            // and the excess 0.2 is dropped.
            t += runtime().time().dt * speed;
            co_await engine::NextFrame();
        }
    }
    if (passes > 0) Sample(1 - d, length);  // the pass comes to rest on its end pose
    // Cleared before onEnd, so that a Play call from one of its callbacks does not dispose the
    // routine it is running in.
    running_ = {};
    if (onEnd) onEnd->Invoke();
}

void AnimationController::ResetAnim(const std::string& animName) {
    EnsureInit();
    if (!animationsDic.count(animName)) return;
    animCtrl->Play(animName);
    animCtrl->SetTime(0);
    animCtrl->Stop();
}

void AnimationController::PlayDefaultAnim() {
    running_.Dispose();
    EnsureInit();
    // PlayStream leaves the player at speed 0, which would hold the default clip still.
    animCtrl->speed = 1;
    if (!animCtrl->defaultClip.empty() && animCtrl->Find(animCtrl->defaultClip)) animCtrl->Play(animCtrl->defaultClip);
}

void AnimationController::StopAnimation() {
    running_.Dispose();
    if (engine::ClipPlayer* p = animCtrl.get()) p->Stop();
}

void AnimationController::OnDisable() {
    running_.Dispose();
}

// ---- PlayAnimation

void PlayAnimation::DoAnimation() {
    object().SetActive(true);
    AnimationController& c = *animController;
    if (!useAnimationCtrl) {
        c.object().Require<engine::ClipPlayer>().Play(playAnimation);
        return;
    }
    using E = AnimationController::AnimEvent;
    // A false flag leaves the controller's present list in place instead of clearing it.
    if (onStartEvent) c.SetAnimationEvent(E::OnStart, onStartAction);
    if (onPlayingEvent) c.SetAnimationEvent(E::OnPlaying, onPlayingAction);
    if (onEndEvent) c.SetAnimationEvent(E::OnEnd, onEndAction);
    // Must precede Play, since PlayStream copies these values as it starts.
    c.SetAnimation(loopCount, playDir, playSpeed);
    c.Play(playAnimation);
}

}  // namespace framework
