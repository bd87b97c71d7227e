/*
 * Turns float colours into bytes; alpha 0.5 under an inherited opacity of 0.5 gives 0.25 * 255,
 * rounded to 64.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

glm::u8vec4 ColorBytes(glm::vec4 c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

glm::u8vec4 DrawContext::Color(glm::vec4 c) const {
    return ColorBytes({c.r, c.g, c.b, c.a * alpha});
}

}  // namespace engine::render
