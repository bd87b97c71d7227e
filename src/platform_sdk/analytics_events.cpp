/*
 * Builds analytics events as plain values and sends nothing itself. The public builders fix the
 * event names and parameter keys, mostly through three private helpers that differ in how they put
 * the name and the list together. Whether parameters is set matters later, because the hub picks
 * its group of handlers by it.
 */
#include "platform_sdk/analytics_events.h"

namespace platform_sdk::analytics {

namespace {

AnalyticsEvent With(std::string name, EventParams parameters) {
    return {std::move(name), std::move(parameters)};
}

// The position is copied into a string because the event may outlive the characters the view
// points to.
AnalyticsEvent Ad(const char* name, const char* adType, std::string_view position) {
    return With(name, {{"ad_type", adType}, {"ad_position", std::string(position)}});
}

// The item type becomes part of the event name: prefix "get_item_" with type "Key" gives
// "get_item_Key".
AnalyticsEvent Item(const char* prefix, std::string_view itemTypeName, std::string_view position, int count) {
    return With(prefix + std::string(itemTypeName), {{"position", std::string(position)}, {"itemCount", count}});
}

}  // namespace

AnalyticsEvent AdButtonClick(std::string_view position) {
    return Ad("qx_ad_button_click", "RewardVideo", position);
}
AnalyticsEvent AdShowRewardVideo(std::string_view position) {
    return Ad("qx_ad_show", "RewardVideo", position);
}
AnalyticsEvent AdShowInterstitial(std::string_view position) {
    return Ad("qx_ad_show", "interstitial", position);
}
AnalyticsEvent AdShowBanner(std::string_view position) {
    return Ad("qx_ad_show", "Banner", position);
}

AnalyticsEvent AdShowEnd(std::string_view position, bool success) {
    AnalyticsEvent e = Ad("qx_ad_show_end", "RewardVideo", position);
    // Dereferencing parameters is sound here because Ad builds its event through With, which sets
    // the list. The result is appended and so goes out third, after ad_type and ad_position.
    e.parameters->emplace_back("result", success ? "success" : "failed");
    return e;
}

// nullopt is not the same as an empty list: an empty list would still go to the handlers of events
// with parameters.
AnalyticsEvent AdExposure() {
    return {"qx_ad_exposure", std::nullopt};
}

AnalyticsEvent GetItem(std::string_view itemTypeName, std::string_view position, int itemCount) {
    return Item("get_item_", itemTypeName, position, itemCount);
}
AnalyticsEvent UseItem(std::string_view itemTypeName, std::string_view position, int itemCount) {
    return Item("use_item_", itemTypeName, position, itemCount);
}

AnalyticsEvent UserLevel(int level) {
    return With("user_level", {{"user_level", level}});
}
AnalyticsEvent SignIn(int signInCount) {
    return With("sign_in", {{"sign_in", signInCount}});
}
AnalyticsEvent SignInPanelWithVideo(int signInCount) {
    return {"sigin_" + std::to_string(signInCount), std::nullopt};
}

AnalyticsEvent HammerFoundInLevel(std::string_view levelName) {
    return With("qx_findthing", {{"findthing_ID", std::string(levelName)}, {"findthing_hammer", 1}});
}
AnalyticsEvent GoldenEggHammersUsed(int hammers) {
    return With("qx_gold", {{"gold_usehammer", hammers}});
}
AnalyticsEvent Guide(int step) {
    return With("guide" + std::to_string(step), {{"guide", step}});
}

AnalyticsEvent TimedStartPlay() {
    return With("qx_start_play", {{"type", "大找茬"}});
}
AnalyticsEvent TimedStartClick() {
    return With("qx_findsistrer", {{"find_start_click", 1}});
}
// Shares its event name with TimedStartClick; the first key, find_over or find_start_click, tells
// the two apart.
AnalyticsEvent TimedOver(int score) {
    return With("qx_findsistrer", {{"find_over", 1}, {"find_score", RoundedFindScore(score)}});
}
// Integer division drops the remainder before multiplying back: 27650 / 10000 is 2, giving 20000,
// and 9999 gives 0.
int RoundedFindScore(int score) {
    return score / 10000 * 10000;
}

}  // namespace platform_sdk::analytics
