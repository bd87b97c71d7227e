#pragma once
// The achievement panel of the home scenes: one row for every player title of the settings, in order,
// made from cellTemplate in the scroll view's content. Opens on PointerClick "button_Achievement".
//
// Ordered initialisation (Init) builds the rows; needs the settings and the save loaded. Main thread only.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui
namespace framework {
class ActivationAnimationWithTween;
}

namespace meta {

class AchievementCell;

class AchievementPanelScript : public engine::Component,
                               public framework::IInitHandler,
                               public framework::NeedsInitiator {
public:
    static constexpr const char* kOpenMessage = "button_Achievement";

    /// Template address of a row (its root carries an AchievementCell).
    std::string cellTemplate;
    engine::Ref<engine::ui::ScrollRect> scroller;
    engine::Ref<engine::ui::Button> btnClose;
    std::vector<AchievementCell*> cells;
    engine::Ref<framework::ActivationAnimationWithTween> anim;

    void Init() override;

    static void Describe(auto& s) {
        s.Field("cellTemplate", &AchievementPanelScript::cellTemplate)
            .Field("scroller", &AchievementPanelScript::scroller)
            .Field("btnClose", &AchievementPanelScript::btnClose);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }
};

}  // namespace meta
