#pragma once
// What the buttons of every level's top bar publish. The level-finish panel opens on the next button's
// FGComplete (it tells it from a completed level by the sender name alone); the golden-egg game opens on
// the lucky-egg click. Both carry FGType NormalItem whatever the mode, and no sender. Main thread only.
namespace engine {
class Runtime;
}

namespace modes {

/// The sender names of the two messages.
inline constexpr const char* kNextButtonSender = "button_next";
inline constexpr const char* kLuckyEggSender = "button_luckyegg";

/// The next button: with rewarded offers open, the end-of-level gift page comes first and publishes the
/// FGComplete when it is done with; otherwise the FGComplete goes out at once.
void PressNext(engine::Runtime& runtime);
/// Publishes FGComplete "button_next".
void PublishNext(engine::Runtime& runtime);
/// Publishes PointerClick "button_luckyegg".
void PublishLuckyEgg(engine::Runtime& runtime);

}  // namespace modes
