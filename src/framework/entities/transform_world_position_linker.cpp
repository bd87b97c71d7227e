/*
 * Keeps a per-runtime registry of position sources and the followers attached to them, and moves
 * the followers once per frame. Components and run-time objects register themselves and bind a
 * callback that takes them out again when they end. Matching by name and copying positions both
 * happen in the registry's Pass, so registering only queues work. The init hook must have run for
 * a pass to happen at all.
 */
#include "framework/entities/transform_world_position_linker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"

namespace framework {

using Linker = TransformWorldPositionLinker;

// A registered follower is either in pendingList with linked_ false, or in one source's followers
// with linked_ true. Code that moves a follower must change the list and the flag together.
struct LinkRegistry {
    struct Source {
        const engine::Object* key;
        engine::Ref<engine::Object> object;
        std::vector<Linker*> followers;
    };
    /// Sources in registration order: the first of a name wins.
    std::vector<Source> linkMap;
    std::vector<Linker*> pendingList;
    // Tells the next Pass to match waiting followers against sources; without it the name search
    // is skipped.
    bool refresh = false;
    bool installed = false;

    Source* Find(const engine::Object* key) {
        auto it = std::find_if(linkMap.begin(), linkMap.end(), [&](const Source& s) { return s.key == key; });
        return it == linkMap.end() ? nullptr : &*it;
    }

    void AddSource(engine::Object& o) {
        if (Find(&o)) throw engine::UsageError("位置链接源重复注册：" + o.path());
        linkMap.push_back({&o, engine::Ref<engine::Object>(o), {}});
        refresh = true;
    }

    /// The source's followers wait again; the source is forgotten. Nothing when it never registered.
    void DropSource(const engine::Object* key) {
        auto it = std::find_if(linkMap.begin(), linkMap.end(), [&](const Source& s) { return s.key == key; });
        if (it == linkMap.end()) return;
        // Followers are moved out before the entry is erased, since their list goes with it. The
        // refresh flag is not raised here.
        for (Linker* f : it->followers) {
            f->linked_ = false;
            pendingList.push_back(f);
        }
        linkMap.erase(it);
    }

    void DropFollower(Linker* f) {
        // The follower may be linked or waiting, so both places are cleared; a pointer left behind
        // would be used by a later Pass.
        for (Source& s : linkMap) std::erase(s.followers, f);
        std::erase(pendingList, f);
        f->linked_ = false;
    }

    void Pass() {
        if (refresh) {
            // For each waiting follower the search stops at the first live source with its name.
            // With two sources called "Door", it joins the one registered earlier, even if the
            // other is nearer.
            for (Linker* f : pendingList)
                for (Source& s : linkMap) {
                    engine::Object* o = s.object.get();
                    if (o && o->name() == f->sourceName) {
                        s.followers.push_back(f);
                        f->linked_ = true;
                        break;
                    }
                }
            // Removal waits until the loop above is done, because erasing inside it would
            // invalidate the iteration; linked_ marks which ones to take out.
            std::erase_if(pendingList, [](Linker* f) { return f->linked_; });
            refresh = false;
        }
        for (Source& s : linkMap) {
            engine::Object* source = s.object.get();
            if (!source) continue;
            for (Linker* f : s.followers) f->object().SetWorldPosition(source->WorldPosition());
        }
    }
};

namespace {
/// The runtime's registry, shared so that watches on objects that outlive it find nothing.
struct LinkState {
    std::shared_ptr<LinkRegistry> registry = std::make_shared<LinkRegistry>();
};
std::shared_ptr<LinkRegistry> RegistryOf(engine::Runtime& runtime) {
    return runtime.Slot<LinkState>().registry;
}
}  // namespace

void Linker::Init() {
    auto reg = RegistryOf(runtime());
    // The callbacks hold the registry weakly, so they do not keep it alive past its runtime.
    std::weak_ptr<LinkRegistry> weak = reg;
    if (isSource) {
        // Throws on a duplicate before the callback is bound, so the failed attempt cannot later
        // drop the valid registration.
        reg->AddSource(object());
        // Serves only as a key to compare with and is not dereferenced when the callback runs.
        const engine::Object* key = &object();
        lifetime().Bind(std::make_shared<engine::OnDispose>([weak, key] {
            if (auto r = weak.lock()) r->DropSource(key);
        }));
    } else {
        reg->pendingList.push_back(this);
        reg->refresh = true;
        lifetime().Bind(std::make_shared<engine::OnDispose>([weak, this] {
            if (auto r = weak.lock()) r->DropFollower(this);
        }));
    }
}

void Linker::AddLinkSource(engine::Runtime& runtime, engine::Object& source) {
    auto reg = RegistryOf(runtime);
    reg->AddSource(source);
    std::weak_ptr<LinkRegistry> weak = reg;
    const engine::Object* key = &source;
    // Bound to the object's own lifetime, as there need not be a linker component on it.
    source.lifetime().Bind(std::make_shared<engine::OnDispose>([weak, key] {
        if (auto r = weak.lock()) r->DropSource(key);
    }));
}

void Linker::init(engine::Runtime& runtime) {
    auto reg = RegistryOf(runtime);
    // The exchange sets the flag and returns its old value, so a second call leaves here and
    // followers are not moved twice per frame.
    if (std::exchange(reg->installed, true)) return;
    runtime.AddPass(
        engine::Runtime::Phase::Late,
        [weak = std::weak_ptr<LinkRegistry>(reg)](const engine::FrameTime&) {
            if (auto r = weak.lock()) r->Pass();
        },
        runtime.lifetime());
}

}  // namespace framework
