#include "framework/assets/asset_kinds.h"

#include <filesystem>

#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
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

void RegisterContentKinds(engine::Runtime& runtime, engine::content::TemplateLibrary& templates) {
    // A template is parsed on the worker so that a malformed file fails there; its `use` bases are folded
    // in by the library on the main thread, which caches them.
    AddressableAsset_Template::SetLibrary(runtime, &templates);
    engine::assets::Catalog& catalog = runtime.catalog();
    RegisterKind<TemplateAsset>(
        runtime, kTemplateKind,
        [](std::string_view bytes, std::string_view address) {
            engine::Node raw = engine::content::ParseYaml(std::string(bytes), std::string(address));
            if (!raw.IsMap()) raw.Fail("a template is a map of object keys");
            return TemplateAsset{std::string(address), {}};
        },
        [&catalog, &templates](TemplateAsset&& parsed) {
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
            return out;
        });
    RegisterKind<engine::Node>(runtime, kDataKind, [](std::string_view bytes, std::string_view address) {
        return engine::content::ParseYaml(std::string(bytes), std::string(address));
    });
}

}  // namespace framework
