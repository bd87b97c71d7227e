#pragma once
// Scene chat: places in a puzzle level where a character speaks.
//
//  - Auto points form a chain that plays once per visit in the one talk box, from FGStart on; each waits
//    its talkAutoDelay, pops in, stays talkAutoShowTime (or until the box is tapped) and hands on to
//    talkNext while that is an Auto point too.
//  - Click points show a small bubble now and then once the chain is over; a tap on a point while its
//    bubble is up opens the talk box with one of its lines, picked at random.
//
// PuzzleGameChattingCtrl (on the play screen) runs both; it takes the level's chat points from FGStart.
// Everything pending (a chain step, a bubble's hide, the random loop) ends with the controller, so leaving
// the scene mid-chain stops the chain. Main thread only.
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
namespace physics {
class BoxCollider2D;
}
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine
namespace data {
class BehaviourWithLanguageHolder;
class BehaviourWithMultiLanguageHolder;
}  // namespace data

namespace modes {

enum class PuzzleTalkType : int { Auto = 0, Click = 1 };

class PuzzleGameChatCell : public engine::Component, public engine::input::PointerClickHandler {
public:
    PuzzleTalkType talkType = PuzzleTalkType::Auto;
    engine::Ref<data::BehaviourWithLanguageHolder> talkInfol;
    engine::Ref<data::BehaviourWithMultiLanguageHolder> talkInfols;
    engine::Ref<PuzzleGameChatCell> talkNext;
    float talkAutoShowTime = 2;
    float talkAutoDelay = 0;
    bool isRight = true;
    bool isDown = false;

    /// The line to show now: the Auto line, or one of the Click lines at random.
    std::string PickLine() const;
    void OnPointerClick(engine::input::PointerEvent& e) override;

    static void Describe(auto& s) {
        s.Field("talkType", &PuzzleGameChatCell::talkType)
            .Field("talkInfol", &PuzzleGameChatCell::talkInfol)
            .Field("talkInfols", &PuzzleGameChatCell::talkInfols)
            .Field("talkNext", &PuzzleGameChatCell::talkNext)
            .Field("talkAutoShowTime", &PuzzleGameChatCell::talkAutoShowTime)
            .Field("talkAutoDelay", &PuzzleGameChatCell::talkAutoDelay)
            .Field("isRight", &PuzzleGameChatCell::isRight)
            .Field("isDown", &PuzzleGameChatCell::isDown);
    }

protected:
    bool wantsUpdate() const override { return false; }
};

/// The talk box: pops in at a chat point, opening to its right or left, up or down. Its picture
/// (`bgRectTrans`) is mirrored to point its tail at the speaker; its text never is.
class TalkingInfoBubble : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.5f;
    /// How long a Click point's line stays after it popped in.
    static constexpr float kClickShowSeconds = 2;

    engine::Ref<engine::text::Text> talkInfo;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::Object> bgRectTrans;

    PuzzleGameChatCell* currentChatCell() const { return currentChatCell_.get(); }

    /// Shows the point's line; finished runs once the box has closed again (may be empty).
    void Show(PuzzleGameChatCell& cell, std::function<void()> finished);
    /// Closes the box after `delay` seconds, unless a close has already begun.
    void Hide(float delay);

    static void Describe(auto& s) {
        s.Field("talkInfo", &TalkingInfoBubble::talkInfo)
            .Field("btn", &TalkingInfoBubble::btn)
            .Field("bgRectTrans", &TalkingInfoBubble::bgRectTrans);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    void Layout(bool right, bool down);

    engine::Ref<PuzzleGameChatCell> currentChatCell_;
    std::function<void()> finishAction_;
    glm::vec2 textOffset_{0, 0};
    bool isAbsoluteHide_ = false;
    engine::Tween hide_;
};

/// A small bubble over a Click point: while it is up, the point takes taps.
class ChatBubble : public engine::Component {
public:
    PuzzleGameChatCell* linkedCell() const { return linkedCell_.get(); }
    bool shown() const { return object().activeSelf(); }

    void SetBubble(PuzzleGameChatCell& cell);
    void Show(float showTime);
    void Hide();

protected:
    bool wantsUpdate() const override { return false; }

private:
    void SetPointTakesTaps(bool on);

    engine::Ref<PuzzleGameChatCell> linkedCell_;
    engine::Tween hide_;
};

class PuzzleGameChattingCtrl : public engine::Component {
public:
    /// Seconds a bubble of the random loop stays up.
    static constexpr float kBubbleSeconds = 30;
    static constexpr std::size_t kMaxShowingBubbles = 2;

    std::string smallBubbleTemplate;
    std::string talkingBubbleTemplate;
    engine::Ref<engine::Object> chattingRoot;
    float generateBubbleInterval = 5;

    static PuzzleGameChattingCtrl* Instance(engine::Runtime& runtime);
    /// False while the Auto chain runs.
    static bool IsAutoTalkFinished(engine::Runtime& runtime);

    TalkingInfoBubble* talkBox() const { return talkBox_.get(); }
    const std::vector<engine::Ref<ChatBubble>>& bubbles() const { return bubbles_; }

    /// Opens the talk box for a tapped Click point (only a point of this level, once the chain is over).
    void Show(PuzzleGameChatCell& cell);
    void StartTalk();
    void AutoTalk(PuzzleGameChatCell& cell);
    /// Forgets the oldest bubble the random loop showed.
    void DequeueShowingBubble();

    static void Describe(auto& s) {
        s.Field("smallBubbleTemplate", &PuzzleGameChattingCtrl::smallBubbleTemplate)
            .Field("talkingBubbleTemplate", &PuzzleGameChattingCtrl::talkingBubbleTemplate)
            .Field("chattingRoot", &PuzzleGameChattingCtrl::chattingRoot)
            .Field("generateBubbleInterval", &PuzzleGameChattingCtrl::generateBubbleInterval);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float dt) override;

private:
    void Setup(const std::vector<engine::Ref<PuzzleGameChatCell>>& cells);
    void AfterAuto(PuzzleGameChatCell& cell);
    void StartRandomLoop();
    bool HasClickPoint() const;
    engine::Object* Place(const std::string& address);

    engine::Ref<TalkingInfoBubble> talkBox_;
    std::vector<engine::Ref<ChatBubble>> bubbles_;
    std::queue<engine::Ref<ChatBubble>> showingBubbles_;
    std::vector<engine::Ref<PuzzleGameChatCell>> chatCells_;
    float curGenerateTime_ = 0;
    bool looping_ = false;
    engine::Tween pending_;
};

}  // namespace modes

namespace engine {
template <>
struct EnumNames<modes::PuzzleTalkType> {
    static constexpr std::pair<modes::PuzzleTalkType, const char*> values[] = {{modes::PuzzleTalkType::Auto, "Auto"},
                                                                               {modes::PuzzleTalkType::Click, "Click"}};
};
}  // namespace engine
