#pragma once
// The header of the hidden-object list while video levels are locked: the next one's thumbnail and
// number, a countdown to the next free unlock, and a button to unlock it now for a reward video (shown
// only while the shop's offers are open). Every 12 hours one video level may be unlocked for free, from
// this header or from the closing cell of the video section.
//
// An unlock is saved the moment it is granted (UnlockNextRewardVideoLevel); `callback` then lets the list
// show and animate it, and runs only while the header lives. Main thread only.
#include <memory>

#include "data/catalogue/level_title_info.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace meta {

/// Unlocks (and saves) the first locked video level of the hidden-object list; returns it, or null when
/// none is locked or the list is not loaded.
std::shared_ptr<data::FindingGameLevelTitleInfo> UnlockNextRewardVideoLevel(engine::Runtime& runtime);

class FindingGameItemHeaderScript : public engine::Component {
public:
    /// The reward-video position of the paid unlock.
    static constexpr const char* kVideoPosition = "unlock1";

    engine::Ref<engine::ui::Image> currentLevelThumb;
    /// The countdown; hidden while the free unlock is open.
    engine::Ref<engine::text::Text> timerTex;
    /// The shown level's number in its section.
    engine::Ref<engine::text::Text> _index;
    engine::Ref<engine::ui::Button> btnGetLevel;
    /// Runs after a granted unlock, while the header lives.
    engine::CallbackList<> callback;

    /// Shows a title's thumbnail and its number.
    void SetHeader(const data::FindingGameLevelTitleInfo& info, int index);
    /// The free unlock when it is open (the wait starts again), else a reward video for it.
    void AddLevel();

    static void Describe(auto& s) {
        s.Field("currentLevelThumb", &FindingGameItemHeaderScript::currentLevelThumb)
            .Field("timerTex", &FindingGameItemHeaderScript::timerTex)
            .Field("_index", &FindingGameItemHeaderScript::_index)
            .Field("btnGetLevel", &FindingGameItemHeaderScript::btnGetLevel)
            .Field("callback", &FindingGameItemHeaderScript::callback)
            .Action("AddLevel", &FindingGameItemHeaderScript::AddLevel);
    }

protected:
    void OnCreate() override;
    /// Follows the countdown.
    void OnUpdate(float dt) override;

private:
    void Granted();
};

}  // namespace meta
