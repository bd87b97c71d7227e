#pragma once
// The gift page: a random gift for a reward video, before a level (Start) or when it is won (End). Callers
// open it only while the offer gate is open. The reward grants the drawn gift at "game_gift" with the
// items-received page, whose final action is set to this page's ClosePage first.
//
// One per runtime, reached through Instance (set by its ordered initialisation). Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "data/rules/items.h"
#include "engine/core/lifetime.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"
#include "rewards/gift_draw.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace data {
class TextListHolder;
}

namespace rewards {

class GetGameGift : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    using GameGiftPageType = rewards::GameGiftPageType;
    /// Seconds the cancel button stays hidden on the End page.
    static constexpr float kCancelDelay = 2;

    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Button> btnCancel;
    /// The End page's two lines: the key and the second item.
    engine::Ref<engine::text::Text> itemInfo1;
    engine::Ref<engine::text::Text> itemInfo2;
    engine::Ref<engine::ui::Image> itemImage1;
    engine::Ref<engine::ui::Image> itemImage2;
    /// Variant 0 for the Start page, 1 for the End page.
    engine::Ref<data::TextListHolder> textListHolder;
    /// By ItemType number.
    std::vector<engine::render::SpritePtr> giftSprites;

    static GetGameGift* Instance(engine::Runtime& runtime);

    void Init() override;
    /// Draws a gift and shows the page; next runs once the page has closed.
    void OpenPage(GameGiftPageType type, std::function<void()> next);
    void ClosePage();

    const std::vector<data::GetItemInfo>& itemArray() const { return itemArray_; }
    GameGiftPageType pageType() const { return pageType_; }

    static void Describe(auto& s) {
        s.Field("btnOK", &GetGameGift::btnOK)
            .Field("btnCancel", &GetGameGift::btnCancel)
            .Field("itemInfo1", &GetGameGift::itemInfo1)
            .Field("itemInfo2", &GetGameGift::itemInfo2)
            .Field("itemImage1", &GetGameGift::itemImage1)
            .Field("itemImage2", &GetGameGift::itemImage2)
            .Field("textListHolder", &GetGameGift::textListHolder)
            .Field("giftSprites", &GetGameGift::giftSprites);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void OnWatch();
    void OnReward();
    engine::render::SpritePtr SpriteOf(data::ItemType type) const;

    std::vector<data::GetItemInfo> itemArray_;
    GameGiftPageType pageType_ = GameGiftPageType::Start;
    std::function<void()> nextAction_;
    std::unique_ptr<engine::Lifetime> cancelReveal_;
};

}  // namespace rewards
