#pragma once
// The stars of a level's top bar: icon i stands for star i + 1. On the level's start the icons of the stars
// it already has show at once; from then on each new star pops its icon in, the next button shows once the
// level has a star, and at one or two stars a short tip points at the next button.
//
// Owned by a bar component and bound to its lifetime; Begin is called on the level's FGStart and Poll every
// frame after that. Main thread only.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/scene/ref.h"

namespace engine {
class Component;
class Object;
class RectTransform;
}  // namespace engine

namespace modes {

/// Whether icon `index` shows for `stars` stars.
inline bool StarShown(int index, int stars) {
    return index < stars;
}
/// The next-button tip shows when the stars reach one or two (three means the level is done).
inline bool TipsNext(int stars) {
    return stars == 1 || stars == 2;
}

class StarDisplay {
public:
    /// Seconds a star icon takes to pop in; seconds the tip stays.
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kTipSeconds = 4.f;

    /// Remembers each icon's authored scale. Icons, button and tip may be missing.
    StarDisplay(engine::Component& owner, std::vector<engine::Ref<engine::RectTransform>> stars,
                engine::Ref<engine::Object> nextButton, engine::Ref<engine::Object> nextTip);

    /// The level started with `stars`: those icons show at once, the others hide; the tip hides; the watch
    /// starts (the first Poll shows the next button, and the tip for one or two stars).
    void Begin(int stars);
    /// Follows the level's star count; does nothing before Begin.
    void Poll(int stars);

    bool begun() const { return begun_; }

private:
    void Changed(int stars);

    engine::Component& owner_;
    std::vector<engine::Ref<engine::RectTransform>> stars_;
    std::vector<glm::vec3> authored_;
    engine::Ref<engine::Object> nextButton_;
    engine::Ref<engine::Object> nextTip_;
    std::unique_ptr<engine::Lifetime> tipHide_;
    bool begun_ = false;
    bool polled_ = false;
    int last_ = 0;
};

}  // namespace modes
