/*
 * Runs the talk of a puzzle level. The start message hands the controller its chat points; it
 * places one shared talk box and a small bubble for each click point. Auto points speak first,
 * each following the last through talkNext, with the box's finish callback driving the chain. Then
 * the random loop begins: small bubbles pop up for a while, and a point takes taps only while its
 * bubble is up. A tap goes from the point through the controller to the box. The autoTalkFinished
 * flag, kept per runtime, holds taps back until the auto chain is over.
 */
#include "modes/puzzle/puzzle_chat.h"

#include <algorithm>

#include "data/language/language_components.h"
#include "engine/content/templates.h"
#include "engine/physics/collider_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/streams/stream.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/assets/data_object.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/instance_slot.h"
#include "modes/puzzle/puzzle_game_root_script.h"

namespace modes {

namespace {

struct ChatState {
    // True by default, so that a runtime where no talk has started does not look as if it were
    // still waiting for one.
    bool autoTalkFinished = true;
};

}  // namespace

// ---- chat point

std::string PuzzleGameChatCell::PickLine() const {
    if (talkType == PuzzleTalkType::Auto) return talkInfol ? talkInfol->holderValue() : std::string{};
    const auto* lines = talkInfols.get();
    // No lines means an empty text; returning here also keeps the random pick below from getting
    // an empty range.
    if (!lines || lines->holders.empty()) return {};
    const int n = static_cast<int>(lines->holders.size());
    return lines->Text(static_cast<std::size_t>(runtime().random().Range(0, n)));
}

void PuzzleGameChatCell::OnPointerClick(engine::input::PointerEvent&) {
    if (talkType != PuzzleTalkType::Click) return;
    if (auto* ctrl = PuzzleGameChattingCtrl::Instance(runtime())) ctrl->Show(*this);
}

// ---- talk box

void TalkingInfoBubble::OnCreate() {
    // A tap on the box asks for a hide without delay, which replaces the stay timer that Show
    // started.
    if (auto* b = btn.get()) b->OnClick([this] { Hide(0); }, lifetime());
    if (auto* rect = talkInfo ? talkInfo->object().Get<engine::RectTransform>() : nullptr)
        textOffset_ = rect->anchoredPosition();
}

void TalkingInfoBubble::Layout(bool right, bool down) {
    // The box grows from the point its tail touches, to the right or left, up or down.
    if (auto* box = object().Get<engine::RectTransform>()) box->SetPivot({right ? 0.f : 1.f, down ? 1.f : 0.f});
    // Only the picture is mirrored, so that its tail points at the speaker; the words always read the
    // right way round, kept clear of the tail.
    if (engine::Object* bg = bgRectTrans.get()) {
        // The absolute values remove the mirroring of the previous call, since the one box serves
        // points facing either way. An x scale of -1 left by a left-facing point becomes 1 for a
        // right-facing one.
        const glm::vec3 s = bg->local().scale;
        bg->SetScale(glm::vec3(std::abs(s.x) * (right ? 1.f : -1.f), std::abs(s.y) * (down ? -1.f : 1.f), s.z));
    }
    // Starts from the offset stored in OnCreate, not the current position, so repeated calls do
    // not drift. A stored y of 12 gives -12 when down and 12 when up.
    if (auto* rect = talkInfo ? talkInfo->object().Get<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({textOffset_.x, std::abs(textOffset_.y) * (down ? -1.f : 1.f)});
}

void TalkingInfoBubble::Show(PuzzleGameChatCell& cell, std::function<void()> finished) {
    // hide_ may be the stay timer or the shrink already under way. Left running, either would
    // close the box on the new line.
    if (hide_.valid()) hide_.Kill();
    currentChatCell_ = engine::Ref<PuzzleGameChatCell>(&cell);
    if (auto* b = btn.get()) b->SetInteractable(false);
    if (auto* t = talkInfo.get()) t->SetText(cell.PickLine());
    // Replaces the callback of a line that was cut short; that earlier callback is not run.
    finishAction_ = std::move(finished);
    Layout(cell.isRight, cell.isDown);
    object().SetWorldPosition(cell.object().WorldPosition());
    object().SetActive(true);
    object().SetScale(0.f);
    const bool autoPoint = cell.talkType == PuzzleTalkType::Auto;
    const float stay = autoPoint ? cell.talkAutoShowTime : kClickShowSeconds;
    engine::Tweens::Of(runtime())
        .Scale(object(), 1.f, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, stay] {
            if (auto* b = btn.get()) b->SetInteractable(true);
            // Must come before Hide, which returns at once while the flag from the previous hide
            // is set; the box would then stay open.
            isAbsoluteHide_ = false;
            Hide(stay);
        });
}

void TalkingInfoBubble::Hide(float delay) {
    // Once the shrink has begun, further taps neither restart nor shorten it. Before that, a new
    // call replaces the waiting one with its own delay.
    if (isAbsoluteHide_) return;
    if (hide_.valid()) hide_.Kill();
    auto seq = engine::Tweens::Of(runtime()).DelayedCall(
        delay,
        [this] {
            isAbsoluteHide_ = true;
            hide_ = engine::Tweens::Of(runtime())
                        .Scale(object(), 0.f, kPopSeconds)
                        .SetEase(engine::Ease::InBack)
                        .OnComplete([this] {
                            object().SetActive(false);
                            // The member is emptied before the callback runs, so the callback runs
                            // once and a new one stored meanwhile is not wiped.
                            if (auto done = std::exchange(finishAction_, nullptr)) done();
                        });
        },
        lifetime());
    hide_ = seq;
}

// ---- small bubble

void ChatBubble::SetPointTakesTaps(bool on) {
    if (auto* cell = linkedCell_.get())
        if (auto* collider = cell->Get<engine::physics::BoxCollider2D>()) collider->SetEnabled(on);
}

void ChatBubble::SetBubble(PuzzleGameChatCell& cell) {
    linkedCell_ = engine::Ref<PuzzleGameChatCell>(&cell);
    // The point ignores taps until its bubble first shows.
    SetPointTakesTaps(false);
}

void ChatBubble::Show(float showTime) {
    // A bubble that is already up keeps its running timer; the new showTime is ignored.
    if (object().activeSelf()) return;
    object().SetActive(true);
    SetPointTakesTaps(true);
    if (hide_.valid()) hide_.Kill();
    hide_ = engine::Tweens::Of(runtime()).DelayedCall(
        showTime, [this] { Hide(); }, lifetime());
}

void ChatBubble::Hide() {
    // Hide also comes from the controller when the point is tapped, before the timer has run out;
    // the timer must not fire later and hide a newly shown bubble early.
    if (hide_.valid()) hide_.Kill();
    object().SetActive(false);
    SetPointTakesTaps(false);
    // This takes the front entry, whichever bubble is hiding. OnUpdate looks only at the queue's
    // length, to limit how many are up.
    if (auto* ctrl = PuzzleGameChattingCtrl::Instance(runtime())) ctrl->DequeueShowingBubble();
}

// ---- controller

PuzzleGameChattingCtrl* PuzzleGameChattingCtrl::Instance(engine::Runtime& runtime) {
    return framework::InstanceSlot<PuzzleGameChattingCtrl>::Get(runtime);
}

bool PuzzleGameChattingCtrl::IsAutoTalkFinished(engine::Runtime& runtime) {
    return runtime.Slot<ChatState>().autoTalkFinished;
}

void PuzzleGameChattingCtrl::OnCreate() {
    framework::InstanceSlot<PuzzleGameChattingCtrl>::Set(runtime(), *this);
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::FGStart && m.FGType == framework::FindingType::PuzzleItem;
        })
        .Subscribe(*this, [this](const framework::EventMessage& m) {
            auto points = m.passingObject.As<PuzzleChatPoints>();
            Setup(points ? points->cells : std::vector<engine::Ref<PuzzleGameChatCell>>{});
        });
}

void PuzzleGameChattingCtrl::OnDestroy() {
    framework::InstanceSlot<PuzzleGameChattingCtrl>::Drop(runtime(), *this);
    // The flag lives in the runtime, not in the controller, so a talk cut off by destruction must
    // not leave it false.
    runtime().Slot<ChatState>().autoTalkFinished = true;
}

engine::Object* PuzzleGameChattingCtrl::Place(const std::string& address) {
    auto* templates = framework::AddressableAsset_Template::Library(runtime());
    if (!templates || address.empty()) return nullptr;
    return &templates->InstantiateUnder(address, chattingRoot ? *chattingRoot : object());
}

void PuzzleGameChattingCtrl::Setup(const std::vector<engine::Ref<PuzzleGameChatCell>>& cells) {
    if (engine::Object* box = Place(talkingBubbleTemplate)) {
        talkBox_ = engine::Ref<TalkingInfoBubble>(box->Get<TalkingInfoBubble>());
        box->SetActive(false);
    }
    chatCells_ = cells;
    for (const auto& ref : chatCells_) {
        PuzzleGameChatCell* cell = ref.get();
        if (!cell || cell->talkType != PuzzleTalkType::Click) continue;
        engine::Object* o = Place(smallBubbleTemplate);
        auto* bubble = o ? o->Get<ChatBubble>() : nullptr;
        if (!bubble) continue;
        o->SetWorldPosition(cell->object().WorldPosition());
        bubble->SetBubble(*cell);
        // Switched off directly, not through Hide, which would also take an entry from the
        // controller's queue. Show needs the bubble to start inactive, or it returns without doing
        // anything.
        o->SetActive(false);
        bubbles_.emplace_back(bubble);
    }
    if (!chatCells_.empty()) StartTalk();
}

bool PuzzleGameChattingCtrl::HasClickPoint() const {
    return std::any_of(chatCells_.begin(), chatCells_.end(),
                       [](const auto& c) { return c && c->talkType == PuzzleTalkType::Click; });
}

void PuzzleGameChattingCtrl::StartTalk() {
    bool& finished = runtime().Slot<ChatState>().autoTalkFinished;
    finished = false;
    // Only the first auto point in the list is started here; others speak only if the talkNext
    // chain reaches them.
    for (const auto& c : chatCells_)
        if (c && c->talkType == PuzzleTalkType::Auto) {
            AutoTalk(*c);
            return;
        }
    finished = true;
    if (HasClickPoint()) StartRandomLoop();
}

void PuzzleGameChattingCtrl::AutoTalk(PuzzleGameChatCell& cell) {
    engine::Ref<PuzzleGameChatCell> ref(&cell);
    // One auto line at most is waiting at a time.
    if (pending_.valid()) pending_.Kill();
    pending_ = engine::Tweens::Of(runtime()).DelayedCall(
        cell.talkAutoDelay,
        [this, ref] {
            PuzzleGameChatCell* c = ref.get();
            TalkingInfoBubble* box = talkBox_.get();
            if (!c || !box) {
                // Without a talk box the line is skipped but the chain goes on, so the click
                // points still get their turn.
                if (c) AfterAuto(*c);
                return;
            }
            box->Show(*c, [this, ref] {
                if (auto* point = ref.get()) AfterAuto(*point);
            });
        },
        lifetime());
}

void PuzzleGameChattingCtrl::AfterAuto(PuzzleGameChatCell& cell) {
    PuzzleGameChatCell* next = cell.talkNext.get();
    // A missing next point or a click point ends the chain. Auto points linked in a ring would
    // keep talking and never reach the random loop, so a chain needs an end.
    if (next && next->talkType == PuzzleTalkType::Auto) {
        AutoTalk(*next);
        return;
    }
    runtime().Slot<ChatState>().autoTalkFinished = true;
    if (HasClickPoint()) StartRandomLoop();
}

void PuzzleGameChattingCtrl::StartRandomLoop() {
    showingBubbles_ = {};
    // The first bubble comes after a full interval, not at once.
    curGenerateTime_ = 0;
    looping_ = true;
}

void PuzzleGameChattingCtrl::OnUpdate(float dt) {
    // Time does not add up while the limit is reached: the wait for the next bubble resumes only
    // when one has hidden.
    if (!looping_ || bubbles_.empty() || showingBubbles_.size() >= kMaxShowingBubbles) return;
    if (curGenerateTime_ < generateBubbleInterval) {
        curGenerateTime_ += dt;
        return;
    }
    const int n = static_cast<int>(bubbles_.size());
    ChatBubble* bubble = bubbles_[static_cast<std::size_t>(runtime().random().Range(0, n))].get();
    // The timer is left as it is, so another pick follows on the next frame.
    if (!bubble) return;
    TalkingInfoBubble* box = talkBox_.get();
    // The point the box spoke for last is skipped; pick again next frame without waiting again.
    if (box && bubble->linkedCell() == box->currentChatCell()) return;
    curGenerateTime_ = 0;
    bubble->Show(kBubbleSeconds);
    showingBubbles_.push(engine::Ref<ChatBubble>(bubble));
}

void PuzzleGameChattingCtrl::Show(PuzzleGameChatCell& cell) {
    const bool ours =
        std::any_of(chatCells_.begin(), chatCells_.end(), [&](const auto& c) { return c.get() == &cell; });
    // Taps are ignored while auto points are talking, so a click cannot take over the box and drop
    // the callback that carries the chain on.
    if (!ours || !IsAutoTalkFinished(runtime())) return;
    if (auto* box = talkBox_.get()) box->Show(cell, nullptr);
    // Hiding the bubble also switches the point's collider off, so the point cannot be tapped
    // again until a bubble next shows there.
    for (const auto& b : bubbles_)
        if (b && b->linkedCell() == &cell) b->Hide();
}

void PuzzleGameChattingCtrl::DequeueShowingBubble() {
    // Taking from an empty queue does nothing.
    if (!showingBubbles_.empty()) showingBubbles_.pop();
}

}  // namespace modes
