/*
 * Turns the name of the advertisement-settings server into the file's address, parses the
 * downloaded body, and yields an interval only when the file names this game. Nothing here keeps
 * state between calls.
 */
#include "ads/inter_ad_settings.h"

#include "platform_sdk/platform_host.h"

namespace ads {

std::optional<std::string> AdSettingsUrl(std::string_view server) {
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    // Tested after the trimming, so a server made only of slashes counts as none too.
    if (server.empty()) return std::nullopt;
    const bool hasScheme = server.starts_with("http://") || server.starts_with("https://");
    std::string url = hasScheme ? std::string(server) : "http://" + std::string(server);
    url += kAdSettingsPath;
    return url;
}

AdOpitonal ReadAdOpitonal(std::string_view body) {
    return engine::json::FromText<AdOpitonal>(body);
}

std::optional<float> InterTimeFor(const AdOpitonal& file, const platform_sdk::AppIdentity& identity) {
    if (file.game_name != identity.productName || file.pakage_name != identity.packageName) return std::nullopt;
    if (file.ad_intertime <= 0) return std::nullopt;
    return static_cast<float>(file.ad_intertime);
}

}  // namespace ads
