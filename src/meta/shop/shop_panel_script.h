#pragma once
// The shop of the home scenes: two doors, to the golden eggs and to the lucky turntable, and three small
// batches of items, each for a reward video. Opens on PointerClick "button_Shop".
//
// The doors publish PointerClick "button_luckyegg" and "button_turntable" (nothing else set); the shop
// stays open under the panel they open. Red dots on the doors say when the eggs can be played (more
// than two hammers held) and when the turntable has something to offer (a free spin, or its hint is
// due); the turntable dot follows its condition every frame while the shop is open. The offers show only
// while the shop's offer gate is open; the shop is not among the offers that report "qx_ad_exposure"
// when they come into view.
//
// Ordered initialisation (Init) wires the buttons and the opening message. Main thread only.
#include <array>
#include <vector>

#include "data/rules/items.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine::ui {
class Button;
}
namespace framework {
class ActivationAnimationWithTween;
}

namespace meta {

/// One video offer of the shop.
struct ShopOffer {
    const char* position;
    data::GetItemInfo reward;
};

/// The offers of btnKey, btnTimer and btnHint, in that order.
inline constexpr std::array<ShopOffer, 3> kShopOffers{{
    {"shopmagnifier", {data::ItemType::Key, 1}},
    {"shoptimer", {data::ItemType::Timer, 1}},
    {"shopflashlight", {data::ItemType::FindHint, 2}},
}};

class ShopPanelScript : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    static constexpr const char* kOpenMessage = "button_Shop";
    static constexpr const char* kEggDoor = "button_luckyegg";
    static constexpr const char* kTurntableDoor = "button_turntable";
    static constexpr const char* kGrantPosition = "商店获取";
    /// The egg dot shows from this many hammers on.
    static constexpr int kEggDotHammers = 3;

    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnHammer;
    engine::Ref<engine::ui::Button> btnTurntable;
    engine::Ref<engine::ui::Button> btnKey;
    engine::Ref<engine::ui::Button> btnTimer;
    engine::Ref<engine::ui::Button> btnHint;
    engine::Ref<engine::Object> redDotLuckyEgg;
    engine::Ref<engine::Object> redDotLuckyTurntable;
    engine::Ref<framework::ActivationAnimationWithTween> anim;

    void Init() override;

    static void Describe(auto& s) {
        s.Field("btnClose", &ShopPanelScript::btnClose)
            .Field("btnHammer", &ShopPanelScript::btnHammer)
            .Field("btnTurntable", &ShopPanelScript::btnTurntable)
            .Field("btnKey", &ShopPanelScript::btnKey)
            .Field("btnTimer", &ShopPanelScript::btnTimer)
            .Field("btnHint", &ShopPanelScript::btnHint)
            .Field("redDotLuckyEgg", &ShopPanelScript::redDotLuckyEgg)
            .Field("redDotLuckyTurntable", &ShopPanelScript::redDotLuckyTurntable);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnUpdate(float dt) override;

private:
    void Open();
    void Door(const char* senderName);
    void Buy(const ShopOffer& offer);
    bool TurntableHasSomething();
    std::vector<engine::ui::Button*> Offers() const;
};

}  // namespace meta
