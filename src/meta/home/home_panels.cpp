/*
 * Connects the settings and start panels to the sound, effect, stats and SDK services of their
 * runtime. Both connect their buttons in OnCreate, tie each listener to the component's lifetime
 * and from then on act on clicks and messages, without a frame update. The settings panel shows
 * and hides its first child and leaves its own object alone, whereas the start panel hides its own
 * object. The switches write straight to the managers, so the panel keeps no copy of the settings.
 */
#include "meta/home/home_panels.h"

#include "data/rules/stats_manager.h"
#include "data/sound/effect_manager.h"
#include "data/sound/sound_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/streams/stream.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "meta/levels/message_texts.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace meta {

using data::TextType;

namespace {

/// The panel's window: its first child, which carries the show/hide.
engine::Object* Window(engine::Object& panel) {
    // A panel without children has no window; Open and Close then do nothing.
    return panel.childCount() > 0 ? &panel.ChildAt(0) : nullptr;
}

}  // namespace

// ---- settings

void SettingPanelScript::OnCreate() {
    engine::Runtime& rt = runtime();
    // The saved state first, without listeners, so that showing it writes nothing.
    const std::pair<engine::ui::Toggle*, bool> switches[] = {{t1.get(), data::SoundManager::ESMute(rt)},
                                                             {t2.get(), data::SoundManager::BGMute(rt)},
                                                             {t3.get(), data::EffectManager::Of(rt).ShakeMute}};
    // A toggle reference may be unset; it is skipped here and again when the listeners are
    // connected.
    for (auto [toggle, muted] : switches)
        if (toggle) toggle->SetIsOn(muted, false);
    // The three listeners take the runtime and not the panel, because a change goes to the manager
    // and needs nothing from here.
    if (auto* t = t1.get()) t->OnValueChanged([&rt](bool on) { data::SoundManager::SetESMute(rt, on); }, lifetime());
    if (auto* t = t2.get()) t->OnValueChanged([&rt](bool on) { data::SoundManager::SetBGMute(rt, on); }, lifetime());
    if (auto* t = t3.get())
        t->OnValueChanged([&rt](bool on) { data::EffectManager::Of(rt).SetShakeMute(on); }, lifetime());

    auto& sdk = platform_sdk::KelvraSDKManager::Of(rt);
    if (auto* b = b1.get()) b->OnClick([&sdk] { sdk.ShowPrivacyPolicy(); }, lifetime());
    if (auto* b = b2.get()) b->OnClick([&sdk] { sdk.ShowUserProtocolDetail(); }, lifetime());
    if (auto* b = b3.get()) {
        // The switch is read once, at creation, so a later change of "share" does not show or hide
        // the button on a panel that already exists. The same holds for "kefu" below.
        b->object().SetActive(sdk.GetSwitchState("share"));
        b->OnClick([this] { Share(); }, lifetime());
    }
    if (auto* b = b4.get()) {
        b->object().SetActive(sdk.GetSwitchState("kefu"));
        b->OnClick([this] { ShowService(); }, lifetime());
    }
    if (auto* b = btnClose.get()) b->OnClick([this] { Close(); }, lifetime());

    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            // The panel knows the top bar's button by its sender name alone, so both tests are
            // needed: other clicks, and other events from that button, must not open the window.
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenButton;
        })
        .Subscribe(*this, [this](const framework::EventMessage&) { Open(); });
}

void SettingPanelScript::Open() {
    if (engine::Object* window = Window(object())) framework::ShowHide(*window, true).Subscribe(*this, [] {});
}

void SettingPanelScript::Close() {
    engine::Object* window = Window(object());
    // A window that is already inactive is left alone, so a second close starts no hide animation.
    if (window && window->activeSelf()) framework::ShowHide(*window, false).Subscribe(*this, [] {});
}

void SettingPanelScript::Share() {
    engine::Runtime& rt = runtime();
    auto& sdk = platform_sdk::KelvraSDKManager::Of(rt);
    // The grant touches nothing of this panel: it stands when the share is rewarded after the panel is gone.
    sdk.Share(sdk.GetCustomParam(), [&rt] {
        data::StatsManager::Of(rt).AddItem(kShareTag, true, {{data::ItemType::Key, 1}});
    });
}

void SettingPanelScript::ShowService() {
    engine::Runtime& rt = runtime();
    // Only an OK text is passed and no action: the dialog informs, and closing it changes nothing.
    ShowDialog(rt, {.title = MessageText(rt, TextType::CheckTitle_AboutUs),
                    .message = MessageText(rt, TextType::CheckMsg_ServiceEmail),
                    .btnOkStr = MessageText(rt, TextType::CheckOK)});
}

// ---- start panel

void StartPanelController::OnCreate() {
    auto& sdk = platform_sdk::KelvraSDKManager::Of(runtime());
    if (auto* b = btnPrivacy.get()) b->OnClick([&sdk] { sdk.ShowPrivacyPolicy(); }, lifetime());
    if (auto* b = btnAgreement.get()) b->OnClick([&sdk] { sdk.ShowUserProtocolDetail(); }, lifetime());
}

void StartPanelController::OnStart() {
    auto& sdk = platform_sdk::KelvraSDKManager::Of(runtime());
    if (auto* line = unInstallText.get()) line->SetActive(sdk.GetSwitchState("kefu"));
    // Consent already on record switches the object off directly, without the ShowHide animation
    // that ShowPrivacy uses.
    if (sdk.IsAgreePrivacyPolicy()) object().SetActive(false);
}

void StartPanelController::ShowPrivacy() {
    auto& sdk = platform_sdk::KelvraSDKManager::Of(runtime());
    // The consent is recorded before the hide starts, so it does not depend on the animation
    // reaching its end. When it was given earlier, the call only hides the panel.
    if (!sdk.IsAgreePrivacyPolicy()) sdk.SetAgreePrivacyPolicy();
    framework::ShowHide(object(), false).Subscribe(*this, [] {});
}

}  // namespace meta
