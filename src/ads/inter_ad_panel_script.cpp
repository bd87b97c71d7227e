#include "ads/inter_ad_panel_script.h"

#include <cmath>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/net/http_client.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "framework/animation/activation_animation.h"
#include "platform_sdk/kelvra_sdk_manager.h"

namespace ads {

void InterAdPanelScript::Init() {
    if (initialised_) return;
    initialised_ = true;
    engine::Runtime& rt = runtime();
    const platform_sdk::AppIdentity identity = platform_sdk::KelvraSDKManager::Of(rt).Identity();
    if (auto url = AdSettingsUrl(identity.adSettingsServer)) Start(DownloadSettings(std::move(*url)));
    timers_.count = AdvertismentManager::Of(rt).RV_Counter();
    engine::input::Touches::Of(rt);  // installs the input pass that counts the touches
    // The panel's card is hidden most of the time; the check runs whether it shows or not.
    rt.scheduler().EveryUpdate().Subscribe(
        lifetime(), [this](const engine::FrameTime& time) { Check(time); }, "interstitial timers");
}

void InterAdPanelScript::Check(const engine::FrameTime& time) {
    engine::Runtime& rt = runtime();
    const bool touching = engine::input::Touches::Of(rt).touchCount() > 0;
    const auto due =
        timers_.Step(time.dt, touching, InterAdPlayback::Of(rt).isPlayingAd, AdvertismentManager::Of(rt).RV_Counter());
    if (due) ShowInterVideo(std::string(*due));
}

void InterAdPanelScript::ShowInterVideo(const std::string& eventType) {
    engine::Runtime& rt = runtime();
    // The gate logs why it says no.
    if (!MyDorrinSDKManager::ShowRewardAdInterface(rt)) return;
    InterAdPlayback::Of(rt).isPlayingAd = true;
    counting_ = true;
    ShowCount(kCountFrom);
    auto count = [this, eventType] {
        // A float that only this tween moves; it lives in the closure, which lives as long as the tween.
        auto value = std::make_shared<float>(kCountFrom);
        engine::Tweens::Of(runtime())
            .Float([value] { return *value; }, [value](float v) { *value = v; }, 0, kCountSeconds, lifetime())
            .From(kCountFrom)
            .SetEase(engine::Ease::Linear)
            .OnUpdate([this, value] { ShowCount(*value); })
            .OnComplete([this, eventType] { EndCountdown(eventType); });
    };
    if (auto* card = anim.get())
        card->SetActive(true).Subscribe(
            *this, [] {}, count);
    else
        count();
}

void InterAdPanelScript::ShowCount(float value) {
    const int shown = static_cast<int>(std::floor(value));
    if (shown == shownCount_) return;
    shownCount_ = shown;
    if (auto* text = countingText.get()) text->SetText(std::to_string(shown));
}

void InterAdPanelScript::EndCountdown(const std::string& eventType) {
    engine::Runtime& rt = runtime();
    counting_ = false;
    shownCount_ = -1;
    engine::log::Info("--------显示插屏------");
    // Offers closed since the countdown began: nothing will report an end, so nothing is in progress.
    if (!AdvertismentManager::Of(rt).ShowInter(eventType)) InterAdPlayback::Of(rt).isPlayingAd = false;
    if (auto* card = anim.get()) card->SetActive(false).Subscribe(*this, [] {});
}

void InterAdPanelScript::OnDestroy() {
    // The countdown ends with the panel and never asks for its interstitial: nothing is in progress.
    if (counting_) InterAdPlayback::Of(runtime()).isPlayingAd = false;
    counting_ = false;
}

engine::Routine InterAdPanelScript::DownloadSettings(std::string url) {
    client_ = std::make_unique<engine::net::HttpClient>();
    downloading_ = true;
    std::optional<engine::net::HttpResponse> reply;
    client_->Get(url, downloadTimeout, kAdSettingsMaxBytes,
                 [&reply](const engine::net::HttpResponse& r) { reply = r; });
    co_await engine::Until([this, &reply] {
        client_->Poll();
        return reply.has_value();
    });
    downloading_ = false;
    ApplySettings(*reply);
}

void InterAdPanelScript::ApplySettings(const engine::net::HttpResponse& reply) {
    // No server, no answer, or an error status: the interval stays as it is, quietly.
    if (!reply.ok()) return;
    AdOpitonal file;
    try {
        file = ReadAdOpitonal(reply.body);
    } catch (const engine::ContentError& e) {
        engine::log::Warn("{}", e.what());
        return;
    }
    const platform_sdk::AppIdentity identity = platform_sdk::KelvraSDKManager::Of(runtime()).Identity();
    if (auto seconds = InterTimeFor(file, identity)) {
        timers_.waittingTimeMust = *seconds;
        engine::log::Info("Get Game Inter Time: {}", file.ad_intertime);
    }
}

}  // namespace ads
