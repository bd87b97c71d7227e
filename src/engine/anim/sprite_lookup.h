#pragma once
// How animation finds sprites by address (clip sprite swaps, particle sprites named in content). The
// asset side fills the runtime's slot; until it does, addresses stay unresolved and nothing is swapped.
#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace engine {

struct SpriteLookup {
    /// Returns the sprite at an address ("objects/apple"), or null when there is none.
    std::function<render::SpritePtr(const std::string& address)> find;

    render::SpritePtr Find(const std::string& address) const { return find ? find(address) : nullptr; }
};

/// Anything showing one sprite that clips may swap (sprite renderers, images). Implementers are
/// Components.
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SwapSprite(const render::SpritePtr& sprite) = 0;
};

}  // namespace engine
