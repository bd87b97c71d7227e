/*
 * Builds the row of target cells and runs the hints bought from it. SetItems pairs each target
 * with its info and makes a cell, which UpdateContent binds to that target. The cell polls found()
 * each frame; a change goes through StarFlight, which has the list scroll to the cell, flies a
 * star there and publishes FGTargetFind, and that message restarts the list's idle clock. Hints
 * are paid with a key or a reward video, remembered in StatsManager by level and info name, and
 * shown in the list's single hint panel. Scrolls and flights span many frames, so their callbacks
 * hold Refs and look the objects up again.
 */
#include "modes/puzzle/puzzle_target_list.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/rules/stats_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/streams/stream.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/assets/data_object.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/mask_panel_script.h"
#include "modes/puzzle/puzzle_items.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/game_analysis_manager.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;
using framework::FindingType;

namespace {

// Half of the key of the paid-hint flag; an empty string when there is no current level.
std::string LevelName(engine::Runtime& rt) {
    auto level = data::PuzzleGameLevelInfo::currentLevelInfo(rt);
    return level ? level->name : std::string{};
}

void SetShown(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (auto* button = b.get()) button->object().SetActive(on);
}

}  // namespace

// An info matches when its name occurs anywhere in the object's name, and the earliest one wins.
// With infos "key" and "key2", the object "key2_left" gives index 0 and sets repeated, so the
// order of infos decides. Returns -1 when nothing matches.
int MatchInfo(const std::vector<data::PuzzleItemInfo>& infos, const std::string& objectName, bool& repeated) {
    int first = -1;
    repeated = false;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // An empty name is skipped because find("") succeeds on every string, so it would match
        // every target.
        if (infos[i].name.empty() || objectName.find(infos[i].name) == std::string::npos) continue;
        if (first < 0)
            first = static_cast<int>(i);
        else
            repeated = true;
    }
    return first;
}

// Checks with the same MatchInfo that SetItems uses, so a target reported as having no info is one
// SetItems leaves out. An empty result means each name matched exactly one info.
std::vector<std::string> TargetInfoProblems(const std::vector<data::PuzzleItemInfo>& infos,
                                            const std::vector<std::string>& targetNames) {
    std::vector<std::string> problems;
    for (const std::string& name : targetNames) {
        bool repeated = false;
        if (MatchInfo(infos, name, repeated) < 0)
            problems.push_back("the target " + name + " has no info, so it gets no cell in the list");
        else if (repeated)
            problems.push_back("the target " + name + " matches more than one info");
    }
    return problems;
}

// Picks an end of the list when centring the cell would pull the content past that end. With
// halfView 300 and rootWidth 2000, a cell at 200 gives Start, one at 1800 gives End (only 200
// remain to its right) and one at 1000 gives Centre. Start is tested first, so it wins when the
// content is narrower than the view. A cell exactly 300 from an end is centred.
ScrollTarget ScrollTargetFor(float halfView, float cellX, float rootWidth) {
    if (halfView > cellX) return ScrollTarget::Start;
    if (halfView > rootWidth - cellX) return ScrollTarget::End;
    return ScrollTarget::Centre;
}

// ---- the cell

void PuzzleGameItemCellScript::UpdateContent(PuzzleGameSingleItem& target, const data::PuzzleItemInfo& info,
                                             PuzzleGameItemScrollViewInitScript& list) {
    list_ = engine::Ref<PuzzleGameItemScrollViewInitScript>(&list);
    info_ = info;
    if (auto* image = itemImage.get())
        if (auto* sprite = target.Get<engine::render::SpriteRenderer>()) image->sprite = sprite->sprite;
    ShowBack(target.found());
    // All that this binding subscribes below hangs on bound_, so it ends with the binding and not
    // with the cell.
    bound_ = std::make_unique<engine::Lifetime>();
    currentItem_ = engine::Ref<PuzzleGameSingleItem>(&target);
    HideOffer();
    if (auto* hand = handAnim.get()) hand->SetActive(false);

    // Only a change during play flies a star: a target restored as found just shows the found back.
    auto seen = std::make_shared<bool>(target.found());
    // The target sends the cell no event, so the cell compares found() with the last value it saw.
    // That value sits behind a shared_ptr because the lambda is not mutable and could not change a
    // plain captured bool.
    runtime().scheduler().EveryUpdate().Subscribe(*bound_, [this, seen](const engine::FrameTime&) {
        PuzzleGameSingleItem* item = currentItem_.get();
        // The last value is updated before the flight starts, so one change starts one flight
        // although the flight lasts many frames.
        if (!item || item->found() == *seen) return;
        *seen = item->found();
        StarFlight();
    });
    if (auto* button = Get<engine::ui::Button>())
        button->OnClick(
            [this] {
                if (currentItem_ && !currentItem_->found()) OpenOffer();
            },
            *bound_);
    if (auto* tip = TipButton.get()) tip->OnClick([this] { OnTip(); }, *bound_);
    if (auto* ad = AdButton.get()) ad->OnClick([this] { OnAd(); }, *bound_);
}

// The handlers on both lifetimes capture a raw this, so they must end with the cell.
void PuzzleGameItemCellScript::OnDestroy() {
    bound_.reset();
    offer_.reset();
}

void PuzzleGameItemCellScript::ShowBack(bool found) {
    if (auto* back = backImage.get()) back->sprite = found ? itemFindedBack : itemNotFindBack;
}

// The flag belongs to the info, not to the target: two targets matching the same info share one
// payment.
bool PuzzleGameItemCellScript::HintPaid() const {
    return data::StatsManager::Of(runtime()).GetHintFlag(LevelName(runtime()), info_.name);
}

void PuzzleGameItemCellScript::MarkHintPaid() {
    data::StatsManager::Of(runtime()).SetHintFlag(LevelName(runtime()), info_.name, true);
}

// Shows at most one of the two buttons. A paid hint gives TipButton, which then costs nothing;
// otherwise a held key comes before a video. With 2 keys only TipButton shows, with 0 keys and
// videos available only AdButton, with 0 keys and no videos neither.
void PuzzleGameItemCellScript::OpenOffer() {
    engine::Runtime& rt = runtime();
    if (!ads::MyDorrinSDKManager::ShowRewardAdInterfaceInShop(rt)) return;
    if (HintPaid()) {
        SetShown(TipButton, true);
        SetShown(AdButton, false);
    } else {
        const int keys = data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key);
        const bool video = keys <= 0 && ads::MyDorrinSDKManager::ShowRewardAdInterface(rt);
        SetShown(TipButton, keys > 0);
        SetShown(AdButton, video);
        if (video) platform_sdk::GameAnalysisManager::Of(rt).SendEvent(platform_sdk::analytics::AdExposure());
    }
    // The offer closes at the next release of the finger after the one that ended this tap. Clicks come on
    // release, and a lifted finger is still listed (Ended) in that frame, so the first release seen is this
    // tap's own and is let pass. A tap on one of the buttons is such a next release.
    offer_ = std::make_unique<engine::Lifetime>();
    auto& touches = engine::input::Touches::Of(rt);
    auto releases = std::make_shared<int>(0);
    // The count is shared so that it lasts from frame to frame. The release of the opening tap
    // makes it 1 and passes; the next makes it 2 and closes the offer.
    rt.scheduler().EveryAfterUpdate().Subscribe(*offer_, [this, &touches, releases](const engine::FrameTime&) {
        for (const auto& t : touches.touches())
            if (t.phase == engine::input::TouchPhase::Ended && ++*releases > 1) {
                HideOffer();
                return;
            }
    });
}

// Also called while binding, before any offer was opened, hence the check of offer_.
void PuzzleGameItemCellScript::HideOffer() {
    SetShown(TipButton, false);
    SetShown(AdButton, false);
    if (offer_) {
        // Ending the lifetime from inside its own subscription is safe; the object goes with the next offer.
        offer_->End();
    }
}

// The key is taken only the first time; later taps on the same target find the flag set and just
// show the text again.
void PuzzleGameItemCellScript::OnTip() {
    if (!HintPaid()) {
        data::StatsManager::Of(runtime()).UseItem(data::ItemType::Key, kHintKeyUse);
        MarkHintPaid();
    }
    if (auto* list = list_.get()) list->ShowHint(info_.hintInfo.holderValue(runtime()));
}

void PuzzleGameItemCellScript::OnAd() {
    engine::Runtime& rt = runtime();
    const std::string level = LevelName(rt), item = info_.name;
    ads::RewardVideoRequest request;
    // The grant holds the runtime and copies of the two names but not the cell, so it needs no
    // living cell. The names are fixed here, so the flag goes to the level in which the video was
    // asked for.
    request.grant = [&rt, level, item] { data::StatsManager::Of(rt).SetHintFlag(level, item, true); };
    request.onScreen = [this] {
        if (auto* list = list_.get()) list->ShowHint(info_.hintInfo.holderValue(runtime()));
    };
    // onScreen uses this, so the request carries a watch on the cell's lifetime.
    request.screen = lifetime().Watch();
    ads::AdvertismentManager::Of(rt).ShowRV(std::move(request), kHintVideoPosition);
}

// Does not look at the key count itself; on the path from OnTipButton that check comes first.
void PuzzleGameItemCellScript::ShowItem() {
    data::StatsManager::Of(runtime()).UseItem(data::ItemType::Key, kHintKeyUse);
    MarkHintPaid();
    if (auto* list = list_.get()) list->ShowHint(info_.hintInfo.holderValue(runtime()));
}

void PuzzleGameItemCellScript::ShowTipUseTips() {
    if (auto* hand = handAnim.get()) hand->SetActive(true);
    // A prompt still showing has its timer dropped, or the old timer would hide the hand early in
    // the new period.
    if (hand_.valid()) hand_.Kill();
    hand_ = engine::Tweens::Of(runtime()).DelayedCall(
        PuzzleGameItemScrollViewInitScript::kHandSeconds, [this] { HideTipUseTips(); }, lifetime());
}

void PuzzleGameItemCellScript::HideTipUseTips() {
    if (auto* hand = handAnim.get()) hand->SetActive(false);
    // Re-arms the idle prompt: the clock stood still while the hand was up and starts again from
    // zero here.
    if (auto* list = list_.get()) list->ResetNoActionTimer();
}

// Runs in three steps: the list scrolls the cell into place, the star flies to it, then arrive
// changes the back and publishes. The start point and the found state are taken now, before the
// scroll, so the later steps do not need the target.
void PuzzleGameItemCellScript::StarFlight() {
    auto* list = list_.get();
    PuzzleGameSingleItem* item = currentItem_.get();
    if (!list || !item) return;
    const glm::vec2 from = item->object().WorldPosition();
    const bool found = item->found();
    engine::Ref<PuzzleGameItemCellScript> self(this);
    list->OnSelect(object(), [self, from, found] {
        PuzzleGameItemCellScript* cell = self.get();
        // The scroll took time, so the cell or its list may be gone; the chain then stops without
        // a message.
        PuzzleGameItemScrollViewInitScript* owner = cell ? cell->list_.get() : nullptr;
        if (!owner) return;
        // The common end of both paths, with a star and without. The back changes here and not at
        // the moment of finding, so it turns as the star lands.
        auto arrive = [self, found] {
            PuzzleGameItemCellScript* c = self.get();
            PuzzleGameItemScrollViewInitScript* l = c ? c->list_.get() : nullptr;
            if (!c || !l) return;
            if (engine::Object* dot = l->Place(l->starDotEffect)) {
                dot->SetWorldPosition(c->object().WorldPosition());
                engine::Ref<engine::Object> dotRef(dot);
                engine::Tweens::Of(l->runtime())
                    .DelayedCall(
                        PuzzleGameItemScrollViewInitScript::kStarDotSeconds,
                        [dotRef] {
                            // The timer hangs on the dot's own lifetime and not the cell's, so the
                            // dot is still removed if the cell goes first.
                            if (auto* d = dotRef.get()) d->Destroy();
                        },
                        dot->lifetime());
            }
            c->ShowBack(found);
            EventMessage m;
            m.type = EventType::FGTargetFind;
            m.FGType = FindingType::PuzzleItem;
            m.senderName = c->name();
            // The message names the cell but carries the target's object as sender, or an empty
            // one if the target is gone.
            m.sender = c->currentItem_ ? framework::AnyObject(c->currentItem_->object()) : framework::AnyObject();
            c->Publish(m);
        };
        engine::Object* star = owner->Place(owner->starTailEffect);
        // With no star to fly, arrive runs at once, so the back still changes and FGTargetFind
        // still goes out.
        if (!star) {
            arrive();
            return;
        }
        star->SetWorldPosition(from);
        engine::Ref<engine::Object> starRef(star);
        // An effect with particles flies for as long as it plays; a plain picture takes the default time.
        const auto* particles = star->GetInChildren<engine::ParticleSystem>();
        const float seconds = particles ? particles->duration : PuzzleGameItemScrollViewInitScript::kStarFlightSeconds;
        // The cell's position is read here, after the scroll has finished; read earlier it would
        // send the star to where the cell used to be.
        engine::Tweens::Of(cell->runtime())
            .MoveWorld(*star, cell->object().WorldPosition(), seconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([arrive, starRef] {
                if (auto* s = starRef.get()) s->Destroy();
                arrive();
            });
    });
}

// ---- the list

void PuzzleGameItemScrollViewInitScript::OnCreate() {
    if (auto* close = btnCloseHint.get())
        close->OnClick(
            [this] {
                if (auto* hint = hintRectTrans.get())
                    engine::Tweens::Of(runtime()).Scale(*hint, 0.f, kHintOpenSeconds).SetEase(engine::Ease::InBack);
            },
            lifetime());
    // The panel is opened and closed by scale alone, so it has to start at 0 for ShowHint to grow
    // it to 1.
    if (auto* hint = hintRectTrans.get()) hint->SetScale(0.f);
    UpdateButtonState();
    StartButtonAnimation();
    if (auto* button = puzzleTip.puzzleTipButton.get()) button->OnClick([this] { OnTipButton(); }, lifetime());
}

void PuzzleGameItemScrollViewInitScript::OnTipButton() {
    // Restarts the wait for the periodic shake, so it does not follow close on the shake of this
    // tap.
    StartButtonAnimation();
    if (auto* button = puzzleTip.puzzleTipButton.get())
        engine::Tweens::Of(runtime()).ShakeScale(button->object(), 1, {0.1f, 0.1f}, 10, 90, true);
    engine::Runtime& rt = runtime();
    if (data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key) > 0) {
        ShowFirstItemTip();
    } else {
        ads::RewardVideoRequest request;
        request.grant = [&rt] {
            // The video pays one key and not the hint itself; the player spends that key with
            // another tap.
            data::StatsManager::Of(rt).AddItem(kPuzzleKeyGrant, true, {{data::ItemType::Key, 1}});
        };
        request.onScreen = [this] { UpdateButtonState(); };
        request.screen = lifetime().Watch();
        ads::AdvertismentManager::Of(rt).ShowRV(std::move(request), kHintVideoPosition);
    }
    UpdateButtonState();
}

// A chain of single delayed calls, each arming the next. Killing the pending one first keeps it to
// one chain when a tap restarts it.
void PuzzleGameItemScrollViewInitScript::StartButtonAnimation() {
    if (buttonTimer_.valid()) buttonTimer_.Kill();
    buttonTimer_ = engine::Tweens::Of(runtime()).DelayedCall(
        kButtonShakeEvery,
        [this] {
            if (auto* button = puzzleTip.puzzleTipButton.get())
                engine::Tweens::Of(runtime()).ShakeScale(button->object(), 1, {0.1f, 0.1f}, 10, 90, true);
            StartButtonAnimation();
        },
        lifetime());
}

void PuzzleGameItemScrollViewInitScript::UpdateButtonState() {
    engine::Runtime& rt = runtime();
    engine::log::Debug("更新按钮状态");
    const int keys = data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key);
    // Remembered so that OnUpdate can tell when the number on screen is out of date.
    shownKeys_ = keys;
    if (auto* count = puzzleTip.tipsCount.get()) count->SetText(std::to_string(keys));
    // With videos available the button stays up and shows either the count or the ad icon: 3 keys
    // show "3", 0 keys show the icon. Without videos the whole button is hidden, whatever the
    // count.
    if (ads::MyDorrinSDKManager::ShowRewardAdInterface(rt)) {
        if (auto* count = puzzleTip.tipsCount.get()) count->object().SetActive(keys > 0);
        if (auto* ad = puzzleTip.adIcon.get()) ad->SetActive(keys == 0);
        if (auto* button = puzzleTip.puzzleTipButton.get()) button->object().SetActive(true);
    } else {
        if (auto* count = puzzleTip.tipsCount.get()) count->object().SetActive(true);
        if (auto* button = puzzleTip.puzzleTipButton.get()) button->object().SetActive(false);
    }
}

// Returns null for an empty address or when there is no template library, so callers must check.
// The effect goes under the list's own object and not under root, the content that OnSelect moves.
engine::Object* PuzzleGameItemScrollViewInitScript::Place(const std::string& address) {
    if (address.empty()) return nullptr;
    auto* templates = framework::AddressableAsset_Template::Library(runtime());
    if (!templates) return nullptr;
    return &templates->InstantiateUnder(address, object());
}

// Fills itemList_ and cellScripts_ in step, one entry each per cell, so an index into one is valid
// for the other; FirstUnfound's callers rely on this. A target without info gets no cell and is
// not counted as remaining either.
void PuzzleGameItemScrollViewInitScript::SetItems(const std::vector<PuzzleGameSingleItem*>& targets,
                                                  const std::vector<data::PuzzleItemInfo>& infos) {
    itemList_.clear();
    cellScripts_.clear();
    auto* templates = framework::AddressableAsset_Template::Library(runtime());
    engine::Object& content = root ? *root : object();
    for (PuzzleGameSingleItem* target : targets) {
        bool repeated = false;
        const int match = MatchInfo(infos, target->name(), repeated);
        if (match < 0) {
            engine::log::Warn("Item: {} missing info", target->name());
            continue;
        }
        if (repeated) engine::log::Warn("Item: {} name repeated", target->name());
        if (!templates) break;
        engine::Object& cell = templates->InstantiateUnder(targetCellTemplate, content);
        auto& script = cell.Require<PuzzleGameItemCellScript>();
        script.UpdateContent(*target, infos[static_cast<std::size_t>(match)], *this);
        itemList_.emplace_back(target);
        cellScripts_.emplace_back(&script);
    }
    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGTargetFind && m.FGType == FindingType::PuzzleItem;
        })
        .Subscribe(*this, [this](const EventMessage&) { ResetNoActionTimer(); });
    // The content's width is measured one frame later, with the new cells in place; OnSelect needs
    // it to tell End from Centre. The idle clock also starts only then.
    runtime().scheduler().NextFrame().Subscribe(*this, [this, &content](engine::Unit) {
        if (auto* rect = content.Get<engine::RectTransform>()) rootWidth_ = rect->size().x;
        noActionTime_ = 0;
        idleRunning_ = true;
    });
}

// An entry whose target is gone counts as neither found nor remaining.
int PuzzleGameItemScrollViewInitScript::RemainItemCount() const {
    int n = 0;
    for (const auto& t : itemList_)
        if (t && !t->found()) ++n;
    return n;
}

int PuzzleGameItemScrollViewInitScript::FirstUnfound() const {
    for (std::size_t i = 0; i < itemList_.size(); ++i)
        if (itemList_[i] && !itemList_[i]->found()) return static_cast<int>(i);
    return -1;
}

// Scrolls until the cell is in view, then runs the callback. The position used is the cell's local
// x within its parent, compared with half the width of the list's own rect.
void PuzzleGameItemScrollViewInitScript::OnSelect(engine::Object& cell, std::function<void()> callback) {
    auto* own = Get<engine::RectTransform>();
    const float half = own ? own->size().x * 0.5f : 0.f;
    const float x = cell.local().position.x;
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    // Calling an empty std::function throws, so the callback is wrapped in a check.
    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    switch (ScrollTargetFor(half, x, rootWidth_)) {
        case ScrollTarget::Start:
        case ScrollTarget::End: {
            engine::ui::ScrollRect* scroll = scrollRect.get();
            // Without a scroll rect there is nothing to move, but the callback must still run:
            // ShowFirstItemTip lowers its mask there.
            if (!scroll) {
                done();
                return;
            }
            // In normalized scroll positions 0 is the left end and 1 the right.
            const float to = ScrollTargetFor(half, x, rootWidth_) == ScrollTarget::Start ? 0.f : 1.f;
            engine::Ref<engine::ui::ScrollRect> ref(scroll);
            tweens
                .Float([ref] { return ref ? ref->normalizedPosition().x : 0.f; },
                       [ref](float v) {
                           if (auto* s = ref.get()) s->SetHorizontalNormalizedPosition(v);
                       },
                       to, kScrollSeconds, lifetime())
                .OnComplete(done);
            return;
        }
        case ScrollTarget::Centre: {
            engine::Object& content = root ? *root : object();
            const glm::vec2 at = content.WorldPosition();
            // The content is shifted by the gap between list and cell. With the list at world x 5
            // and the cell at 8, dx is -3, so the content moves 3 to the left and the cell ends at
            // 5; y is kept.
            const float dx = object().WorldPosition().x - cell.WorldPosition().x;
            tweens.MoveWorld(content, at + glm::vec2(dx, 0), kCentreSeconds).OnComplete(done);
            return;
        }
    }
}

void PuzzleGameItemScrollViewInitScript::ShowHint(const std::string& text) {
    if (auto* t = hintText.get()) t->SetText(text);
    if (auto* hint = hintRectTrans.get())
        engine::Tweens::Of(runtime()).Scale(*hint, 1.f, kHintOpenSeconds).SetEase(engine::Ease::OutBack);
}

void PuzzleGameItemScrollViewInitScript::ShowFirstItemTip() {
    if (RemainItemCount() == 0) return;
    const int i = FirstUnfound();
    if (i < 0 || static_cast<std::size_t>(i) >= cellScripts_.size() || !cellScripts_[static_cast<std::size_t>(i)])
        return;
    auto* mask = framework::MaskPanelScript::Instance(runtime());
    // The mask goes up only after the checks above have passed, because the callback of the scroll
    // is what takes it down; an early return after this line would leave it up.
    if (mask) mask->ShowMask(true);
    engine::Ref<PuzzleGameItemCellScript> cell = cellScripts_[static_cast<std::size_t>(i)];
    OnSelect(cell->object(), [this, cell] {
        // The key is spent here, at the end of the scroll, so UpdateButtonState has to follow to
        // show the lower count. The mask is looked up afresh because the scroll took time.
        if (auto* c = cell.get()) c->ShowItem();
        if (auto* m = framework::MaskPanelScript::Instance(runtime())) m->ShowMask(false);
        UpdateButtonState();
    });
}

// Both must be cleared: with hinted_ still set, OnUpdate would not advance the clock.
void PuzzleGameItemScrollViewInitScript::ResetNoActionTimer() {
    hinted_ = false;
    noActionTime_ = 0;
}

void PuzzleGameItemScrollViewInitScript::OnUpdate(float dt) {
    // Keys can change outside this list, so the count is compared each frame and the button is
    // redrawn only on a difference.
    const int keys = data::StatsManager::Of(runtime()).GetItemCount(data::ItemType::Key);
    if (keys != shownKeys_) UpdateButtonState();
    if (!idleRunning_) return;
    // Also true when SetItems made no cells, so an empty list stops the prompt on its first pass.
    if (RemainItemCount() == 0) {
        idleRunning_ = false;  // for good: the prompt never comes back once every target is found
        return;
    }
    if (noActionTime_ >= kIdleSeconds && !hinted_) {
        // Set before the scroll starts, so the following frames neither start a second prompt nor
        // advance the clock. It is cleared when the hand hides or a target's star arrives.
        hinted_ = true;
        const int i = FirstUnfound();
        if (i < 0 || static_cast<std::size_t>(i) >= cellScripts_.size()) return;
        engine::Ref<PuzzleGameItemCellScript> cell = cellScripts_[static_cast<std::size_t>(i)];
        if (!cell) return;
        OnSelect(cell->object(), [cell] {
            if (auto* c = cell.get()) c->ShowTipUseTips();
        });
    } else if (!hinted_) {
        // Adds up frame times, so the prompt comes in the first frame that finds the sum at
        // kIdleSeconds or above.
        noActionTime_ += dt;
    }
}

}  // namespace modes
