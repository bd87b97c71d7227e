#pragma once
// Every analytics event the game sends, built in one place so that names and parameter keys stay exactly
// as the platform's reports expect them. Senders build an event here and hand it to
// GameAnalysisManager::SendEvent. Parameters appear in the order listed beside each builder.
#include <optional>
#include <string>
#include <string_view>

#include "platform_sdk/event_params.h"

namespace platform_sdk {

struct AnalyticsEvent {
    std::string name;
    /// Unset for the events that carry no parameters (they go out as single events).
    std::optional<EventParams> parameters;
};

namespace analytics {

/// "qx_ad_button_click" {ad_type: "RewardVideo", ad_position}: a reward video was requested.
AnalyticsEvent AdButtonClick(std::string_view position);
/// "qx_ad_show" {ad_type: "RewardVideo", ad_position}: a reward video went to the adapter.
AnalyticsEvent AdShowRewardVideo(std::string_view position);
/// "qx_ad_show" {ad_type: "interstitial", ad_position}: position "noaction" or "timer".
AnalyticsEvent AdShowInterstitial(std::string_view position);
/// "qx_ad_show" {ad_type: "Banner", ad_position}.
AnalyticsEvent AdShowBanner(std::string_view position);
/// "qx_ad_show_end" {ad_type: "RewardVideo", ad_position, result: "success" | "failed"}.
AnalyticsEvent AdShowEnd(std::string_view position, bool success);
/// "qx_ad_exposure", no parameters: a rewarded offer was shown to the player.
AnalyticsEvent AdExposure();

/// "get_item_<item>" {position, itemCount}: item is the item type's name (Key, Timer, Hammer, FindHint).
AnalyticsEvent GetItem(std::string_view itemTypeName, std::string_view position, int itemCount);
/// "use_item_<item>" {position, itemCount}.
AnalyticsEvent UseItem(std::string_view itemTypeName, std::string_view position, int itemCount);

/// "user_level" {user_level}.
AnalyticsEvent UserLevel(int level);
/// "sign_in" {sign_in}: the sign-in count after this sign-in.
AnalyticsEvent SignIn(int signInCount);
/// "sigin_<n>", no parameters: the sign-in panel opened with its watch-to-sign button.
AnalyticsEvent SignInPanelWithVideo(int signInCount);
/// "qx_findthing" {findthing_ID: level name, findthing_hammer: 1}.
AnalyticsEvent HammerFoundInLevel(std::string_view levelName);
/// "qx_gold" {gold_usehammer}: hammers used since the golden-egg panel opened.
AnalyticsEvent GoldenEggHammersUsed(int hammers);
/// "guide<n>" {guide: n}: tutorial step n began.
AnalyticsEvent Guide(int step);

/// "qx_start_play" {type: "大找茬"}: a timed round's play screen was created.
AnalyticsEvent TimedStartPlay();
/// "qx_findsistrer" {find_start_click: 1}: sent right after TimedStartPlay.
AnalyticsEvent TimedStartClick();
/// "qx_findsistrer" {find_over: 1, find_score}: the result panel opened; the score goes out rounded down
/// to whole ten thousands (RoundedFindScore).
AnalyticsEvent TimedOver(int score);
int RoundedFindScore(int score);

}  // namespace analytics
}  // namespace platform_sdk
