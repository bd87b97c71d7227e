#pragma once
// The item strip at the bottom of a hidden-object level: one cell per item still to find, side by side in a
// horizontal scroll view, and the three hints of the mode.
//
//   - When an item's found flag changes (the level controller sets it), its cell scrolls into view, a star
//     flies from the item in the picture to the cell, and only then does the cell publish FGTargetFind,
//     which the progression rules count.
//   - The magnifier spends a key to spotlight the first unfound item (or earns a key by a reward video).
//   - A tap on an unfound item's cell offers that item's hint, for a key or a reward video; the offer goes
//     away at the next release anywhere.
//   - After kIdleHintSeconds without a find, a hand points at the first unfound item's cell for
//     kIdleHandSeconds.
//
// FindingGameItemScrollViewInitScript (normal levels) and BSFindingGameItemScrollViewInitScript (big maps)
// are ItemStrip<Mode>; their cells are ItemCell<Mode>. SetItems is called once, by the level controller,
// after the strip's object reported its initialisation. Subscriptions and timers end with the strip or the
// cell. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/level_data.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/common/magnifier.h"

namespace engine {
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace modes {

struct NormalStripMode;
struct BigStripMode;

template <class Mode>
class ItemStrip;

/// One cell of the strip.
template <class Mode>
class ItemCell : public engine::Component {
public:
    using Item = typename Mode::Item;
    using Strip = ItemStrip<Mode>;

    engine::Ref<engine::ui::Image> backImage;
    engine::Ref<engine::ui::Image> itemImage;
    engine::render::SpritePtr itemNotFindBack;
    engine::render::SpritePtr itemFindedBack;
    engine::Ref<engine::ui::Button> TipButton;
    engine::Ref<engine::ui::Button> AdButton;
    engine::Ref<engine::Object> handAnim;

    /// Fills the cell with `item` (named `itemName` in its level) and starts its reactions.
    void UpdateContent(std::string itemName, std::shared_ptr<Item> item, Strip& strip);
    /// Moves the camera to the item and spotlights it.
    void ShowItem();
    /// The idle hint: the hand shows for kIdleHandSeconds.
    void ShowTipUseTips();
    void HideTipUseTips();

    const std::shared_ptr<Item>& currentItem() const { return currentItem_; }
    bool isAdTips() const { return isAdTips_; }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void OfferHint();
    void HideOffer();
    void FlyIn();

    std::string itemName_;
    std::shared_ptr<Item> currentItem_;
    engine::Ref<Strip> strip_;
    engine::Handle offerWatch_;
    engine::Handle hand_;
    bool isAdTips_ = false;
};

template <class Mode>
class ItemStrip : public engine::Component {
public:
    using Item = typename Mode::Item;
    using Cell = ItemCell<Mode>;

    static constexpr float kIdleHintSeconds = 30;
    static constexpr float kIdleHandSeconds = 3;

    /// The scroll view's content; cells go under it in item order.
    engine::Ref<engine::RectTransform> root;
    std::string itemCellTemplate;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::string starTailEffect;
    std::string starDotEffect;
    MagnifierParts magnifier;

    void SetItems(const std::vector<std::pair<std::string, std::shared_ptr<Item>>>& items);
    /// Scrolls `cell` into view, then runs `then`.
    void OnSelect(engine::Object& cell, std::function<void()> then);
    /// Spotlights the first unfound item; nothing when every item is found.
    void ShowFirstItemTip();
    void ResetNoActionTimer() {
        hinted_ = false;
        noActionTime_ = 0;
    }
    int RemainItemCount() const;

    const std::vector<std::shared_ptr<Item>>& itemList() const { return itemList_; }
    const std::vector<engine::Ref<Cell>>& cellScripts() const { return cellScripts_; }
    float noActionTime() const { return noActionTime_; }
    Magnifier& tip() { return tip_; }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    /// The first unfound item's cell, or null.
    Cell* FirstUnfound() const;
    void IdleFrame(float dt);

    std::vector<std::shared_ptr<Item>> itemList_;
    std::vector<engine::Ref<Cell>> cellScripts_;
    float rootWidth_ = 0;
    float noActionTime_ = 0;
    bool hinted_ = false;
    bool idleEnded_ = false;
    Magnifier tip_;
};

/// What differs between the normal and the big-map strips.
struct NormalStripMode {
    using Item = data::FindingGameItem;
    static constexpr framework::FindingType kType = framework::FindingType::NormalItem;
    static constexpr const char* kHintPosition = "寻物_提示";
    static constexpr const char* kKeyPosition = "寻物_获取钥匙";
    static constexpr bool kSlideIn = true;
    static constexpr float kPressShake = 0;
};
struct BigStripMode {
    using Item = data::BSFindingGameItem;
    static constexpr framework::FindingType kType = framework::FindingType::BigNormalItem;
    static constexpr const char* kHintPosition = "大场景寻物_提示";
    static constexpr const char* kKeyPosition = "大场景寻物_获取钥匙";
    static constexpr bool kSlideIn = false;
    static constexpr float kPressShake = 0.3f;
};

/// The magnifier's parts as the normal strip's template names them.
struct FindingTipClass {
    engine::Ref<engine::ui::Button> findingTipButton;
    engine::Ref<engine::text::Text> tipsCount;
    engine::Ref<engine::Object> adIcon;
    static void Describe(auto& s) {
        s.Field("findingTipButton", &FindingTipClass::findingTipButton)
            .Field("tipsCount", &FindingTipClass::tipsCount)
            .Field("adIcon", &FindingTipClass::adIcon);
    }
};
struct BSFindingTipClass {
    engine::Ref<engine::ui::Button> bsFindingTipButton;
    engine::Ref<engine::text::Text> tipsCount;
    engine::Ref<engine::Object> adIcon;
    static void Describe(auto& s) {
        s.Field("bsFindingTipButton", &BSFindingTipClass::bsFindingTipButton)
            .Field("tipsCount", &BSFindingTipClass::tipsCount)
            .Field("adIcon", &BSFindingTipClass::adIcon);
    }
};

template <class Strip>
void DescribeStrip(auto& s) {
    s.Field("root", &Strip::root)
        .Field("itemCellTemplate", &Strip::itemCellTemplate)
        .Field("scrollRect", &Strip::scrollRect)
        .Field("starTailEffect", &Strip::starTailEffect)
        .Field("starDotEffect", &Strip::starDotEffect);
}

class FindingGameItemScrollViewInitScript : public ItemStrip<NormalStripMode> {
public:
    static void Describe(auto& s) {
        DescribeStrip<FindingGameItemScrollViewInitScript>(s);
        s.Custom("findingTip",
                 [](FindingGameItemScrollViewInitScript& self, const engine::Node& n, engine::LoadContext& ctx) {
                     auto tip = std::make_shared<FindingTipClass>();
                     engine::FieldCodec<FindingTipClass>::Read(n, *tip, ctx);
                     // References resolve once the whole template is built.
                     ctx.Defer([&self, tip] { self.magnifier = {tip->findingTipButton, tip->tipsCount, tip->adIcon}; });
                 });
    }
};

class BSFindingGameItemScrollViewInitScript : public ItemStrip<BigStripMode> {
public:
    static void Describe(auto& s) {
        DescribeStrip<BSFindingGameItemScrollViewInitScript>(s);
        s.Custom("bsFindingTip", [](BSFindingGameItemScrollViewInitScript& self, const engine::Node& n,
                                    engine::LoadContext& ctx) {
            auto tip = std::make_shared<BSFindingTipClass>();
            engine::FieldCodec<BSFindingTipClass>::Read(n, *tip, ctx);
            ctx.Defer([&self, tip] { self.magnifier = {tip->bsFindingTipButton, tip->tipsCount, tip->adIcon}; });
        });
    }
};

template <class Cell>
void DescribeCell(auto& s) {
    s.Field("backImage", &Cell::backImage)
        .Field("itemImage", &Cell::itemImage)
        .Field("itemNotFindBack", &Cell::itemNotFindBack)
        .Field("itemFindedBack", &Cell::itemFindedBack)
        .Field("TipButton", &Cell::TipButton)
        .Field("AdButton", &Cell::AdButton)
        .Field("handAnim", &Cell::handAnim);
}

class FindingGameItemCellScript : public ItemCell<NormalStripMode> {
public:
    static void Describe(auto& s) { DescribeCell<FindingGameItemCellScript>(s); }
};
class BSFindingGameItemCellScript : public ItemCell<BigStripMode> {
public:
    static void Describe(auto& s) { DescribeCell<BSFindingGameItemCellScript>(s); }
};

extern template class ItemStrip<NormalStripMode>;
extern template class ItemStrip<BigStripMode>;
extern template class ItemCell<NormalStripMode>;
extern template class ItemCell<BigStripMode>;

}  // namespace modes
