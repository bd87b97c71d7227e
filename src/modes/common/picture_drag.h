#pragma once
// Follows a finger dragging the picture of a play screen, for the drag surfaces of the hidden-object and
// spot-the-difference levels. The picture's own objects (items, scenery) carry pointer-event senders, which
// take the drags of the objects under the finger; the picture must pan wherever the finger starts on it, so
// the surface watches the touches itself instead of waiting for drag events to reach it.
//
// The first finger down counts when nothing of the interface lies under it (the strip, the bars and the
// dialogs keep their touches), or when what lies under it is the surface's own object. From then on, for
// that finger: press once, begin once it has moved past the input's drag threshold, drag on every later
// frame it moves, end when it lifts or is taken away (only when it began). Other fingers do not start a
// watch while one runs; what they pressed on the surface is handed to `lift` when they leave (the second
// finger of a pinch), so that a drag mark they left on an object can go.
//
// The watch runs in the Update tick of each frame, before the components' updates, and ends with `owner`.
// Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace modes {

class PictureDrag {
public:
    struct Events {
        /// A finger went down on the picture: its screen position and the object under it (or null).
        std::function<void(glm::vec2 screen, engine::Object* hit)> press;
        std::function<void(glm::vec2 screen)> begin;
        std::function<void(glm::vec2 screen)> drag;
        /// `pressed` is what was under the finger at the press, when it still exists.
        std::function<void(glm::vec2 screen, engine::Object* pressed)> end;
        /// A finger other than the watched one left; `pressed` is what it went down on, when it still exists.
        std::function<void(engine::Object* pressed)> lift;
    };

    void Watch(engine::Runtime& runtime, engine::Object& surface, Events events, engine::Lifetime& owner);

    bool dragging() const { return begun_; }

private:
    struct OtherFinger {
        int id = -1;
        engine::Ref<engine::Object> pressed;
    };

    void Frame(engine::Runtime& runtime);
    void FollowWatched(engine::Runtime& runtime);
    void FollowOthers(engine::Runtime& runtime);
    /// What lies under a finger going down, when the surface takes that finger; nullopt when the
    /// interface keeps it.
    std::optional<engine::Object*> Takes(engine::Runtime& runtime, glm::vec2 screen) const;

    Events events_;
    engine::Ref<engine::Object> surface_;
    engine::Ref<engine::Object> pressed_;
    int finger_ = -1;
    bool begun_ = false;
    glm::vec2 start_{0, 0};
    glm::vec2 last_{0, 0};
    std::vector<OtherFinger> others_;
};

/// Clears the drag mark a pan or a pinch left on the picture object it pressed (the first one up from
/// `pressed` that sends pointer events): the gesture was the picture's, and the next tap on that object
/// must count.
void ForgetDragOn(engine::Object* pressed);

}  // namespace modes
