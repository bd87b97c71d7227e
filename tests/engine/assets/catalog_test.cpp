/*
 * Builds small asset trees in a temporary folder and checks how a Catalog turns them into
 * addresses, files and kinds. Rules come first, then the sprite index, then folder scans, and the
 * order matters: an address that is already known keeps its entry. The second test covers indexes
 * that can't be read and paths that don't exist.
 */
#include "engine/assets/catalog.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "temp_folder.h"

namespace engine::assets {
namespace {

// The baked layout: art listed in a sprite index, sounds by name, YAML content by path.
TEST(AssetCatalog, MapsTheBakedLayoutToAddressesAndKinds) {
    testing::TempFolder dir;
    dir.Write("baked/art/objects/apple.png", "png");
    dir.Write("baked/art/ui/panel.png", "png");
    dir.Write("baked/art/sprites.json", R"({"objects/apple": {"w": 80, "h": 90, "png": "objects/apple.png"},
        "ui/panel": {"w": 200, "h": 100, "png": "ui/panel.png", "slice": [10, 12, 14, 16]}})");
    dir.Write("baked/sound/click.ogg", "ogg");
    dir.Write("baked/sound/click.wav", "wav");  // the same address again: the first (sorted) file wins
    dir.Write("baked/sound/door.wav", "wav");
    dir.Write("content/levels/forest.yaml", "a: 1");
    dir.Write("content/levels/notes.txt", "not an asset");

    Catalog catalog;
    // The arguments are address prefix, file ending and kind; an empty one matches anything.
    // Sounds are thus told by their folder, so .ogg and .wav both become clips.
    catalog.AddRule("sound/", "", "clip");
    catalog.AddRule("", ".png", "texture");
    catalog.AddRule("", ".yaml", "template");

    EXPECT_EQ(catalog.AddSprites(dir.root() / "baked/art/sprites.json"), 2u);
    // Three files but two addresses, because an address leaves out the file ending and both click
    // files share one.
    EXPECT_EQ(catalog.Scan(dir.root() / "baked/sound", "sound/"), 2u);
    // Counts only forest.yaml: no rule fits .txt, so notes.txt gets no address.
    EXPECT_EQ(catalog.Scan(dir.root() / "content"), 1u);

    struct Row {
        const char* address;
        const char* file;
        const char* kind;
    };
    for (const Row& row :
         {Row{"objects/apple", "baked/art/objects/apple.png", "texture"},
          Row{"sound/click", "baked/sound/click.ogg", "clip"}, Row{"sound/door", "baked/sound/door.wav", "clip"},
          Row{"levels/forest", "content/levels/forest.yaml", "template"}}) {
        SCOPED_TRACE(row.address);
        const CatalogEntry* e = catalog.Find(row.address);
        ASSERT_NE(e, nullptr);
        // Paths in the index are relative to the index's own folder, so "objects/apple.png" is
        // found under baked/art. Both sides are normalized so that only the location counts.
        EXPECT_EQ(e->file.lexically_normal(), (dir.root() / row.file).lexically_normal());
        EXPECT_EQ(e->kind, row.kind);
    }
    EXPECT_EQ(catalog.Find("levels/notes"), nullptr);
    ASSERT_NE(catalog.Sprite("objects/apple"), nullptr);
    EXPECT_EQ(catalog.Sprite("objects/apple")->h, 90);
    // The slice is optional: apple has none in the index, panel has four borders.
    EXPECT_FALSE(catalog.Sprite("objects/apple")->slice);
    EXPECT_EQ(catalog.Sprite("ui/panel")->slice, (std::array<int, 4>{10, 12, 14, 16}));
    EXPECT_EQ(catalog.Sprite("sound/door"), nullptr);
    EXPECT_EQ(catalog.Addresses("sound/"), (std::vector<std::string>{"sound/click", "sound/door"}));

    // Scanning the art folder too only adds what the index lacks.
    EXPECT_EQ(catalog.Scan(dir.root() / "baked/art"), 0u);
    // The width still comes from the index, so the scan did not replace the entry with a bare
    // file.
    EXPECT_EQ(catalog.Sprite("ui/panel")->w, 200);
}

TEST(AssetCatalog, MalformedIndexesNameTheirFile) {
    testing::TempFolder dir;
    // Three ways to be malformed: broken JSON, an entry without "h", and a list where an object is
    // expected.
    for (const char* text : {"{not json", R"({"a": {"w": 1, "png": "a.png"}})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        const auto path = dir.Write("sprites.json", text);
        Catalog catalog;
        try {
            catalog.AddSprites(path);
            // Reached only if AddSprites did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    Catalog catalog;
    // A path that doesn't exist is an IoError, not a ContentError, so callers can tell a missing
    // file from a bad one.
    EXPECT_THROW(catalog.AddSprites(dir.root() / "missing.json"), IoError);
    EXPECT_THROW(catalog.Scan(dir.root() / "missing"), IoError);
}

}  // namespace
}  // namespace engine::assets
