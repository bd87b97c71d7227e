#pragma once
// Hooks drawing into a runtime's frame: in the Draw phase the tree becomes a draw list (SceneDrawer)
// and the renderer presents it (skipping unchanged pictures). The pass ends with `owner`; the renderer
// must outlive it.
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"

namespace engine {
class Runtime;
}

namespace engine::render {

/// What the draw pass made in its last frame, for tools (a playtest driver's screenshots, checks).
struct DrawPassState {
    SceneDrawer drawer;
    DrawList list;
    bool presented = false;  // the last frame was drawn (not skipped as unchanged or minimised)
};

/// Adds the draw pass; the returned state lives as long as the pass.
/// Draws the runtime's tree in its Draw phase. While `hidden` says so (a minimised window), nothing is
/// built or drawn; the first frame after it is drawn in full.
std::shared_ptr<DrawPassState> AddDrawPass(Runtime& runtime, Renderer& renderer, Lifetime& owner,
                                           std::function<bool()> hidden = {});

}  // namespace engine::render
