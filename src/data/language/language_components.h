#pragma once
// Components that show the current language's texts and images on screen.
//
// Texts go through LocalisedTextSink (whatever text widget the app connects); images are engine::ui::Image
// widgets whose override sprite is the localised sprite, loaded through LocalisedSprites from
// currentImagePath + "/" + name + ".png". Each component follows OnLanguageChange while it exists; the text
// holders also refresh when the first table loads (LoadLanguageFinish), so that objects made before it show
// their texts.
#include <cstdint>
#include <string>
#include <vector>

#include "data/language/language_holder.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace data {

/// A component carrying one localised text for others to read (chat lines, captions with a "{0}").
class BehaviourWithLanguageHolder : public engine::Component {
public:
    LanguageHolder languageHolder;

    /// The holder's text in the current language.
    std::string holderValue() const;

    static void Describe(auto& s) { s.Field("languageHolder", &BehaviourWithLanguageHolder::languageHolder); }

protected:
    bool wantsUpdate() const override { return false; }
};

/// A component carrying a list of localised texts, read by index ("text 0", "text 1").
class BehaviourWithMultiLanguageHolder : public engine::Component {
public:
    struct HolderInfo {
        /// The authored plain text, for people editing the list; what is shown comes from the holder.
        std::string holderValue;
        LanguageHolder languageHolder;

        HolderInfo() = default;
        HolderInfo(std::string defaultText, LanguageHolder holder)
            : holderValue(std::move(defaultText)), languageHolder(std::move(holder)) {}

        static void Describe(auto& s) {
            s.Field("holderValue", &HolderInfo::holderValue).Field("languageHolder", &HolderInfo::languageHolder);
        }
    };
    std::vector<HolderInfo> holders;

    /// The current language's text of holder `index`; throws UsageError when there is no such holder.
    std::string Text(std::size_t index) const;

    static void Describe(auto& s) { s.Field("holders", &BehaviourWithMultiLanguageHolder::holders); }

protected:
    bool wantsUpdate() const override { return false; }
};

/// Puts its holder's text into its own object's text widget when created and on every language change.
class TextHolder : public BehaviourWithLanguageHolder {
public:
    void Refresh();

    static void Describe(auto& s) {
        s.template Inherit<BehaviourWithLanguageHolder>().Action("Refresh", &TextHolder::Refresh);
    }

protected:
    void OnCreate() override;
};

/// Shows one of several holders in a text widget: `targetText` names the object whose text widget it
/// fills (its own object when unset).
class TextListHolder : public engine::Component {
public:
    engine::Ref<engine::Object> targetText;
    std::vector<LanguageHolder> holderList;
    int CurrentIndex = 0;

    /// Shows holder `Index` (UsageError when out of range).
    void ChangeCurrentHolder(int Index);
    /// Shows a holder picked with the runtime's random numbers.
    void ChangeCurrentHolderRandom();
    void Show();

    static void Describe(auto& s) {
        s.Field("targetText", &TextListHolder::targetText)
            .Field("holderList", &TextListHolder::holderList)
            .Field("CurrentIndex", &TextListHolder::CurrentIndex)
            .Action("ChangeCurrentHolder", &TextListHolder::ChangeCurrentHolder)
            .Action("ChangeCurrentHolderRandom", &TextListHolder::ChangeCurrentHolderRandom);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

/// One localised load into an image at a time: a newer request wins over one still in flight, a failure
/// keeps what is shown, and a success replaces (and so releases) the sprite loaded before.
class LocalisedImageLoad {
public:
    /// Loads `address` into `image` on behalf of `owner` (whose lifetime bounds the load).
    void Load(engine::Component& owner, engine::ui::Image& image, const std::string& address);
    /// Drops the kept sprite.
    void Release() { kept_.reset(); }
    const engine::render::SpritePtr& sprite() const { return kept_; }

private:
    engine::render::SpritePtr kept_;
    std::uint64_t serial_ = 0;
};

/// Shows the localised version of its image's authored sprite: the sprite's name (the last part of its
/// address) in the current image folder. Needs an Image on its object. Members of an ImageHolderGroup have
/// `inGroup` set and are loaded by the group.
class ImageHolder : public engine::Component {
public:
    bool inGroup = false;

    /// Loads (again) the localised sprite into the image on this object.
    void LoadImage();
    /// The localised sprite shown, or null.
    const engine::render::SpritePtr& sprite() const { return load_.sprite(); }

    static void Describe(auto& s) {
        s.Field("inGroup", &ImageHolder::inGroup).Action("LoadImage", &ImageHolder::LoadImage);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override { load_.Release(); }
    bool wantsUpdate() const override { return false; }

private:
    engine::Ref<engine::ui::Image> image_;
    LocalisedImageLoad load_;
};

/// Loads the images of its members together, when created and on every language change.
class ImageHolderGroup : public engine::Component {
public:
    std::vector<engine::Ref<ImageHolder>> imageHolderList;

    void LoadAll();

    static void Describe(auto& s) { s.Field("imageHolderList", &ImageHolderGroup::imageHolderList); }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

/// Shows one image of a list of localised image names in `targetImage` (the Image on its own object when
/// unset). It loads nothing until a name is chosen.
class ImageListHolder : public engine::Component {
public:
    engine::Ref<engine::ui::Image> targetImage;
    std::vector<std::string> imageNameList;
    std::string currentImageName;

    /// Shows `name`; a name not in the list logs "该图片名称不存在" and changes nothing.
    void ChangeCurrentImage(const std::string& name);
    /// Shows a name picked with the runtime's random numbers.
    void ChangeCurrentImageRandom();
    const engine::render::SpritePtr& sprite() const { return load_.sprite(); }

    static void Describe(auto& s) {
        s.Field("targetImage", &ImageListHolder::targetImage)
            .Field("imageNameList", &ImageListHolder::imageNameList)
            .Action("ChangeCurrentImage", &ImageListHolder::ChangeCurrentImage)
            .Action("ChangeCurrentImageRandom", &ImageListHolder::ChangeCurrentImageRandom);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override { load_.Release(); }
    bool wantsUpdate() const override { return false; }

private:
    void LoadCurrent();
    LocalisedImageLoad load_;
};

/// The name a localised image goes by: the last part of a sprite address ("ui/home/logo" → "logo").
std::string ImageName(const std::string& spriteAddress);

/// Makes the language components available to content files under their class names.
void RegisterLanguageComponents(engine::TypeRegistry& types);

}  // namespace data
