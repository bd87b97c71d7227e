/*
 * Takes one counted hold each on SDL's video subsystem and GL library, remembering which succeeded
 * so that the destructor releases just those, GL first.
 */
#include "engine/window/video_system.h"

#include <SDL2/SDL.h>

namespace engine::window {

VideoSystem::VideoSystem(bool headless) {
    if (headless && !SDL_WasInit(SDL_INIT_VIDEO) && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    gl_ = video_ && SDL_GL_LoadLibrary(nullptr) == 0;
}

VideoSystem::~VideoSystem() {
    if (gl_) SDL_GL_UnloadLibrary();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::window
