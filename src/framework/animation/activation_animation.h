#pragma once
// Showing and hiding panels. Every panel, page and pop-up carries one show/hide component, and callers
// chain on the stream its SetActive gives: close the dialog, then run its action.
//
// The contract of SetActive(active):
//   - The stream is cold: nothing happens until it is subscribed, and every subscription runs the show or
//     hide again, independently of earlier ones (nothing cancels or waits for another call).
//   - It completes once the show or hide has finished. The values before completion carry no meaning and
//     their number differs by implementation; subscribe for the completion.
//   - Disposing the subscription early stops its timer: a cancelled hide never deactivates the object.
//   - Its callbacks run on the main thread, in the Update phase of the frame its timer fires in, except
//     for what runs at once inside the subscription (documented per implementation).
//
// The implementations take part in ordered initialisation (their object gets an Initiator): Init works
// out the times (tween variant) or finds the faded graphic (fade variant). Panels placed inactive get it
// through InitDispatcher::PostTree.
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/streams/stream.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class Object;
class TweenPlayer;
namespace render {
class SpriteRenderer;
}
namespace ui {
class Image;
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace framework {

class ActivationAnimationControllerBase : public engine::Component {
public:
    /// See the contract above.
    virtual engine::Stream<engine::Unit> SetActive(bool active) = 0;
};

/// The show/hide of `object`: its first show/hide component's SetActive, or, when it has none, a stream that
/// sets the object's activity when subscribed and completes at once.
engine::Stream<engine::Unit> ShowHide(engine::Object& object, bool active);

/// Plays the authored tweens with id "open" to show and "close" to hide.
///
/// The tweens are those of the TweenPlayers on `targetController` and below it, down to (not into) objects
/// that carry a show/hide component of their own (a nested panel keeps its tweens). One player holds one
/// tween per id, so a panel that pops its window and fades its backdrop puts a player on each.
///
/// SetActive(true): when subscribed, activates this object and plays "open"; one value and completion after
/// `openMaxTime`. SetActive(false): when subscribed, plays "close"; after `closeMaxTime` one value, then
/// this object is deactivated, then completion. The current state is not consulted: showing a shown panel
/// replays "open". A missing id plays nothing and its time is 0, which still waits for the next frame.
class ActivationAnimationWithTween : public ActivationAnimationControllerBase,
                                     public IInitHandler,
                                     public NeedsInitiator {
public:
    static constexpr const char* kOpen = "open";
    static constexpr const char* kClose = "close";

    /// Set in content: the object that carries the panel's tweens.
    engine::Ref<engine::Object> targetController;
    /// Longest delay + duration among the "close" tweens; 0 when there is none. Set by Init.
    float closeMaxTime = 0;
    /// The same for "open".
    float openMaxTime = 0;
    /// The first TweenPlayer of targetController (null when it has none of its own). Set by Init.
    engine::Ref<engine::TweenPlayer> anim;

    engine::Stream<engine::Unit> SetActive(bool active) override;
    /// Works out the two times and finds the players. Throws UsageError without a targetController.
    void Init() override;

    static void Describe(auto& s) { s.Field("targetController", &ActivationAnimationWithTween::targetController); }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    void Play(const std::string& id);

    std::vector<engine::Ref<engine::TweenPlayer>> players_;
    bool initialised_ = false;
};

/// Fades the alpha of an image, a canvas group or a sprite renderer on this object.
///
/// By the object's own activity when subscribed:
///   - inactive, show: activates the object, starts the fade to 1 and gives one value at once; after
///     `FadeTime` a second value, then completion.
///   - active, hide: starts the fade to 0 and gives one value at once; after `FadeTime` a second value, then
///     the object is deactivated, then completion.
///   - already as asked: one value and completion at once, the object untouched.
/// The fade starts from the alpha the target has at that moment. A missing target skips the fade; the
/// timers still run.
class FadeActivationAnimation : public ActivationAnimationControllerBase, public IInitHandler, public NeedsInitiator {
public:
    enum class FadeType { Image = 0, UiGroup = 1, Sprite = 2 };

    float FadeTime = 0.3f;
    FadeType fadeType = FadeType::Image;
    engine::Ease fadeEase = engine::Ease::Linear;
    /// Found by Init, by fadeType.
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::CanvasGroup> cg;
    engine::Ref<engine::render::SpriteRenderer> sr;

    engine::Stream<engine::Unit> SetActive(bool active) override;
    /// Finds the faded component; throws std::out_of_range for a fadeType outside the enum.
    void Init() override;

    static void Describe(auto& s) {
        s.Field("FadeTime", &FadeActivationAnimation::FadeTime)
            .Field("fadeType", &FadeActivationAnimation::fadeType)
            .Field("fadeEase", &FadeActivationAnimation::fadeEase);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    void FadeTo(float alpha);

    bool initialised_ = false;
};

}  // namespace framework

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<framework::FadeActivationAnimation::FadeType> {
    using T = framework::FadeActivationAnimation::FadeType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::Image, "Image"}, {T::UiGroup, "UiGroup"}, {T::Sprite, "Sprite"}};
};
}  // namespace engine
