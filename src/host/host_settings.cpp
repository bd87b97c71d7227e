/*
 * Builds the host's settings in layers: a YAML file becomes a node tree, and its members are laid
 * over the values gathered so far. LoadHostSettings fixes the order, built-in file first and
 * player's file second, so the player's value wins key by key. Values are checked while they are
 * applied, and an unknown key stops the load instead of being ignored.
 */
#include "host/host_settings.h"

#include "engine/content/yaml_reader.h"
#include "engine/core/error.h"

namespace host {

namespace {

const engine::Node& RequireMap(const engine::Node& n, const std::string& what) {
    if (!n.IsMap()) n.Fail(what + " must be a map");
    return n;
}

// A key with no value gives empty text, so a bare "deviceModel:" in the player's file clears a
// built-in model. The string is static because a reference to it is returned.
const std::string& Text(const engine::Node& n) {
    if (n.IsNull()) {
        static const std::string empty;
        return empty;
    }
    return n.text();
}

}  // namespace

HostSettings ApplySettings(HostSettings s, const engine::Node& node) {
    if (node.IsNull()) return s;  // an empty file changes nothing
    RequireMap(node, "the settings");
    for (const auto& [key, value] : node.members()) {
        if (key == "productName") {
            s.productName = Text(value);
        } else if (key == "packageName") {
            s.packageName = Text(value);
        } else if (key == "deviceModel") {
            s.deviceModel = Text(value);
        } else if (key == "adSettingsServer") {
            s.adSettingsServer = Text(value);
        } else if (key == "includeAd") {
            s.includeAd = value.AsBool();
        } else if (key == "videosReady") {
            s.videosReady = value.AsBool();
        } else if (key == "customParam") {
            s.customParam = Text(value);
        } else if (key == "switches") {
            // Merged by name: {share: true, kefu: true} under a player's {share: false} leaves
            // kefu on.
            for (const auto& [name, on] : RequireMap(value, "switches").members()) s.switches[name] = on.AsBool();
        } else if (key == "remoteStrings") {
            for (const auto& [name, text] : RequireMap(value, "remoteStrings").members())
                s.remoteStrings[name] = Text(text);
        } else {
            value.Fail("unknown setting \"" + key + "\"");
        }
    }
    return s;
}

// The built-in file is read unconditionally, while a missing player's file is normal. A key absent
// from both keeps its default from HostSettings.
HostSettings LoadHostSettings(const std::filesystem::path& builtIn, const std::filesystem::path& user) {
    HostSettings s = ApplySettings({}, engine::content::ReadYamlFile(builtIn.string(), builtIn.string()));
    if (std::filesystem::exists(user))
        s = ApplySettings(std::move(s), engine::content::ReadYamlFile(user.string(), user.string()));
    return s;
}

}  // namespace host
