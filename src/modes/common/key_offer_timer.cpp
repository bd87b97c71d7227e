#include "modes/common/key_offer_timer.h"

#include "ads/ad_pop_up.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace modes {

KeyOfferTimer::KeyOfferTimer(engine::Component& owner, std::string position, engine::Ref<engine::RectTransform> endPos)
    : owner_(owner), position_(std::move(position)), endPos_(std::move(endPos)) {}

void KeyOfferTimer::ShowADPopUp() {
    if (isShow_) return;
    // A fresh slot ends the timer that was pending in the old one.
    disposable_ = std::make_unique<engine::Lifetime>();
    engine::Tweens::Of(owner_.runtime())
        .DelayedCall(
            kWaitSeconds, [this] { Offer(); }, *disposable_);
}

void KeyOfferTimer::Offer() {
    ads::ADPopUp offer;
    offer.Count = kKeys;
    if (engine::RectTransform* end = endPos_.get()) offer.endPos = glm::vec3(end->anchoredPosition(), 0);
    offer.stayTime = kStaySeconds;
    offer.levelName = position_;
    owner_.runtime().broker().Publish(offer);
    isShow_ = true;
    engine::Tweens::Of(owner_.runtime())
        .DelayedCall(
            kStaySeconds,
            [this] {
                isShow_ = false;
                ShowADPopUp();
            },
            owner_.lifetime());
}

}  // namespace modes
