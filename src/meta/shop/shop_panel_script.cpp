/*
 * Opens and closes the shop, refreshes its dots and offers on each opening, and turns clicks into
 * messages or reward videos. A door does not know the panel behind it: it publishes a PointerClick
 * under a fixed sender name, which the turntable panel, for one, listens for. Offer buttons are
 * matched to kShopOffers by index alone, so Offers() and that table must keep the same order and
 * length.
 */
#include "meta/shop/shop_panel_script.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"

namespace meta {

namespace {

void SetShown(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void ShopPanelScript::Init() {
    anim =
        engine::Ref<framework::ActivationAnimationWithTween>(object().Get<framework::ActivationAnimationWithTween>());
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenMessage;
        })
        .Subscribe(*this, [this](const framework::EventMessage&) { Open(); });
    if (btnClose)
        btnClose->OnClick([this] { framework::ShowHide(object(), false).Subscribe(*this, [] {}); }, lifetime());
    if (btnHammer) btnHammer->OnClick([this] { Door(kEggDoor); }, lifetime());
    if (btnTurntable) btnTurntable->OnClick([this] { Door(kTurntableDoor); }, lifetime());
    const std::vector<engine::ui::Button*> offers = Offers();
    // A missing button is skipped but keeps its index, so without btnTimer, btnHint still buys row
    // 2. The loop counts buttons, so a button added to Offers() needs its row in kShopOffers too,
    // or the index runs past the table.
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i]) offers[i]->OnClick([this, i] { Buy(kShopOffers[i]); }, lifetime());
}

std::vector<engine::ui::Button*> ShopPanelScript::Offers() const {
    return {btnKey.get(), btnTimer.get(), btnHint.get()};
}

void ShopPanelScript::Open() {
    engine::Runtime& rt = runtime();
    auto& stats = data::StatsManager::Of(rt);
    framework::ShowHide(object(), true).Subscribe(*this, [] {});
    SetShown(redDotLuckyEgg.get(), stats.GetItemCount(data::ItemType::Hammer) >= kEggDotHammers);
    SetShown(redDotLuckyTurntable.get(), TurntableHasSomething());
    // The gate can change between openings (remote switches), so it is asked each time.
    const bool offersOpen = ads::MyDorrinSDKManager::ShowRewardAdInterfaceInShop(rt);
    for (engine::ui::Button* offer : Offers())
        if (offer) SetShown(&offer->object(), offersOpen);
}

bool ShopPanelScript::TurntableHasSomething() {
    auto& stats = data::StatsManager::Of(runtime());
    return stats.CanTurntable() || stats.IsTimeToHintTurntable();
}

void ShopPanelScript::OnUpdate(float) {
    // Asked every frame because the answer can change while the shop is open, for instance after a
    // spin in the turntable panel above it. SetShown leaves the dot alone while the answer stays
    // the same.
    if (engine::Object* dot = redDotLuckyTurntable.get()) SetShown(dot, TurntableHasSomething());
}

void ShopPanelScript::Door(const char* senderName) {
    framework::EventMessage click;
    click.type = framework::EventType::PointerClick;
    click.senderName = senderName;
    runtime().broker().Publish(click);
}

void ShopPanelScript::Buy(const ShopOffer& offer) {
    engine::Runtime& rt = runtime();
    // Copied so that the callback holds its own reward and needs neither the panel nor the offer
    // reference. It does keep a reference to the runtime, which must outlive the video.
    const data::GetItemInfo reward = offer.reward;
    // The grant touches nothing of the shop, so it stands even when the reward arrives after it is gone.
    ads::AdvertismentManager::Of(rt).ShowRV(
        [&rt, reward] { data::StatsManager::Of(rt).AddItem(kGrantPosition, true, {reward}); }, offer.position);
}

}  // namespace meta
