// The small scripts of single puzzle levels, played by touches on fixture scenes.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "modes/puzzle/level_scripts.h"
#include "modes/puzzle/puzzle_items.h"
#include "modes/puzzle/tools/tool_scene.h"

namespace modes {
namespace {

using testing::ToolScene;

// A touch on alice plays the 0.3 second drink, with bottle as the flag that allows it. The item
// named by the script is grown, whose change switches on tall_alice, so the test can watch
// tall_alice to learn when the item changed.
constexpr const char* kAlice = R"(
name: scene
children:
  - name: alice
    BoxCollider2D: {size: [1, 2]}
    ClipPlayer:
      clips:
        - name: AliceDrink
          length: 0.3
          curves:
            - {property: scale.x, mode: smooth, keys: [[0, 1], [0.15, 0.9], [0.3, 1]]}
    AnimationController: {}
    AliceScript: {animCtrl: ., item: ../grown, flagObj: ../bottle}
  - name: bottle
  - name: grown
    PuzzleGameNormalItem: {ActiveObjs: [../tall_alice]}
  - {name: tall_alice, active: false}
)";

TEST(AliceScriptTest, TheThirdFinishedDrinkChangesTheItemOnce) {
    ToolScene s;
    s.Place(kAlice);
    engine::Object& tall = s.Find("tall_alice");
    // The scene starts with the bottle active, so it is switched off first to try a tap that must
    // not count.
    s.Find("bottle").SetActive(false);
    s.driver().Tap(s.Screen({0, 0}));
    // Longer than the 0.3 second clip, so a drink that had started would be finished and counted
    // by now.
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Get<AliceScript>("alice").count, 0) << "no bottle, no drink";
    s.Find("bottle").SetActive(true);

    // Two taps in a row: the second drink cuts the first short, which then never counts.
    s.driver().Tap(s.Screen({0, 0}));
    // Sent without a wait after the tap before it, while that drink is still playing. Two taps
    // therefore finish one drink, and the count becomes 1, not 2.
    s.driver().Tap(s.Screen({0, 0}));
    s.driver().Wait(0.5);
    EXPECT_EQ(s.Get<AliceScript>("alice").count, 1);
    s.driver().Tap(s.Screen({0, 0}));
    s.driver().Wait(0.5);
    // This was the second finished drink, although it was the third tap that reached alice with
    // the bottle there.
    EXPECT_FALSE(tall.activeSelf());
    s.driver().Tap(s.Screen({0, 0}));
    s.driver().Wait(0.5);
    EXPECT_TRUE(tall.activeSelf()) << "the third drink";
    // Switched off by hand so that a second change of the item would show: without this,
    // tall_alice would be active after the fourth drink either way.
    tall.SetActive(false);
    s.driver().Tap(s.Screen({0, 0}));
    s.driver().Wait(0.5);
    EXPECT_FALSE(tall.activeSelf()) << "only once a visit";
}

// The leaves start at scale 1.5, so a third is 0.5. The rake is the flag and starts inactive; gone
// is the item that switches on the acorn.
constexpr const char* kLeaves = R"(
name: scene
children:
  - name: pile
    BoxCollider2D: {size: [1.6, 0.8]}
    LeaveScript: {leavesTrans: leaves, flag: ../rake, item: ../gone}
    children: [{name: leaves, scale: 1.5}]
  - {name: rake, active: false}
  - name: gone
    PuzzleGameNormalItem: {ActiveObjs: [../acorn]}
  - {name: acorn, active: false}
)";

TEST(LeaveScriptTest, EachTapTakesAThirdAndTheLastUncoversTheAcorn) {
    ToolScene s;
    s.Place(kLeaves);
    engine::Object& leaves = s.Find("leaves");
    s.driver().Tap(s.Screen({0, 0}));
    s.driver().Wait(0.3);
    EXPECT_EQ(leaves.local().scale.x, 1.5f) << "without the rake nothing happens";
    s.Find("rake").SetActive(true);
    // The scale after each tap: 1.5 to 1, to 0.5, to 0. The acorn is checked before each tap, so
    // it must still be hidden while the last third is left.
    for (float left : {1.f, 0.5f, 0.f}) {
        EXPECT_FALSE(s.Find("acorn").activeSelf());
        s.driver().Tap(s.Screen({0, 0}));
        s.driver().Wait(0.3);
        EXPECT_NEAR(leaves.local().scale.x, left, 1e-5f);
    }
    EXPECT_TRUE(s.Find("acorn").activeSelf());
    EXPECT_FALSE(s.Get<engine::physics::BoxCollider2D>("pile").enabled()) << "an empty pile takes no taps";
}

// Two separate setups share this scene. The chef pairs a flag object with the item to change, and
// soup_ready is active while cake_ready is not. The bellows report a one second hold to the
// HoldingChange on glow, through events written as object:component.method.
constexpr const char* kKitchen = R"(
name: scene
children:
  - {name: soup_ready}
  - {name: cake_ready, active: false}
  - name: chef
    ChefScript:
      infos:
        - {flag: ../soup_ready, normalStatus: ../serve_soup}
        - {flag: ../cake_ready, normalStatus: ../serve_cake}
  - {name: serve_soup, PuzzleGameNormalItem: {ActiveObjs: [../soup]}}
  - {name: serve_cake, PuzzleGameNormalItem: {ActiveObjs: [../cake]}}
  - {name: soup, active: false}
  - {name: cake, active: false}
  - name: glow
    SpriteRenderer: {color: [0.2, 0.6, 1, 0]}
    HoldingChange: {sp: .}
  - name: bellows
    BoxCollider2D: {size: [1, 1]}
    PuzzleGameHoldTouchItem: {holdTime: 1, holdingEvent: [../glow:HoldingChange.ChangeStatus], relesseEvent: [../glow:HoldingChange.ChangeBack]}
)";

TEST(ChefAndHoldingChangeTest, OnlyReadyDishesAreServedAndAHoldShowsItsProgress) {
    ToolScene s;
    s.Place(kKitchen);
    // Called directly, as no touch or event in this scene leads to the chef.
    s.Get<ChefScript>("chef").UpdateItemStatus();
    EXPECT_TRUE(s.Find("soup").activeSelf());
    EXPECT_FALSE(s.Find("cake").activeSelf());

    auto& glow = s.Get<engine::render::SpriteRenderer>("glow");
    s.driver().Down(0, s.Screen({0, 0}));
    s.driver().Wait(0.5);
    // Half of the one second hold has passed, so alpha is about 0.5. The tolerance leaves room for
    // the hold being counted in whole frames.
    EXPECT_NEAR(glow.color.a, 0.5f, 0.05f);
    EXPECT_EQ(glm::vec3(glow.color), glm::vec3(0.2f, 0.6f, 1)) << "the colour itself is kept";
    s.driver().Up(0);
    s.driver().Frames(1);
    // Letting go early resets the colour to transparent white, not to the blue the scene gave it.
    EXPECT_EQ(glow.color, glm::vec4(1, 1, 1, 0));
}

}  // namespace
}  // namespace modes
