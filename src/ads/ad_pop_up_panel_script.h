#pragma once
// The key offer over a play screen. When a level's top bar publishes an ADPopUp (ad_pop_up.h) and offers
// are open, the pop-up slides from where it was authored to the offer's end position while it grows to
// kShownScale; once grown, its fill bar runs down over the offer's stay time and the pop-up can be tapped:
// a tap asks for a reward video ("freemagnifier"), whose reward grants the offered keys under the offer's
// position text, with the items-received page. When the bar has run out the pop-up slides back and
// shrinks away; later taps do nothing. A tap does not close the offer.
//
// The object hides itself when created and shows again with the first offer (it stays shown at scale 0
// afterwards). The subscriptions and tweens end with the component. Main thread only.
#include <string>

#include <glm/glm.hpp>

#include "ads/ad_pop_up.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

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

namespace ads {

class ADPopUpPanelScript : public engine::Component {
public:
    /// The reward-video position of the offer.
    static constexpr const char* kVideoPosition = "freemagnifier";
    /// The scale the pop-up grows to, and how long it takes.
    static constexpr float kShownScale = 0.7f;
    static constexpr float kGrowSeconds = 0.3f;
    /// How long the slide in, and the slide and shrink out, take.
    static constexpr float kSlideSeconds = 0.5f;
    /// The stay time before the first offer gives its own.
    static constexpr float kFirstShowTime = 3;

    /// The sliding pop-up; its anchored position when created is where it comes from and goes back to.
    engine::Ref<engine::RectTransform> PopUpObject;
    /// Runs down while the offer can be taken.
    engine::Ref<engine::ui::Image> fillImage;
    /// The keys offered.
    engine::Ref<engine::text::Text> countText;
    engine::Ref<engine::ui::Button> showAD;

    /// Shows one offer, when offers are open; an offer still on screen gives way to it.
    void ShowPopUpAD(int count, glm::vec3 endPos, float stayTime, const std::string& levelName);

    /// The offer can be taken now.
    bool canClick() const { return canClick_; }
    int tipCount() const { return tipCount_; }
    const std::string& levelName() const { return levelName_; }
    float showTime() const { return showTime_; }
    glm::vec3 startPos() const { return startPos_; }

    static void Describe(auto& s) {
        s.Field("PopUpObject", &ADPopUpPanelScript::PopUpObject)
            .Field("fillImage", &ADPopUpPanelScript::fillImage)
            .Field("countText", &ADPopUpPanelScript::countText)
            .Field("showAD", &ADPopUpPanelScript::showAD);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void RunDown();
    void Retreat();
    void OnShowAD();

    float showTime_ = kFirstShowTime;
    glm::vec3 startPos_{0, 0, 0};
    std::string levelName_;
    int tipCount_ = 0;
    bool canClick_ = false;
};

}  // namespace ads
