#pragma once
// Followers that copy a source's world position every frame. A source is an object with a linker marked
// `isSource`, or an object made at run time and registered with AddLinkSource. A follower names its source
// by object name (`sourceName`) and links to the first registered source of that name; after the updates
// and the layout of every frame (the Late phase), each linked follower is moved to its source's world
// position (x and y; its own z stays).
//
// Searches happen only when something registered since the last one: a follower whose source is destroyed
// goes back to waiting and links again at the pass after some source or follower registers. The per-frame
// pass is subscribed once per runtime by the start hook `init` and lives for the run. Main thread.
#include <string>

#include "framework/init/init_dispatcher.h"

namespace framework {

/// At most one per object; its object needs an Initiator (added with it).
class TransformWorldPositionLinker : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    /// Set in content: this object is a source.
    bool isSource = false;
    /// Set in content, for a follower: the object name of the source to follow.
    std::string sourceName;

    /// For a follower: linked to a source now.
    bool linked() const { return linked_; }

    /// Registers a source, or a follower as waiting. A source registered twice throws UsageError.
    void Init() override;

    /// Registers an object made at run time as a source until it is destroyed. Twice throws UsageError.
    static void AddLinkSource(engine::Runtime& runtime, engine::Object& source);
    /// Start hook: subscribes the per-frame pass (once per runtime).
    static void init(engine::Runtime& runtime);

    static void Describe(auto& s) {
        s.Field("isSource", &TransformWorldPositionLinker::isSource)
            .Field("sourceName", &TransformWorldPositionLinker::sourceName);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    friend struct LinkRegistry;
    bool linked_ = false;
};

}  // namespace framework
