/*
 * Runs a key offer as a chain of tweens: ShowPopUpAD starts the slide and the growth, the end of
 * the growth calls RunDown, and the end of the fill bar calls Retreat. canClick_ opens in RunDown
 * and closes in Retreat, and OnShowAD tests it before asking for a video. A new offer restarts the
 * chain from the authored position, whatever stage the old one had reached.
 */
#include "ads/ad_pop_up_panel_script.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ads {

void ADPopUpPanelScript::OnCreate() {
    if (!PopUpObject) throw engine::UsageError(object().path() + ": ADPopUpPanelScript needs its PopUpObject");
    object().SetActive(false);
    // Read once, before a tween moves the pop-up; read later, it could be a point halfway along a
    // slide.
    startPos_ = glm::vec3(PopUpObject->anchoredPosition(), 0);
    Receive<ADPopUp>().Subscribe(*this, [this](const ADPopUp& offer) {
        ShowPopUpAD(offer.Count, offer.endPos, offer.stayTime, offer.levelName);
    });
    if (auto* button = showAD.get()) button->OnClick([this] { OnShowAD(); }, lifetime());
}

void ADPopUpPanelScript::ShowPopUpAD(int count, glm::vec3 endPos, float stayTime, const std::string& levelName) {
    engine::Runtime& rt = runtime();
    // Refused before anything changes, so an offer already on screen runs on.
    if (!MyDorrinSDKManager::ShowRewardAdInterface(rt)) return;
    tipCount_ = count;
    if (auto* text = countText.get()) text->SetText("×" + std::to_string(count));
    showTime_ = stayTime;
    levelName_ = levelName;
    object().SetActive(true);

    auto& tweens = engine::Tweens::Of(rt);
    // An offer still on screen gives way: its tweens would fight this one's.
    tweens.KillTweensOf(PopUpObject->object());
    // The bar is tweened on its own object; left running, the old offer's completion would make
    // the new one retreat early.
    if (auto* fill = fillImage.get()) tweens.KillTweensOf(fill->object());
    canClick_ = false;
    PopUpObject->SetAnchoredPosition(startPos_);
    PopUpObject->object().SetScale(0);
    tweens.MoveAnchored(*PopUpObject, glm::vec2(endPos), kSlideSeconds);
    // Growth takes 0.3 s and the slide 0.5 s, so the offer opens for taps about 0.2 s before it
    // comes to rest.
    tweens.Scale(PopUpObject->object(), kShownScale, kGrowSeconds).SetEase(engine::Ease::OutBounce).OnComplete([this] {
        RunDown();
    });
}

void ADPopUpPanelScript::RunDown() {
    canClick_ = true;
    engine::ui::Image* fill = fillImage.get();
    // Without a bar nothing times the stay, so the pop-up goes straight back.
    if (!fill) return Retreat();
    fill->SetFillAmount(1);
    engine::Tweens::Of(runtime()).Fill(*fill, 0, showTime_).From(1.f).OnComplete([this] { Retreat(); });
}

void ADPopUpPanelScript::Retreat() {
    canClick_ = false;
    auto& tweens = engine::Tweens::Of(runtime());
    tweens.MoveAnchored(*PopUpObject, glm::vec2(startPos_), kSlideSeconds).SetEase(engine::Ease::InBack);
    tweens.Scale(PopUpObject->object(), 0.f, kSlideSeconds).SetEase(engine::Ease::InBack);
}

void ADPopUpPanelScript::OnShowAD() {
    if (!canClick_) return;
    engine::Runtime& rt = runtime();
    // The grant holds its own copy of the offer: the next offer may change this one's before the reward.
    RewardVideoRequest request;
    request.grant = [&rt, keys = tipCount_, position = levelName_] {
        data::StatsManager::Of(rt).AddItem(position, true, {{data::ItemType::Key, keys}});
    };
    AdvertismentManager::Of(rt).ShowRV(std::move(request), kVideoPosition);
}

}  // namespace ads
