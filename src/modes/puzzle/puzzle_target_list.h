#pragma once
// The puzzle screen's target list: one cell per target, a hint panel, a global hint button and an idle
// prompt.
//
//  - A found target's star flies from the picture into its cell, which then publishes FGTargetFind
//    (PuzzleItem, sender = the target). Targets restored as found show the found background and publish
//    nothing.
//  - A tap on the cell of an unfound target offers its hint: free once paid for on this level, for a key,
//    or for a reward video when no key is left. The offer closes at the next release of the finger.
//  - The global hint button spends a key on the first unfound target, or offers a video for one key.
//  - When nothing has been found for kIdleSeconds, a hand points at the first unfound target's cell for
//    kHandSeconds.
//
// The level root calls SetItems once, when the list's object announces its initialisation. A target with
// no matching info gets no cell (and a warning); the other cells stay with their own targets.
// Main thread only.
#include <string>
#include <vector>

#include "data/catalogue/level_data.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
class Routine;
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

class PuzzleGameSingleItem;
class PuzzleGameItemScrollViewInitScript;

/// The reward-video position of the hint offers, and the key's use and grant positions.
inline constexpr const char* kHintVideoPosition = "freemagnifier";
inline constexpr const char* kHintKeyUse = "解谜_提示";
inline constexpr const char* kPuzzleKeyGrant = "解谜_获取钥匙";

/// The index of the first info whose name is contained in `objectName`, or -1; `repeated` tells whether
/// another info matched too.
int MatchInfo(const std::vector<data::PuzzleItemInfo>& infos, const std::string& objectName, bool& repeated);

/// One line per target that breaks the list's naming rule, empty when every target has exactly one info:
/// a target whose object name contains no info's name gets no cell; one that contains several takes the
/// first. The level content test runs it on every puzzle level.
std::vector<std::string> TargetInfoProblems(const std::vector<data::PuzzleItemInfo>& infos,
                                            const std::vector<std::string>& targetNames);

/// Where OnSelect scrolls a cell at local x `cellX` in content `rootWidth` wide, seen through a list whose
/// half width is `halfView`.
enum class ScrollTarget { Start, End, Centre };
ScrollTarget ScrollTargetFor(float halfView, float cellX, float rootWidth);

class PuzzleGameItemCellScript : public engine::Component {
public:
    engine::Ref<engine::ui::Image> backImage;
    engine::Ref<engine::ui::Image> itemImage;
    engine::render::SpritePtr itemNotFindBack;
    engine::render::SpritePtr itemFindedBack;
    engine::Ref<engine::ui::Button> AdButton;
    engine::Ref<engine::ui::Button> TipButton;
    engine::Ref<engine::Object> handAnim;

    PuzzleGameSingleItem* currentItem() const { return currentItem_.get(); }
    const data::PuzzleItemInfo& info() const { return info_; }

    /// Binds the cell to a target (replacing an earlier binding).
    void UpdateContent(PuzzleGameSingleItem& target, const data::PuzzleItemInfo& info,
                       PuzzleGameItemScrollViewInitScript& list);
    /// Spends a key, marks the hint paid and shows it.
    void ShowItem();
    void ShowTipUseTips();
    void HideTipUseTips();

    static void Describe(auto& s) {
        s.Field("backImage", &PuzzleGameItemCellScript::backImage)
            .Field("itemImage", &PuzzleGameItemCellScript::itemImage)
            .Field("itemNotFindBack", &PuzzleGameItemCellScript::itemNotFindBack)
            .Field("itemFindedBack", &PuzzleGameItemCellScript::itemFindedBack)
            .Field("AdButton", &PuzzleGameItemCellScript::AdButton)
            .Field("TipButton", &PuzzleGameItemCellScript::TipButton)
            .Field("handAnim", &PuzzleGameItemCellScript::handAnim);
    }

protected:
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void OpenOffer();
    void HideOffer();
    void OnTip();
    void OnAd();
    void StarFlight();
    void ShowBack(bool found);
    bool HintPaid() const;
    void MarkHintPaid();

    engine::Ref<PuzzleGameSingleItem> currentItem_;
    data::PuzzleItemInfo info_;
    engine::Ref<PuzzleGameItemScrollViewInitScript> list_;
    /// Ends on each new binding and with the cell.
    std::unique_ptr<engine::Lifetime> bound_;
    std::unique_ptr<engine::Lifetime> offer_;
    engine::Tween hand_;
};

class PuzzleGameItemScrollViewInitScript : public engine::Component {
public:
    static constexpr float kIdleSeconds = 30;
    static constexpr float kHandSeconds = 3;
    static constexpr float kButtonShakeEvery = 5;
    static constexpr float kHintOpenSeconds = 0.4f;
    static constexpr float kScrollSeconds = 0.25f;
    static constexpr float kCentreSeconds = 0.3f;
    /// The star's flight when its effect has no particles to set the time.
    static constexpr float kStarFlightSeconds = 0.6f;
    /// How long the landing burst stays before it is removed.
    static constexpr float kStarDotSeconds = 1.2f;

    struct PuzzleTipClass {
        engine::Ref<engine::ui::Button> puzzleTipButton;
        engine::Ref<engine::text::Text> tipsCount;
        engine::Ref<engine::Object> adIcon;
        static void Describe(auto& s) {
            s.Field("puzzleTipButton", &PuzzleTipClass::puzzleTipButton)
                .Field("tipsCount", &PuzzleTipClass::tipsCount)
                .Field("adIcon", &PuzzleTipClass::adIcon);
        }
    };

    engine::Ref<engine::Object> root;
    std::string targetCellTemplate;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::Button> btnCloseHint;
    engine::Ref<engine::Object> hintRectTrans;
    engine::Ref<engine::text::Text> hintText;
    std::string starTailEffect;
    std::string starDotEffect;
    PuzzleTipClass puzzleTip;

    const std::vector<engine::Ref<PuzzleGameSingleItem>>& itemList() const { return itemList_; }
    const std::vector<engine::Ref<PuzzleGameItemCellScript>>& cellScripts() const { return cellScripts_; }
    /// Targets not found yet.
    int RemainItemCount() const;

    /// Makes one cell per target with a matching info. Called once by the level root.
    void SetItems(const std::vector<PuzzleGameSingleItem*>& targets, const std::vector<data::PuzzleItemInfo>& infos);
    /// Scrolls the cell into view, then calls back.
    void OnSelect(engine::Object& cell, std::function<void()> callback);
    void ShowHint(const std::string& text);
    void ShowFirstItemTip();
    void ResetNoActionTimer();
    void UpdateButtonState();

    /// Places a copy of a template under this list (null when the address is empty or unknown).
    engine::Object* Place(const std::string& address);

    static void Describe(auto& s) {
        s.Field("root", &PuzzleGameItemScrollViewInitScript::root)
            .Field("targetCellTemplate", &PuzzleGameItemScrollViewInitScript::targetCellTemplate)
            .Field("scrollRect", &PuzzleGameItemScrollViewInitScript::scrollRect)
            .Field("btnCloseHint", &PuzzleGameItemScrollViewInitScript::btnCloseHint)
            .Field("hintRectTrans", &PuzzleGameItemScrollViewInitScript::hintRectTrans)
            .Field("hintText", &PuzzleGameItemScrollViewInitScript::hintText)
            .Field("starTailEffect", &PuzzleGameItemScrollViewInitScript::starTailEffect)
            .Field("starDotEffect", &PuzzleGameItemScrollViewInitScript::starDotEffect)
            .Field("puzzleTip", &PuzzleGameItemScrollViewInitScript::puzzleTip)
            .Action("ShowFirstItemTip", &PuzzleGameItemScrollViewInitScript::ShowFirstItemTip);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void OnTipButton();
    void StartButtonAnimation();
    int FirstUnfound() const;

    std::vector<engine::Ref<PuzzleGameSingleItem>> itemList_;
    std::vector<engine::Ref<PuzzleGameItemCellScript>> cellScripts_;
    float rootWidth_ = 0;
    float noActionTime_ = 0;
    bool hinted_ = false;
    bool idleRunning_ = false;
    int shownKeys_ = -1;
    engine::Tween buttonTimer_;
};

}  // namespace modes
