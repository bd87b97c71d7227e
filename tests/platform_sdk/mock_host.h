/*
 * Stands in for the platform host in the bridge's tests, recording each operation and answering as
 * a test tells it to. Without instructions an operation does nothing and returns the default of
 * its type, such as false, 0 or an empty string.
 */
#pragma once
// A host whose every operation is a mock, for checking what the bridge passes on.
#include <gmock/gmock.h>

#include "platform_sdk/platform_host.h"

namespace platform_sdk::testing {

// Every method is marked override, so a changed signature in PlatformHost stops the build here
// instead of leaving a mock that is never called.
class MockHost : public PlatformHost {
public:
    MOCK_METHOD(void, ExitGame, (), (override));
    MOCK_METHOD(void, ShowPrivacyPolicyDetail, (), (override));
    MOCK_METHOD(void, ShowUserProtocolDetail, (), (override));
    MOCK_METHOD(bool, IsAgreePrivacyPolicy, (), (override));
    MOCK_METHOD(void, SetAgreePrivacyPolicy, (), (override));
    MOCK_METHOD(bool, GetSwitchState, (const std::string&), (override));
    MOCK_METHOD(std::string, GetRemoteString, (const std::string&), (override));
    MOCK_METHOD(bool, IsIncludeAd, (), (override));
    MOCK_METHOD(AppIdentity, Identity, (), (override));
    MOCK_METHOD(void, LeisureGameSubject, (), (override));
    MOCK_METHOD(void, ShowGameCenter, (), (override));
    MOCK_METHOD(std::string, GetCustomParam, (), (override));
    // The listener comes as a shared pointer, so a test can save it and report a reward long after
    // this call has returned.
    MOCK_METHOD(void, Share, (const std::string&, std::shared_ptr<sdk::OnRewardCallback>), (override));
    MOCK_METHOD(void, GotoMarket, (std::shared_ptr<sdk::OnRewardCallback>), (override));
    MOCK_METHOD(void, InitAdsSdk, (std::shared_ptr<sdk::IAdCallbackListener>), (override));
    MOCK_METHOD(int, HasRewardAd, (const std::string&), (override));
    MOCK_METHOD(void, ShowRewardAd, (const std::string&), (override));
    MOCK_METHOD(void, ShowInterstitialVideoAd, (const std::string&), (override));
    MOCK_METHOD(void, ShowBannerAd, (int, const std::string&), (override));
    MOCK_METHOD(void, CloseAd, (int), (override));
    MOCK_METHOD(void, OnLevelStart, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, OnLevelFinish, (const std::string&), (override));
    MOCK_METHOD(void, OnUnlockLevel, (const std::string&), (override));
    MOCK_METHOD(void, CustomEvent, (const std::string&), (override));
    // Two overloads share this name, and the value's type picks one: 3 lands here,
    // std::string("签到") in the next.
    MOCK_METHOD(void, DictToMapMethod, (const std::string&, int), (override));
    MOCK_METHOD(void, DictToMapMethod, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, CustomObjectEvent2, (const std::string&), (override));
};

}  // namespace platform_sdk::testing
