// A busy screen's frame, up to the finished draw list: 500 objects, 100 running tweens, 30 texts.
#include <benchmark/benchmark.h>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_source.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using namespace engine;

// Builds one crowded scene and measures whole frames over it. The constructor sets up sprites,
// interface and tweens and runs a few frames to warm up; the benchmark then calls Frame
// repeatedly, which steps the runtime and redraws into the same list. The counters read that list
// and the first text afterwards, to show how much was drawn and whether text was laid out again.
struct BusyScreen {
    Runtime rt{{.screen = {720, 1280}}};
    render::SceneDrawer drawer;
    render::DrawList list;
    text::Text* firstText = nullptr;

    BusyScreen() {
        log::SetQuiet(true);
        auto sprites = std::make_shared<render::SpriteLibrary>(std::string(FINDLING_BAKED_DIR) + "/art");
        rt.Slot<render::SpriteSources>().Set(sprites);
        Object& cam = rt.root().CreateChild("camera");
        cam.Add<render::Camera>();
        const char* names[] = {"objects/apple_red", "objects/teapot", "objects/key_gold", "objects/fish_blue",
                               "objects/kite"};
        // 300 world sprites, 170 interface images, 30 texts: 500 objects.
        Object& world = rt.root().CreateChild("world");
        for (int i = 0; i < 300; ++i) {
            Object& o = world.CreateChild("s" + std::to_string(i));
            // Integer division gives the row: 20 columns by 15 rows, x from -3.5 to 3.15 and y
            // from -6 to 5.2.
            o.SetLocalPosition({(i % 20) * 0.35f - 3.5f, (i / 20) * 0.8f - 6.f});
            o.Add<render::SpriteRenderer>().sprite = sprites->FindSprite(names[i % 5]);
        }
        Object& canvas = rt.root().CreateChild("canvas");
        canvas.Add<RectTransform>().SetAnchors({0, 0}, {1, 1});
        canvas.Add<ui::Canvas>();
        for (int i = 0; i < 170; ++i) {
            Object& o = canvas.CreateChild("i" + std::to_string(i));
            auto& r = o.Add<RectTransform>();
            r.SetSizeDelta({60, 60});
            // Ten columns by 17 rows, centred on the anchor: x runs from -315 to 315 and y from
            // -560 to 560.
            r.SetAnchoredPosition({(i % 10) * 70.f - 315.f, (i / 10) * 70.f - 560.f});
            o.Add<ui::Image>().sprite = sprites->FindSprite(names[i % 5]);
        }
        for (int i = 0; i < 30; ++i) {
            Object& o = canvas.CreateChild("t" + std::to_string(i));
            auto& r = o.Add<RectTransform>();
            r.SetSizeDelta({300, 60});
            r.SetAnchoredPosition({(i % 2) * 320.f - 160.f, (i / 2) * 80.f - 600.f});
            auto& t = o.Add<text::Text>();
            // Mixes Chinese and Latin characters, and the number makes each string different.
            t.text = "找到了 " + std::to_string(i) + " 个 items";
            t.fontSize = 28;
            if (!firstText) firstText = &t;
        }
        auto& tweens = Tweens::Of(rt);
        // Moves the first 100 world sprites, each relative to its own place. Endless loops keep
        // all of them running however many iterations are timed; finite ones would run out and
        // make later frames cheaper.
        for (int i = 0; i < 100; ++i)
            tweens.Move(*world.children()[static_cast<std::size_t>(i)], {0, 1}, 1.f)
                .SetRelative()
                .SetLoops(-1, LoopType::Yoyo);
        for (int i = 0; i < 5; ++i) Frame();  // glyphs and layouts made once
    }

    void Frame() {
        // A fixed step makes the animation advance equally per frame, however long the frame
        // really takes.
        rt.Step(1 / 60.f);
        drawer.Draw(rt.root(), rt.screen(), list, rt.time().frame);
    }
};

void BM_BusyScreenFrame(benchmark::State& state) {
    BusyScreen screen;
    // Taken after the warm-up, so the counter shows only layouts made while timing. It is a total
    // for the run, not a figure per frame.
    std::size_t layouts = screen.firstText->layoutCount();
    // Only this loop is timed; building the scene above stays outside it.
    for (auto _ : state) screen.Frame();
    state.counters["vertices"] = static_cast<double>(screen.list.vertices().size());
    state.counters["text_relayouts"] = static_cast<double>(screen.firstText->layoutCount() - layouts);
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
