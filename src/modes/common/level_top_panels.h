#pragma once
// The top bars of the hidden-object, big-scene and spot-the-difference play screens. One family: a back
// button, a next button shown once the level has a star, the level's star icons with a tip that points at
// the next button, and a key offer every 23 s (StarDisplay, KeyOfferTimer, level_buttons.h). The normal
// and spot-the-difference bars add the lucky-egg button and the hammer counter; the spot-the-difference
// bar adds the hammer-level icon and restarts its key offer on every find.
//
// Created with the level scene, before its FGStart: the key offer counts from creation, the stars wait for
// the FGStart of the bar's level kind. Everything a bar starts ends with it. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/common/hammer_counter.h"
#include "modes/common/key_offer_timer.h"
#include "modes/common/star_display.h"

namespace engine {
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine
namespace framework {
class AnimationController;
}

namespace modes {

/// What sets the three bars apart.
struct TopPanelTraits {
    /// The FGStart the star display waits for.
    framework::FindingType fgType;
    /// The key offer's position text.
    const char* offerPosition;
};

/// The parts every bar has.
class LevelTopPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> backButton;
    /// Finishes the level now; shown only while the level has a star.
    engine::Ref<engine::ui::Button> nextButton;
    /// Points at the next button; hidden unless the star watch shows it.
    engine::Ref<engine::Object> nextTip;
    /// Icon i stands for star i + 1.
    std::vector<engine::Ref<engine::RectTransform>> stars;
    /// Where the key-offer pop-up comes to rest.
    engine::Ref<engine::RectTransform> adEndPos;

    static void Describe(auto& s) {
        s.Field("backButton", &LevelTopPanel::backButton)
            .Field("nextButton", &LevelTopPanel::nextButton)
            .Field("nextTip", &LevelTopPanel::nextTip)
            .Field("stars", &LevelTopPanel::stars)
            .Field("adEndPos", &LevelTopPanel::adEndPos);
    }

    /// Null before the bar is created.
    KeyOfferTimer* keyOffer() { return keyOffer_ ? &*keyOffer_ : nullptr; }

protected:
    explicit LevelTopPanel(TopPanelTraits traits) : traits_(traits) {}

    void OnCreate() override;
    void OnUpdate(float dt) override;
    /// Per-frame work of a bar beyond the stars, from the frame after its first.
    virtual void Watch() {}

    const TopPanelTraits traits_;

private:
    std::optional<KeyOfferTimer> keyOffer_;
    std::optional<StarDisplay> starDisplay_;
    int frames_ = 0;
};

/// The lucky-egg button and the hammer counter of the normal and spot-the-difference bars.
class HammerTopPanel : public LevelTopPanel {
public:
    engine::Ref<engine::ui::Button> luckyEggButton;
    /// "X {0}" with the hammers held.
    engine::Ref<engine::text::Text> hammerCountText;
    engine::Ref<framework::AnimationController> hammerAnimCtrl;
    /// The bar itself, moved by the slide-in.
    engine::Ref<engine::RectTransform> RootRect;

    static void Describe(auto& s) {
        s.template Inherit<LevelTopPanel>()
            .Field("luckyEggButton", &HammerTopPanel::luckyEggButton)
            .Field("hammerCountText", &HammerTopPanel::hammerCountText)
            .Field("hammerAnimCtrl", &HammerTopPanel::hammerAnimCtrl)
            .Field("RootRect", &HammerTopPanel::RootRect);
    }

    /// The slide-in: the bar comes down from anchored y kBarFromY, then (for the normal bar) the lucky-egg
    /// button in from anchored x kEggFromX.
    static constexpr float kSlideDelay = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kBarFromY = 100;
    static constexpr float kEggFromX = 200;

protected:
    HammerTopPanel(TopPanelTraits traits, bool slidesEgg) : LevelTopPanel(traits), slidesEgg_(slidesEgg) {}

    void OnCreate() override;
    void Watch() override;

private:
    void SlideIn();

    const bool slidesEgg_;
    std::optional<HammerCounter> counter_;
};

class FindingGameTopPanelScript final : public HammerTopPanel {
public:
    static constexpr const char* kOfferPosition = "寻物_获取钥匙";
    FindingGameTopPanelScript() : HammerTopPanel({framework::FindingType::NormalItem, kOfferPosition}, true) {}
    static void Describe(auto& s) { s.template Inherit<HammerTopPanel>(); }
};

class BSFindingGameTopPanelScript final : public LevelTopPanel {
public:
    static constexpr const char* kOfferPosition = "大场景寻物_获取钥匙";
    BSFindingGameTopPanelScript() : LevelTopPanel({framework::FindingType::BigNormalItem, kOfferPosition}) {}
    static void Describe(auto& s) { s.template Inherit<LevelTopPanel>(); }
};

class DiffGameTopPanelScript final : public HammerTopPanel {
public:
    static constexpr const char* kOfferPosition = "找不同_获取钥匙";
    /// Seconds the won-hammer mark pops in; the hammer hint grows, stays and shrinks.
    static constexpr float kMarkPopSeconds = 0.3f;
    static constexpr float kHintGrowSeconds = 0.5f;
    static constexpr float kHintStaySeconds = 3.f;

    /// Shown in hammer levels; its first child marks that the level's hammer was won.
    engine::Ref<engine::Object> hammerIcon;
    /// The bubble of the hammer hint.
    engine::Ref<engine::RectTransform> hint2Rect;

    DiffGameTopPanelScript() : HammerTopPanel({framework::FindingType::ItemDiff, kOfferPosition}, false) {}

    /// Pops the hammer hint up for a few seconds (the hammer icon's button calls it).
    void ShowHammerHint();
    void HideTipHammerTips();

    static void Describe(auto& s) {
        s.template Inherit<HammerTopPanel>()
            .Field("hammerIcon", &DiffGameTopPanelScript::hammerIcon)
            .Field("hint2Rect", &DiffGameTopPanelScript::hint2Rect)
            .Action("ShowHammerHint", &DiffGameTopPanelScript::ShowHammerHint);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Watch() override;

private:
    /// Pops in the won-hammer mark the first time the level's hammer is found won.
    void CheckHammerMark();
    void ShrinkHint();

    engine::Tween hintHammerSeq_;
    bool watchesHammer_ = false;
    bool markShown_ = false;
};

}  // namespace modes
