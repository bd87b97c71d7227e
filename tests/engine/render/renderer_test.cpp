#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/window/window.h"

namespace engine::render {
namespace {

struct RendererTest : ::testing::Test {
    window::Window win{{.size = {64, 64}, .headless = true}};
    Renderer& r = win.renderer();

    static void Square(DrawList& l, const Texture* t, glm::vec2 at, float size, glm::u8vec4 color) {
        const glm::vec2 c[4] = {at + glm::vec2(0, size), at, at + glm::vec2(size, 0), at + glm::vec2(size, size)};
        const glm::vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        l.AddQuad(t, c, uv, color);
    }
    glm::u8vec4 Pixel(const std::vector<std::uint8_t>& px, int x, int y) {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 64 + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(RendererTest, DrawsTexturedClippedBatchesAndReuploadsChangedTextures) {
    auto tex = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    DrawList l;
    Square(l, tex.get(), {0, 0}, 32, {255, 255, 255, 255});
    l.PushClip({40, 40, 8, 8});
    Square(l, nullptr, {32, 32}, 32, {0, 255, 0, 255});  // plain colour, clipped to 40..48
    l.PopClip();
    ASSERT_TRUE(r.Present(l, {0, 0, 1, 1}));
    auto px = r.ReadPixels();
    EXPECT_EQ(Pixel(px, 10, 10), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(px, 44, 44), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(px, 34, 34), glm::u8vec4(0, 0, 255, 255));  // outside the clip: background
    EXPECT_EQ(Pixel(px, 60, 5), glm::u8vec4(0, 0, 255, 255));

    // Unchanged: skipped. A texture's new pixels count as a change and are uploaded again.
    EXPECT_FALSE(r.Present(l, {0, 0, 1, 1}));
    const std::uint8_t white[4] = {255, 255, 255, 255};
    tex->Update(0, 0, 1, 1, white);
    EXPECT_TRUE(r.Present(l, {0, 0, 1, 1}));
    EXPECT_EQ(Pixel(r.ReadPixels(), 10, 10), glm::u8vec4(255, 255, 255, 255));
    EXPECT_FALSE(r.Present(l, {0, 0, 1, 1}));
    EXPECT_TRUE(r.Present(l, {0, 0, 0, 1}));  // a new clear colour is a new picture
    EXPECT_EQ(r.presentCount(), 3u);
}

TEST(RendererLifetime, TextureOutlivingItsRendererIsSafeAndUploadsToTheNextOne) {
    auto tex = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    for (int i = 0; i < 2; ++i) {
        window::Window w({.size = {8, 8}, .headless = true});
        DrawList l;
        RendererTest::Square(l, tex.get(), {0, 0}, 8, {255, 255, 255, 255});
        ASSERT_TRUE(w.renderer().Present(l, {0, 0, 0, 1}));
        EXPECT_EQ(w.renderer().ReadPixels()[0], 255);
    }
}

TEST_F(RendererTest, PicturesFromASourceAreReadAtTheSizeDrawnAndDroppedWhenUnseen) {
    // Left half red, right half green; big enough to be halved.
    constexpr int kSide = 1024;
    // The source has a copy at a quarter of the side, as the sprite library has for large pictures.
    constexpr int kSmallHalvings = 2;
    std::atomic<int> reads{0}, smallReads{0};
    auto tex = std::make_shared<Texture>(kSide, kSide, [&](int halvings) {
        ++reads;
        const int side = halvings >= kSmallHalvings ? kSide >> kSmallHalvings : kSide;
        if (side != kSide) ++smallReads;
        DecodedImage image{side, side, {}};
        image.rgba.reserve(static_cast<std::size_t>(side) * side * 4);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.rgba.insert(image.rgba.end(),
                                  {std::uint8_t(x < side / 2 ? 255 : 0), std::uint8_t(x < side / 2 ? 0 : 255), 0, 255});
        return image;
    });
    auto present = [&](float size, glm::vec4 clear) {
        DrawList l;
        Square(l, tex.get(), {0, 0}, size, {255, 255, 255, 255});
        return r.Present(l, clear);
    };
    ASSERT_TRUE(present(32, {0, 0, 0, 1}));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(smallReads, 1);  // drawn small: the small copy, halved once more
    auto px = r.ReadPixels();
    EXPECT_EQ(Pixel(px, 6, 6), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(px, 26, 6), glm::u8vec4(0, 255, 0, 255));

    EXPECT_TRUE(present(48, {0, 0, 0, 1}));  // still coarse enough: not read again
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(present(900, {0, 0, 0, 1}));  // drawn larger than the halved upload: read again whole
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(smallReads, 1);
    EXPECT_EQ(Pixel(r.ReadPixels(), 6, 6), glm::u8vec4(255, 0, 0, 255));

    // Unseen for long enough, the upload goes; the next draw reads the source again.
    DrawList empty;
    for (int frame = 0; frame < 200; ++frame) r.Present(empty, {0, 0, frame % 2 ? 1.f : 0.f, 1});
    EXPECT_TRUE(present(32, {0, 0, 0, 1}));
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(Pixel(r.ReadPixels(), 26, 6), glm::u8vec4(0, 255, 0, 255));
}

}  // namespace
}  // namespace engine::render
