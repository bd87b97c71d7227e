/*
 * Producers append input events to a queue, and once a frame BeginFrame folds them in order into
 * the touch list, pointer, hover, back key and background state. Apply handles one event at a time
 * and reports whether it was settled or must wait. Events that wait go back into the queue ahead
 * of newer input, so a quick tap is spread over several frames instead of being lost. Background
 * and foreground callbacks run last, when the frame's state is complete.
 */
#include "engine/input/touches.h"

#include <algorithm>

#include "engine/input/event_dispatcher.h"
#include "engine/runtime/runtime.h"

namespace engine::input {

Touches& Touches::Of(Runtime& runtime) {
    EventDispatcher::Of(runtime);
    return runtime.Slot<Touches>();
}

const Touch* Touches::Find(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

Touch* Touches::FindMutable(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Touches::InjectDown(int id, glm::vec2 position) {
    queue_.push_back({Kind::Down, id, position});
}
void Touches::InjectMove(int id, glm::vec2 position) {
    queue_.push_back({Kind::Move, id, position});
}
void Touches::InjectUp(int id, glm::vec2 position) {
    queue_.push_back({Kind::Up, id, position});
}
void Touches::InjectCancel(int id) {
    queue_.push_back({Kind::Cancel, id, {}});
}
void Touches::MovePointer(glm::vec2 position) {
    queue_.push_back({Kind::Pointer, 0, position});
}
void Touches::PointerLeft() {
    queue_.push_back({Kind::PointerLeft});
}
void Touches::PressBack() {
    queue_.push_back({Kind::Back});
}
void Touches::HoldBack(bool down) {
    queue_.push_back({down ? Kind::BackDown : Kind::BackUp});
}
void Touches::SendBackground() {
    queue_.push_back({Kind::Background});
}
void Touches::SendForeground() {
    queue_.push_back({Kind::Foreground});
}

namespace {
bool Ending(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

// True means the event is finished with, whether it took effect or was dropped; false makes
// BeginFrame keep it for the next frame. Only finger events can return false.
bool Touches::Apply(const Pending& p, std::vector<bool>& notices) {
    Touch* t = FindMutable(p.id);
    switch (p.kind) {
        case Kind::Down:
            if (background_) return true;
            if (t) return !Ending(t->phase);  // down again after an up in this frame: next frame
            touches_.push_back({p.id, p.position, {0, 0}, p.position, TouchPhase::Began});
            pointer_ = p.position;
            return true;
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
            if (!t || Ending(t->phase)) return true;          // not down: nothing to move or lift
            // With down, move and up queued together, the first frame shows Began and the second
            // applies both the move and the up, ending as Ended with the move's delta.
            if (t->phase == TouchPhase::Began) return false;  // one phase change a frame
            // A cancel is queued with a zero position, which would otherwise drag the touch and
            // the pointer to the corner.
            if (p.kind != Kind::Cancel) {
                // Adds up before position is overwritten: moves from x 100 to 110 to 125 give 10 +
                // 15 = 25.
                t->delta += p.position - t->position;
                t->position = p.position;
                pointer_ = p.position;
            }
            t->phase = p.kind == Kind::Move ? TouchPhase::Moved
                       : p.kind == Kind::Up ? TouchPhase::Ended
                                            : TouchPhase::Canceled;
            return true;
        case Kind::Pointer:
            pointer_ = p.position;
            hovering_ = true;
            return true;
        case Kind::PointerLeft:
            hovering_ = false;
            return true;
        case Kind::Back:
            back_held_ = true;
            return true;
        case Kind::BackDown:
            back_held_ = back_down_ = true;
            return true;
        case Kind::BackUp:
            back_down_ = false;
            return true;
        case Kind::Background:
            if (background_) return true;
            background_ = true;
            // The system takes every finger away when the app leaves.
            for (Touch& each : touches_)
                if (!Ending(each.phase)) each.phase = TouchPhase::Canceled;
            // Only recorded here, so callbacks don't run while the queue is still being folded.
            notices.push_back(true);
            return true;
        case Kind::Foreground:
            if (!background_) return true;
            background_ = false;
            notices.push_back(false);
            return true;
    }
    return true;
}

void Touches::BeginFrame(float realDt) {
    // Runs before the queue is taken, so what the feeders inject counts in this frame.
    before_frame_.Call(realDt);

    // Touches that ended last frame go before folding, which frees their ids for a down that was
    // held back.
    std::erase_if(touches_, [](const Touch& t) { return Ending(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {0, 0};
    }
    back_held_ = false;

    std::vector<Pending> queue = std::move(queue_);
    queue_.clear();
    std::vector<Pending> later;
    std::vector<int> waiting;  // fingers with an event held back: their later events wait too
    std::vector<bool> notices;
    for (const Pending& p : queue) {
        bool finger = p.kind == Kind::Down || p.kind == Kind::Move || p.kind == Kind::Up || p.kind == Kind::Cancel;
        // Keeps each finger's events in order. After up, down, move on a held finger, the down
        // waits; without this check the move would meet the ended touch and be dropped.
        if (finger && std::find(waiting.begin(), waiting.end(), p.id) != waiting.end()) {
            later.push_back(p);
            continue;
        }
        if (!Apply(p, notices)) {
            later.push_back(p);
            waiting.push_back(p.id);
        }
    }
    queue_ = std::move(later);
    // Down now, or pressed since the last frame even if it has come up again.
    back_held_ = back_held_ || back_down_;
    // Input injected by these callbacks queues after what was held back.
    for (bool toBackground : notices) (toBackground ? on_background_ : on_foreground_).Call();
}

}  // namespace engine::input
