/*
 * Turns a count polled every frame into text and icon changes, touching the widgets only when the
 * count differs from the last one shown.
 */
#include "modes/common/hammer_counter.h"

#include <fmt/format.h>

#include "engine/text/text_widget.h"
#include "framework/animation/animation_controller.h"

namespace modes {

std::string HammerCountText(int hammers) {
    return fmt::format("X {}", hammers);
}

void HammerCounter::Poll(int hammers) {
    // The flag lets a first count of 0 through, which would otherwise equal the initial last_ and
    // never be drawn.
    if (shown_ && hammers == last_) return;
    shown_ = true;
    last_ = hammers;
    Show(hammers);
}

void HammerCounter::Show(int hammers) {
    if (engine::text::Text* t = text_.get()) t->SetText(HammerCountText(hammers));
    framework::AnimationController* anim = anim_.get();
    if (!anim) return;
    // A swing already running would go on over the reset: end it first.
    anim->StopAnimation();
    anim->ResetAnim(kClip);
    // With no hammers the clip stays as the reset left it.
    if (hammers <= 0) return;
    anim->SetAnimation(-1, true, 1);
    anim->Play(kClip);
}

}  // namespace modes
