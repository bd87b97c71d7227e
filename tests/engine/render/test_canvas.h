#pragma once
// A bare interface root for tests: a sort order and the camera it hangs in front of (none: screen
// pixels, over everything).
#include "engine/render/scene_drawer.h"
#include "engine/scene/component.h"

namespace engine::render {

class TestCanvas : public Component, public CanvasRoot {
public:
    int order = 0;
    const Camera* camera = nullptr;
    int canvasSortOrder() const override { return order; }
    const Camera* viewCamera() const override { return camera; }
};

}  // namespace engine::render
