/*
 * Drives a runtime from a window: each pass pumps window events into the desktop input, steps the
 * runtime by the real time elapsed and waits for the next frame. Input and the draw pass are set
 * up before the loop starts.
 */
#include "engine/shell/shell.h"

#include <chrono>

#include "engine/input/desktop_input.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/draw_pass.h"
#include "engine/runtime/runtime.h"

namespace engine::shell {

Shell::Shell(const window::WindowOptions& options) : window_(options) {}

void Shell::Run(Runtime& runtime, const std::function<bool()>& quit) {
    input::DesktopInput desktop(runtime);
    input::EventDispatcher::Of(runtime);
    Lifetime drawing;
    render::AddDrawPass(runtime, window_.renderer(), drawing, [this] { return window_.minimised(); });
    window::RawEventQueue events;
    runtime.SetScreen(window_.pixelSize());
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        window_.PumpEvents(events);
        for (const auto& e : events.Take()) {
            if (e.type == window::RawEvent::Type::Quit) return;
            if (e.type == window::RawEvent::Type::Resized) {
                runtime.SetScreen(e.size);
                window_.renderer().Invalidate();
            }
            desktop.Handle(e);
        }
        if (quit && quit()) return;
        auto now = std::chrono::steady_clock::now();
        // A 2 s stall steps the runtime by 0.1 s; last still moves to now, so the remaining 1.9 s
        // are dropped, not caught up later.
        float dt = std::min(kMaxFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        runtime.SetScreen(window_.pixelSize());
        runtime.Step(dt);
        window_.WaitForNextFrame();
    }
}

}  // namespace engine::shell
