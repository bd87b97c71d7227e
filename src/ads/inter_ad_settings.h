#pragma once
// The advertisement-settings file: a small JSON file on the advertisement-settings server that can change
// the interval between interstitials for one game. It names the game it is meant for, so that a server
// shared by several games cannot change ours by mistake:
//
//   {"ad_intertime": 60, "game_name": "拾趣寻物", "pakage_name": "com.findling.desktop"}
//
// The server's host is a setting of the build (the platform's AppIdentity::adSettingsServer); with none,
// nothing is fetched.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/convert.h"

namespace platform_sdk {
struct AppIdentity;
}

namespace ads {

/// The file's fields, spelled as the server writes them.
struct AdOpitonal {
    /// Seconds between interstitials.
    int ad_intertime = 0;
    std::string game_name;
    std::string pakage_name;

    static void DescribeJson(engine::json::Fields<AdOpitonal>& f) {
        f("ad_intertime", &AdOpitonal::ad_intertime)("game_name", &AdOpitonal::game_name)("pakage_name",
                                                                                          &AdOpitonal::pakage_name);
    }
};

/// Where the file lives on the server.
inline constexpr std::string_view kAdSettingsPath = "/adset/ad_set_brendock.json";
/// How long the whole download may take.
inline constexpr float kAdSettingsTimeoutSeconds = 30;
/// The file is a line of JSON; anything much larger is not it, and is not read.
inline constexpr std::size_t kAdSettingsMaxBytes = std::size_t{16} * 1024;

/// The file's address on `server`: a host (with a port, if any) is reached over http; a server given as an
/// http:// or https:// address keeps its scheme. None for an empty server.
std::optional<std::string> AdSettingsUrl(std::string_view server);

/// Reads a downloaded file. Throws engine::ContentError for a body that is not JSON, or whose fields have
/// the wrong form (an interval that is text, fractional or beyond an int).
AdOpitonal ReadAdOpitonal(std::string_view body);

/// The interval the file gives this game (the product and package it names are ours), in seconds; none
/// for another game's file, or an interval that is not a positive whole number.
std::optional<float> InterTimeFor(const AdOpitonal& file, const platform_sdk::AppIdentity& identity);

}  // namespace ads
