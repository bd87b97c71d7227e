/*
 * Keeps the privacy agreement and the device id in memory and mirrors them to one JSON file. The
 * constructor loads what is there and makes an id if none was found; after that, each change
 * rewrites the whole file. DeviceModel turns the id into a model name unless the settings give
 * one.
 */
#include "host/host_state.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/json/value.h"
#include "engine/storage/file_system.h"

namespace host {

namespace {

std::string NewDeviceId() {
    // Not the game's random source: the id is made once per data folder and must not use up the seed.
    std::random_device device;
    std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // Padding with zeros keeps 16 digits even for a small number: 0x1a becomes "000000000000001a".
    return fmt::format("{:016x}", id);
}

}  // namespace

HostState::HostState(std::filesystem::path path) : path_(std::move(path)) {
    auto fs = engine::storage::RealFileSystem();
    try {
        if (auto text = fs->Read(path_.string())) {
            const engine::json::Value v = engine::json::Parse(*text);
            if (const auto* agreed = v.Find("agreedPrivacy")) agreed_privacy_ = agreed->AsBool();
            if (const auto* id = v.Find("deviceId")) device_id_ = id->AsString();
        }
    } catch (const std::exception& e) {
        engine::log::Warn("host state {} cannot be used ({}); starting afresh", path_.string(), e.what());
        // agreedPrivacy may already have been taken when deviceId turns out to be unusable, so
        // both are reset. The empty id then leads to a new one, and the Write below replaces the
        // damaged file.
        agreed_privacy_ = false;
        device_id_.clear();
    }
    if (device_id_.empty()) {
        device_id_ = NewDeviceId();
        Write();
    }
}

void HostState::SetAgreedPrivacy() {
    agreed_privacy_ = true;
    Write();
}

// Saves both fields together, so recording the agreement keeps the id. The constructor calls this
// outside its try block, so a folder that cannot be created makes construction throw.
void HostState::Write() const {
    engine::json::Object o{{"deviceId", device_id_}, {"agreedPrivacy", agreed_privacy_}};
    std::filesystem::create_directories(path_.parent_path());
    auto fs = engine::storage::RealFileSystem();
    engine::storage::ReplaceFile(*fs, path_.string(), engine::json::Dump(o));
}

std::string DeviceModel(const HostSettings& settings, const HostState& state) {
    if (!settings.deviceModel.empty()) return settings.deviceModel;
    return "Desktop-" + state.deviceId().substr(0, 8);
}

}  // namespace host
