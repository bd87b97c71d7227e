#pragma once
// A runtime with a scene to place objects in: the "World" root beside the initialisation dispatcher's
// object (two root objects, so objects under World are initialised), and every broker message of type
// EventMessage collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/init/init_dispatcher.h"
#include "framework/messages/event_message.h"

namespace framework::testing {

struct SceneFixture : ::testing::Test {
    engine::Runtime runtime{engine::Runtime::Options{}};
    std::vector<EventMessage> messages;

    void SetUp() override {
        engine::log::TakeErrors();
        runtime.root().CreateChild("World");
        InitDispatcher::CheckInstance(runtime);
        runtime.broker().Receive<EventMessage>().Subscribe(runtime.lifetime(),
                                                           [this](const EventMessage& m) { messages.push_back(m); });
    }

    engine::Object& world() { return *runtime.root().Child("World"); }
    void Frame(float dt = 0.1f) { runtime.Step(dt); }

    /// The types of the messages collected since the last call, by name, space separated.
    std::string TakeTypes() {
        std::string out;
        for (const auto& m : messages) out += (out.empty() ? "" : " ") + NameOf(m.type);
        messages.clear();
        return out;
    }
};

}  // namespace framework::testing
