#pragma once
// The hammer counter of the normal and spot-the-difference top bars: "X {0}" with the hammers held, and
// the hammer icon's clip, which rests on its first frame without hammers and swings endlessly with them.
//
// Owned by a bar; Poll it every frame once the level scene stands. Main thread only.
#include <string>

#include "engine/scene/ref.h"

namespace engine::text {
class Text;
}
namespace framework {
class AnimationController;
}

namespace modes {

/// The counter's text for h hammers.
std::string HammerCountText(int hammers);

class HammerCounter {
public:
    /// The clip of the hammer icon's AnimationController that the counter plays.
    static constexpr const char* kClip = "swing";

    HammerCounter(engine::Ref<engine::text::Text> text, engine::Ref<framework::AnimationController> anim)
        : text_(std::move(text)), anim_(std::move(anim)) {}

    /// Shows `hammers` on the first call and whenever it changed since the last.
    void Poll(int hammers);

private:
    void Show(int hammers);

    engine::Ref<engine::text::Text> text_;
    engine::Ref<framework::AnimationController> anim_;
    bool shown_ = false;
    int last_ = 0;
};

}  // namespace modes
