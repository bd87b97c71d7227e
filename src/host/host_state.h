#pragma once
// What the desktop host remembers between runs, in its own small file beside the save (host.json in the
// data folder), apart from the game's save: the player's agreement to the privacy policy and an id made
// once, from which the device model is derived so that it stays the same when the machine is renamed or
// updated. A file that cannot be read as such is logged and replaced.
#include <filesystem>
#include <string>

#include "host/host_settings.h"

namespace host {

class HostState {
public:
    /// Reads path, or starts afresh when it is missing or damaged; writes it at once when the id is new.
    explicit HostState(std::filesystem::path path);

    bool agreedPrivacy() const { return agreed_privacy_; }
    /// Remembers the agreement (written at once).
    void SetAgreedPrivacy();
    /// 16 hexadecimal digits, made once per data folder.
    const std::string& deviceId() const { return device_id_; }

private:
    void Write() const;

    std::filesystem::path path_;
    bool agreed_privacy_ = false;
    std::string device_id_;
};

/// The settings' device model when set, else "Desktop-" and the first 8 digits of the kept id.
std::string DeviceModel(const HostSettings& settings, const HostState& state);

}  // namespace host
