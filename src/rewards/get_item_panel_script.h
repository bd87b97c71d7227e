#pragma once
// The items-received page: one line per reward granted, each popping in after the page has shown.
//
// Every grant made with the page flag (StatsManager::AddItem) reaches ShowGetItemPage through the rules host
// (RewardPagesHost). A grant that arrives while a page is open or closing waits in a queue and is shown
// when that page has closed. `finalAction` runs when a page closes and nothing waits; any close clears it,
// so an action set for a grant that had to queue never runs.
//
// One per runtime, reached through Instance (set by the page's ordered initialisation; the page usually
// starts inactive, so whoever places it calls InitDispatcher::PostTree). Lines are built from the template
// `itemTemplate` with RewardPages::Of(runtime).templates(). Main thread only; everything it starts is bound
// to this component.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/rules/items.h"
#include "engine/anim/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace rewards {

/// One line of the page: the item's image and its count in digit sprites.
class GetItem : public engine::Component {
public:
    /// Seconds of the pop-in's scale, and when and for how long the line drops into place.
    static constexpr float kScaleTime = 0.5f;
    static constexpr float kDropAt = 0.2f;
    static constexpr float kDropTime = 0.3f;
    /// How far above its place the line starts its drop, in canvas units.
    static constexpr float kDropHeight = 40;

    engine::Ref<engine::ui::Image> itemImg;
    engine::Ref<engine::text::Text> itemText;
    /// The part that pops in.
    engine::Ref<engine::RectTransform> animRectTrans;
    /// The line itself.
    engine::Ref<engine::RectTransform> rectTrans;

    /// Shows the sprite and the count, and prepares the pop-in (hidden until ShowAnim). The object must be
    /// in the runtime's tree.
    void SetItem(const engine::render::SpritePtr& sprite, int count);
    /// Plays the pop-in from its start after `delay` seconds.
    void ShowAnim(float delay);

    static void Describe(auto& s) {
        s.Field("itemImg", &GetItem::itemImg)
            .Field("itemText", &GetItem::itemText)
            .Field("animRectTrans", &GetItem::animRectTrans)
            .Field("rectTrans", &GetItem::rectTrans);
    }

protected:
    bool wantsUpdate() const override { return false; }

private:
    engine::Sequence showSeq_;
};

class GetItemPanelScript : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    /// Seconds between the pop-ins of consecutive lines.
    static constexpr float kLineDelay = 0.2f;

    /// By ItemType number.
    std::vector<engine::render::SpritePtr> itemsSprite;
    /// Address of the line template (its root carries a GetItem).
    std::string itemTemplate;
    engine::Ref<engine::Object> itemsRoot;
    engine::Ref<engine::ui::Button> closeButton;

    /// The runtime's page, or null before its initialisation (or once destroyed).
    static GetItemPanelScript* Instance(engine::Runtime& runtime);

    /// Becomes Instance; lends the close button to the first tutorial while it is unfinished; listens to it.
    /// Needs the save loaded.
    void Init() override;
    /// Shows a page of these lines, or queues it while one is open or closing.
    void ShowGetItemPage(const std::vector<data::GetItemInfo>& infos);
    /// Runs once, when the page closes with nothing waiting; cleared by every close.
    void SetFinalAction(std::function<void()> action) { finalAction_ = std::move(action); }
    /// Hides the page, then shows the next queued one or runs the final action. Nothing while closing.
    void ClosePanel();

    bool isShowing() const { return isShowing_; }
    std::size_t queued() const { return nextInfosQueue.size(); }
    /// The lines on show, in order.
    std::vector<GetItem*> items() const;

    static void Describe(auto& s) {
        s.Field("itemsSprite", &GetItemPanelScript::itemsSprite)
            .Field("itemTemplate", &GetItemPanelScript::itemTemplate)
            .Field("itemsRoot", &GetItemPanelScript::itemsRoot)
            .Field("closeButton", &GetItemPanelScript::closeButton);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void Open(const std::vector<data::GetItemInfo>& infos);
    void ClearLines();
    engine::render::SpritePtr SpriteOf(data::ItemType type) const;

    std::vector<engine::Ref<GetItem>> items_;
    std::deque<std::vector<data::GetItemInfo>> nextInfosQueue;
    std::function<void()> finalAction_;
    bool isShowing_ = false;
    bool closing_ = false;
};

}  // namespace rewards
