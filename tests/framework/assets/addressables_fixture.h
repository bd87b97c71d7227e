/*
 * Connects the tests to the asset systems through shared load records: the systems start and poll
 * a load through the AssetLoad interface, while the test changes the same record by address.
 * AddressablesTest registers this source as the kind "fake", notes every broker EventMessage with
 * its frame, and offers short readers for entity state. A test creates its objects, binds them and
 * steps the runtime; the parts those readers look at are added by the systems during a pass.
 */
#pragma once
// A runtime with the scene systems installed and a fake asset kind whose loads finish or fail only when
// the test says so, so that every frame of a load can be checked without waiting on worker threads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/assets/addressable_system.h"
#include "framework/assets/asset_components.h"
#include "framework/assets/asset_kinds.h"
#include "framework/assets/data_object.h"
#include "framework/scenes/scene_components.h"
#include "framework/scenes/scene_framework.h"
#include "framework/scenes/scene_info.h"

namespace framework::testing {

/// The asset a fake load delivers unless told otherwise.
struct FakeAsset {
    std::string address;
};

// The methods that take an address act on its newest load and throw std::out_of_range when none
// was started, so a test that finishes too early fails at once.
class FakeLoads {
public:
    // Shared by the latest map and the View handed to the systems, so a change made by the test is
    // seen at their next poll and the record outlives either holder.
    struct Load {
        bool done = false;
        bool failed = false;
        bool released = false;
        float progress = 0;
        AnyObject result;
    };

    // A retry puts a new record in latest but adds another line to started, which is how tests
    // count attempts. The record must be in latest before Finish runs, since Finish looks it up
    // there.
    std::unique_ptr<AssetLoad> Start(std::string_view address) {
        auto load = std::make_shared<Load>();
        latest[std::string(address)] = load;
        started.emplace_back(address);
        if (autoFinish.count(std::string(address))) Finish(address);
        return std::make_unique<View>(load);
    }
    // A result passed in wins, then the one set in results for the address, then a FakeAsset
    // carrying the address.
    void Finish(std::string_view address, AnyObject result = {}) {
        auto& load = *latest.at(std::string(address));
        load.done = true;
        load.progress = 1;
        if (result.empty()) {
            auto it = results.find(std::string(address));
            result = it != results.end() ? it->second
                                         : AnyObject(std::make_shared<FakeAsset>(FakeAsset{std::string(address)}));
        }
        load.result = result;
    }
    // A failed load is also done, so callers polling done() must ask failed() before they use the
    // result.
    void Fail(std::string_view address) {
        auto& load = *latest.at(std::string(address));
        load.done = load.failed = true;
    }
    void Progress(std::string_view address, float p) { latest.at(std::string(address))->progress = p; }
    bool Released(std::string_view address) const { return latest.at(std::string(address))->released; }

    std::map<std::string, std::shared_ptr<Load>> latest;
    std::vector<std::string> started;
    /// Addresses whose loads are done as soon as they start.
    std::set<std::string> autoFinish;
    /// What the load of an address delivers, when not a FakeAsset.
    std::map<std::string, AnyObject> results;

private:
    class View final : public AssetLoad {
    public:
        explicit View(std::shared_ptr<Load> l) : l_(std::move(l)) {}
        bool done() const override { return l_->done; }
        float progress() const override { return l_->progress; }
        bool failed() const override { return l_->failed; }
        // Stays empty until the load is done, and for good after a failure, even if a result was
        // stored.
        AnyObject result() const override { return l_->done && !l_->failed ? l_->result : AnyObject{}; }
        // Ownership rule for the systems: each load is given back at most once, and a second call
        // fails the running test.
        void Release() override {
            if (l_->released) ADD_FAILURE() << "a load was released twice";
            l_->released = true;
        }

    private:
        std::shared_ptr<Load> l_;
    };
};

/// One line of what the broker carried.
struct Heard {
    // The frame in which the message was delivered, which lets tests check the exact pass and not
    // just the order.
    std::uint64_t frame;
    EventType type;
    std::string sender;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Lets gtest print readable values when a comparison of Heard lists fails.
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << "{" << h.frame << ", " << NameOf(h.type) << ", " << h.sender << "}";
}

class AddressablesTest : public ::testing::Test {
protected:
    AddressablesTest() {
        engine::log::SetQuiet(true);
        // Drops errors left by earlier tests, so that a later TakeErrors returns only those of
        // this test.
        engine::log::TakeErrors();
        InstallSceneSystems(runtime);
        AssetKinds::Of(runtime).Add("fake", [this](std::string_view a) { return loads.Start(a); });
        runtime.broker().Receive<EventMessage>().Subscribe(runtime.lifetime(), [this](const EventMessage& m) {
            heard.push_back({runtime.time().frame, m.type, m.senderName});
            messages.push_back(m);
        });
    }

    // The entry is catalogued under the kind "fake", so loading "A" ends up in loads.Start. It
    // still has no entity until it is passed to Bind.
    template <class T = AddressableAsset>
    std::shared_ptr<T> Entry(const std::string& name, bool persistent = false) {
        auto e = std::make_shared<T>(name);
        e->persistent = persistent;
        runtime.catalog().Add(name, name + ".fake", "fake");
        return e;
    }
    // Groups get no catalog entry, as they have no asset of their own to load.
    template <class G = AddressableAssetGroup>
    std::shared_ptr<G> Group(const std::string& name, std::vector<std::shared_ptr<AddressableAsset>> entries,
                             std::vector<std::shared_ptr<AddressableAssetGroup>> groups = {}) {
        auto g = std::make_shared<G>(name);
        g->childAssets = std::move(entries);
        g->childGroups = std::move(groups);
        return g;
    }
    void Bind(const std::vector<std::shared_ptr<DataObjectEntity>>& objects) { BindDataObjects(runtime, objects); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1 / 60.f);
    }
    std::uint64_t frame() const { return runtime.time().frame; }

    engine::ecs::World& world() { return runtime.world(); }
    LoadState Load(const DataObjectEntity& o) { return world().Get<AssetLoadingStateCpn>(o.entity()).state; }
    float Progress(const DataObjectEntity& o) { return world().Get<ProgressCpn>(o.entity()).progress; }
    SceneState StateOf(const DataObjectEntity& o) { return world().Get<SceneStateCpn>(o.entity()).state; }
    // Stamped with the current runtime time, so of two requests placed with a Step between them
    // the second is the newer.
    void RequestLoad(const DataObjectEntity& g) { framework::RequestLoad(world(), g.entity(), runtime.time().time); }
    void RequestRelease(const DataObjectEntity& g) {
        framework::RequestRelease(world(), g.entity(), runtime.time().time);
    }
    bool HasLoadRequest(const DataObjectEntity& g) { return world().Has<AddressableAssetGroupNeedLoadTag>(g.entity()); }
    bool HasReleaseRequest(const DataObjectEntity& g) {
        return world().Has<AddressableAssetGroupNeedReleaseTag>(g.entity());
    }

    /// The messages of one type heard so far, and forgets all.
    std::vector<Heard> Take(EventType type) {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.type == type) out.push_back(h);
        return out;
    }
    // Counts over the whole test so far, so an expected 1 also proves that the message was not
    // repeated.
    int Count(EventType type, const std::string& sender) {
        int n = 0;
        for (const Heard& h : heard) n += h.type == type && h.sender == sender;
        return n;
    }

    engine::Runtime runtime{engine::Runtime::Options{}};
    FakeLoads loads;
    std::vector<Heard> heard;
    std::vector<EventMessage> messages;
};

}  // namespace framework::testing
