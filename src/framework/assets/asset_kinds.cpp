#include "framework/assets/asset_kinds.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/data_object.h"

namespace framework {

AssetKinds& AssetKinds::Of(engine::Runtime& runtime) {
    AssetKinds& kinds = runtime.Slot<AssetKinds>();
    kinds.runtime_ = &runtime;
    return kinds;
}

void AssetKinds::Add(std::string kind, Start start) {
    if (kinds_.count(kind)) throw engine::UsageError("assets: the kind '" + kind + "' has a loader already");
    kinds_.emplace(std::move(kind), std::move(start));
}

bool AssetKinds::Has(std::string_view kind) const {
    return kinds_.count(std::string(kind)) > 0;
}

std::unique_ptr<AssetLoad> AssetKinds::Load(std::string_view address) {
    const engine::assets::CatalogEntry* entry = runtime_->catalog().Find(address);
    auto fail = [&](std::string message) -> std::unique_ptr<AssetLoad> {
        if (reported_.insert(std::string(address)).second) engine::log::Error("{}", message);
        return std::make_unique<FailedLoad>();
    };
    if (!entry) return fail(fmt::format("assets: no asset at address '{}'", address));
    auto it = kinds_.find(entry->kind);
    if (it == kinds_.end())
        return fail(fmt::format("assets: '{}' ({}) is a '{}' asset, which nothing loads", address, entry->file.string(),
                                entry->kind));
    return it->second(address);
}

namespace detail {
engine::assets::Loader& LoaderOf(engine::Runtime& runtime) {
    return runtime.loader();
}
}  // namespace detail

namespace {

// Pictures this large on their longer side (backdrops) are read with their template; smaller ones are
// quick enough to read on the frame that first draws them, and reading them ahead would only hold them
// in memory while panels that are not open keep their templates.
constexpr int kReadAheadSide = 1024;

// A template as its worker leaves it: its address and the pictures of the sprites its file names.
struct ParsedTemplate {
    std::string address;
    std::vector<std::pair<std::string, engine::render::DecodedImage>> pictures;
};

// Every scalar of `node` that is a sprite address of `sprites`, once each.
void SpriteAddresses(const engine::Node& node, const engine::render::SpriteLibrary& sprites,
                     std::set<std::string>& out) {
    if (node.IsScalar()) {
        if (sprites.Has(node.text())) out.insert(node.text());
    } else if (node.IsList()) {
        for (const engine::Node& item : node.items()) SpriteAddresses(item, sprites, out);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.members()) SpriteAddresses(value, sprites, out);
    }
}

}  // namespace

void RegisterContentKinds(engine::Runtime& runtime, engine::content::TemplateLibrary& templates) {
    // A template is parsed on the worker so that a malformed file fails there, and the pictures it names
    // are decoded there too; its `use` bases are folded in by the library on the main thread, which
    // caches them. Only a sprite library's list can be read off the main thread, so other sprite sources
    // get no pictures read ahead.
    AddressableAsset_Template::SetLibrary(runtime, &templates);
    engine::assets::Catalog& catalog = runtime.catalog();
    std::shared_ptr<const engine::render::SpriteLibrary> sprites;
    if (runtime.HasSlot<engine::render::SpriteSources>())
        sprites = std::dynamic_pointer_cast<const engine::render::SpriteLibrary>(
            runtime.Slot<engine::render::SpriteSources>().shared());
    RegisterKind<TemplateAsset>(
        runtime, kTemplateKind,
        [sprites](std::string_view bytes, std::string_view address) {
            engine::Node raw = engine::content::ParseYaml(std::string(bytes), std::string(address));
            if (!raw.IsMap()) raw.Fail("a template is a map of object keys");
            ParsedTemplate parsed{std::string(address), {}};
            if (!sprites) return parsed;
            std::set<std::string> named;
            SpriteAddresses(raw, *sprites, named);
            for (const std::string& sprite : named) {
                // A picture that cannot be read here is left to its first draw, which says why.
                try {
                    const std::string file = sprites->PictureFile(sprite);
                    const engine::render::ImageSize size = engine::render::ReadPngSize(file);
                    if (std::max(size.width, size.height) < kReadAheadSide) continue;
                    parsed.pictures.emplace_back(sprite, engine::render::DecodeImageFile(file));
                } catch (const std::exception&) {
                }
            }
            return parsed;
        },
        [&runtime, &catalog, &templates](ParsedTemplate&& parsed) {
            const engine::assets::CatalogEntry* entry = catalog.Find(parsed.address);
            if (!entry) throw engine::ContentError("'" + parsed.address + "' left the catalog while it loaded");
            auto normal = [](const std::filesystem::path& p) {
                return std::filesystem::absolute(p).lexically_normal();
            };
            std::filesystem::path relative = normal(entry->file).lexically_relative(normal(templates.root()));
            relative.replace_extension();
            auto out = std::make_shared<TemplateAsset>();
            out->address = relative.generic_string();
            out->expanded = templates.Expanded(out->address);
            auto& sources = runtime.Slot<engine::render::SpriteSources>();
            for (auto& [sprite, image] : parsed.pictures) {
                engine::render::SpritePtr found = sources.Find(sprite);
                if (!found || found->texture->width() != image.width || found->texture->height() != image.height)
                    continue;
                // Already uploaded, or read ahead by another template: these pixels are not needed.
                if (!found->texture->native && !found->texture->holdsPixels())
                    found->texture->Adopt(std::move(image.rgba));
                out->pictures.push_back(std::move(found));
            }
            return out;
        });
    RegisterKind<engine::Node>(runtime, kDataKind, [](std::string_view bytes, std::string_view address) {
        return engine::content::ParseYaml(std::string(bytes), std::string(address));
    });
}

}  // namespace framework
