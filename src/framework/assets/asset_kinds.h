#pragma once
// How an asset entry's asset is loaded. The AddressableSystem asks AssetKinds to start the load of an
// address; AssetKinds looks the address up in the runtime's catalog and hands it to the loader registered
// for the entry's asset kind. The two kinds of the game's own content are registered by
// RegisterContentKinds: "template" (a scene-object template, built by AddressableAsset_Template) and "data"
// (a YAML data asset, seen as an engine::Node). Other floors add theirs with RegisterKind, tests may add a
// fake one with AssetKinds::Add.
//
// Everything here is for the main thread, except the decode functions given to RegisterKind.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/loader.h"
#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "framework/messages/any_object.h"

namespace engine {
class Runtime;
}
namespace engine::content {
class TemplateLibrary;
}

namespace framework {

/// One load in flight or done. The system polls it once per pass and releases it once.
class AssetLoad {
public:
    virtual ~AssetLoad() = default;
    /// Loaded or failed.
    virtual bool done() const = 0;
    virtual float progress() const = 0;
    virtual bool failed() const = 0;
    /// The asset once loaded, else empty.
    virtual AnyObject result() const = 0;
    /// Gives the load up or drops the asset; called once.
    virtual void Release() = 0;
};

/// A load that has already failed (an address nobody can load).
class FailedLoad final : public AssetLoad {
public:
    bool done() const override { return true; }
    float progress() const override { return 1; }
    bool failed() const override { return true; }
    AnyObject result() const override { return {}; }
    void Release() override {}
};

/// What the loader keeps for an asset of type T, so that a loaded asset can ride on messages as a
/// std::shared_ptr<T> (AnyObject) and outlive a holder that kept it past its release.
template <class T>
struct AssetBox {
    std::shared_ptr<T> value;
};

/// A scene-object template as an entry's asset: its address in the template library, the tree with
/// every `use` folded in, and the sprites its own file names, whose pictures were read on the loader's
/// worker with the file so that the frame that first draws them does not; they stay while the entry does.
struct TemplateAsset {
    std::string address;
    engine::Node expanded;
    std::vector<engine::render::SpritePtr> pictures;
};

class AssetKinds {
public:
    using Start = std::function<std::unique_ptr<AssetLoad>(std::string_view address)>;

    static AssetKinds& Of(engine::Runtime& runtime);

    /// Registers the loader of `kind` (the kind the catalog gives an address). One per kind.
    void Add(std::string kind, Start start);
    bool Has(std::string_view kind) const;

    /// Starts loading `address` by its catalog kind. An address the catalog lacks, or whose kind has no
    /// loader, gives a failed load, logged once per address for the run (a wanted entry asks again and again).
    std::unique_ptr<AssetLoad> Load(std::string_view address);

private:
    engine::Runtime* runtime_ = nullptr;
    std::unordered_map<std::string, Start> kinds_;
    std::set<std::string, std::less<>> reported_;
};

namespace detail {

template <class T>
class TicketLoad final : public AssetLoad {
public:
    TicketLoad(engine::assets::Loader& loader, engine::assets::Ticket<AssetBox<T>> ticket)
        : loader_(loader), ticket_(std::move(ticket)) {}
    bool done() const override { return ticket_.done(); }
    float progress() const override { return ticket_.progress(); }
    bool failed() const override { return ticket_.failed(); }
    AnyObject result() const override {
        if (auto* box = ticket_.get()) return AnyObject(box->value);
        return {};
    }
    void Release() override { loader_.Release(ticket_); }

private:
    engine::assets::Loader& loader_;
    engine::assets::Ticket<AssetBox<T>> ticket_;
};

engine::assets::Loader& LoaderOf(engine::Runtime& runtime);

}  // namespace detail

/// Registers asset type T under `kind` with the runtime's loader and with AssetKinds.
/// decode(std::string_view bytes, std::string_view address) -> D (usually T itself) runs on a loader worker
/// (pure; throw to fail the load); finish(D&&) -> std::shared_ptr<T> runs on the main thread.
template <class T, class Decode, class Finish>
void RegisterKind(engine::Runtime& runtime, std::string kind, Decode decode, Finish finish) {
    using D = std::decay_t<std::invoke_result_t<const Decode&, std::string_view, std::string_view>>;
    engine::assets::Loader& loader = detail::LoaderOf(runtime);
    loader.RegisterType<AssetBox<T>>(kind, std::move(decode), [finish = std::move(finish)](D&& decoded) {
        return std::make_shared<AssetBox<T>>(AssetBox<T>{finish(std::move(decoded))});
    });
    AssetKinds::Of(runtime).Add(std::move(kind), [&loader](std::string_view address) -> std::unique_ptr<AssetLoad> {
        return std::make_unique<detail::TicketLoad<T>>(loader, loader.Load<AssetBox<T>>(address));
    });
}

template <class T, class Decode>
void RegisterKind(engine::Runtime& runtime, std::string kind, Decode decode) {
    RegisterKind<T>(runtime, std::move(kind), std::move(decode),
                    [](T&& value) { return std::make_shared<T>(std::move(value)); });
}

inline constexpr const char* kTemplateKind = "template";
inline constexpr const char* kDataKind = "data";

/// Registers the "template" kind (files are templates of `templates`, which must outlive the runtime's
/// loads) and the "data" kind (YAML files, loaded as engine::Node). Once per runtime.
void RegisterContentKinds(engine::Runtime& runtime, engine::content::TemplateLibrary& templates);

}  // namespace framework
