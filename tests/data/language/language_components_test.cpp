/*
 * Checks the components that show localised text and images and follow a change of language. The
 * fixture connects two seams to fakes: a text sink that writes into FakeText, and a sprite loader
 * whose requests the test completes by hand. A test starts a language, adds holders to objects,
 * switches language, and looks at the text shown or the sprites asked for. The later tests use the
 * engine's own asset loader, templates, text widget and sprite library instead. Fields that a
 * holder reads when it is created have to be set while its object is inactive.
 */
#include "data/language/language_components.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/language/localised_seams.h"
#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "language_fixture.h"

namespace data {
namespace {

/// Stands in for the text widget: the sink writes here.
class FakeText : public engine::Component {
public:
    std::string text;
    int sets = 0;
};

/// Sprite loads that the test completes by hand, in the order they were asked for.
class FakeSprites : public LocalisedSpriteLoader {
public:
    // The owner is only watched, so a stored request does not keep alive the holder that asked for
    // it.
    struct Request {
        std::string address;
        std::weak_ptr<const bool> owner;
        Done done;
    };
    // Nothing completes here, which lets a test decide the order in which loads finish.
    void Load(const std::string& address, engine::Lifetime& owner, Done done) override {
        requests.push_back({address, owner.Watch(), std::move(done)});
    }
    /// Completes request `i` with a sprite of that size, or fails it when `size` is zero.
    void Complete(std::size_t i, glm::vec2 size = {64, 32}) {
        Request& r = requests.at(i);
        // A request whose owner has ended is dropped without a call, so its callback never reaches
        // a destroyed holder.
        if (!engine::Alive(r.owner)) return;
        if (size == glm::vec2(0)) return r.done(nullptr, "no file for " + r.address);
        auto sprite = std::make_shared<engine::render::Sprite>();
        sprite->size = size;
        sprite->address = r.address;
        // Recorded weakly, so the code that receives the sprite is its only owner once this call
        // returns. A test can then take an expired entry as proof that the sprite was released.
        handedOut.push_back(sprite);
        r.done(sprite, {});
    }
    std::vector<Request> requests;
    std::vector<std::weak_ptr<const engine::render::Sprite>> handedOut;
};

// Makes the sprite an image is designed with. Its address matters most, since the last part of it
// names the localised file.
engine::render::SpritePtr Authored(const std::string& address) {
    auto s = std::make_shared<engine::render::Sprite>();
    s->address = address;
    s->size = {10, 10};
    return s;
}

class LanguageComponents : public testing::LanguageFixture {
protected:
    LanguageComponents() {
        // The result tells the caller whether the object had a widget to take the text; one
        // without FakeText is left alone.
        LocalisedTextSink::Of(runtime).Connect([](engine::Object& o, const std::string& s) {
            auto* t = o.Get<FakeText>();
            if (t) {
                t->text = s;
                ++t->sets;
            }
            return t != nullptr;
        });
        LocalisedSprites::Of(runtime).Set(sprites);
    }

    // The transform and the authored sprite are in place before a test adds a holder, because the
    // holder takes its file name from that sprite and the loaded size goes to the transform.
    engine::Object& ImageObject(const std::string& name, const std::string& authored) {
        engine::Object& o = runtime.root().CreateChild(name);
        o.Add<engine::RectTransform>();
        o.Add<engine::ui::Image>().sprite = Authored(authored);
        return o;
    }

    void SwitchTo(const std::string& name) {
        int changes = 0;
        language.OnLanguageChange().Subscribe(runtime.lifetime(), [&] { ++changes; });
        language.ChangeLanguage(name);
        RunUntil([&] { return changes > 0; });
    }

    std::shared_ptr<FakeSprites> sprites = std::make_shared<FakeSprites>();
};

// The holder is added before a language is started, so it has to fill itself in when the first
// table arrives as well as on later changes.
TEST_F(LanguageComponents, TextHolderFollowsTheFirstLoadAndEveryChange) {
    engine::Object& o = runtime.root().CreateChild("label");
    auto& text = o.Add<FakeText>();
    o.Add<TextHolder>().languageHolder = {"hello"};
    EXPECT_EQ(text.text, "") << "no table yet";
    Start("zh");
    EXPECT_EQ(text.text, "你好");
    SwitchTo("English");
    EXPECT_EQ(text.text, "Hello");

    o.Destroy();
    Frames(1);
    SwitchTo("Spanish");  // a destroyed holder no longer follows
    // The label's text went away with its object, so the check asks the language itself and shows
    // that the switch went through.
    EXPECT_EQ(language.Text("hello"), "Hola");
}

TEST_F(LanguageComponents, TextListHolderShowsItsCurrentHolderInItsTarget) {
    Start("en");
    engine::Object& label = runtime.root().CreateChild("label");
    auto& text = label.Add<FakeText>();
    engine::Object& o = runtime.root().CreateChild("list");
    auto& list = o.Add<TextListHolder>();
    list.targetText = label;
    // The first two are looked up by key. The third is in test mode and shows its default text, so
    // x needs no entry in the table.
    list.holderList = {{"CheckOK"}, {"hello"}, {"x", "测试", true}};
    list.CurrentIndex = 1;
    // Hooks have run already (the object was made active); show again to pick up the fields.
    list.Show();
    EXPECT_EQ(text.text, "Hello");
    list.ChangeCurrentHolder(2);
    EXPECT_EQ(text.text, "测试");
    // Index 3 is one past the last of three holders. It is refused before anything changes, which
    // is why CurrentIndex is still 2 afterwards.
    EXPECT_THROW(list.ChangeCurrentHolder(3), engine::UsageError);
    EXPECT_EQ(list.CurrentIndex, 2);
    // Repeated draws check the range only, 0 to 2 for three holders; which index comes up is left
    // open.
    for (int i = 0; i < 20; ++i) {
        list.ChangeCurrentHolderRandom();
        ASSERT_GE(list.CurrentIndex, 0);
        ASSERT_LT(list.CurrentIndex, 3);
    }
    list.ChangeCurrentHolder(0);
    // No Show call follows the switch: the list redraws its current holder, CheckOK, by itself.
    SwitchTo("Spanish");
    EXPECT_EQ(text.text, "Aceptar");
}

TEST_F(LanguageComponents, ImageHolderLoadsTheLocalisedSpriteByItsAuthoredName) {
    Start("zh");
    engine::Object& o = ImageObject("logo", "ui/home/logo");
    auto& image = *o.Get<engine::ui::Image>();
    auto& holder = o.Add<ImageHolder>();
    // Adding the holder to an active object asks for its sprite at once. The address is built from
    // the language code and the last part of the authored address: zh and ui/home/logo give
    // art/lang/zh/logo.png.
    ASSERT_EQ(sprites->requests.size(), 1u);
    EXPECT_EQ(sprites->requests[0].address, "art/lang/zh/logo.png");

    sprites->Complete(0, {200, 80});
    ASSERT_TRUE(image.overrideSprite);
    EXPECT_EQ(image.overrideSprite, holder.sprite());
    EXPECT_EQ(image.sprite->address, "ui/home/logo") << "the authored sprite stays";
    EXPECT_EQ(o.Get<engine::RectTransform>()->size(), glm::vec2(200, 80)) << "native size";

    // The next language's sprite is named after the authored sprite again, not after the override.
    SwitchTo("Spanish");
    ASSERT_EQ(sprites->requests.size(), 2u);
    EXPECT_EQ(sprites->requests[1].address, "art/lang/es/logo.png");
    sprites->Complete(1, {210, 80});
    EXPECT_EQ(image.overrideSprite->address, "art/lang/es/logo.png");
    // Both the image and the holder had a copy, so expiry shows that each has moved on to the new
    // sprite.
    EXPECT_TRUE(sprites->handedOut[0].expired()) << "the Chinese sprite was released";

    // A failure keeps what is shown and says so.
    engine::log::TakeErrors();
    SwitchTo("English");
    sprites->Complete(2, {0, 0});
    EXPECT_EQ(image.overrideSprite->address, "art/lang/es/logo.png");
    const auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("加载图片失败"), std::string::npos);
    EXPECT_NE(errors[0].find("art/lang/en/logo.png"), std::string::npos);

    o.Destroy();
    Frames(1);
    EXPECT_TRUE(sprites->handedOut[1].expired()) << "destroying the holder releases its sprite";
}

// Request 0 is the Chinese load and request 1 the English one. They are finished in the opposite
// order, and the late Chinese sprite must not replace the one for the current language.
TEST_F(LanguageComponents, AnOlderLoadFinishingLateDoesNotReplaceANewerOne) {
    Start("zh");
    engine::Object& o = ImageObject("logo", "logo");
    o.Add<ImageHolder>();
    SwitchTo("English");
    ASSERT_EQ(sprites->requests.size(), 2u);
    sprites->Complete(1);
    sprites->Complete(0);
    EXPECT_EQ(o.Get<engine::ui::Image>()->overrideSprite->address, "art/lang/en/logo.png");
}

TEST_F(LanguageComponents, AGroupLoadsItsMembersWhichDoNotLoadThemselves) {
    Start("en");
    engine::Object& a = ImageObject("a", "ui/title");
    engine::Object& b = ImageObject("b", "ui/banner");
    engine::Object& groupObject = runtime.root().CreateChild("group");
    groupObject.SetActive(false);  // so that its fields are set before it is created, as a template would
    auto& group = groupObject.Add<ImageHolderGroup>();
    for (engine::Object* member : {&a, &b}) {
        // Switched off while the holder is added, so that inGroup is already set when the holder's
        // hooks run. Otherwise it would load its sprite on its own.
        member->SetActive(false);
        member->Add<ImageHolder>().inGroup = true;
        group.imageHolderList.push_back(member->Get<ImageHolder>());
        member->SetActive(true);
    }
    EXPECT_TRUE(sprites->requests.empty());
    // Creating the group starts the loads, in the order of its list: title first, then banner.
    groupObject.SetActive(true);
    ASSERT_EQ(sprites->requests.size(), 2u);
    EXPECT_EQ(sprites->requests[0].address, "art/lang/en/title.png");
    EXPECT_EQ(sprites->requests[1].address, "art/lang/en/banner.png");
    SwitchTo("Chinese");
    // Two loads at creation and two for the switch make four; members that also followed the
    // language would push the count to six.
    ASSERT_EQ(sprites->requests.size(), 4u) << "the group reloads both, the members nothing more";
    EXPECT_EQ(sprites->requests[3].address, "art/lang/zh/banner.png");
}

// The holder stays idle until a name is chosen. A name on the list is loaded and remembered, while
// any other is logged and leaves both the current name and the requests as they were.
TEST_F(LanguageComponents, ImageListHolderChangesOnlyToNamesOnItsList) {
    Start("en");
    engine::Object& o = ImageObject("badge", "badge_a");
    o.SetActive(false);
    auto& list = o.Add<ImageListHolder>();
    list.imageNameList = {"badge_a", "badge_b"};
    o.SetActive(true);
    EXPECT_TRUE(sprites->requests.empty()) << "nothing loads at creation";

    list.ChangeCurrentImage("badge_b");
    ASSERT_EQ(sprites->requests.size(), 1u);
    EXPECT_EQ(sprites->requests[0].address, "art/lang/en/badge_b.png");
    sprites->Complete(0);

    // Empties the log, so that the count of one below covers only the refused name.
    engine::log::TakeErrors();
    list.ChangeCurrentImage("badge_z");
    EXPECT_EQ(list.currentImageName, "badge_b");
    EXPECT_EQ(sprites->requests.size(), 1u);
    const auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("该图片名称不存在"), std::string::npos);

    SwitchTo("Spanish");
    ASSERT_EQ(sprites->requests.size(), 2u);
    // The switch reloads the chosen badge_b, not the authored badge_a.
    EXPECT_EQ(sprites->requests[1].address, "art/lang/es/badge_b.png");
}

TEST_F(LanguageComponents, AssetLoaderSpritesReleaseWithTheirLastCopy) {
    // A sprite type for the loader, as the render side registers it: any file makes a 1x1 sprite.
    runtime.catalog().Add("art/lang/zh/logo", content.path() / "language/zh.yaml", "sprite");
    // The parser ignores the bytes it is given, so the YAML file in the catalogue can stand for an
    // image.
    runtime.loader().RegisterType<engine::render::Sprite>("sprite", [](std::string_view, std::string_view) {
        auto s = std::make_shared<engine::render::Sprite>();
        s->size = {1, 1};
        return s;
    });
    AssetLoaderSprites adapter(runtime.loader());
    // Later checks compare with this count instead of zero, because the loader may already hold
    // other assets, such as language tables.
    const std::size_t before = runtime.loader().live();
    engine::render::SpritePtr got;
    std::string error;
    bool done = false;
    // Declared after the variables the callbacks write to, so it is destroyed before them.
    engine::Lifetime owner;
    // The address carries .png although the catalogue entry has none; the adapter drops the
    // extension before it asks the loader.
    adapter.Load("art/lang/zh/logo.png", owner, [&](engine::render::SpritePtr s, const std::string& e) {
        got = std::move(s);
        error = e;
        done = true;
    });
    RunUntil([&] { return done; });
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(runtime.loader().live(), before + 1);
    got.reset();
    RunUntil([&] { return runtime.loader().live() == before; });  // the last copy released the load

    // A load whose owner ends first is released too; a missing address fails naming it.
    {
        // The lifetime ends with this block, before any frame has run to finish the load.
        engine::Lifetime shortLived;
        adapter.Load("art/lang/zh/logo.png", shortLived, [&](engine::render::SpritePtr, const std::string&) {
            ADD_FAILURE() << "called after its owner ended";
        });
    }
    RunUntil([&] { return runtime.loader().live() == before; });
    // Reset, or the wait below would end at once on the value left by the first load.
    done = false;
    adapter.Load("art/lang/xx/logo.png", owner, [&](engine::render::SpritePtr s, const std::string& e) {
        got = std::move(s);
        error = e;
        done = true;
    });
    RunUntil([&] { return done; });
    EXPECT_FALSE(got);
    EXPECT_NE(error.find("art/lang/xx/logo"), std::string::npos);
}

// A bare string in holderList is read as a key with testMode off, and a map sets the fields one by
// one. The targetText path starts from the component's own object, so ../label is a sibling of
// caption.
TEST_F(LanguageComponents, ContentAuthorsHoldersByKeyOrInFull) {
    engine::TypeRegistry types;
    RegisterLanguageComponents(types);
    engine::content::TemplateLibrary library(content.path(), types, &runtime);
    const engine::Node node = engine::content::ParseYaml(R"(
name: panel
children:
  - name: label
  - name: caption
    TextListHolder:
      targetText: ../label
      holderList: [CheckOK, {holderKey: draft, defaultValue: 草稿, testMode: true}]
  - name: badge
    ImageListHolder: {imageNameList: [a, b]}
)",
                                                         "panel.yaml");
    auto panel = library.Build(node);
    auto* list = panel->Find("caption")->Get<TextListHolder>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->targetText.get(), panel->Find("label"));
    ASSERT_EQ(list->holderList.size(), 2u);
    EXPECT_EQ(list->holderList[0].holderKey, "CheckOK");
    EXPECT_FALSE(list->holderList[0].testMode);
    EXPECT_EQ(list->holderList[1].defaultValue, "草稿");
    EXPECT_TRUE(list->holderList[1].testMode);
    EXPECT_EQ(panel->Find("badge")->Get<ImageListHolder>()->imageNameList, (std::vector<std::string>{"a", "b"}));

    const engine::Node bad =
        engine::content::ParseYaml("name: x\nTextHolder: {languageHolder: {holderKey: a, colour: red}}\n", "bad.yaml");
    try {
        library.Build(bad);
        ADD_FAILURE() << "an unknown holder field was accepted";
    } catch (const engine::ContentError& e) {
        // The unknown field stands on the second line of the text, and the error has to name that
        // line.
        EXPECT_NE(std::string(e.what()).find("bad.yaml:2"), std::string::npos) << e.what();
    }
}

// The real seams: the engine's Text widget and the baked art's sprite library.
TEST_F(LanguageComponents, EngineSeamsFillTextWidgetsAndBakedLocalisedArt) {
    // Takes out the loader the fixture put in, so that the sprites below come from the baked art.
    LocalisedSprites::Of(runtime).Set(nullptr);
    runtime.Slot<engine::render::SpriteSources>().Set(
        std::make_shared<engine::render::SpriteLibrary>(std::string(FINDLING_BAKED_DIR) + "/art"));
    ConnectLanguageSeams(runtime);
    Start("es");

    engine::Object& label = runtime.root().CreateChild("label");
    label.SetActive(false);  // fields first, then hooks, as a template builds it
    auto& text = label.Add<engine::text::Text>();
    label.Add<TextHolder>().languageHolder = {"hello"};
    label.SetActive(true);
    EXPECT_EQ(text.text, "Hola");

    engine::Object& logo = ImageObject("logo", "lang/zh/logo");
    logo.Add<ImageHolder>();
    auto& image = *logo.Get<engine::ui::Image>();
    // Checked without running a frame: this loader calls back during Add. The authored
    // lang/zh/logo contributes only its last part, logo, which in Spanish becomes lang/es/logo.
    ASSERT_TRUE(image.overrideSprite);
    EXPECT_EQ(image.overrideSprite->address, "lang/es/logo");
    EXPECT_GT(image.overrideSprite->size.x, 0);
}

// The two loaders address the same picture differently. The catalogue form drops only the
// extension, if there is one; the sprite source form also drops the leading art/, so
// art/lang/zh/logo.png becomes lang/zh/logo.
TEST(LanguageImageName, IsTheLastPartOfTheSpriteAddress) {
    EXPECT_EQ(ImageName("ui/home/logo"), "logo");
    EXPECT_EQ(ImageName("logo"), "logo");
    EXPECT_EQ(AssetLoaderSprites::CatalogAddress("art/lang/zh/logo.png"), "art/lang/zh/logo");
    EXPECT_EQ(AssetLoaderSprites::CatalogAddress("art/lang/zh/logo"), "art/lang/zh/logo");
    EXPECT_EQ(SpriteSourceSprites::SourceAddress("art/lang/zh/logo.png"), "lang/zh/logo");
}

}  // namespace
}  // namespace data
