#pragma once
// A runtime with the scene systems, a "World" root beside the initialisation dispatcher (so objects placed
// under it are initialised), the engine's, the framework's and the node components registered, and scripts
// placed from YAML. Steps frames of a quarter second.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../assets/addressables_fixture.h"
#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/runtime/engine_components.h"
#include "framework/commands/command_handler.h"
#include "framework/framework_components_init.h"
#include "framework/init/init_dispatcher.h"
#include "framework/nodes/node_controller.h"
#include "framework/nodes/node_parts.h"

namespace framework::testing {

class NodeTest : public AddressablesTest {
protected:
    static constexpr float kFrame = 0.25f;

    NodeTest() {
        engine::RegisterEngineComponents(runtime.types());
        RegisterInitComponents(runtime.types());
        RegisterNodeComponents(runtime.types());
        runtime.root().CreateChild("World");
        InitDispatcher::CheckInstance(runtime);
    }

    engine::Object& world() { return *runtime.root().Child("World"); }
    void Frame() { runtime.Step(kFrame); }

    /// Builds the YAML tree under World (its hooks run now; the nodes initialise in the next frame).
    engine::Object& Place(const std::string& yaml) {
        return world().AddChild(library.Build(engine::content::ParseYaml(yaml, "script.yaml")));
    }
    NodeController& Node(engine::Object& root, const std::string& path) {
        engine::Object* o = root.Find(path);
        if (!o || !o->Get<NodeController>()) throw std::runtime_error("no node " + path);
        return *o->Get<NodeController>();
    }
    CommandHandler& handler() { return CommandHandler::Of(runtime); }

    /// The NodeControllerFinish messages heard since the last call: "name:1" (complete) or "name:0"; forgets
    /// every message.
    std::string TakeFinishes() {
        std::string out;
        for (const auto& m : messages)
            if (m.type == EventType::NodeControllerFinish)
                out += (out.empty() ? "" : " ") + m.senderName + (m.passingBool ? ":1" : ":0");
        messages.clear();
        return out;
    }

    engine::content::TemplateLibrary library{".", runtime.types(), &runtime};
};

}  // namespace framework::testing
