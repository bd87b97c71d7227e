#include "engine/input/cameras.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine::input {

std::vector<const render::Camera*> CamerasTopFirst(const Object& root) {
    std::vector<render::Camera*> all;
    root.GetAllInChildren(all);
    std::vector<const render::Camera*> out;
    // Reverse tree order first, so that among equal depths the later camera (drawn last) comes first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->activeAndEnabled()) out.push_back(*it);
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->depth > b->depth; });
    return out;
}

}  // namespace engine::input
