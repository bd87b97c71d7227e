#pragma once
// The game's window: portrait, resizable, sharp on high-density screens, with a renderer on the GPU.
// Headless mode (for tests and the playtest driver) opens an offscreen window of a fixed size through
// SDL's offscreen video driver: OpenGL with no display. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "engine/window/raw_events.h"

namespace engine::window {

struct WindowOptions {
    std::string title;
    /// Size in points; zero fits a 9:16 window to the desktop it opens on.
    glm::ivec2 size{0, 0};
    /// No display: an offscreen window of `size` pixels (720x1280 when zero).
    bool headless = false;
    bool vsync = true;
    /// Frames a second that WaitForNextFrame holds to when vsync does not (or the picture was unchanged).
    int maxFps = 60;
};

/// The largest 9:16 size in `fraction` of the usable desktop height that also fits its width.
glm::ivec2 FitPortrait(glm::ivec2 usable, float fraction = 0.9f);

class Window {
public:
    /// Opens the window. Throws IoError with a message saying what to do when there is no display
    /// (the caller reports it and exits with a failure).
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    render::Renderer& renderer() { return *renderer_; }

    /// The drawable size in pixels (the screen of the draw list) and the window size in points.
    glm::ivec2 pixelSize() const;
    glm::ivec2 pointSize() const;
    /// Pixels per point (2 on a retina screen).
    float pixelDensity() const;
    bool minimised() const;
    bool headless() const { return headless_; }

    /// Sets the window icon from RGBA pixels (rows top first), or from a picture file (throws IoError).
    void SetIcon(int width, int height, const std::uint8_t* rgba);
    void SetIconFile(const std::string& path);

    /// Moves the pending system events into `out`, converting positions to pixels.
    void PumpEvents(RawEventQueue& out);
    /// Sleeps as needed so that frames come no faster than maxFps; call once a frame after presenting.
    void WaitForNextFrame();
    /// Changes maxFps (the game's settings ask for their own rate once they are read); at least 1.
    void SetMaxFps(int fps);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<render::Renderer> renderer_;
    bool headless_;
};

}  // namespace engine::window
