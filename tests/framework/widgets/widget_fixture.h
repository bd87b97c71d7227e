#pragma once
// A runtime that shows the shared widgets as the game places them: a camera, an interface canvas holding
// the message dialog, the tip and the input mask (from content/ui, with the baked art), and the two
// dispatchers. Played through the engine's driver, on a stepped clock of 60 frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/engine_components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/framework_components_init.h"
#include "framework/init/init_dispatcher.h"
#include "framework/widgets/widget_components.h"

namespace framework::testing {

class WidgetScene {
public:
    explicit WidgetScene(glm::ivec2 screen = {720, 1280}) {
        engine::log::SetQuiet(true);
        engine::log::TakeErrors();
        runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{.seed = 5, .screen = screen});
        engine::Runtime& rt = *runtime;
        engine::RegisterEngineComponents(rt.types());
        RegisterInitComponents(rt.types());
        RegisterWidgetComponents(rt.types());
        rt.Slot<engine::render::SpriteSources>().Set(
            std::make_shared<engine::render::SpriteLibrary>(FINDLING_BAKED_DIR "/art"));
        templates = std::make_unique<engine::content::TemplateLibrary>(FINDLING_SOURCE_DIR "/content", rt.types(), &rt);
        InitDispatcher::CheckInstance(rt);

        engine::Object& scene = rt.root().CreateChild("Scene");
        engine::Object& cam = scene.CreateChild("Main Camera");
        camera = &cam.Add<engine::render::Camera>();
        camera->orthographicSize = 6.4f;
        world = &scene.CreateChild("World");
        canvas = &scene.CreateChild("Canvas");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::ui::Canvas>().camera = camera;
        content = &canvas->CreateChild("Content");
        content->Add<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        content->Get<engine::RectTransform>()->SetSizeDelta({0, 0});
        for (const char* address : {"ui/message_panel", "ui/tip_panel", "ui/mask_panel"})
            InitDispatcher::PostTree(rt, templates->InstantiateUnder(address, *canvas));
        driver = std::make_unique<engine::driver::Driver>(rt);
        driver->Frames(2);
    }

    ~WidgetScene() {
        driver.reset();
        runtime.reset();  // the tree goes before the templates that built it
    }

    engine::Object& Find(const std::string& path) const {
        engine::Object* o = canvas->Find(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    glm::vec2 ScreenOf(glm::vec2 world) const { return camera->WorldToScreen(world, runtime->screen()); }

    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::content::TemplateLibrary> templates;
    std::unique_ptr<engine::driver::Driver> driver;
    engine::render::Camera* camera = nullptr;
    engine::Object* world = nullptr;
    engine::Object* canvas = nullptr;
    /// An empty full-screen layer under the panels, for the screens' own widgets.
    engine::Object* content = nullptr;
};

}  // namespace framework::testing
