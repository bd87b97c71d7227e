/*
 * Reads a sprite field by looking its address up in the runtime's SpriteSources slot.
 */
#include "engine/render/sprite_source.h"

#include "engine/runtime/runtime.h"

namespace engine {

void FieldCodec<render::SpritePtr>::Read(const Node& n, render::SpritePtr& v, LoadContext& ctx) {
    if (n.IsNull() || n.text().empty()) {
        v = nullptr;
        return;
    }
    const std::string& address = n.text();
    // Find gives null both without a source and for an unknown address, so the first case is
    // caught here for its own message.
    if (!ctx.runtime() || !ctx.runtime()->HasSlot<render::SpriteSources>() ||
        !ctx.runtime()->Slot<render::SpriteSources>().source())
        n.Fail("sprite '" + address + "' cannot be read: no sprite source is set up");
    v = ctx.runtime()->Slot<render::SpriteSources>().Find(address);
    if (!v) n.Fail("no sprite at '" + address + "'");
}

}  // namespace engine
