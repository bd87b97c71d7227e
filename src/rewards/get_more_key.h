#pragma once
// The key page: keys for a reward video. The item strips offer three with SetPage(3, 0, 0, 0, 0), the
// level-finish panel two with SetPage(2, 1, 1, 1, 1); a page opened before any SetPage offers one.
//
// The reward grants the keys at "after_tips_gift" with the items-received page, whose final action is set
// to this page's ClosePage first: the page closes once the items-received page has, unless that page had to
// queue the grant (then it stays open until cancelled).
//
// One per runtime, reached through Instance (set by its ordered initialisation). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/rules/items.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine
namespace data {
class TextListHolder;
}

namespace rewards {

class GetMoreKey : public engine::Component, public framework::IInitHandler, public framework::NeedsInitiator {
public:
    /// Seconds the cancel button stays hidden on a page opened without a cancel action.
    static constexpr float kCancelDelay = 2;

    engine::Ref<engine::text::Text> itemCount;
    engine::Ref<data::TextListHolder> textTitleL;
    engine::Ref<data::TextListHolder> textMessageL;
    engine::Ref<data::TextListHolder> btnCollectNameL;
    engine::Ref<data::TextListHolder> btnCancelNameL;
    /// Hidden with the watch button when offers are closed.
    engine::Ref<engine::Object> textMessage;
    engine::Ref<engine::ui::Button> btnOK;
    engine::Ref<engine::ui::Button> btnCancel;

    static GetMoreKey* Instance(engine::Runtime& runtime);

    /// Becomes Instance; listens to the two buttons.
    void Init() override;
    /// Prepares the page: the count, the four texts' variants, and the reward {Key, count}.
    void SetPage(int count, int title, int message, int btn1Name, int btn2Name);
    /// Shows the page. collectAction runs when the reward arrives, normalAction on cancel (without one the
    /// cancel button shows only after kCancelDelay), next once the page has closed. Any may be empty.
    void OpenPage(std::function<void()> collectAction, std::function<void()> normalAction, bool isLevelUp,
                  std::function<void()> next);
    /// Hides the page, then runs the after-close action.
    void ClosePage();

    /// The reward the watch button grants; unset before the first SetPage or OpenPage.
    const std::optional<std::vector<data::GetItemInfo>>& iteminfos() const { return iteminfos_; }

    static void Describe(auto& s) {
        s.Field("itemCount", &GetMoreKey::itemCount)
            .Field("textTitleL", &GetMoreKey::textTitleL)
            .Field("textMessageL", &GetMoreKey::textMessageL)
            .Field("btnCollectNameL", &GetMoreKey::btnCollectNameL)
            .Field("btnCancelNameL", &GetMoreKey::btnCancelNameL)
            .Field("textMessage", &GetMoreKey::textMessage)
            .Field("btnOK", &GetMoreKey::btnOK)
            .Field("btnCancel", &GetMoreKey::btnCancel);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void OnWatch();
    void OnReward();
    void OnCancel();

    std::optional<std::vector<data::GetItemInfo>> iteminfos_;
    std::function<void()> btn1Action;
    std::function<void()> btn2Action_;
    std::function<void()> nextAction_;
    bool isLevelUp_ = false;
    std::unique_ptr<engine::Lifetime> cancelReveal_;
};

}  // namespace rewards
