/*
 * Turns taps, drags, shakes and holds into state changes, callbacks and unlocks for the item kinds
 * of a puzzle level. Each kind has the same cycle: InitItem resets it, RestoreStatus may lay a
 * saved record over that, and input then moves it on. The record's status number is read
 * differently by kind: a switch mask for Normal, a tap count for Click, a group index for Toggle.
 * Drag, Click and HoldTouch items pass themselves as the key to their targets, which is how one
 * solved step opens the next.
 */
#include "modes/puzzle/puzzle_items.h"

#include <cstdint>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"

namespace modes {

namespace {

void SetActive(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* obj = o.get()) obj->SetActive(on);
}

bool Bit(std::uint32_t mask, std::size_t k) {
    return (mask >> k) & 1u;
}

}  // namespace

void UnlockAll(const std::vector<engine::Ref<PuzzleGameItemScript>>& targets, PuzzleGameItemScript* sender) {
    // Walks a copy of the list, so an unlock callback that changes the original cannot invalidate
    // the loop.
    for (const auto& t : std::vector(targets))
        if (auto* item = t.get()) item->Unlock(sender);
}

// ---- Normal

int NormalItemMask(std::size_t inactiveCount, std::size_t activeCount) {
    // Bits 0 to 15 stand for objects to hide, bits 16 to 31 for objects to show. Two to hide and
    // three to show give 3 + 458752 = 458755. With sixteen to show, bit 31 is set and the int
    // turns negative; SwitchByMask casts back to unsigned before it tests bits.
    std::uint32_t mask = 0;
    for (std::size_t k = 0; k < std::min(inactiveCount, PuzzleGameNormalItem::kMaxSwitched); ++k) mask |= 1u << k;
    for (std::size_t k = 0; k < std::min(activeCount, PuzzleGameNormalItem::kMaxSwitched); ++k) mask |= 1u << (16 + k);
    return static_cast<int>(mask);
}

void PuzzleGameNormalItem::InitItem() {
    activationStatus = 0;
    isSavedStatus = false;
    UnlockedUnlessKeyed();
}

void PuzzleGameNormalItem::ChangeStatus() {
    // The mask is worked out at the first change only. Later calls, and calls after a restore of a
    // changed item, replay the stored mask, whatever the lists' sizes are by then. Entries past
    // the sixteenth are logged and never switched.
    if (!isSavedStatus) {
        if (ActiveObjs.size() > kMaxSwitched) engine::log::Error("ActiveObjs can't Change status more than 16.");
        if (InActiveObjs.size() > kMaxSwitched) engine::log::Error("InActiveObjs can't Change status more than 16.");
        activationStatus = NormalItemMask(InActiveObjs.size(), ActiveObjs.size());
        isSavedStatus = true;
    }
    SwitchByMask();
}

void PuzzleGameNormalItem::SwitchByMask() {
    const auto mask = static_cast<std::uint32_t>(activationStatus);
    for (std::size_t k = 0; k < std::min(InActiveObjs.size(), kMaxSwitched); ++k)
        if (Bit(mask, k)) SetActive(InActiveObjs[k], false);
    for (std::size_t k = 0; k < std::min(ActiveObjs.size(), kMaxSwitched); ++k)
        if (Bit(mask, 16 + k)) SetActive(ActiveObjs[k], true);
}

data::PGStatus PuzzleGameNormalItem::StoreStatus() {
    return BaseStatus(isSavedStatus, activationStatus);
}

void PuzzleGameNormalItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    // Hides the whole list first, then lets the mask show what had been switched on. An item saved
    // before its first change has mask 0, so its ActiveObjs all stay hidden.
    for (const auto& o : ActiveObjs) SetActive(o, false);
    activationStatus = status.status;
    isSavedStatus = status.actionStatus;
    SwitchByMask();
}

// ---- TargetItem

void PuzzleGameSingleItem::InitItem() {
    found_ = false;
    unlocked = defaultUnlocked;
}

void PuzzleGameSingleItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    found_ = status.actionStatus;
    ShowSelf(!found_);
}

void PuzzleGameSingleItem::OnPointerClick(engine::input::PointerEvent& e) {
    if (found_) return;
    if (!unlocked) {
        LockedAction.Invoke();
        return;
    }
    framework::EventMessage m;
    m.type = framework::EventType::PointerClick;
    m.FGType = framework::FindingType::NormalItem;
    m.senderName = name();
    m.sender = object();
    m.passingPosition = {e.worldPosition, 0};
    // Must precede Publish: the level root saves on this message only if found() is already true.
    // It also makes a further tap return at the top.
    found_ = true;
    Publish(m);
    CollectedAction.Invoke();
    ShowSelf(false);
}

// ---- Pop

data::PGStatus PuzzleGamePopItem::StoreStatus() {
    // Asks the page itself instead of trusting the flag, so a page closed without this item's
    // knowledge is stored as closed. A missing page counts as closed.
    isOpen = popPage && popPage->activeSelf();
    return BaseStatus(isOpen);
}

void PuzzleGamePopItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    if (unlocked) ShowSelf(true);
    SetActive(popPage, status.actionStatus);
    isOpen = status.actionStatus;
}

void PuzzleGamePopItem::OnPointerClick(engine::input::PointerEvent&) {
    if (!unlocked) return;
    SetActive(popPage, true);
    isOpen = true;
}

// ---- Drag

int FirstTargetWithin(const std::vector<glm::vec3>& targets, glm::vec3 at, float distance) {
    // Takes the first target in range, not the nearest: with a limit of 1 and distances 0.8 and
    // 0.2, the result is index 0. A distance equal to the limit still hits.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (glm::distance(targets[i], at) <= distance) return static_cast<int>(i);
    return -1;
}

void PuzzleGameDragItem::TakeSprite() {
    // The sorting order is read once, before a drag can raise it; reading again during a drag
    // would record the raised value as the original.
    if (tookSprite_) return;
    tookSprite_ = true;
    spriteRenderer_ = Get<engine::render::SpriteRenderer>();
    if (spriteRenderer_) originSortingOrder_ = spriteRenderer_->sortingOrder;
}

engine::render::SpriteRenderer* PuzzleGameDragItem::Sprite() {
    TakeSprite();
    return spriteRenderer_;
}

void PuzzleGameDragItem::InitItem() {
    TakeSprite();
    isAllUsed = false;
    UnlockedUnlessKeyed();
    originPosition_ = object().WorldPosition();
}

void PuzzleGameDragItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    isAllUsed = status.actionStatus;
    if (isAllUsed) ShowSelf(false);
}

void PuzzleGameDragItem::OnPointerDown(engine::input::PointerEvent&) {
    if (auto* sprite = Sprite()) sprite->sortingOrder = kDraggedSortingOrder;
}

void PuzzleGameDragItem::OnDrag(engine::input::PointerEvent& e) {
    if (!unlocked || !e.camera) return;
    const glm::vec2 lifted = e.position - glm::vec2(0, kLiftPixels);
    object().SetWorldPosition(e.camera->ScreenToWorld(lifted, runtime().screen()));
}

void PuzzleGameDragItem::OnPointerUp(engine::input::PointerEvent&) {
    if (!unlocked) return;
    std::vector<glm::vec3> places;
    for (const auto& t : targets) {
        auto* item = t.get();
        // An empty target still gets an entry, placed far out of reach, so that an index into
        // places is also valid for targets.
        places.push_back(item ? glm::vec3(item->object().WorldPosition(), item->object().WorldZ()) : glm::vec3(1e9f));
    }
    const glm::vec3 here(object().WorldPosition(), object().WorldZ());
    const int hit = FirstTargetWithin(places, here, checkDistance);
    if (hit >= 0) {
        PuzzleGameItemScript* target = targets[static_cast<std::size_t>(hit)].get();
        dragEndEvent.Invoke();
        target->Unlock(this);
        // Each place accepts the item once, whether or not Unlock had an effect. With two targets,
        // the first hit leaves one and the item flies back for another drag; the second hit
        // empties the list and hides the item.
        targets.erase(targets.begin() + hit);
        if (targets.empty()) {
            ShowSelf(false);
            isAllUsed = true;
            return;
        }
    }
    engine::Ref<PuzzleGameDragItem> self(this);
    // The original order returns only when the flight ends, so the item stays in front on its way
    // back. The Ref covers an item destroyed during the flight.
    engine::Tweens::Of(runtime()).MoveWorld(object(), originPosition_, kBackSeconds).OnComplete([self] {
        if (auto* item = self.get())
            if (auto* sprite = item->Sprite()) sprite->sortingOrder = item->originSortingOrder_;
    });
}

// ---- Click

void PuzzleGameClickItem::InitItem() {
    canClick = true;
    count = 0;
    UnlockedUnlessKeyed();
}

void PuzzleGameClickItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    count = status.status;
    // With clickCount 3, a saved count of 2 brings the item back visible, and 3 keeps it hidden.
    ShowSelf(count < clickCount);
}

void PuzzleGameClickItem::ResetCount() {
    if (pause_.valid()) pause_.Kill();
    canClick = true;
    count = 0;
}

void PuzzleGameClickItem::OnPointerClick(engine::input::PointerEvent&) {
    if (!unlocked || !canClick) return;
    ++count;
    // Blocks taps during the pause between counted ones. With clickCount 3, taps one and two each
    // start a timer that lifts the block; the third starts none, so further taps are ignored until
    // ResetCount or InitItem.
    canClick = false;
    if (count < clickCount) {
        if (pause_.valid()) pause_.Kill();
        pause_ = engine::Tweens::Of(runtime()).DelayedCall(
            clickDelay, [this] { canClick = true; }, lifetime());
    } else {
        UnlockAll(targets, this);
    }
    clickEvent.Invoke();
}

// ---- Shake

void PuzzleGameShakeItem::InitItem() {
    shaked = false;
    inited_ = true;
}

void PuzzleGameShakeItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    shaked = status.actionStatus;
}

void PuzzleGameShakeItem::Read(glm::vec3 acceleration) {
    if (!inited_ || (shaked && onlyOnce)) return;
    const float reading = shackY ? acceleration.y : acceleration.x;
    const float rise = reading - previousAcc_;
    // Stored before the test, so one jump counts once: readings of 0.1, 0.9 and 0.9 give rises of
    // 0.8 and then 0. A falling reading gives a negative rise.
    previousAcc_ = reading;
    if (rise > kShakeRise) {
        shaked = true;
        shakeAction.Invoke();
    }
}

void PuzzleGameShakeItem::OnUpdate(float) {
    Read(engine::input::Touches::Of(runtime()).acceleration());
}

// ---- Toggle

void PuzzleGameToggleItem::ShowGroup(int k) {
    // Hiding everything comes first, so an object that also belongs to group k ends up shown. An
    // index outside the list leaves all groups hidden.
    for (const auto& g : statusObjs)
        for (const auto& o : g.Objs) SetActive(o, false);
    if (k >= 0 && k < static_cast<int>(statusObjs.size()))
        for (const auto& o : statusObjs[static_cast<std::size_t>(k)].Objs) SetActive(o, true);
}

void PuzzleGameToggleItem::InitItem() {
    UnlockedUnlessKeyed();
    currentIndex = 0;
    ShowGroup(0);
}

void PuzzleGameToggleItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    // A saved index the level no longer has (its groups were cut) falls back to the first group.
    const bool inRange = status.status >= 0 && status.status < static_cast<int>(statusObjs.size());
    currentIndex = inRange ? status.status : 0;
    ShowGroup(currentIndex);
}

void PuzzleGameToggleItem::ToggleStatus() {
    const int groups = static_cast<int>(statusObjs.size());
    if (groups == 0) return;  // nothing to step through, not even back to a first group
    int next = currentIndex + 1;
    if (next >= groups) {
        if (!isLoop) return;
        next = 0;
    }
    if (currentIndex >= 0 && currentIndex < groups)
        for (const auto& o : statusObjs[static_cast<std::size_t>(currentIndex)].Objs) SetActive(o, false);
    for (const auto& o : statusObjs[static_cast<std::size_t>(next)].Objs) SetActive(o, true);
    // A looping item reports every step. Without a loop only arrival at the last group counts:
    // with three groups, 0 to 1 is silent, 1 to 2 reports, and later calls return above.
    const bool report = isLoop || next == groups - 1;
    // Stored before the event, so a callback that toggles again steps on from the new group.
    currentIndex = next;
    if (report) toggleEvent.Invoke();
}

void PuzzleGameToggleItem::OnPointerClick(engine::input::PointerEvent&) {
    if (clickToggle && unlocked) ToggleStatus();
}

// ---- HoldTouch

void PuzzleGameHoldTouchItem::InitItem() {
    isActioned = false;
    UnlockedUnlessKeyed();
}

void PuzzleGameHoldTouchItem::RestoreStatus(const data::PGStatus& status) {
    unlocked = status.isUnlocked;
    isActioned = status.actionStatus;
    ShowSelf(!isActioned);
}

engine::Routine PuzzleGameHoldTouchItem::Hold() {
    float t = 0;
    // With a holdTime of 1 and frames of 0.25 s, the event gets 0, 0.25, 0.5 and 0.75; the end is
    // told by holdedEvent, not by a 1. A holdTime of 0 skips the loop and its division.
    while (t < holdTime) {
        holdingEvent.Invoke(t / holdTime);
        co_await engine::NextFrame();
        t += runtime().time().dt;
    }
    UnlockAll(targets, this);
    // With the handle cleared, the release that follows returns early, so a completed hold does
    // not fire relesseEvent as well.
    hold_ = {};
    isActioned = true;
    holdedEvent.Invoke();
}

void PuzzleGameHoldTouchItem::OnPointerDown(engine::input::PointerEvent&) {
    // A second press during a running hold is ignored, so two routines never count at once.
    if (isActioned || hold_.alive()) return;
    hold_ = Start(Hold());
}

void PuzzleGameHoldTouchItem::OnPointerUp(engine::input::PointerEvent&) {
    if (!hold_.alive()) return;
    // Ends the routine before it can unlock anything. Its elapsed time goes with it, so the next
    // press starts from 0.
    hold_.Dispose();
    hold_ = {};
    relesseEvent.Invoke();
}

}  // namespace modes
