/*
 * Turns taps and callbacks in single puzzle levels into ChangeStatus calls on items, or into the
 * opacity of a picture. The tap scripts first check that their flag object is on, then count
 * towards a target and tell the item once it is reached. Callbacks that run after an animation or
 * tween look their objects up again, since these may be gone by then.
 */
#include "modes/puzzle/level_scripts.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "framework/animation/animation_controller.h"
#include "modes/puzzle/puzzle_items.h"

namespace modes {

namespace {

// A reference that is not set counts as off, so a script without its flag object ignores taps.
bool SwitchedOn(const engine::Ref<engine::Object>& o) {
    return o && o->activeSelf();
}

engine::Colored* ColoredOn(const engine::Object* o) {
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* colored = dynamic_cast<engine::Colored*>(c.get())) return colored;
    return nullptr;
}

}  // namespace

// ---- Alice

void AliceScript::OnCreate() {
    count = 0;
    firstAction = false;
}

void AliceScript::OnPointerClick(engine::input::PointerEvent&) {
    framework::AnimationController* anim = animCtrl.get();
    if (!SwitchedOn(flagObj) || !anim) return;
    anim->SetAnimation(1, true, 1);
    // Drops what an earlier tap registered, so that one finished clip is not counted twice.
    anim->ClearAllAnimationEvent();
    engine::CallbackList<> end;
    engine::Ref<AliceScript> self(this);
    end.Add([self] {
        if (AliceScript* script = self.get()) script->Count();
    });
    anim->SetAnimationEvent(framework::AnimationController::AnimEvent::OnEnd, end);
    anim->Play(kDrinkClip);
}

void AliceScript::Count() {
    ++count;
    // With kDrinks at 3, the first two calls return here and the third goes on; firstAction then
    // stops the fourth and later ones.
    if (count < kDrinks || firstAction) return;
    firstAction = true;
    if (PuzzleGameNormalItem* normal = item.get()) normal->ChangeStatus();
}

// ---- Chef

void ChefScript::UpdateItemStatus() {
    // Nothing records a past run: an entry whose flag is still on gets ChangeStatus again at the
    // next one.
    for (const auto& info : infos)
        if (SwitchedOn(info.flag))
            if (PuzzleGameNormalItem* normal = info.normalStatus.get()) normal->ChangeStatus();
}

// ---- leaves

float LeavesLeft(int taps, int targetCount, float scale) {
    // With a targetCount of 3 and a scale of 0.9, taps 1, 2 and 3 leave about 0.6, 0.3 and exactly
    // 0. The guard avoids a division by zero.
    if (targetCount <= 0) return 0;
    return (1 - static_cast<float>(taps) / static_cast<float>(targetCount)) * scale;
}

void LeaveScript::OnCreate() {
    count = 0;
    if (engine::Object* leaves = leavesTrans.get()) scale = leaves->local().scale.x;
    collidr_ = engine::Ref<engine::physics::BoxCollider2D>(Get<engine::physics::BoxCollider2D>());
}

void LeaveScript::OnPointerClick(engine::input::PointerEvent&) {
    if (!SwitchedOn(flag)) return;
    const int before = count;
    count = before + 1;
    engine::Object* leaves = leavesTrans.get();
    if (before >= targetCount || !leaves) return;
    engine::Ref<LeaveScript> self(this);
    engine::Ref<engine::Object> leavesRef(leaves);
    engine::Tweens::Of(runtime())
        .Scale(*leaves, LeavesLeft(count, targetCount, scale), kShrinkSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, leavesRef] {
            LeaveScript* script = self.get();
            engine::Object* l = leavesRef.get();
            // The last tap's target is exactly 0, so this exact comparison tells its end from
            // those of earlier taps, which leave some size.
            if (!script || !l || l->local().scale.x != 0) return;
            if (PuzzleGameNormalItem* normal = script->item.get()) normal->ChangeStatus();
            if (auto* collider = script->collidr_.get()) collider->SetEnabled(false);
        });
}

// ---- holding

void HoldingChange::ChangeStatus(float progress) {
    if (engine::Colored* colored = ColoredOn(sp.get())) {
        const glm::vec4 c = colored->GetColor();
        colored->SetColor({c.r, c.g, c.b, progress});
    }
}

void HoldingChange::ChangeBack() {
    // Resets the tint to white as well as the opacity to 0; ChangeStatus keeps whatever tint it
    // finds.
    if (engine::Colored* colored = ColoredOn(sp.get())) colored->SetColor({1, 1, 1, 0});
}

}  // namespace modes
