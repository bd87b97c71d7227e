/*
 * Stands in for the platform in tests that run without a real SDK. Calls that matter to a test go
 * into one ordered log, answers come from public fields that a test may change at any moment, and
 * callbacks handed over by the game are kept so that the test can fire them later. A callback
 * exists only after the matching call: InitAdsSdk has to come before Report, and GotoMarket before
 * marketReward is used.
 */
#pragma once
// A platform that records what the game asks of it and lets a test play the platform's side: report an
// advertisement event (from the test's thread or another one), or reward a rating.
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform_sdk/platform_host.h"

namespace ads::testing {

class FakePlatform final : public platform_sdk::PlatformHost {
public:
    bool includeAd = true;
    // A name that is not listed here answers false, because GetSwitchState looks it up with
    // operator[], which also adds it to the map.
    std::map<std::string, bool> switches{{"incentive_ad_2", true}};
    /// What Identity answers.
    platform_sdk::AppIdentity identity{"拾趣寻物", "com.findling.test", "", ""};
    /// What HasRewardAd answers.
    int rewardAd = platform_sdk::kRewardAdReady;
    /// Each call as "Method argument...".
    std::vector<std::string> calls;

    // Null until InitAdsSdk runs; a second InitAdsSdk replaces the listener, so Report reaches
    // only the latest one.
    std::shared_ptr<platform_sdk::sdk::IAdCallbackListener> listener;
    std::shared_ptr<platform_sdk::sdk::OnRewardCallback> marketReward;

    /// The platform reports an advertisement event, on a thread of its own when `ownThread`.
    void Report(platform_sdk::AdType type, platform_sdk::AdCallbackType what, bool ownThread = false) {
        if (!ownThread) return listener->onAdCallback(type, what, "");
        // The join makes Report return only after the listener has, so the captured references
        // stay valid and the test does not touch the unlocked call log at the same time as the
        // listener.
        std::thread([&] { listener->onAdCallback(type, what, ""); }).join();
    }

    void ExitGame() override { calls.push_back("ExitGame"); }
    void ShowPrivacyPolicyDetail() override {}
    void ShowUserProtocolDetail() override {}
    bool IsAgreePrivacyPolicy() override { return true; }
    void SetAgreePrivacyPolicy() override {}
    bool GetSwitchState(const std::string& name) override {
        calls.push_back("GetSwitchState " + name);
        return switches[name];
    }
    std::string GetRemoteString(const std::string&) override { return {}; }
    // Not logged, so when the game stops at this answer the call log stays empty.
    bool IsIncludeAd() override { return includeAd; }
    platform_sdk::AppIdentity Identity() override { return identity; }
    void LeisureGameSubject() override {}
    void ShowGameCenter() override {}
    std::string GetCustomParam() override { return {}; }
    void Share(const std::string&, std::shared_ptr<platform_sdk::sdk::OnRewardCallback>) override {}
    void GotoMarket(std::shared_ptr<platform_sdk::sdk::OnRewardCallback> onReward) override {
        calls.push_back("GotoMarket");
        marketReward = std::move(onReward);
    }
    void InitAdsSdk(std::shared_ptr<platform_sdk::sdk::IAdCallbackListener> l) override {
        calls.push_back("InitAdsSdk");
        listener = std::move(l);
    }
    int HasRewardAd(const std::string& position) override {
        calls.push_back("HasRewardAd " + position);
        return rewardAd;
    }
    void ShowRewardAd(const std::string& position) override { calls.push_back("ShowRewardAd " + position); }
    void ShowInterstitialVideoAd(const std::string& position) override {
        calls.push_back("ShowInterstitialVideoAd " + position);
    }
    void ShowBannerAd(int, const std::string&) override {}
    void CloseAd(int) override {}
    void OnLevelStart(const std::string&, const std::string&) override {}
    void OnLevelFinish(const std::string&) override {}
    void OnUnlockLevel(const std::string&) override {}
    void CustomEvent(const std::string& id) override { calls.push_back("CustomEvent " + id); }
    // Logs a number in the same form as the text overload below: the value 3 and the text "3"
    // leave identical entries.
    void DictToMapMethod(const std::string& key, int value) override {
        calls.push_back("DictToMapMethod " + key + " " + std::to_string(value));
    }
    void DictToMapMethod(const std::string& key, const std::string& value) override {
        calls.push_back("DictToMapMethod " + key + " " + value);
    }
    void CustomObjectEvent2(const std::string& id) override { calls.push_back("CustomObjectEvent2 " + id); }
};

}  // namespace ads::testing
