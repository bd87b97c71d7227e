/*
 * Shows a level's items as a row of cells and turns their state into hints and star flights.
 * SetItems builds one cell per item record, and each cell polls its record's found flag; when that
 * turns true the strip scrolls to the cell, a star flies there from the item, and the landing
 * publishes FGTargetFind, which restarts the strip's idle count. Hints from the magnifier, a key
 * or a video meet in ShowItem, which moves the camera and then opens a spotlight. A tap in the
 * spotlight goes out as an ordinary PointerClick, so a hinted find takes the same path as any
 * other.
 */
#include "modes/finding/finding_item_strip.h"

#include <algorithm>

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/content/templates.h"
#include "engine/input/touches.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/assets/data_object.h"
#include "framework/entities/transform_world_position_linker.h"
#include "framework/widgets/mask_panel_script.h"
#include "framework/widgets/tip_panel_script.h"
#include "modes/common/scroll_to_cell.h"
#include "modes/finding/cam_controller.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_game_root_script.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"
#include "rewards/get_more_key.h"
#include "rewards/reward_pages.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;

namespace {

/// The star's flight when its effect names no duration.
constexpr float kDefaultFlightSeconds = 0.6f;
/// The strip's slide-in on normal levels.
constexpr float kSlideInDelay = 0.5f;
// Runs after the delay, so the strip comes to rest 0.5 + 0.5 = 1 second after its creation.
constexpr float kSlideInSeconds = 0.5f;
/// The hint's zoom on normal levels, as a part of the resting size.
constexpr float kHintZoomRate = 0.75f;
/// The spotlight's ring around an item, as a part of the item's size on the screen.
constexpr float kSpotlightMargin = 1.3f;
/// Keys the offer after a video-paid hint brings.
constexpr int kAfterVideoHintKeys = 3;

// Null means no library or an empty address. Callers differ in how they take it: SetItems throws,
// while FlyIn goes on without the effect.
engine::Object* Build(engine::Runtime& rt, const std::string& address, engine::Object& parent) {
    engine::content::TemplateLibrary* library = framework::AddressableAsset_Template::Library(rt);
    if (!library || address.empty()) return nullptr;
    return &library->InstantiateUnder(address, parent);
}

// FlyIn uses this one value for both the star's travel and the landing, so the two end together.
float EffectSeconds(engine::Object& effect) {
    if (auto* p = effect.GetInChildren<engine::ParticleSystem>()) return p->duration;
    return kDefaultFlightSeconds;
}

/// The item's size on the screen in interface pixels once the camera has zoomed to `cameraSize`.
glm::vec2 SpotlightPixels(engine::Runtime& rt, glm::vec2 spritePixels, float cameraSize) {
    // Stands in when there is no interface root or it has no rect.
    float canvasHeight = rt.screen().y;
    if (engine::Object* ui = framework::AddressableAsset_Template::UiRoot(rt))
        if (auto* rect = ui->Get<engine::RectTransform>()) canvasHeight = rect->rect().size.y;
    // The camera size is half the visible height, so 2 * cameraSize world units fill the canvas: a
    // height of 1920 at size 6 gives 160 pixels per unit. The floor of 0.01 prevents a division by
    // zero.
    const float pixelsPerUnit = canvasHeight / std::max(2 * cameraSize, 0.01f);
    // The longer side serves for both axes, giving a square. At 100 sprite pixels to the world
    // unit and 160 interface pixels per unit, a 200 x 100 sprite becomes 2 * 160 * 1.3 = 416
    // pixels each way.
    return glm::vec2(std::max(spritePixels.x, spritePixels.y)) / 100.f * pixelsPerUnit * kSpotlightMargin;
}

// Used in `if constexpr`, where the branch not taken is not instantiated, so a branch may use
// members that the other mode's item lacks.
template <class Mode>
constexpr bool kBig = Mode::kType == framework::FindingType::BigNormalItem;

}  // namespace

// ---- the strip

template <class Mode>
void ItemStrip<Mode>::OnCreate() {
    engine::Runtime& rt = runtime();
    // Both callbacks read the item list when they are called, so the strip may still be empty
    // here; an empty list counts as nothing remaining.
    tip_.Start(
        *this, magnifier, {Mode::kHintPosition, Mode::kKeyPosition, Mode::kPressShake},
        [this] { return RemainItemCount() > 0; }, [this] { ShowFirstItemTip(); });
    if constexpr (Mode::kSlideIn) {
        if (auto* view = scrollRect ? scrollRect->object().Get<engine::RectTransform>() : nullptr) {
            // The authored position is where the slide ends, so it has to be read before the view
            // is moved to y = 0.
            const glm::vec2 authored = view->anchoredPosition();
            view->SetAnchoredPosition({authored.x, 0});
            engine::Tweens& tweens = engine::Tweens::Of(rt);
            tweens.MoveAnchored(*view, authored, kSlideInSeconds)
                .SetDelay(kSlideInDelay)
                .SetEase(engine::Ease::OutCubic)
                .BindTo(lifetime());
            if (auto* group = scrollRect->object().Get<engine::ui::CanvasGroup>()) {
                // Kept before the group is made invisible, as the fade returns to the authored
                // alpha, which need not be 1.
                const float alpha = group->alpha;
                group->alpha = 0;
                // The fade is bound to the strip's lifetime, not the group's, so each call checks
                // that the group still exists.
                engine::Ref<engine::ui::CanvasGroup> ref(group);
                tweens
                    .Float([ref] { return ref ? ref->alpha : 0.f; },
                           [ref](float v) {
                               if (ref) ref->alpha = v;
                           },
                           alpha, kSlideInSeconds, lifetime())
                    .SetDelay(kSlideInDelay)
                    .SetEase(engine::Ease::OutCubic);
            }
        }
    }
}

// Cells are made in the order of `items`, and itemList_ and cellScripts_ stay parallel: entry i of
// one belongs to entry i of the other. FirstUnfound depends on this.
template <class Mode>
void ItemStrip<Mode>::SetItems(const std::vector<std::pair<std::string, std::shared_ptr<Item>>>& items) {
    engine::Runtime& rt = runtime();
    itemList_.clear();
    cellScripts_.clear();
    engine::Object& parent = root ? root->object() : object();
    for (const auto& [name, item] : items) {
        engine::Object* cellObject = Build(rt, itemCellTemplate, parent);
        Cell* cell = cellObject ? cellObject->Get<Cell>() : nullptr;
        // A null from Build ends here too. Skipping the item instead would leave it in play with
        // no cell to report its find.
        if (!cell) throw engine::UsageError(object().path() + ": the cell template has no cell of this strip");
        if constexpr (!kBig<Mode>) {
            if (item->isTutorialItem) {
                // FlyIn sends the cell object's name as senderName, so the FGTargetFind of a
                // tutorial item carries this name and not the item's own.
                cellObject->SetName("TutorialItem");
                framework::TransformWorldPositionLinker::AddLinkSource(rt, *cellObject);
            }
        }
        itemList_.push_back(item);
        cellScripts_.emplace_back(cell);
        cell->UpdateContent(name, item, *this);
    }
    // The type check keeps finds reported for the other mode from restarting this strip's idle
    // count.
    Receive<EventMessage>()
        .Where([](const EventMessage& m) { return m.type == EventType::FGTargetFind && m.FGType == Mode::kType; })
        .Subscribe(*this, [this] { ResetNoActionTimer(); });
    // The cells are laid out by the next frame; the idle count starts then.
    rt.scheduler().NextFrame().Subscribe(*this, [this, &rt] {
        // Later scrolls use this one measurement. Until it is taken, or if it is zero, OnSelect
        // reads the root's width at the time of the call.
        if (root) rootWidth_ = root->rect().size.x;
        noActionTime_ = 0;
        rt.scheduler().EveryUpdate().Subscribe(*this, [this](const engine::FrameTime& t) { IdleFrame(t.dt); });
    });
}

template <class Mode>
void ItemStrip<Mode>::IdleFrame(float dt) {
    if (idleEnded_) return;
    // Once nothing remains the count ends for good. An empty list ends it as well.
    if (RemainItemCount() == 0) {
        idleEnded_ = true;
        return;
    }
    if (noActionTime_ >= kIdleHintSeconds && !hinted_) {
        // Set before the scroll begins, so the frames that pass during it cannot start a second
        // hint. While it stays set, the time merely runs on past the limit.
        hinted_ = true;
        if (Cell* cell = FirstUnfound()) {
            engine::Ref<Cell> ref(cell);
            OnSelect(cell->object(), [ref] {
                if (Cell* c = ref.get()) c->ShowTipUseTips();
            });
        }
        return;
    }
    noActionTime_ += dt;
}

// Reads the flags in the shared records, so a find counts from the moment its flag is set, even
// while its star is still flying.
template <class Mode>
int ItemStrip<Mode>::RemainItemCount() const {
    return static_cast<int>(std::count_if(itemList_.begin(), itemList_.end(), [](const auto& i) { return !i->found; }));
}

// Goes in strip order, which puts unfound tutorial items first. Null when all are found, or when
// the cell's object is gone.
template <class Mode>
typename ItemStrip<Mode>::Cell* ItemStrip<Mode>::FirstUnfound() const {
    for (std::size_t i = 0; i < itemList_.size() && i < cellScripts_.size(); ++i)
        if (!itemList_[i]->found) return cellScripts_[i].get();
    return nullptr;
}

template <class Mode>
void ItemStrip<Mode>::OnSelect(engine::Object& cell, std::function<void()> then) {
    // With nothing to scroll, `then` still has to run: FlyIn publishes the find from it, and the
    // hints open from it.
    if (!scrollRect || !root) {
        if (then) then();
        return;
    }
    ScrollToCell(runtime(), *scrollRect, root->object(), cell, rootWidth_ > 0 ? rootWidth_ : root->rect().size.x,
                 std::move(then), lifetime());
}

template <class Mode>
void ItemStrip<Mode>::ShowFirstItemTip() {
    Cell* cell = FirstUnfound();
    // Leaves before the mask goes up, so no mask is raised when there is no item to point at.
    if (!cell) return;
    if (auto* mask = framework::MaskPanelScript::Instance(runtime())) mask->ShowMask(true);
    engine::Ref<Cell> ref(cell);
    OnSelect(cell->object(), [ref] {
        if (Cell* c = ref.get()) c->ShowItem();
    });
}

// ---- the cell

template <class Mode>
void ItemCell<Mode>::OnCreate() {
    // The template may have these active; they stay hidden until OfferHint or ShowTipUseTips shows
    // them.
    if (TipButton) TipButton->object().SetActive(false);
    if (AdButton) AdButton->object().SetActive(false);
    if (handAnim) handAnim->SetActive(false);
}

// Meant to run once per cell, as in SetItems, since each call adds another per-frame watch that
// lasts as long as the cell.
template <class Mode>
void ItemCell<Mode>::UpdateContent(std::string itemName, std::shared_ptr<Item> item, Strip& strip) {
    engine::Runtime& rt = runtime();
    itemName_ = std::move(itemName);
    currentItem_ = std::move(item);
    strip_ = strip;
    if (itemImage) itemImage->sprite = currentItem_->sprite;
    // Restores the look of items found in an earlier session. For a find made in play, the
    // background changes when the star lands.
    if (backImage) backImage->sprite = currentItem_->found ? itemFindedBack : itemNotFindBack;

    // Found flags only ever go from false to true; what is found already never flies.
    auto seen = std::make_shared<bool>(currentItem_->found);
    // Nobody tells the cell of a find, so it compares the flag with the last value seen. On a
    // change the seen value is updated first, so later frames compare equal and FlyIn runs once.
    rt.scheduler().EveryUpdate().Subscribe(*this, [this, seen] {
        if (currentItem_->found == *seen) return;
        *seen = currentItem_->found;
        if (*seen) FlyIn();
    });
    if (auto* button = Get<engine::ui::Button>())
        button->OnClick(
            [this] {
                if (!currentItem_->found) OfferHint();
            },
            lifetime());
    if (TipButton)
        TipButton->OnClick(
            [this] {
                HideOffer();
                if (currentItem_->found) return;  // found meanwhile: nothing to pay for
                // A video hint whose spotlight was not tapped leaves this set; without the reset,
                // a hint paid with a key would end in the key offer too.
                isAdTips_ = false;
                data::StatsManager::Of(runtime()).UseItem(data::ItemType::Key, Mode::kHintPosition);
                ShowItem();
            },
            lifetime());
    if (AdButton)
        AdButton->OnClick(
            [this] {
                HideOffer();
                engine::Ref<ItemCell> self(this);
                ads::AdvertismentManager::Of(runtime()).ShowRV(
                    [self] {
                        // The video takes time, in which the cell may have gone or its item been
                        // found; in either case no hint opens.
                        if (ItemCell* c = self.get(); c && !c->currentItem_->found) {
                            c->isAdTips_ = true;
                            c->ShowItem();
                        }
                    },
                    rewards::kPositionFreeMagnifier);
            },
            lifetime());
}

template <class Mode>
void ItemCell<Mode>::OfferHint() {
    engine::Runtime& rt = runtime();
    // A second tap on the cell must not leave the earlier watch counting releases beside the new
    // one.
    offerWatch_.Dispose();
    if (!ads::MyDorrinSDKManager::ShowRewardAdInterfaceInShop(rt)) return;
    // A key in hand comes before a video: with one key or more the key button shows, and with none
    // the video button, if videos can be offered.
    if (data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key) > 0) {
        if (TipButton) TipButton->object().SetActive(true);
    } else if (ads::MyDorrinSDKManager::ShowRewardAdInterface(rt)) {
        if (AdButton) AdButton->object().SetActive(true);
        platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
    }
    // The release that ended this tap is the first one seen; the next release anywhere closes the offer.
    auto releases = std::make_shared<int>(0);
    offerWatch_ = rt.scheduler().EveryAfterUpdate().Subscribe(*this, [this, releases, &rt] {
        for (const auto& t : engine::input::Touches::Of(rt).touches())
            if (t.phase == engine::input::TouchPhase::Ended && ++*releases >= 2) {
                HideOffer();
                // HideOffer has just disposed the subscription this callback runs in, so the loop
                // stops here.
                return;
            }
    });
}

// Also runs when no offer is open, as when the magnifier leads to ShowItem.
template <class Mode>
void ItemCell<Mode>::HideOffer() {
    offerWatch_.Dispose();
    if (TipButton) TipButton->object().SetActive(false);
    if (AdButton) AdButton->object().SetActive(false);
}

// Takes no payment itself: the key button's handler spends its key before calling.
template <class Mode>
void ItemCell<Mode>::ShowItem() {
    engine::Runtime& rt = runtime();
    HideOffer();
    const glm::vec3 pos = currentItem_->pos;
    float cameraSize = 6;
    if constexpr (kBig<Mode>) {
        if (CamController* cam = CamController::Instance(rt)) cam->MoveCamToTarget(pos);
        cameraSize = kMapHintSize;
    } else {
        CameraController::SetCameraPos(rt, kHintZoomRate, {pos.x, pos.y});
        // The size the camera will have on arrival, not its present one, because the spotlight is
        // measured now but opens after the move. A resting size of 8 gives 6.
        cameraSize = RestingCameraSize(rt.screen()) * kHintZoomRate;
    }
    // An item without a sprite is measured as 100 x 100 pixels, one world unit.
    const glm::vec2 pixels =
        SpotlightPixels(rt, currentItem_->sprite ? currentItem_->sprite->size : glm::vec2(100), cameraSize);
    // Names the object in the picture, not the item: on a big map "lamp" becomes "_Item_lamp",
    // which BigMapItemName turns back when the tap is judged.
    const std::string target = kBig<Mode> ? std::string(kBigMapItemTag) + itemName_ : itemName_;
    engine::Ref<ItemCell> self(this);
    auto onClick = [self, &rt](engine::Object& hit) {
        EventMessage m;
        m.type = EventType::PointerClick;
        m.FGType = framework::FindingType::NormalItem;
        m.senderName = hit.name();
        m.sender = hit;
        m.passingPosition = {hit.WorldPosition(), 0};
        rt.broker().Publish(m);
        // Fetched after the publish, whose handlers may remove the cell. The tap is sent whether
        // or not the cell still exists.
        ItemCell* cell = self.get();
        if (cell && cell->isAdTips_) {
            // Cleared before the page opens, so one video brings one offer.
            cell->isAdTips_ = false;
            if (auto* page = rewards::GetMoreKey::Instance(rt)) {
                page->SetPage(kAfterVideoHintKeys, 0, 0, 0, 0);
                page->OpenPage({}, {}, false, {});
            }
        }
    };
    // The spotlight hangs on the screen, so it opens once the camera has arrived over the item.
    const float travel = kBig<Mode> ? kMapHintMoveSeconds : kSetPosSeconds;
    // Everything is captured by value, since these locals are gone when the delay ends. Tying the
    // call to the cell's lifetime drops the spotlight if the level is left during the camera's
    // move.
    engine::Tweens::Of(rt).DelayedCall(
        travel,
        [&rt, pos, pixels, target, onClick] { framework::TipPanelScript::ShowTip(rt, pos, pixels, target, onClick); },
        lifetime());
}

template <class Mode>
void ItemCell<Mode>::ShowTipUseTips() {
    if (handAnim) handAnim->SetActive(true);
    // A hand already showing gets its full time again; the old timer would otherwise hide it
    // early.
    hand_.Dispose();
    hand_ = runtime().scheduler().Timer(Strip::kIdleHandSeconds).Subscribe(*this, [this] { HideTipUseTips(); });
}

template <class Mode>
void ItemCell<Mode>::HideTipUseTips() {
    if (handAnim) handAnim->SetActive(false);
    // Idle time is counted afresh from when the hand goes, not from when it appeared.
    if (Strip* s = strip_.get()) s->ResetNoActionTimer();
}

template <class Mode>
void ItemCell<Mode>::FlyIn() {
    Strip* strip = strip_.get();
    if (!strip) return;
    engine::Ref<ItemCell> self(this);
    // The flight waits for the scroll, so the star heads for a cell that is in its final place.
    strip->OnSelect(object(), [self] {
        ItemCell* cell = self.get();
        if (!cell) return;
        engine::Runtime& rt = cell->runtime();
        Strip* s = cell->strip_.get();
        if (!s) return;
        engine::Object* star = Build(rt, s->starTailEffect, s->object());
        // Read after the scroll has moved the cell, then kept, so the star and the dot share one
        // end point.
        const glm::vec2 to = cell->object().WorldPosition();
        // Runs up to a whole flight later, so the cell and strip are looked up again. If the strip
        // has gone, the dot is left out but the find is still published.
        auto land = [self, &rt, to] {
            ItemCell* c = self.get();
            if (!c) return;
            Strip* st = c->strip_.get();
            if (st)
                if (engine::Object* dot = Build(rt, st->starDotEffect, st->object())) dot->SetWorldPosition(to);
            if (c->backImage) c->backImage->sprite = c->itemFindedBack;
            EventMessage m;
            m.type = EventType::FGTargetFind;
            m.FGType = Mode::kType;
            m.senderName = c->object().name();
            m.sender = c->currentItem_;
            rt.broker().Publish(m);
        };
        if (!star) {
            // Without a star the landing happens at once, so the find is still reported.
            land();
            return;
        }
        star->SetWorldPosition({cell->currentItem_->pos.x, cell->currentItem_->pos.y});
        const float seconds = EffectSeconds(*star);
        engine::Tweens& tweens = engine::Tweens::Of(rt);
        // A straight flight at constant speed, over the effect's own duration.
        tweens.MoveWorld(*star, to, seconds).SetEase(engine::Ease::Linear);
        // The landing does not wait on the star, which ends itself when its template says.
        tweens.DelayedCall(seconds, land, cell->lifetime());
    });
}

// The member definitions are in this .cpp, so a new mode needs its own strip and cell lines here,
// or its users will not link.
template class ItemStrip<NormalStripMode>;
template class ItemStrip<BigStripMode>;
template class ItemCell<NormalStripMode>;
template class ItemCell<BigStripMode>;

}  // namespace modes
