#pragma once
// What the window reports each frame, before the input module turns it into touches and keys. Positions
// are screen pixels (top-left origin), already multiplied by the pixel density, so they match the draw
// list and Runtime::screen().
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::window {

struct RawEvent {
    enum class Type {
        MouseDown,   // button, position
        MouseUp,     // button, position
        MouseMove,   // position, delta; buttons holds the pressed buttons
        MouseLeave,  // the cursor left the window (position: where it was last)
        Wheel,       // wheel (x right, y away from the user), position of the pointer
        KeyDown,     // key, repeat
        KeyUp,       // key
        Resized,     // size: the new drawable size in pixels
        Minimised,
        Restored,
        FocusLost,
        FocusGained,
        Quit,  // the window was closed (or the system asked the program to end)
    };
    /// Mouse buttons, as `button` and as bits of `buttons` (1 << button).
    enum Button { Left = 0, Middle = 1, Right = 2 };

    Type type = Type::MouseMove;
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};
    int button = 0;
    std::uint32_t buttons = 0;
    /// Wheel steps: y positive when turned away from the user, x to the right.
    glm::vec2 wheel{0, 0};
    /// Key names as the keyboard shows them: "A", "Space", "Escape", "Return", "Left", "F1", "Backspace".
    std::string key;
    bool repeat = false;
    glm::ivec2 size{0, 0};
    /// When it happened, seconds since the window opened.
    double time = 0;
};

/// Events in arrival order. The window pushes; the input module takes them once a frame.
class RawEventQueue {
public:
    void Push(RawEvent e) { events_.push_back(std::move(e)); }
    /// Everything queued since the last call, oldest first.
    std::vector<RawEvent> Take() {
        std::vector<RawEvent> out;
        out.swap(events_);
        return out;
    }
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

private:
    std::vector<RawEvent> events_;
};

}  // namespace engine::window
