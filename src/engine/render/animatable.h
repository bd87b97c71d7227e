#pragma once
// What tweens and clips animate on things that draw: their colour (and so their fade), a fill amount and
// the sprite shown. Implementers are Components, so that a running animation can watch their lifetime.
#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

class Colored {
public:
    virtual ~Colored() = default;
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(glm::vec4 color) = 0;
};

class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

/// Anything showing one sprite that clips may swap (sprite renderers, images).
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SwapSprite(const render::SpritePtr& sprite) = 0;
};

}  // namespace engine
