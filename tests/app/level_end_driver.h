#pragma once
// The end of any level answered as a player answers it: what comes up on top is tapped away until the
// finish panel stands alone, and from there a button leads on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/driver/driver.h"

namespace app::testing {

inline constexpr const char* kFinishNext = "LevelFinishPanel/window/buttons/rightButton";
inline constexpr const char* kFinishLeft = "LevelFinishPanel/window/buttons/leftButton";

/// A player who meets an interstitial (its countdown card, then the advertisement) waits until it has
/// gone before touching the level again.
inline void WaitOutAdvertisements(engine::driver::Driver& driver) {
    for (int i = 0; i < 1200 && (driver.Find("InterAdPanel/card") || driver.Find("HostCard")); ++i) driver.Frames(1);
}

/// Taps what is on top at the end of a level until `done`: the egg game that enough hammers open is left
/// for later, the items-received page (a won hammer) is closed, the level-up key offer and the end-of-level gift
/// declined, and on the finish panel, once it has counted its stars in, `finishButton` pressed (none: the panel is left
/// open). False when it never came.
inline bool FinishLevel(engine::driver::Driver& driver, const char* finishButton, const std::function<bool()>& done) {
    // Frames the finish panel is given to count its stars before its buttons answer.
    constexpr int kPanelFrames = 120;
    int panelFrames = 0;
    for (int i = 0; i < 1800 && !done(); ++i) {
        const bool panel = driver.Find("LevelFinishPanel/window/buttons") != nullptr;
        panelFrames = panel ? panelFrames + 1 : 0;
        const char* button = driver.Find("LuckyHammerPanel/window/btnClose") ? "LuckyHammerPanel/window/btnClose"
                             : driver.Find("GetItemPanel/window")            ? "GetItemPanel/window/btnClose"
                             : driver.Find("GetMoreKey/window")              ? "GetMoreKey/window/buttons/btnCancel"
                             : driver.Find("GetGameGift/window")             ? "GetGameGift/window/buttons/btnCancel"
                             : panel && panelFrames > kPanelFrames && finishButton ? finishButton
                                                                                   : nullptr;
        try {
            // A player looks at what the tap did before tapping again.
            if (button) {
                driver.TapObject(button);
                driver.Wait(0.5);
                panelFrames = 0;
            }
        } catch (const std::exception&) {
        }
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

/// Closes what the end of a level put over its finish panel, and leaves the panel open.
inline bool CloseEndPages(engine::driver::Driver& driver) {
    return FinishLevel(driver, nullptr, [&driver] {
        return driver.Find("LevelFinishPanel/window/buttons") && !driver.Find("GetItemPanel/window") &&
               !driver.Find("GetGameGift/window") && !driver.Find("GetMoreKey/window");
    });
}

}  // namespace app::testing
