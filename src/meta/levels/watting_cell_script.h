#pragma once
// The cell that closes a level list or section: a card saying that more levels are coming. In the
// hidden-object list's video section it also says whether the next video level can be unlocked for free
// now or after the wait, and its button asks for that unlock. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine
namespace data {
class BehaviourWithMultiLanguageHolder;
}

namespace meta {

class WattingCellScript : public engine::Component {
public:
    /// What the texts are, by index in `holder`.
    static constexpr int kComingText = 0;
    static constexpr int kFreeUnlockText = 1;
    static constexpr int kWaitUnlockText = 2;

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::text::Text> showingText;
    engine::Ref<data::BehaviourWithMultiLanguageHolder> holder;

    /// Shows text `index` of the holder list (UsageError when it has none such).
    void UseText(int index);
    /// The text shown last (kComingText before any).
    int shownText() const { return shown_; }

    static void Describe(auto& s) {
        s.Field("btn", &WattingCellScript::btn)
            .Field("showingText", &WattingCellScript::showingText)
            .Field("holder", &WattingCellScript::holder)
            .Action("UseText", &WattingCellScript::UseText);
    }

protected:
    bool wantsUpdate() const override { return false; }

private:
    int shown_ = kComingText;
};

}  // namespace meta
