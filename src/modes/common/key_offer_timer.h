#pragma once
// The key offer of a level's top bar: 20 seconds after it is armed the bar publishes an ADPopUp offer of
// two keys, which the advertisement pop-up may show for three seconds; then the count starts again. So an
// untouched level offers keys at 20 s, 43 s, 66 s ... Arming it again restarts the count, except within the
// three seconds of an offer (a bar that restarts it on every find thus never offers to a quick player).
//
// Owned by a bar component; its timers end with the owner's lifetime. Main thread only.
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/ref.h"

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

namespace modes {

class KeyOfferTimer {
public:
    /// Seconds from arming to the offer; seconds the offer stays; keys offered.
    static constexpr float kWaitSeconds = 20.f;
    static constexpr float kStaySeconds = 3.f;
    static constexpr int kKeys = 2;

    /// position: the offer's position text, under which the keys are granted. endPos: where the pop-up
    /// comes to rest (its anchored position is sent; the origin when missing).
    KeyOfferTimer(engine::Component& owner, std::string position, engine::Ref<engine::RectTransform> endPos);

    /// Starts the 20 s count again, cancelling the pending one; nothing while an offer is up.
    void ShowADPopUp();
    /// An offer was published less than three seconds ago.
    bool isShow() const { return isShow_; }

private:
    void Offer();

    engine::Component& owner_;
    std::string position_;
    engine::Ref<engine::RectTransform> endPos_;
    engine::Tween pending_;  ///< the running count to the next offer
    bool isShow_ = false;
};

}  // namespace modes
