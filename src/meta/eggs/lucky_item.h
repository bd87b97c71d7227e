#pragma once
// One golden egg. Three taps break it: the first two crack it, the third shakes it and, once the shake
// has finished, the egg opens on its prize. Moving eggs hop along the way. The panel
// (LuckyHammerPanelScript) decides whether a tap may break an egg and what is inside.
//
// Its tweens are bound to this component. It resets (intact, untappable, prize hidden) when the panel
// creates it and whenever its object is enabled. Main thread only.
#include <functional>
#include <vector>

#include "data/rules/items.h"
#include "engine/anim/tween.h"
#include "engine/render/texture.h"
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

namespace meta {

class LuckyHammerPanelScript;

class LuckyItem : public engine::Component {
public:
    /// Taps that break an egg.
    static constexpr int kBroken = 3;
    static constexpr float kShakeDegrees = 8;
    /// The shake's outer legs; the swing across takes two.
    static constexpr float kShakeLeg = 0.05f;
    static constexpr float kJumpHeight = 15;
    /// One hop; a loop of the jump is this many hops, with one lean each way.
    static constexpr float kJumpSeconds = 0.3f;
    static constexpr int kJumpsPerLoop = 2;
    static constexpr float kJumpTilt = 4;
    static constexpr float kPrizePopSeconds = 0.35f;
    static constexpr float kPreviewCount = 3;

    /// Sprites by ItemType number.
    std::vector<engine::render::SpritePtr> itemSprits;
    engine::Ref<engine::ui::Button> btnClick;
    /// The egg body that shakes and hops.
    engine::Ref<engine::RectTransform> rootRectTrans;
    engine::Ref<engine::Object> previewEgg;
    engine::Ref<engine::Object> crackEgg1;
    engine::Ref<engine::Object> crackEgg2;
    engine::Ref<engine::Object> destoryedEgg;
    /// Where the prize stands once the egg is open, and where it waits inside it.
    engine::Ref<engine::Object> showItemRoot;
    engine::Ref<engine::Object> originItemRoot;
    engine::Ref<engine::ui::Image> itemImg;
    engine::Ref<engine::ui::Image> eggMask;
    engine::Ref<engine::text::Text> itemCount;
    /// Units a second.
    float moveSpeed = 100;

    bool isShowPreview = false;
    /// 0 intact, 1 cracked once, 2 cracked twice, 3 broken.
    int currentStatus = 0;

    /// Called by the panel once it has made the egg.
    void Setup(LuckyHammerPanelScript& panel, bool preview);
    /// Intact, untappable, the preview's three keys showing through on the preview egg.
    void ResetEgg();
    void SetTappable(bool tappable);
    bool tappable() const { return tappable_; }
    /// Hops to (x, y) (anchored position) at moveSpeed; ignored while the previous move runs.
    void MoveToTargetPosi(glm::vec2 target);
    /// Puts it at (x, y) at once, standing still.
    void PlaceAt(glm::vec2 target);
    bool moving() const { return moveTwnr.valid() && !moveTwnr.done(); }
    /// A tap: see the panel for whether it cracks.
    void OpenItem();
    /// The mask of the preview egg turns opaque over `seconds`, then the preview is gone.
    void HidePreview(float seconds);
    bool broken() const { return currentStatus >= kBroken; }

    static void Describe(auto& s) {
        s.Field("itemSprits", &LuckyItem::itemSprits)
            .Field("btnClick", &LuckyItem::btnClick)
            .Field("rootRectTrans", &LuckyItem::rootRectTrans)
            .Field("previewEgg", &LuckyItem::previewEgg)
            .Field("crackEgg1", &LuckyItem::crackEgg1)
            .Field("crackEgg2", &LuckyItem::crackEgg2)
            .Field("destoryedEgg", &LuckyItem::destoryedEgg)
            .Field("showItemRoot", &LuckyItem::showItemRoot)
            .Field("originItemRoot", &LuckyItem::originItemRoot)
            .Field("itemImg", &LuckyItem::itemImg)
            .Field("eggMask", &LuckyItem::eggMask)
            .Field("itemCount", &LuckyItem::itemCount)
            .Field("moveSpeed", &LuckyItem::moveSpeed);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    bool wantsUpdate() const override { return false; }

private:
    void Shake(std::function<void()> then);
    void Reveal();
    void ShowPrize(const data::GetItemInfo& prize);
    engine::Object* Holder() const;
    engine::Tween Jump();
    /// Ends the hop and stands the body upright in its place.
    void StopHop();

    LuckyHammerPanelScript* rootCtrl_ = nullptr;
    bool tappable_ = false;
    engine::Tween eggShakeSeq;
    engine::Tween eggJumpSeq;
    engine::Tween moveTwnr;
};

}  // namespace meta
