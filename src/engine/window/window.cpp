/*
 * Opens an SDL window with its renderer, turns SDL's events into RawEvents and paces the frames.
 * The constructor holds one reference on the video subsystem, which the destructor gives back
 * last. Sizes come in two units, points from SDL's window and mouse calls and pixels from the
 * renderer, and pixelDensity converts between them. In each frame PumpEvents fills the queue, and
 * WaitForNextFrame, called after presenting, measures from the moment its previous call ended.
 */
#include "engine/window/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer_native.h"

namespace engine::window {

// Height leads and width gives way: 1920x1080 at 0.9 gives 546x972 (546.75 cut down). When the
// width is the tighter limit the size is worked out again from it, so 500x1000 gives 450x800. The
// result is at least 1 in each direction.
glm::ivec2 FitPortrait(glm::ivec2 usable, float fraction) {
    float h = static_cast<float>(usable.y) * fraction;
    float w = h * 9.f / 16.f;
    if (w > static_cast<float>(usable.x) * fraction) {
        w = static_cast<float>(usable.x) * fraction;
        h = w * 16.f / 9.f;
    }
    return {std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h))};
}

struct Window::Impl {
    SDL_Window* window = nullptr;
    Uint64 opened = 0;
    Uint64 lastFrame = 0;
    int maxFps = 60;
    glm::vec2 lastMouse{0, 0};
};

namespace {

// SDL numbers buttons from 1 (left, middle, right); ours start at 0.
int ButtonOf(Uint8 sdlButton) {
    return sdlButton - 1;
}

// Left and right held together give bits 0 and 2, so 5. Buttons past the fifth are dropped.
std::uint32_t ButtonsOf(Uint32 sdlState) {
    std::uint32_t out = 0;
    for (int b = 1; b <= 5; ++b)
        if (sdlState & SDL_BUTTON(b)) out |= 1u << ButtonOf(static_cast<Uint8>(b));
    return out;
}

// The message includes SDL's current error text, so call this before another SDL call can replace
// it.
[[noreturn]] void NoDisplay(const char* what) {
    throw IoError(std::string("cannot open the game window: ") + what + ": " + SDL_GetError() +
                  ". Is a display available? To run without one, set SDL_VIDEODRIVER=offscreen.");
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure after SDL_InitSubSystem
// has to release the subsystem, and the window if there is one, before it throws.
Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>()), headless_(options.headless) {
    // The driver is chosen when the subsystem first starts; once video is running the hint would
    // have no effect.
    if (headless_ && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoDisplay("no video device");
    // A driver named in the environment is taken as a deliberate choice and skips this check.
    if (!headless_ && !std::getenv("SDL_VIDEODRIVER")) {
        // With no display SDL may settle on a driver that shows nothing; a player would see no window.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM") {
            // The driver name was copied to a string above, so it outlives the shutdown. The error
            // is set afterwards so that NoDisplay reports this text.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_SetError("only the '%s' video driver is available", driver.c_str());
            NoDisplay("no display found");
        }
    }
    // Hints have to be in place before the renderer and its textures are created, as SDL reads
    // them at that point.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    glm::ivec2 size = options.size;
    if (headless_) {
        if (size.x <= 0 || size.y <= 0) size = {720, 1280};
    } else {
        SDL_Rect usable{0, 0, 0, 0};
        // The usable area leaves out things like taskbars; the full display bounds serve when SDL
        // cannot tell it.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            NoDisplay("no display found");
        }
        // One missing dimension discards both, so 400x0 is fitted like 0x0. A full size is cut per
        // axis without keeping its shape: 2000x800 on a 1920x1080 area becomes 1920x800.
        if (size.x <= 0 || size.y <= 0)
            size = FitPortrait({usable.w, usable.h});
        else
            size = glm::min(size, glm::ivec2(usable.w, usable.h));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!headless_) flags |= SDL_WINDOW_RESIZABLE;
    impl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!impl_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoDisplay("no window");
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    // Headless frames are not tied to a display's refresh, so only WaitForNextFrame paces them.
    if (options.vsync && !headless_) rflags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* r = SDL_CreateRenderer(impl_->window, -1, rflags);
    if (!r) {
        log::Warn("no GPU renderer ({}); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoDisplay("no renderer");
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    auto native = std::make_unique<render::Renderer::Native>();
    native->window = impl_->window;
    native->renderer = r;
    renderer_ = std::make_unique<render::Renderer>(std::move(native));
    // WaitForNextFrame divides by this, so it must not be zero.
    impl_->maxFps = std::max(1, options.maxFps);
    // The same instant starts both clocks: event times count from opened, the first frame's wait
    // from lastFrame.
    impl_->opened = impl_->lastFrame = SDL_GetPerformanceCounter();
}

Window::~Window() {
    // The renderer works with the SDL window, so it has to go before the window, and the window
    // before the video subsystem.
    renderer_.reset();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::pixelSize() const {
    return renderer_->outputSize();
}

glm::ivec2 Window::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

float Window::pixelDensity() const {
    glm::ivec2 pt = pointSize();
    // 1440 pixels across 720 points gives 2. A window reporting no width counts as density 1,
    // avoiding a division by zero.
    return pt.x > 0 ? static_cast<float>(pixelSize().x) / static_cast<float>(pt.x) : 1.f;
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(int width, int height, const std::uint8_t* rgba) {
    // The surface borrows the caller's pixels, at four bytes each with no padding between rows.
    // SDL makes its own copy for the icon, so `rgba` need only last for this call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(impl_->window, s);
    SDL_FreeSurface(s);
}

void Window::SetIconFile(const std::string& path) {
    auto img = render::DecodeImageFile(path);
    SetIcon(img.width, img.height, img.rgba.data());
}

void Window::PumpEvents(RawEventQueue& out) {
    // Read once and used for the whole batch. At density 2 the point (100, 50) becomes the pixel
    // (200, 100).
    const float density = pixelDensity();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        RawEvent r;
        // Taken as the event is polled, so events pumped together carry nearly equal times.
        r.time = static_cast<double>(SDL_GetPerformanceCounter() - impl_->opened) / freq;
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                r.type = e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Type::MouseDown : RawEvent::Type::MouseUp;
                r.button = ButtonOf(e.button.button);
                r.position = glm::vec2(e.button.x, e.button.y) * density;
                // SDL's button event names only the button that changed; the full set held has to
                // be asked for.
                r.buttons = ButtonsOf(SDL_GetMouseState(nullptr, nullptr));
                impl_->lastMouse = r.position;
                break;
            case SDL_MOUSEMOTION:
                r.type = RawEvent::Type::MouseMove;
                r.position = glm::vec2(e.motion.x, e.motion.y) * density;
                r.delta = glm::vec2(e.motion.xrel, e.motion.yrel) * density;
                r.buttons = ButtonsOf(e.motion.state);
                impl_->lastMouse = r.position;
                break;
            case SDL_MOUSEWHEEL:
                r.type = RawEvent::Type::Wheel;
                r.wheel = {e.wheel.preciseX, e.wheel.preciseY};
                // With reversed ("natural") scrolling SDL flips the signs; flipping them back
                // keeps y positive for a turn away from the user.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) r.wheel = -r.wheel;
                // Wheel and leave events reuse the last position seen in a button or motion event,
                // already in pixels; before the first one it is (0, 0).
                r.position = impl_->lastMouse;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                r.type = e.type == SDL_KEYDOWN ? RawEvent::Type::KeyDown : RawEvent::Type::KeyUp;
                r.key = SDL_GetKeyName(e.key.keysym.sym);
                r.repeat = e.key.repeat != 0;
                break;
            case SDL_QUIT:
                r.type = RawEvent::Type::Quit;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        r.type = RawEvent::Type::Resized;
                        r.size = pixelSize();
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        r.type = RawEvent::Type::Minimised;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        r.type = RawEvent::Type::Restored;
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        r.type = RawEvent::Type::FocusGained;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        r.type = RawEvent::Type::FocusLost;
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        r.type = RawEvent::Type::MouseLeave;
                        r.position = impl_->lastMouse;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        renderer_->Invalidate();
                        // Here `continue` goes on to the next poll, past the Push below, so an
                        // exposed window is invalidated without the queue seeing an event.
                        continue;
                    default:
                        continue;
                }
                break;
            default:
                continue;
        }
        out.Push(std::move(r));
    }
}

void Window::SetMaxFps(int fps) {
    impl_->maxFps = std::max(1, fps);
}

// Sleeps coarsely, then spins for the precise end. At 60 fps with 10 ms used, about 6.7 ms remain:
// SDL_Delay gets 5 whole milliseconds and the loop burns the rest. With 2 ms or less left it only
// spins.
void Window::WaitForNextFrame() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / impl_->maxFps;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - impl_->lastFrame) / freq;
    if (elapsed < target) {
        // Sleep most of the rest, leaving a little for the scheduler's lateness.
        double rest = target - elapsed;
        if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000));
        while (static_cast<double>(SDL_GetPerformanceCounter() - impl_->lastFrame) / freq < target) {
        }
    }
    // Restarts from now rather than from the planned time, so a slow frame is not made up for by
    // shorter ones after it.
    impl_->lastFrame = SDL_GetPerformanceCounter();
}

}  // namespace engine::window
