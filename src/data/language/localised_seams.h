#pragma once
// The two seams through which language components reach widgets and sprites that live in other modules.
// Each is a per-runtime slot that the app connects once at start-up; ConnectLanguageSeams(runtime) connects
// both to the engine (its Text widget, and the runtime's sprite source), and tests connect stand-ins.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/loader.h"
#include "engine/core/lifetime.h"
#include "engine/render/texture.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace data {

/// Puts a string into the text widget of an object.
class LocalisedTextSink {
public:
    /// Sets the text of the object's text widget and says true, or says false when it has none.
    using SetText = std::function<bool(engine::Object&, const std::string&)>;

    static LocalisedTextSink& Of(engine::Runtime& runtime);
    void Connect(SetText setText) { set_ = std::move(setText); }
    bool connected() const { return static_cast<bool>(set_); }
    /// False when the object has no text widget or nothing is connected.
    bool Set(engine::Object& object, const std::string& text) const { return set_ && set_(object, text); }

private:
    SetText set_;
};

/// Loads localised sprites by address ("art/lang/zh/logo.png").
class LocalisedSpriteLoader {
public:
    /// `sprite` holds the load: the loader releases it when the last copy of the pointer is dropped.
    /// On failure `sprite` is null and `error` says why, naming the address.
    using Done = std::function<void(engine::render::SpritePtr sprite, const std::string& error)>;

    virtual ~LocalisedSpriteLoader() = default;
    /// Starts a load; `done` runs once on the main thread, at once or in a later frame, and never after
    /// `owner` ends.
    virtual void Load(const std::string& address, engine::Lifetime& owner, Done done) = 0;
};

/// The runtime's sprite loader for localised images.
class LocalisedSprites {
public:
    static LocalisedSprites& Of(engine::Runtime& runtime);
    void Set(std::shared_ptr<LocalisedSpriteLoader> loader) { loader_ = std::move(loader); }
    /// Null until the app sets one.
    LocalisedSpriteLoader* loader() const { return loader_.get(); }

private:
    std::shared_ptr<LocalisedSpriteLoader> loader_;
};

/// Localised sprites through the engine's asset loader, for sprites registered there as render::Sprite:
/// the address without its ".png" is the catalog address ("art/lang/zh/logo.png" → "art/lang/zh/logo").
/// Sprites it hands out must be dropped before the loader goes (the runtime's tree and slots are).
class AssetLoaderSprites : public LocalisedSpriteLoader {
public:
    explicit AssetLoaderSprites(engine::assets::Loader& loader) : loader_(loader) {}
    void Load(const std::string& address, engine::Lifetime& owner, Done done) override;

    /// "x/y.png" → "x/y"; other addresses stay as they are.
    static std::string CatalogAddress(const std::string& address);

private:
    engine::assets::Loader& loader_;
    // Sprites dropped after this adapter is gone release nothing (the loader frees everything at shutdown).
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Localised sprites from the runtime's sprite source (render::SpriteSources), which addresses the baked art
/// folder's sprites without "art/" ("art/lang/zh/logo.png" → "lang/zh/logo"). Hands sprites out at once.
class SpriteSourceSprites : public LocalisedSpriteLoader {
public:
    explicit SpriteSourceSprites(engine::Runtime& runtime) : runtime_(runtime) {}
    void Load(const std::string& address, engine::Lifetime& owner, Done done) override;

    /// "art/x/y.png" → "x/y".
    static std::string SourceAddress(const std::string& address);

private:
    engine::Runtime& runtime_;
};

/// Connects the text sink to the engine's Text widget, and the sprite loader (unless one is set already) to
/// the runtime's sprite source.
void ConnectLanguageSeams(engine::Runtime& runtime);

}  // namespace data
