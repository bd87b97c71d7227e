#pragma once
// The desktop host's settings: who the game says it is, and what the publisher's remote configuration
// would answer on a phone. A built-in file (content/host/settings.yaml) gives every value; the player's
// copy in the data folder (host_settings.yaml) may override any of them. docs/settings.md describes the
// format.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/node.h"

namespace host {

struct HostSettings {
    /// The game's product name (also the save file's password).
    std::string productName;
    std::string packageName;
    /// Empty: derived from an id kept in the data folder (see HostState).
    std::string deviceModel;
    /// Host of the advertisement-settings file; empty: there is none.
    std::string adSettingsServer;
    /// Whether this build carries advertisements.
    bool includeAd = true;
    /// Whether a reward video is ready when asked.
    bool videosReady = true;
    /// Remote switches ("incentive_ad_2", "share", "kefu", "showMarket", "mutualpush") and strings ("jump").
    std::map<std::string, bool> switches;
    std::map<std::string, std::string> remoteStrings;
    /// The text the game shares.
    std::string customParam;
};

/// Lays the members of `node` over `base`: scalars replace, and the entries of `switches` and
/// `remoteStrings` replace one by one. Throws ContentError "file:line: ..." for an unknown key or a
/// value of the wrong form.
HostSettings ApplySettings(HostSettings base, const engine::Node& node);

/// Reads the built-in file and then, when it exists, the player's file over it. Throws ContentError naming
/// the file that cannot be read or used.
HostSettings LoadHostSettings(const std::filesystem::path& builtIn, const std::filesystem::path& user);

}  // namespace host
