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
        std::ofstream(dir / "sprites.json") << R"({"objects/apple": {"w": 2, "h": 1, "png": "objects/apple.png",
            "slice": [1, 0, 0.5, 0.25]}, "objects/missing": {"w": 1, "h": 1, "png": "objects/none.png"}})";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SpriteLibraryTest, LoadsBakedSpritesOnDemandAndFeedsSpriteFields) {
    auto lib = std::make_shared<SpriteLibrary>(dir.string());
    EXPECT_EQ(lib->size(), 2u);
    SpritePtr apple = lib->FindSprite("objects/apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple, lib->FindSprite("objects/apple"));  // decoded once, kept
    EXPECT_EQ(apple->size, glm::vec2(2, 1));
    EXPECT_EQ(apple->region, glm::vec4(0, 0, 4, 2));
    EXPECT_EQ(apple->border, glm::vec4(1, 0.25f, 0.5f, 0));  // authored left, top, right, bottom
    EXPECT_EQ(apple->texture->pixels()[0], 255);
    EXPECT_EQ(apple->texture->pixels()[3 * 4 + 1], 255);
    log::TakeErrors();
    EXPECT_FALSE(lib->FindSprite("objects/missing"));  // its picture is absent: logged, no sprite
    EXPECT_EQ(log::TakeErrors().size(), 1u);
    EXPECT_FALSE(lib->FindSprite("objects/pear"));

    Runtime rt{{}};
    LoadContext ctx(&rt, rt.types());
    SpritePtr field;
    EXPECT_THROW(FieldCodec<SpritePtr>::Read(Node::Scalar("objects/apple", "a.yaml", 3), field, ctx), ContentError);
    rt.Slot<SpriteSources>().Set(lib);
    FieldCodec<SpritePtr>::Read(Node::Scalar("objects/apple", "a.yaml", 3), field, ctx);
    EXPECT_EQ(field, apple);
    try {
        FieldCodec<SpritePtr>::Read(Node::Scalar("objects/pear", "a.yaml", 7), field, ctx);
        ADD_FAILURE() << "an unknown sprite was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("a.yaml:7"), std::string::npos) << e.what();
    }
    FieldCodec<SpritePtr>::Read(Node::Scalar("", "a.yaml", 8), field, ctx);
    EXPECT_FALSE(field);
}

}  // namespace
}  // namespace engine::render
