#pragma once
// The magnifier of a play screen: a button that spends a key on a hint, or, with no key left, earns one by
// a reward video. It shows the keys held (or the video mark), and shakes to catch the eye after
// kShakeIdleSeconds without a press. The hidden-object strips and the spot-the-difference bar share it.
//
// Start() wires the parts given; from then on, while the owner lives: the count follows the keys held
// (checked once a frame), a press re-arms the shake and then
//   - with no key: asks for a reward video at rewards::kPositionFreeMagnifier; its reward grants one key at
//     `keyPosition` with the items-received page (the player presses again to use it);
//   - with keys, when hasHint() says there is something left to show: spends one at `hintPosition` and
//     runs showHint(); with nothing left to show it spends nothing.
// Without rewarded offers (the offer gate closed) the button hides and nothing shows it again. Main thread.
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/scene/ref.h"

namespace engine {
class Component;
class Object;
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine

namespace modes {

/// The parts of a magnifier, as a play screen's template names them.
struct MagnifierParts {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::text::Text> count;
    /// The reward-video mark shown instead of the count when no key is left.
    engine::Ref<engine::Object> adIcon;
};

/// What shows for `keys` held: the count, the video mark, the button itself.
struct MagnifierLook {
    bool countVisible = true;
    bool adIconVisible = false;
    bool buttonVisible = true;
    bool operator==(const MagnifierLook&) const = default;
};
MagnifierLook MagnifierState(int keys, bool offersOpen);

class Magnifier {
public:
    static constexpr float kShakeIdleSeconds = 5;
    static constexpr float kShakeSeconds = 1;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;

    struct Options {
        const char* hintPosition = "";
        const char* keyPosition = "";
        /// Strength of a shake at each press; 0 for none.
        float pressShake = 0;
    };

    void Start(engine::Component& owner, MagnifierParts parts, Options options, std::function<bool()> hasHint,
               std::function<void()> showHint);
    /// Shows the count, the mark and the button as the keys and the offer gate say now.
    void Refresh();
    /// Runs a press, as the button does.
    void Press();

private:
    void ArmShake();

    engine::Component* owner_ = nullptr;
    MagnifierParts parts_;
    Options options_;
    std::function<bool()> hasHint_;
    std::function<void()> showHint_;
    engine::Handle shake_;
    int shownKeys_ = -1;
};

}  // namespace modes
