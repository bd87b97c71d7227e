#pragma once
// Runs a runtime in a real window: the window's events become touches and keys, frames follow real
// time at the display's pace, and each frame is drawn. The game's main builds a runtime and hands it here.
#include <functional>

#include "engine/window/window.h"

namespace engine {
class Runtime;
}

namespace engine::shell {

class Shell {
public:
    /// Opens the window; throws IoError (with advice) when there is no display.
    explicit Shell(const window::WindowOptions& options);
    window::Window& window() { return window_; }

    /// Runs frames until the window is closed or `quit` returns true. The runtime's screen follows the
    /// window's size in pixels; a frame longer than kMaxFrame counts as kMaxFrame (after a pause in a
    /// debugger, or a suspended laptop), so that timers do not leap.
    void Run(Runtime& runtime, const std::function<bool()>& quit);

    static constexpr float kMaxFrame = 0.1f;

private:
    window::Window window_;
};

}  // namespace engine::shell
