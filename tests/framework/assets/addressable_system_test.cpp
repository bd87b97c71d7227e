/*
 * Checks, pass by pass, how load and release requests on groups turn into loads, states, progress
 * and broker messages for their entries. Each test creates entries and groups, binds them, places
 * requests and then steps the runtime, while the fake loads finish or fail only on command.
 * Changes travel one stage per pass, from parts to started loads to loaded entries to loaded
 * groups, so the step counts are part of what is tested. Calling Step once more or less can move
 * an expectation onto a different state.
 */
#include "framework/assets/addressable_system.h"

#include <gtest/gtest.h>

#include "addressables_fixture.h"

namespace framework::testing {
namespace {

using Addressable = AddressablesTest;

TEST_F(Addressable, GroupLoadsItsEntriesAndReleasesThem) {
    auto a = Entry("A"), b = Entry("B");
    auto g = Group("G", {a, b});
    Bind({a, b, g});
    RequestLoad(*g);
    Step(2);  // parts are added at the end of the first pass; the second resolves, registers and starts loads
    EXPECT_EQ(loads.started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Load(*g), LoadState::Loading);
    EXPECT_EQ(Load(*a), LoadState::Loading);

    loads.Progress("A", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(Progress(*a), 0.5f);
    loads.Finish("A");
    Step();
    // A was at 0.5 and B at 0 when the pass began, so the group shows (0.5 + 0) / 2 = 0.25,
    // although A has reached 1 by the end of the same pass.
    EXPECT_FLOAT_EQ(Progress(*g), 0.25f);  // the group sums what its entries had at the start of the pass
    EXPECT_EQ(Load(*a), LoadState::Loaded);
    ASSERT_TRUE(a->Asset.As<FakeAsset>());
    EXPECT_EQ(a->Asset.As<FakeAsset>()->address, "A");

    loads.Finish("B");
    // The first pass turns B to Loaded; the group, which reads its entries as they stood before,
    // follows in the second.
    Step(2);
    EXPECT_EQ(Load(*g), LoadState::Loaded);
    EXPECT_FLOAT_EQ(Progress(*g), 1.f);
    EXPECT_TRUE(HasLoadRequest(*g));
    Step();
    EXPECT_FALSE(HasLoadRequest(*g));  // fulfilled requests go in the pass after
    EXPECT_EQ(Take(EventType::AssetsLoaded),
              (std::vector<Heard>{{4, EventType::AssetsLoaded, "A"}, {5, EventType::AssetsLoaded, "B"}}));

    RequestRelease(*g);
    Step();
    EXPECT_EQ(Load(*g), LoadState::Unloaded);
    EXPECT_EQ(Load(*a), LoadState::Unloaded);
    EXPECT_FLOAT_EQ(Progress(*a), 0.f);
    EXPECT_TRUE(a->Asset.empty());
    EXPECT_TRUE(loads.Released("A") && loads.Released("B"));
    Step();
    EXPECT_FALSE(HasReleaseRequest(*g));
    EXPECT_EQ(Count(EventType::AssetsReleased, "A"), 1);
    EXPECT_EQ(Count(EventType::AssetsReleased, "B"), 1);
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(Addressable, AnEmptyGroupIsLoadedInThePassAfterItsRequest) {
    auto g = Group("Empty", {});
    Bind({g});
    Step();  // parts
    // The request comes after the parts exist, so a single pass is enough here: with no entries
    // there is nothing to wait for.
    RequestLoad(*g);
    Step();
    EXPECT_EQ(Load(*g), LoadState::Loaded);
    EXPECT_FLOAT_EQ(Progress(*g), 1.f);
}

TEST_F(Addressable, SharedEntriesStayLoadedUntilNoGroupWantsThem) {
    auto a = Entry("A"), shared = Entry("S"), b = Entry("B");
    auto g1 = Group("G1", {a, shared});
    auto g2 = Group("G2", {shared, b});
    loads.autoFinish = {"A", "S", "B"};
    Bind({a, shared, b, g1, g2});
    RequestLoad(*g1);
    RequestLoad(*g2);
    Step(4);
    ASSERT_EQ(Load(*g1), LoadState::Loaded);
    ASSERT_EQ(Load(*g2), LoadState::Loaded);
    // The shared entry holds one relation for each group that lists it, and stays loaded as long
    // as one of them wants it.
    EXPECT_EQ(world().Get<RelatedEntities1>(shared->entity()).items.size(), 2u);
    EXPECT_EQ(Count(EventType::AssetsLoaded, "S"), 1);  // one load for both groups

    RequestRelease(*g1);
    Step(3);
    EXPECT_EQ(Load(*a), LoadState::Unloaded);
    EXPECT_EQ(Load(*shared), LoadState::Loaded);
    EXPECT_EQ(Count(EventType::AssetsReleased, "S"), 0);

    RequestRelease(*g2);
    Step(3);
    EXPECT_EQ(Load(*shared), LoadState::Unloaded);
    EXPECT_EQ(Count(EventType::AssetsReleased, "S"), 1);
    EXPECT_EQ(Count(EventType::AssetsReleased, "A"), 1);
    EXPECT_EQ(Count(EventType::AssetsReleased, "B"), 1);
}

TEST_F(Addressable, TheNewerOfTwoConflictingRequestsWins) {
    struct Case {
        double loadAt, releaseAt;
        bool loadStays;
    };
    // Equal times go to the load: of the pairs 1/1, 1/2 and 2/1 only the second, where the release
    // is strictly newer, keeps the release request.
    const Case cases[] = {{1, 1, true}, {1, 2, false}, {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "load at " << c.loadAt << ", release at " << c.releaseAt);
        auto g = Group("G" + std::to_string(c.loadAt) + std::to_string(c.releaseAt), {});
        Bind({g});
        Step();
        // The tags are set directly because the fixture's RequestLoad and RequestRelease stamp the
        // current runtime time, which would leave no way to choose an older or equal one.
        world().Set(g->entity(), AddressableAssetGroupNeedLoadTag{c.loadAt});
        world().Set(g->entity(), AddressableAssetGroupNeedReleaseTag{c.releaseAt});
        Step();
        EXPECT_EQ(Load(*g), LoadState::Unloaded);  // neither request acts while both stand
        EXPECT_EQ(HasLoadRequest(*g), c.loadStays);
        EXPECT_EQ(HasReleaseRequest(*g), !c.loadStays);
    }
}

TEST_F(Addressable, ReleasingDuringALoadGivesTheLoadUp) {
    auto a = Entry("A");
    auto g = Group("G", {a});
    Bind({a, g});
    RequestLoad(*g);
    Step(2);
    ASSERT_EQ(Load(*a), LoadState::Loading);
    RequestRelease(*g);
    Step();  // the load request still stands: the newer release request drops it
    EXPECT_EQ(Load(*a), LoadState::Loading);
    EXPECT_FALSE(HasLoadRequest(*g));
    // Only now does the release act on the entry. It is reported as released although it never was
    // reported as loaded, so a listener cannot count on the two messages coming in pairs.
    Step();
    EXPECT_EQ(Load(*a), LoadState::Unloaded);
    EXPECT_TRUE(loads.Released("A"));
    EXPECT_EQ(Count(EventType::AssetsReleased, "A"), 1);
    EXPECT_EQ(Count(EventType::AssetsLoaded, "A"), 0);
    // Nothing wants the entry any more, so further passes must not start a second load.
    Step(3);
    EXPECT_EQ(loads.started.size(), 1u);
}

TEST_F(Addressable, PersistentEntriesLoadWithoutAGroupAndStay) {
    auto p = Entry("P", true);
    loads.autoFinish = {"P"};
    Bind({p});
    Step(3);  // parts, load started, loaded
    EXPECT_EQ(Load(*p), LoadState::Loaded);
    // No group ever asked for this entry; the many extra passes show that being unwanted does not
    // get a persistent entry released.
    Step(30);
    EXPECT_EQ(Load(*p), LoadState::Loaded);
    EXPECT_EQ(Count(EventType::AssetsLoaded, "P"), 1);
    EXPECT_EQ(Count(EventType::AssetsReleased, "P"), 0);
}

// A load that fails is reported as a release, waits a pass in Error and is tried again while wanted;
// the failure is logged once, whoever reports it.
TEST_F(Addressable, FailingLoadsRetryEveryThirdPassAndLogOnce) {
    struct Case {
        const char* name;
        bool inCatalog;  // a fake load that fails, or an address nobody knows
    };
    for (const Case& c : {Case{"Broken", true}, Case{"Missing", false}}) {
        SCOPED_TRACE(c.name);
        // Built by hand because Entry would always add the name to the catalog, and the second
        // case needs an address that is absent from it.
        auto e = std::make_shared<AddressableAsset>(c.name);
        if (c.inCatalog) runtime.catalog().Add(c.name, "broken.fake", "fake");
        auto g = Group(std::string("G") + c.name, {e});
        Bind({e, g});
        RequestLoad(*g);
        const std::uint64_t first = frame() + 3;  // loads start in the second pass, fail in the third
        for (int i = 0; i < 9; ++i) {
            Step();
            // The fake is failed right after the pass that starts it, so the next pass reports it.
            // Counted from the request, loads start in passes 2, 5 and 8 and the releases are
            // heard in 3, 6 and 9. The done check avoids failing the same load again while the
            // entry waits.
            if (c.inCatalog && loads.latest.count(c.name) && !loads.latest[c.name]->done) loads.Fail(c.name);
        }
        std::vector<std::uint64_t> frames;
        for (const Heard& h : heard)
            if (h.sender == c.name && h.type == EventType::AssetsReleased) frames.push_back(h.frame);
        EXPECT_EQ(frames, (std::vector<std::uint64_t>{first, first + 3, first + 6}));
        EXPECT_EQ(engine::log::TakeErrors().size(), c.inCatalog ? 0u : 1u);
    }
}

TEST_F(Addressable, AnEntryBoundLaterIsRegisteredOnceItsNameResolves) {
    auto a = Entry("A"), late = Entry("Late");
    auto g = Group("G", {a, late});
    Bind({a, g});
    RequestLoad(*g);
    Step(3);
    EXPECT_EQ(Load(*g), LoadState::Loading);
    EXPECT_EQ(world().Get<RelatedEntityNames1>(g->entity()).items.size(), 1u);  // "Late" still looked for
    Bind({late});
    Step(4);  // resolved, the group retries from Unloaded once the entry has its parts
    // A appears once: the retry of the group does not start a second load for an entry that is
    // already loading.
    EXPECT_EQ(loads.started, (std::vector<std::string>{"A", "Late"}));
    loads.Finish("A");
    loads.Finish("Late");
    Step(2);
    EXPECT_EQ(Load(*g), LoadState::Loaded);
    EXPECT_FALSE(world().Has<RelatedEntityNames1>(g->entity()));
}

TEST_F(Addressable, TypedEntriesSeeTheirAssetOnlyWhenItIsOfTheirType) {
    auto right = Entry<AddressableAssetT<FakeAsset>>("Right");
    // The fake delivers a FakeAsset for this address too, so Asset is filled while the typed
    // AssetT stays empty.
    auto other = Entry<AddressableAssetT<int>>("Other");
    auto g = Group("G", {right, other});
    loads.autoFinish = {"Right", "Other"};
    Bind({right, other, g});
    RequestLoad(*g);
    Step(3);
    ASSERT_EQ(Load(*other), LoadState::Loaded);
    EXPECT_TRUE(right->AssetT);
    EXPECT_FALSE(other->Asset.empty());
    EXPECT_FALSE(other->AssetT);
    RequestRelease(*g);
    Step(2);
    EXPECT_FALSE(right->AssetT);
    EXPECT_TRUE(right->Asset.empty());
}

}  // namespace
}  // namespace framework::testing
