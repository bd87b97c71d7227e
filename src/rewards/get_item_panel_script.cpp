/*
 * Shows granted items one page at a time. ShowGetItemPage either opens a page at once or queues
 * the grant; Open builds the lines and, once the page is up, starts their staggered pop-ins.
 * ClosePanel hides the page, clears its lines and then either opens the next queued grant or runs
 * the final action. Two flags carry the state: isShowing_ spans the whole time from opening to the
 * end of the hide, while closing_ covers only the hide.
 */
#include "rewards/get_item_panel_script.h"

#include "data/rules/stats_manager.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/animation/activation_animation.h"
#include "framework/entities/transform_world_position_linker.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/instance_slot.h"
#include "rewards/reward_pages.h"
#include "rewards/reward_text.h"

namespace rewards {

// ---- one line

void GetItem::SetItem(const engine::render::SpritePtr& sprite, int count) {
    if (auto* img = itemImg.get()) img->sprite = sprite;
    if (auto* text = itemText.get()) text->SetText(CountSpriteText(count));
    engine::RectTransform* part = animRectTrans.get();
    // A repeated SetItem changes just the image and the count. Building the sequence again would
    // read the scale already set to 0 below as the full size, and the line would never grow.
    if (!part || showSeq_.valid()) return;
    engine::Object& target = part->object();
    // Scale and place are read before anything is animated, because they are the end values of
    // both tweens.
    const glm::vec3 size = target.local().scale;
    const glm::vec2 place = part->anchoredPosition();
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    showSeq_ = tweens.MakeSequence(lifetime());
    // Both tweens end together: the scale runs from 0 to 0.5 s, the drop from 0.2 s for 0.3 s,
    // starting 40 units above its place.
    showSeq_.Insert(0, tweens.Scale(target, size, kScaleTime).From(glm::vec3(0)).SetEase(engine::Ease::OutBack))
        .Insert(kDropAt, tweens.MoveAnchored(*part, place, kDropTime).From(place + glm::vec2(0, kDropHeight)));
    // Kept after it completes and paused for now, so that ShowAnim decides when it plays and can
    // restart it.
    showSeq_.SetAutoKill(false);
    showSeq_.Pause();
    target.SetScale(glm::vec3(0));  // hidden until its pop-in
}

void GetItem::ShowAnim(float delay) {
    if (!showSeq_.valid()) return;
    engine::Sequence seq = showSeq_;
    engine::Tweens::Of(runtime()).DelayedCall(
        delay, [seq]() mutable { seq.Restart(); }, lifetime());
}

// ---- the page

GetItemPanelScript* GetItemPanelScript::Instance(engine::Runtime& runtime) {
    return framework::InstanceSlot<GetItemPanelScript>::Get(runtime);
}

void GetItemPanelScript::Init() {
    framework::InstanceSlot<GetItemPanelScript>::Set(runtime(), *this);
    isShowing_ = closing_ = false;
    ClearLines();
    nextInfosQueue.clear();
    engine::ui::Button* close = closeButton.get();
    if (!close) throw engine::UsageError(object().path() + ": GetItemPanelScript has no closeButton");
    // The first hidden-object tutorial points at this button.
    if (!data::StatsManager::Of(runtime()).IsTutorialFinished(data::TutorialType::FindingGame))
        framework::TransformWorldPositionLinker::AddLinkSource(runtime(), close->object());
    close->OnClick([this] { ClosePanel(); }, lifetime());
}

void GetItemPanelScript::OnDestroy() {
    framework::InstanceSlot<GetItemPanelScript>::Drop(runtime(), *this);
}

void GetItemPanelScript::ShowGetItemPage(const std::vector<data::GetItemInfo>& infos) {
    // Still true while the page is hiding, so a grant arriving then is queued and doesn't fill a
    // page about to be cleared.
    if (isShowing_) {
        nextInfosQueue.push_back(infos);
        return;
    }
    Open(infos);
}

void GetItemPanelScript::Open(const std::vector<data::GetItemInfo>& infos) {
    // Set before the event goes out, so a listener that grants items in response queues them and
    // doesn't open a second page inside this one.
    isShowing_ = true;
    Publish(framework::EventMessage{.type = framework::EventType::GetItem});
    engine::content::TemplateLibrary* templates = RewardPages::Of(runtime()).templates();
    engine::Object* root = itemsRoot.get();
    // Without templates or a root the page still opens, just without lines, so it can be closed
    // and the queue keeps moving.
    if (!templates || !root) {
        engine::log::Error("{}: 无法创建奖励条目 (no {})", object().path(),
                           templates ? "itemsRoot" : "template library");
    } else {
        for (const data::GetItemInfo& info : infos) {
            engine::Object& line = templates->InstantiateUnder(itemTemplate, *root);
            GetItem& item = line.Require<GetItem>();
            items_.emplace_back(item);
            item.SetItem(SpriteOf(info.type), info.itemCount);
        }
    }
    framework::ShowHide(object(), true)
        .Subscribe(
            *this, [] {},
            [this] {
                // Line i waits i * 0.2 s: the first starts at once, the third after 0.4 s.
                for (std::size_t i = 0; i < items_.size(); ++i)
                    if (GetItem* item = items_[i].get()) item->ShowAnim(static_cast<float>(i) * kLineDelay);
            });
}

void GetItemPanelScript::ClosePanel() {
    // A second press during the hide is ignored; otherwise it would start another hide and could
    // take a second entry off the queue.
    if (!isShowing_ || closing_) return;
    closing_ = true;
    framework::ShowHide(object(), false)
        .Subscribe(
            *this, [] {},
            [this] {
                closing_ = false;
                ClearLines();
                isShowing_ = false;
                // Taken out and cleared before it runs, so the action may set a new final action.
                // As isShowing_ is already false, it may also open a new page directly.
                std::function<void()> action = std::move(finalAction_);
                finalAction_ = nullptr;
                if (nextInfosQueue.empty()) {
                    if (action) action();
                    return;
                }
                // Moved into a local first, since pop_front destroys the queue's element and Open
                // takes its argument by reference.
                std::vector<data::GetItemInfo> next = std::move(nextInfosQueue.front());
                nextInfosQueue.pop_front();
                Open(next);
            });
}

// Lines destroyed elsewhere are skipped, so the result can be shorter than items_.
std::vector<GetItem*> GetItemPanelScript::items() const {
    std::vector<GetItem*> out;
    for (const auto& item : items_)
        if (GetItem* i = item.get()) out.push_back(i);
    return out;
}

void GetItemPanelScript::ClearLines() {
    for (auto& item : items_)
        if (GetItem* i = item.get()) i->object().Destroy();
    items_.clear();
}

// A type with no entry in itemsSprite gives a null sprite, so the list must reach the highest
// ItemType number in use.
engine::render::SpritePtr GetItemPanelScript::SpriteOf(data::ItemType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < itemsSprite.size() ? itemsSprite[index] : nullptr;
}

}  // namespace rewards
