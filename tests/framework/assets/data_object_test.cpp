/*
 * Checks two rules of data objects without loading anything: a group flattens its nested entries
 * into a list without repeats, and binding gives an object at most one entity, or none when its
 * name is too long. The list is compared both as returned and as buffered on the bound entity.
 */
#include "framework/assets/data_object.h"

#include <gtest/gtest.h>

#include "addressables_fixture.h"

namespace framework::testing {
namespace {

using DataObjects = AddressablesTest;

std::vector<std::string> Names(const std::vector<std::shared_ptr<AddressableAsset>>& assets) {
    std::vector<std::string> out;
    for (const auto& a : assets) out.push_back(a->name());
    return out;
}

TEST_F(DataObjects, GroupsListEachEntryOnceAtItsFirstPlace) {
    auto a = Entry("A"), b = Entry("B"), c = Entry("C"), d = Entry("D");
    auto inner = Group("Inner", {d, a});
    auto nested = Group("Nested", {b, c}, {inner});
    // The walk takes A and B from G itself, skips the second A, adds only C from Nested, then D
    // from Inner, whose A is known already.
    auto g = Group("G", {a, b, a}, {nested, inner});
    inner->childGroups = {g};  // a loop adds nothing more
    EXPECT_EQ(Names(g->GetChildAssets()), (std::vector<std::string>{"A", "B", "C", "D"}));

    Bind({g});
    std::vector<std::string> buffered;
    for (const auto& n : world().Get<RelatedEntityNames1>(g->entity()).items) buffered.push_back(n.name.str());
    EXPECT_EQ(buffered, (std::vector<std::string>{"A", "B", "C", "D"}));
    inner->childGroups.clear();  // the groups own each other
}

TEST_F(DataObjects, BindingIsOnceAndNeedsANameThatFits) {
    struct Case {
        std::string name;
        bool binds;
    };
    // The limit is 126 and counts bytes, not characters: the last name has only 123 characters,
    // but 127 bytes in UTF-8.
    const Case cases[] = {
        {"Main_Tutorial_FindingGame", true},
        {std::string(126, 'n'), true},
        {std::string(127, 'n'), false},
        {"场景" + std::string(121, 'x'), false},  // 6 + 121 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        auto e = Entry(c.name);
        const std::size_t before = world().live();
        // Binding twice in one call and once more by InitEntity must leave one live entity, not
        // three.
        Bind({e, e});
        e->InitEntity(runtime);
        EXPECT_EQ(world().live() - before, c.binds ? 1u : 0u);
        EXPECT_EQ(e->entity().null(), !c.binds);
        const auto errors = engine::log::TakeErrors();
        if (c.binds) {
            EXPECT_EQ(world().Get<NameCpn>(e->entity()).name, c.name);
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);  // the second and third tries say nothing more
            EXPECT_NE(errors[0].find(c.name), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace framework::testing
