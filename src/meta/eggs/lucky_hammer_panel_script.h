#pragma once
// The golden-egg panel: nine eggs, up to three of the hammers held, one prize an egg. Opens on
// PointerClick "button_luckyegg"; an EventMessage riding on that click's passingObject is published
// back once the panel has closed (the level-finish panel waits for it).
//
// A game: the start button draws nine prizes (egg_prizes.h) and shuffles the eggs (input blocked), then
// every egg takes taps. An egg breaks on its third tap and spends one hammer, which also counts towards
// the collection bar (five milestones, claimed by tapping them; past 50 the bar starts again and pays
// what was left unclaimed, once). Without hammers, the start, watch and egg taps offer a hammer for a
// reward video.
//
// Ordered initialisation (Init) makes the eggs and wires the buttons and the opening message. Main
// thread only; routines and tweens are bound to the panel.
#include <vector>

#include "data/language/text_type.h"
#include "data/rules/items.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"
#include "framework/messages/event_message.h"
#include "meta/eggs/egg_prizes.h"

namespace engine {
class ClipPlayer;
class Routine;
class RectTransform;
namespace text {
class Text;
}
namespace ui {
class Button;
class Slider;
}  // namespace ui
}  // namespace engine

namespace meta {

class LuckyItem;
class ItemProgress;

class LuckyHammerPanelScript : public engine::Component,
                               public framework::IInitHandler,
                               public framework::NeedsInitiator {
public:
    static constexpr const char* kOpenMessage = "button_luckyegg";
    static constexpr const char* kPosition = "砸金蛋";
    static constexpr const char* kStartVideoPosition = "hammer";
    static constexpr const char* kEggVideoPosition = "看视频获得锤子";
    /// Hammers one game may use at most.
    static constexpr int kMaxUsableHammers = 3;
    static constexpr int eggCount = kEggCount;
    static constexpr int MaxCollectionCount = kMaxCollectionCount;
    static constexpr int kPreviewEgg = 4;
    // The shuffle: the preview closes, the eggs gather in the middle, then walk back to their cells.
    static constexpr float kPreviewCloseSeconds = 1;
    static constexpr float kGatherWait = 1;
    static constexpr float kSpreadWait = 3;
    static constexpr float kBarMilestoneSeconds = 0.8f;
    static constexpr float kBarRestartSeconds = 1;

    engine::Ref<engine::ClipPlayer> headerAnim;
    engine::Ref<engine::Object> rootTrans;
    /// Template address of an egg (its root carries a LuckyItem).
    std::string eggTemplate;
    engine::Ref<engine::Object> endProgressMask;
    engine::Ref<engine::Object> optionMask;
    engine::Ref<engine::text::Text> hammerCount;
    engine::Ref<engine::text::Text> usedCount;
    engine::Ref<engine::ui::Slider> collectionProgress;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Button> btnStart;
    engine::Ref<engine::ui::Button> btnRV;
    std::vector<engine::Ref<ItemProgress>> itemsProgress;

    float posiValueX = 180;
    float posiValueY = -200;
    int row = 3;

    int canUseHammerCount = 0;
    bool isStart = false;
    /// Hammers used since the panel last opened.
    int useHammerCount = 0;

    void Init() override;

    // ---- asked by the eggs
    /// A crack may land: true with a usable hammer, else the hammer offer shows.
    bool HasHammerForTap();
    /// Takes a usable hammer for the blow that breaks an egg; without one, the hammer offer shows.
    bool ReserveHammer();
    /// The next prize of this game (the first-game rule applied once ever).
    data::GetItemInfo TakePrize();
    /// An egg has opened on `prize` with the hammer it reserved: spend it, count it, pay.
    void OnEggBroken(const data::GetItemInfo& prize);

    void OnStartClick();
    void OnWatchClick();
    void OnCloseClick();
    /// Closes: reports the hammers used, hides, then publishes the opening's message if it carried one.
    void ClosePage();

    const std::vector<LuckyItem*>& items() const { return items_; }
    const std::vector<data::GetItemInfo>& itemQueue() const { return itemQueue_; }
    /// The shuffle is under way.
    bool shuffling() const;

    static void Describe(auto& s) {
        s.Field("headerAnim", &LuckyHammerPanelScript::headerAnim)
            .Field("rootTrans", &LuckyHammerPanelScript::rootTrans)
            .Field("eggTemplate", &LuckyHammerPanelScript::eggTemplate)
            .Field("endProgressMask", &LuckyHammerPanelScript::endProgressMask)
            .Field("optionMask", &LuckyHammerPanelScript::optionMask)
            .Field("hammerCount", &LuckyHammerPanelScript::hammerCount)
            .Field("usedCount", &LuckyHammerPanelScript::usedCount)
            .Field("collectionProgress", &LuckyHammerPanelScript::collectionProgress)
            .Field("btnClose", &LuckyHammerPanelScript::btnClose)
            .Field("btnStart", &LuckyHammerPanelScript::btnStart)
            .Field("btnRV", &LuckyHammerPanelScript::btnRV)
            .Field("itemsProgress", &LuckyHammerPanelScript::itemsProgress)
            .Field("posiValueX", &LuckyHammerPanelScript::posiValueX)
            .Field("posiValueY", &LuckyHammerPanelScript::posiValueY)
            .Field("row", &LuckyHammerPanelScript::row);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void Open(const framework::EventMessage& click);
    void UpdatePage();
    void OfferHammer(data::TextType message, const char* position);
    void AddHammer();
    void StartGame();
    engine::Routine Shuffle();
    glm::vec2 Cell(int i) const;
    void Layer(int i);
    void MilestoneStep(int progress);
    void RestartBar();
    void EndCheck();
    void SetBar(float value);
    engine::Tween TweenBar(float to, float seconds);

    LuckyTable norItemsInfo_ = NormalEggTable();
    LuckyTable rvItemsInfo_ = RewardVideoEggTable();
    std::vector<data::GetItemInfo> itemQueue_;
    std::vector<LuckyItem*> items_;
    framework::EventMessage endMessage_;
    bool hasEndMessage_ = false;
    bool restarting_ = false;
    engine::Handle shuffle_;
    engine::Tween barTween_;
};

}  // namespace meta
