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
// watch while one runs.
//
// The watch runs in the Update tick of each frame, before the components' updates, and ends with `owner`.
// Main thread only.
#include <functional>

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
    };

    void Watch(engine::Runtime& runtime, engine::Object& surface, Events events, engine::Lifetime& owner);

    bool dragging() const { return begun_; }

private:
    void Frame(engine::Runtime& runtime);

    Events events_;
    engine::Ref<engine::Object> surface_;
    engine::Ref<engine::Object> pressed_;
    int finger_ = -1;
    bool begun_ = false;
    glm::vec2 start_{0, 0};
    glm::vec2 last_{0, 0};
};

}  // namespace modes
