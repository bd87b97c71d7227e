/*
 * Shows a level's star icons, next button and tip as the star count changes. Begin sets the icons
 * without animation and opens the gate for Poll, which passes on a count only when it differs from
 * the last one. Changed then pops in the icons that are still hidden and updates the button and
 * tip.
 */
#include "modes/common/star_display.h"

#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace modes {

StarDisplay::StarDisplay(engine::Component& owner, std::vector<engine::Ref<engine::RectTransform>> stars,
                         engine::Ref<engine::Object> nextButton, engine::Ref<engine::Object> nextTip)
    : owner_(owner), stars_(std::move(stars)), nextButton_(std::move(nextButton)), nextTip_(std::move(nextTip)) {
    // A missing icon still gets an entry, so authored_[i] and stars_[i] keep matching.
    for (const auto& s : stars_) authored_.push_back(s ? s->object().local().scale : glm::vec3(1));
}

void StarDisplay::Begin(int stars) {
    for (std::size_t i = 0; i < stars_.size(); ++i)
        if (engine::RectTransform* s = stars_[i].get()) s->object().SetActive(StarShown(static_cast<int>(i), stars));
    if (engine::Object* tip = nextTip_.get()) tip->SetActive(false);
    begun_ = true;
    // Lets the first Poll through even when its count equals last_.
    polled_ = false;
}

void StarDisplay::Poll(int stars) {
    if (!begun_) return;
    if (polled_ && stars == last_) return;
    polled_ = true;
    last_ = stars;
    Changed(stars);
}

void StarDisplay::Changed(int stars) {
    engine::Tweens& tweens = engine::Tweens::Of(owner_.runtime());
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        engine::RectTransform* s = stars_[i].get();
        // An icon already active is skipped, so it does not pop twice; a falling count hides none.
        if (!s || s->object().activeSelf() || !StarShown(static_cast<int>(i), stars)) continue;
        engine::Object& icon = s->object();
        icon.SetActive(true);
        // The pop grows from zero to the authored scale, not to 1.
        icon.SetScale(0);
        tweens.Scale(icon, authored_[i], kPopSeconds).SetEase(engine::Ease::OutBack);
    }
    if (engine::Object* next = nextButton_.get()) next->SetActive(stars > 0);
    if (TipsNext(stars))
        if (engine::Object* tip = nextTip_.get()) {
            tip->SetActive(true);
            // A second star within the tip's time shows it for the full time again.
            tipHide_ = std::make_unique<engine::Lifetime>();
            engine::Ref<engine::Object> target(*tip);
            tweens.DelayedCall(
                kTipSeconds,
                [target] {
                    if (engine::Object* t = target.get()) t->SetActive(false);
                },
                *tipHide_);
        }
}

}  // namespace modes
