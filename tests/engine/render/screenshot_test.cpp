#include <gtest/gtest.h>

#include "engine/render/test_canvas.h"

#include <filesystem>

#include "engine/render/draw_pass.h"
#include "engine/render/image_file.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/text_widget.h"
#include "engine/window/window.h"

namespace engine::render {
namespace {

// A 200x200 offscreen screen: a red sprite in the top-left quarter, blue Chinese text with a white
// outline across the bottom half, on a grey background.
TEST(Screenshot, DrawsSpritesAndChineseTextOffscreen) {
    window::Window win({.size = {200, 200}, .headless = true});
    Runtime rt({.screen = win.pixelSize()});
    if (!rt.Slot<text::Fonts>().hasDefaultFace()) GTEST_SKIP() << "no font installed";

    Object& camObj = rt.root().CreateChild("Camera");
    auto& cam = camObj.Add<Camera>();
    cam.orthographicSize = 1;  // 100 px per world unit
    cam.background = {0.5f, 0.5f, 0.5f, 1};

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(2, 2, std::vector<std::uint8_t>(16, 255));
    sprite->region = {0, 0, 2, 2};
    sprite->size = {100, 100};
    Object& apple = rt.root().CreateChild("Apple");
    apple.SetLocalPosition({-0.5f, 0.5f});
    auto& sr = apple.Add<SpriteRenderer>();
    sr.sprite = sprite;
    sr.color = {1, 0, 0, 1};

    Object& canvas = rt.root().CreateChild("Canvas");
    canvas.Add<TestCanvas>();
    Object& label = canvas.CreateChild("Label");
    auto& rect = label.Add<RectTransform>();
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({100, 50});
    auto& text = label.Add<text::Text>();
    text.text = "拾趣";
    text.fontSize = 80;
    text.color = {0, 0, 1, 1};
    text.outline = {{1, 1, 1, 1}, 3};
    text.alignment = text::TextAlign::Center;

    auto pass = AddDrawPass(rt, win.renderer(), rt.lifetime());
    rt.Step(1 / 60.f);
    ASSERT_TRUE(pass->presented);
    auto path = (std::filesystem::temp_directory_path() / "findling_screenshot_test.png").string();
    win.renderer().Screenshot(path);
    DecodedImage img = DecodeImageFile(path);
    std::filesystem::remove(path);
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 200);
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * 200 + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(50, 50), glm::ivec3(255, 0, 0));       // the sprite
    EXPECT_EQ(at(150, 50), glm::ivec3(128, 128, 128));  // background
    EXPECT_EQ(at(5, 195), glm::ivec3(128, 128, 128));   // beside the text
    int blue = 0, white = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            glm::ivec3 c = at(x, y);
            blue += c.b > 200 && c.r < 60 && c.g < 60;
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    EXPECT_GT(blue, 400);   // the strokes of two characters at 80 px
    EXPECT_GT(white, 200);  // and their outline
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x) ASSERT_EQ(at(x, y), glm::ivec3(128, 128, 128)) << x << "," << y;

    // The next frame shows the same picture and is not drawn; a moved sprite is.
    rt.Step(1 / 60.f);
    EXPECT_FALSE(pass->presented);
    apple.SetLocalPosition({0.5f, 0.5f});
    rt.Step(1 / 60.f);
    EXPECT_TRUE(pass->presented);
}

}  // namespace
}  // namespace engine::render
