/*
 * Fills a type registry with the engine's component classes, each under the name that content
 * files use for it. One chain of calls covers most modules, and the physics module then adds its
 * own types to the same registry.
 */
#include "engine/runtime/engine_components.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dim_layer.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {

// The string, not the C++ name, ties a class to content files: ui::Image is known as "Image", with
// no namespace. A class can therefore be renamed or moved without touching content, while changing
// a string breaks the files that use it. Classes from different namespaces share one flat set of
// names, so a new name has to differ from those below.
void RegisterEngineComponents(TypeRegistry& types) {
    types.Register<RectTransform>("RectTransform")
        .Register<render::Camera>("Camera")
        .Register<render::SpriteRenderer>("SpriteRenderer")
        .Register<text::Text>("Text")
        .Register<ui::Canvas>("Canvas")
        .Register<ui::Image>("Image")
        .Register<ui::Button>("Button")
        .Register<ui::Toggle>("Toggle")
        .Register<ui::ToggleGroup>("ToggleGroup")
        .Register<ui::Slider>("Slider")
        .Register<ui::ScrollRect>("ScrollRect")
        .Register<ui::RectMask>("RectMask")
        .Register<ui::CanvasGroup>("CanvasGroup")
        .Register<ui::HorizontalLayout>("HorizontalLayout")
        .Register<ui::VerticalLayout>("VerticalLayout")
        .Register<ui::GridLayout>("GridLayout")
        .Register<ui::LayoutElement>("LayoutElement")
        .Register<ui::ContentSizeFitter>("ContentSizeFitter")
        .Register<ui::DimLayer>("DimLayer")
        .Register<TweenPlayer>("TweenPlayer")
        .Register<ClipPlayer>("ClipPlayer")
        .Register<ParticleSystem>("ParticleSystem")
        .Register<audio::AudioSource>("AudioSource");
    physics::RegisterTypes(types);
}

}  // namespace engine
