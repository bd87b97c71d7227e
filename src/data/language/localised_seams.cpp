#include "data/language/localised_seams.h"

#include "engine/runtime/runtime.h"

namespace data {

LocalisedTextSink& LocalisedTextSink::Of(engine::Runtime& runtime) {
    return runtime.Slot<LocalisedTextSink>();
}

LocalisedSprites& LocalisedSprites::Of(engine::Runtime& runtime) {
    return runtime.Slot<LocalisedSprites>();
}

std::string AssetLoaderSprites::CatalogAddress(const std::string& address) {
    constexpr std::string_view png = ".png";
    if (address.ends_with(png)) return address.substr(0, address.size() - png.size());
    return address;
}

void AssetLoaderSprites::Load(const std::string& address, engine::Lifetime& owner, Done done) {
    auto ticket = loader_.Load<engine::render::Sprite>(CatalogAddress(address));
    // One release for the load, shared by the waiting callback and then by the sprite handed out: it
    // happens when the owner ends before the load is done, or when the sprite's last copy is dropped.
    auto release =
        std::shared_ptr<void>(nullptr, [alive = std::weak_ptr<bool>(alive_), loader = &loader_, ticket](void*) {
            if (alive.lock()) loader->Release(ticket);
        });
    ticket.OnDone(owner, [release, done = std::move(done)](const engine::assets::Ticket<engine::render::Sprite>& t) {
        if (t.failed()) return done(nullptr, t.error());
        done(engine::render::SpritePtr(release, t.get()), {});
    });
}

}  // namespace data
