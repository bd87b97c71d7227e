/*
 * Wires a test's own runtime to a desktop host through that runtime's SDK manager, then lets the
 * test drive and inspect it. Content is read from the source tree while the data folder is a
 * temporary one, so runs don't see each other's saves. Ad reports arrive through a callback and
 * pile up in a list in the order heard. A test presses buttons by object name, steps time by hand
 * and then reads the card's labels or the recorded events.
 */
#pragma once
// A runtime with the desktop host behind the bridge, in a data folder of its own, and a record of the
// advertisement events the game hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "host/desktop_host.h"
#include "platform_sdk/kelvra_sdk_manager.h"
#include "support/temp_dir.h"

namespace host::testing {

struct AdEvent {
    int adType;
    int callbackType;
    std::string eventType;
    friend bool operator==(const AdEvent&, const AdEvent&) = default;
};

inline DesktopHostOptions OptionsFor(const support::TempDir& dir) {
    DesktopHostOptions o;
    o.contentDir = std::filesystem::path(FINDLING_SOURCE_DIR) / "content";
    o.dataDir = dir.path();
    return o;
}

class HostFixture {
public:
    // Members are built in declaration order, so runtime must stay declared above host and sdk,
    // which are made from it. The ad callback captures this, so the fixture has to stay at one
    // address.
    explicit HostFixture(DesktopHostOptions options)
        : host(std::make_shared<DesktopHost>(runtime, std::move(options))),
          sdk(platform_sdk::KelvraSDKManager::Of(runtime)) {
        sdk.Connect(host);
        sdk.InitAdsSdk([this](int type, int what, std::string eventType) { ads.push_back({type, what, eventType}); });
    }
    /// The dir must outlive the fixture.
    explicit HostFixture(const support::TempDir& dir) : HostFixture(OptionsFor(dir)) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }
    engine::Object* Find(const std::string& name) { return runtime.root().FindDeep(name); }
    // A missing button ends only this helper, and the calling test runs on after the failure.
    void Press(const std::string& button) {
        engine::Object* o = Find(button);
        ASSERT_NE(o, nullptr) << button;
        o->Require<engine::ui::Button>().Click();
    }
    // An absent card, an absent object and a blank label all give an empty string.
    std::string Label(const std::string& path) {
        engine::Object* card = Find("HostCard");
        engine::Object* o = card ? card->Find(path) : nullptr;
        return o ? o->Require<HostLabel>().text : std::string();
    }
    /// The reward reports heard so far.
    int Rewards() const {
        int n = 0;
        for (const auto& e : ads) n += e.callbackType == static_cast<int>(platform_sdk::AdCallbackType::Reward);
        return n;
    }

    static constexpr float kFrame = 1.f / 60;
    engine::Runtime runtime{engine::Runtime::Options{}};
    std::shared_ptr<DesktopHost> host;
    platform_sdk::KelvraSDKManager& sdk;
    std::vector<AdEvent> ads;
};

}  // namespace host::testing
