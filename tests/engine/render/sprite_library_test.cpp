#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/runtime/runtime.h"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

struct SpriteLibraryTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("findling_sprites_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(dir / "objects");
        // A 4x2 picture: left half red, right half green (the baked size of a 2x1 authored sprite).
        std::vector<std::uint8_t> px;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                px.insert(px.end(), {std::uint8_t(x < 2 ? 255 : 0), std::uint8_t(x < 2 ? 0 : 255), 0, 255});
        WritePng((dir / "objects/apple.png").string(), 4, 2, px.data());
        // Its small copy, halved once: one red pixel and one green.
        const std::uint8_t small[8] = {255, 0, 0, 255, 0, 255, 0, 255};
        WritePng((dir / "objects/apple_small.png").string(), 2, 1, small);
        std::ofstream(dir / "sprites.json") << R"({"objects/apple": {"w": 2, "h": 1, "png": "objects/apple.png",
            "slice": [1, 0, 0.5, 0.25], "small": {"png": "objects/apple_small.png", "halvings": 1}},
            "objects/missing": {"w": 1, "h": 1, "png": "objects/none.png"}})";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SpriteLibraryTest, LoadsBakedSpritesOnDemandAndFeedsSpriteFields) {
    auto lib = std::make_shared<SpriteLibrary>(dir.string());
    EXPECT_EQ(lib->size(), 2u);
    SpritePtr apple = lib->FindSprite("objects/apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple, lib->FindSprite("objects/apple"));  // one sprite while it is held
    EXPECT_EQ(apple->size, glm::vec2(2, 1));
    EXPECT_EQ(apple->region, glm::vec4(0, 0, 4, 2));
    EXPECT_EQ(apple->border, glm::vec4(1, 0.25f, 0.5f, 0));  // authored left, top, right, bottom
    EXPECT_EQ(apple->texture->pixels()[0], 255);
    EXPECT_EQ(apple->texture->pixels()[3 * 4 + 1], 255);
    DecodedImage halved = apple->texture->source()(1), quartered = apple->texture->source()(2);
    EXPECT_EQ(halved.width, 2);
    EXPECT_EQ(quartered.rgba, halved.rgba);  // the small copy is the smallest there is
    EXPECT_EQ(apple->texture->source()(0).width, 4);
    log::TakeErrors();
    EXPECT_FALSE(lib->FindSprite("objects/missing"));  // its picture is absent: logged, no sprite
    EXPECT_EQ(log::TakeErrors().size(), 1u);

    // A picture spoilt after its header still gives its sprite's size, transparent, and says so.
    {
        std::ifstream in(dir / "objects/apple.png", std::ios::binary);
        std::string head(24, '\0');
        in.read(head.data(), head.size());
        std::ofstream(dir / "objects/apple.png", std::ios::binary) << head;
    }
    const std::weak_ptr<const Sprite> before = apple;
    apple.reset();
    EXPECT_TRUE(before.expired()) << "the library let go of a sprite nobody holds";
    SpritePtr spoilt = lib->FindSprite("objects/apple");
    ASSERT_TRUE(spoilt);
    EXPECT_EQ(spoilt->texture->pixels(), std::vector<std::uint8_t>(4 * 2 * 4, 0));
    EXPECT_EQ(log::TakeErrors().size(), 1u);
    EXPECT_THROW(ReadPngSize((dir / "sprites.json").string()), IoError);
    EXPECT_FALSE(lib->FindSprite("objects/pear"));

    Runtime rt{{}};
    LoadContext ctx(&rt, rt.types());
    SpritePtr field;
    EXPECT_THROW(FieldCodec<SpritePtr>::Read(Node::Scalar("objects/apple", "a.yaml", 3), field, ctx), ContentError);
    rt.Slot<SpriteSources>().Set(lib);
    FieldCodec<SpritePtr>::Read(Node::Scalar("objects/apple", "a.yaml", 3), field, ctx);
    EXPECT_EQ(field, spoilt);
    try {
        FieldCodec<SpritePtr>::Read(Node::Scalar("objects/pear", "a.yaml", 7), field, ctx);
        ADD_FAILURE() << "an unknown sprite was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("a.yaml:7"), std::string::npos) << e.what();
    }
    FieldCodec<SpritePtr>::Read(Node::Scalar("", "a.yaml", 8), field, ctx);
    EXPECT_FALSE(field);
}

TEST(Downscale, AveragesEachBlockAndStopsAtOnePixel) {
    // 4x2: the left 2x2 block is black and white, the right one all 100.
    DecodedImage image{4, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = x >= 2 ? 100 : ((x + y) % 2 ? 255 : 0);
            image.rgba.insert(image.rgba.end(), {v, v, v, 255});
        }
    DecodedImage once = Downscale(image, 1);
    EXPECT_EQ(once.width, 2);
    EXPECT_EQ(once.height, 1);
    EXPECT_EQ(once.rgba, (std::vector<std::uint8_t>{128, 128, 128, 255, 100, 100, 100, 255}));
    DecodedImage often = Downscale(image, 5);  // a side of one pixel cannot halve
    EXPECT_EQ(often.width, 2);
    EXPECT_EQ(often.height, 1);
    EXPECT_EQ(Downscale(image, 0).rgba, image.rgba);
}

}  // namespace
}  // namespace engine::render
