/*
 * Keeps texts and images in step with the current language. On creation the text components show
 * their text and then follow both language changes and the first load; the image components follow
 * changes only. A text is resolved through the LanguageManager and handed to the
 * LocalisedTextSink. An image goes by name to an address in the current language, then through
 * LocalisedImageLoad, which sets the arriving sprite as the Image's override.
 */
#include "data/language/language_components.h"

#include <algorithm>

#include "data/language/language_manager.h"
#include "data/language/localised_seams.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace data {

namespace {

LanguageManager& Language(const engine::Component& c) {
    return LanguageManager::Of(c.runtime());
}

/// Runs `fn` on every language change, and on `LoadLanguageFinish` too when asked, for as long as `c` lives.
template <class C, class F>
void Follow(C& c, bool alsoFirstLoad, F fn) {
    // The event's string is dropped: fn reads the current language afresh through the component,
    // so one callback fits both events.
    auto& language = Language(c);
    language.OnLanguageChange().Subscribe(c, [fn](const std::string&) { fn(); });
    if (alsoFirstLoad) language.LoadLanguageFinish().Subscribe(c, [fn] { fn(); });
}

void ShowText(engine::Component& c, engine::Object& target, const LanguageHolder& holder) {
    LocalisedTextSink::Of(c.runtime()).Set(target, holder.holderValue(Language(c)));
}

}  // namespace

// Keeps what follows the last slash: in "art/ui/ok" that slash is at 6, so the result is "ok". A
// name without a slash comes back whole.
std::string ImageName(const std::string& spriteAddress) {
    const auto slash = spriteAddress.find_last_of('/');
    return slash == std::string::npos ? spriteAddress : spriteAddress.substr(slash + 1);
}

// ---- holders of texts

std::string BehaviourWithLanguageHolder::holderValue() const {
    return languageHolder.holderValue(Language(*this));
}

std::string BehaviourWithMultiLanguageHolder::Text(std::size_t index) const {
    // The index is unsigned, so a negative number passed in wraps to a huge one and is refused
    // here too.
    if (index >= holders.size())
        throw engine::UsageError(LabelOf(*this) + ": no text " + std::to_string(index) + " among " +
                                 std::to_string(holders.size()));
    return holders[index].languageHolder.holderValue(Language(*this));
}

void TextHolder::OnCreate() {
    Refresh();
    Follow(*this, true, [this] { Refresh(); });
}

void TextHolder::Refresh() {
    ShowText(*this, object(), languageHolder);
}

void TextListHolder::OnCreate() {
    Show();
    Follow(*this, true, [this] { Show(); });
}

void TextListHolder::Show() {
    // An empty list shows nothing, but a bad index in a filled one throws. The check is needed
    // although ChangeCurrentHolder has its own, because OnCreate and the language events come here
    // with CurrentIndex as it stands.
    if (holderList.empty()) return;
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(holderList.size()))
        throw engine::UsageError(LabelOf(*this) + ": CurrentIndex " + std::to_string(CurrentIndex) +
                                 " is outside its " + std::to_string(holderList.size()) + " holders");
    engine::Object& target = targetText ? *targetText : object();
    ShowText(*this, target, holderList[static_cast<std::size_t>(CurrentIndex)]);
}

void TextListHolder::ChangeCurrentHolder(int Index) {
    // Checked before CurrentIndex is stored, so a refused index leaves the present choice in
    // place. With an empty list every index is refused.
    if (Index < 0 || Index >= static_cast<int>(holderList.size()))
        throw engine::UsageError(LabelOf(*this) + ": no holder " + std::to_string(Index));
    CurrentIndex = Index;
    Show();
}

void TextListHolder::ChangeCurrentHolderRandom() {
    if (holderList.empty()) return;
    // Relies on Range leaving out its upper bound: with 3 holders the picks are 0 to 2. The
    // current holder may be picked again.
    ChangeCurrentHolder(runtime().random().Range(0, static_cast<int>(holderList.size())));
}

// ---- localised images

void LocalisedImageLoad::Load(engine::Component& owner, engine::ui::Image& image, const std::string& address) {
    // Results can arrive out of order. If request 1 is still loading when request 2 is made,
    // serial_ is 2, and the late result of 1 is dropped in the callback.
    const std::uint64_t serial = ++serial_;
    LocalisedSpriteLoader* loader = LocalisedSprites::Of(owner.runtime()).loader();
    if (!loader) {
        engine::log::Error("加载图片失败: {} (no sprite loader is connected)", address);
        return;
    }
    // The Image may be gone when the sprite arrives, so it is held by a Ref and looked up again
    // then.
    engine::Ref<engine::ui::Image> target(image);
    // The callback holds a bare pointer to this object, which therefore has to last as long as the
    // owner whose lifetime is passed; the components here keep it as a member.
    loader->Load(address, owner.lifetime(),
                 [this, serial, target, address](const engine::render::SpritePtr& sprite, const std::string& error) {
                     // A later request has been made since: its result is the one to show.
                     if (serial != serial_) return;
                     // On failure the sprite shown before stays, as does kept_.
                     if (!sprite) {
                         engine::log::Error("加载图片失败: {}", error.empty() ? address : error);
                         return;
                     }
                     kept_ = sprite;  // drops (and so releases) the sprite loaded before
                     if (auto* img = target.get()) {
                         img->overrideSprite = sprite;
                         img->SetNativeSize();
                     }
                 });
}

void ImageHolder::OnCreate() {
    // A grouped image is loaded by its ImageHolderGroup; following the language here as well would
    // load it twice per change.
    if (inGroup) return;
    LoadImage();
    Follow(*this, false, [this] { LoadImage(); });
}

void ImageHolder::LoadImage() {
    // Looked up once and then kept; while no Image is found, each call tries again.
    if (!image_) image_ = engine::Ref<engine::ui::Image>(object().Get<engine::ui::Image>());
    if (!image_) {
        engine::log::Error("加载图片失败: {} has no Image", object().path());
        return;
    }
    // The authored sprite names the image, never the override (which is the localised one itself).
    const auto& authored = image_->sprite;
    if (!authored || authored->address.empty()) {
        engine::log::Error("加载图片失败: the Image of {} has no authored sprite to localise", object().path());
        return;
    }
    // Only the last part of the authored address counts: "art/zh/title" asks for "title" in the
    // current language.
    load_.Load(*this, *image_, Language(*this).ImageAddress(ImageName(authored->address)));
}

void ImageHolderGroup::OnCreate() {
    LoadAll();
    Follow(*this, false, [this] { LoadAll(); });
}

void ImageHolderGroup::LoadAll() {
    // Empty entries are skipped. LoadImage is called directly, so the members' inGroup flag does
    // not stop it.
    for (auto& member : imageHolderList)
        if (member) member->LoadImage();
}

void ImageListHolder::OnCreate() {
    if (!targetImage) targetImage = engine::Ref<engine::ui::Image>(object().Get<engine::ui::Image>());
    // Nothing is loaded on creation; the first load comes with ChangeCurrentImage or a language
    // change.
    Follow(*this, false, [this] { LoadCurrent(); });
}

void ImageListHolder::ChangeCurrentImage(const std::string& name) {
    // An unknown name is logged and leaves the current image as it was.
    if (std::find(imageNameList.begin(), imageNameList.end(), name) == imageNameList.end()) {
        engine::log::Error("该图片名称不存在: {}", name);
        return;
    }
    // Stored before loading, so that a later language change reloads this same name.
    currentImageName = name;
    LoadCurrent();
}

void ImageListHolder::ChangeCurrentImageRandom() {
    if (imageNameList.empty()) return;
    // A name listed twice is twice as likely to be picked.
    const int pick = runtime().random().Range(0, static_cast<int>(imageNameList.size()));
    ChangeCurrentImage(imageNameList[static_cast<std::size_t>(pick)]);
}

void ImageListHolder::LoadCurrent() {
    // A language change can come before a name has been chosen; there is nothing to load then.
    if (currentImageName.empty()) return;
    if (!targetImage) {
        engine::log::Error("加载图片失败: {} has no target Image", object().path());
        return;
    }
    load_.Load(*this, *targetImage, Language(*this).ImageAddress(currentImageName));
}

void RegisterLanguageComponents(engine::TypeRegistry& types) {
    types.Register<BehaviourWithLanguageHolder>("BehaviourWithLanguageHolder")
        .Register<BehaviourWithMultiLanguageHolder>("BehaviourWithMultiLanguageHolder")
        .Register<TextHolder>("TextHolder")
        .Register<TextListHolder>("TextListHolder")
        .Register<ImageHolder>("ImageHolder")
        .Register<ImageHolderGroup>("ImageHolderGroup")
        .Register<ImageListHolder>("ImageListHolder");
}

}  // namespace data
