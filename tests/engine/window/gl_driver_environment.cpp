// One video system for the whole test program: the GL driver stays loaded between tests that open
// windows (see video_system.h for why the leak checker needs that).
#include <gtest/gtest.h>

#include "engine/window/video_system.h"

// Never ended: unloading the driver as the program exits is what shows up as leaks. Reachable from
// here, so that the leak checker does not count the holder itself.
engine::window::VideoSystem* heldVideoSystem = nullptr;

namespace {

class VideoEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!heldVideoSystem) heldVideoSystem = new engine::window::VideoSystem(true);
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new VideoEnvironment);

}  // namespace
