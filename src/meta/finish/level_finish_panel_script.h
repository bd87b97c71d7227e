#pragma once
// The level-finish panel that every play screen carries hidden over its level. It opens on FGComplete:
// from the level rules when the level is complete, or from the top bar's next button ("button_next") when
// the player moves on early. It plays a celebration, reports the level finish, lands the stars earned one
// by one, fills the player-level bar with a reward page at each level-up, and then offers two ways on: the
// left button (home, or after an early Next back into the level) and the right button (the next level).
// Neither button answers until the bar has settled.
//
// On a hammer level, while the player holds three hammers or more, the golden-egg game comes first: the
// panel publishes the click "button_luckyegg" carrying the completion, and opens when the egg panel hands
// that completion back.
//
// The panel's object starts inactive; Init (ordered initialisation) runs all the same and listens for the
// panel's lifetime. Each opening runs the celebration once, from the show. Main thread only.
#include <vector>

#include "data/language/language_holder.h"
#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"
#include "framework/messages/event_message.h"
#include "meta/finish/level_ups.h"

namespace engine {
class ParticleSystem;
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
class Slider;
}  // namespace ui
}  // namespace engine

namespace meta {

class LevelFinishPanelScript : public engine::Component,
                               public framework::IInitHandler,
                               public framework::NeedsInitiator {
public:
    /// Hammers that send a hammer level's finish through the golden-egg game first.
    static constexpr int kEggGameHammers = 3;
    /// Seconds before the stars land; each star's delay after the one before; its pop.
    static constexpr float kStarsDelay = 0.5f;
    static constexpr float kStarStagger = 0.3f;
    static constexpr float kStarPopSeconds = 0.5f;
    /// A level-up: the bar fills, the title icon fades out and back, and the next level-up waits.
    static constexpr float kFillSeconds = 0.4f;
    static constexpr float kTitleFadeSeconds = 0.2f;
    static constexpr float kLevelUpSeconds = 1.f;
    /// Where the decline of the level-up page grants its key from.
    static constexpr const char* kLevelUpGrant = "升级获得成就";
    /// The queue the early Next's hide waits on; the hide is dropped while that queue is busy.
    static constexpr int kHideQueue = 0;

    /// The star images, one per star in order; each grows from 0 to 1 for a star earned.
    std::vector<engine::Ref<engine::RectTransform>> stars;
    /// Confetti for three stars.
    std::vector<engine::Ref<engine::ParticleSystem>> PaperParticles;
    /// Layout handles; nothing reads them.
    engine::Ref<engine::RectTransform> leftButtonRect;
    engine::Ref<engine::RectTransform> rightButtonRect;
    engine::Ref<engine::ui::Button> leftButton;
    engine::Ref<engine::ui::Button> rightButton;
    /// The left button's caption, set at each opening from the two texts below.
    engine::Ref<engine::text::Text> leftText;
    /// The left button's caption after an early Next (back into the level) and after a finished level.
    data::LanguageHolder continueCaption;
    data::LanguageHolder homeCaption;
    engine::Ref<engine::text::Text> titleText;
    /// "Lv.{0}", the player level counted from 1.
    engine::Ref<engine::text::Text> levelText;
    engine::Ref<engine::ui::Image> titleImage;
    engine::Ref<engine::ui::Image> openBoxMask;
    /// The bar of the current player level, 0..1.
    engine::Ref<engine::ui::Slider> slider;

    /// False from an opening until the bar has settled; the buttons wait for it.
    bool updateFinish = false;
    /// A completion was handed to the golden-egg game and has not come back yet.
    bool isShowHammer = false;

    /// Listens for completions and to the right button, for the panel's lifetime.
    void Init() override;

    static void Describe(auto& s) {
        s.Field("stars", &LevelFinishPanelScript::stars)
            .Field("PaperParticles", &LevelFinishPanelScript::PaperParticles)
            .Field("leftButtonRect", &LevelFinishPanelScript::leftButtonRect)
            .Field("rightButtonRect", &LevelFinishPanelScript::rightButtonRect)
            .Field("leftButton", &LevelFinishPanelScript::leftButton)
            .Field("rightButton", &LevelFinishPanelScript::rightButton)
            .Field("leftText", &LevelFinishPanelScript::leftText)
            .Field("continueCaption", &LevelFinishPanelScript::continueCaption)
            .Field("homeCaption", &LevelFinishPanelScript::homeCaption)
            .Field("titleText", &LevelFinishPanelScript::titleText)
            .Field("levelText", &LevelFinishPanelScript::levelText)
            .Field("titleImage", &LevelFinishPanelScript::titleImage)
            .Field("openBoxMask", &LevelFinishPanelScript::openBoxMask)
            .Field("slider", &LevelFinishPanelScript::slider);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    enum class LeftWay { None, BackIntoLevel, Home };

    void OnComplete(const framework::EventMessage& message);
    void Open(LeftWay way);
    void OnLeft();
    void OnRight();
    engine::Routine Celebrate();
    /// Title name, icon and "Lv." of player level `level`.
    void ShowTitle(int level);
    void OpenLevelUpPage(int level);
    void SetBar(float value);

    LeftWay leftWay_ = LeftWay::None;
    engine::Handle celebration_;
};

}  // namespace meta
