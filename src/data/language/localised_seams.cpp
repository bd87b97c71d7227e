/*
 * Connects localised texts and images to the engine's text widget and to one of two sprite back
 * ends. One back end goes through the asset loader and ties the load's release to the sprite's
 * copies; the other finds the sprite at once in the runtime's sprite source. Both trim the address
 * to the form their source uses and report through the same callback.
 */
#include "data/language/localised_seams.h"

#include "engine/render/sprite_source.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"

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
    // A shared_ptr built from null and a deleter still counts its copies and runs the deleter
    // after the last one. The deleter holds the loader as a plain pointer and so checks alive
    // first.
    auto ticket = loader_.Load<engine::render::Sprite>(CatalogAddress(address));
    // One release for the load, shared by the waiting callback and then by the sprite handed out: it
    // happens when the owner ends before the load is done, or when the sprite's last copy is dropped.
    auto release =
        std::shared_ptr<void>(nullptr, [alive = std::weak_ptr<bool>(alive_), loader = &loader_, ticket](void*) {
            if (alive.lock()) loader->Release(ticket);
        });
    ticket.OnDone(owner, [release, done = std::move(done)](const engine::assets::Ticket<engine::render::Sprite>& t) {
        if (t.failed()) return done(nullptr, t.error());
        // Points at the loaded sprite but shares the count of release, so copies of the sprite
        // keep the load held.
        done(engine::render::SpritePtr(release, t.get()), {});
    });
}

std::string SpriteSourceSprites::SourceAddress(const std::string& address) {
    std::string out = AssetLoaderSprites::CatalogAddress(address);
    constexpr std::string_view art = "art/";
    if (out.starts_with(art)) out.erase(0, art.size());
    return out;
}

void SpriteSourceSprites::Load(const std::string& address, engine::Lifetime& owner, Done done) {
    // The callback runs inside this call, so an owner that has already ended must be caught here.
    if (!owner.alive()) return;
    auto sprite = runtime_.Slot<engine::render::SpriteSources>().Find(SourceAddress(address));
    if (!sprite)
        return done(nullptr, "no sprite at " + address + " (sprite source address " + SourceAddress(address) + ")");
    done(std::move(sprite), {});
}

void ConnectLanguageSeams(engine::Runtime& runtime) {
    // Connecting replaces any earlier text sink, whereas a sprite loader already set is kept.
    LocalisedTextSink::Of(runtime).Connect([](engine::Object& o, const std::string& s) {
        auto* text = o.Get<engine::text::Text>();
        if (text) text->SetText(s);
        return text != nullptr;
    });
    auto& sprites = LocalisedSprites::Of(runtime);
    if (!sprites.loader()) sprites.Set(std::make_shared<SpriteSourceSprites>(runtime));
}

}  // namespace data
