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
    // The pending count ends here, or with the bar: a bar destroyed in the frame its count runs out must
    // not offer from outside the tree.
    pending_.Kill();
    pending_ = engine::Tweens::Of(owner_.runtime())
                   .DelayedCall(
                       kWaitSeconds, [this] { Offer(); }, owner_.lifetime());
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
