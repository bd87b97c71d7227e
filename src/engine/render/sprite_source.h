#pragma once
// Where sprites come from by address ("objects/apple"). The runtime's asset loader provides one later;
// until then a SpriteLibrary over the baked art folder does. A runtime holds the current source in its
// SpriteSources slot, and authored sprite fields are read through it.
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace engine::render {

class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    /// The sprite at this address, or null when there is none. Called on the main thread.
    virtual SpritePtr FindSprite(const std::string& address) = 0;
};

/// The per-runtime slot holding the sprite source: `runtime.Slot<SpriteSources>().Set(...)`.
class SpriteSources {
public:
    void Set(std::shared_ptr<SpriteSource> source) { source_ = std::move(source); }
    SpriteSource* source() const { return source_.get(); }
    const std::shared_ptr<SpriteSource>& shared() const { return source_; }
    /// Null when no source is set or the address is unknown.
    SpritePtr Find(const std::string& address) const { return source_ ? source_->FindSprite(address) : nullptr; }

private:
    std::shared_ptr<SpriteSource> source_;
};

}  // namespace engine::render

namespace engine {

/// A sprite address in content ("objects/apple"); empty or null leaves no sprite. Unknown addresses, or
/// no sprite source in the runtime, are content errors at the field's line.
template <>
struct FieldCodec<render::SpritePtr> {
    static void Read(const Node& n, render::SpritePtr& v, LoadContext& ctx);
};

}  // namespace engine
