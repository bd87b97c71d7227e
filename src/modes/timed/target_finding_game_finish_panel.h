#pragma once
// The timed round's result panel: shown over the whole board when the clock runs out (so nothing more
// can be tapped there), with this round's score and the best score in digit sprites, the new-record
// titles when the round made (or tied) the best, a revival of 40 s for a reward video and the way home.
// A revival hides the panel and restarts the clock once it is hidden; a revived round can run out and
// show the panel again.
//
// Initialised by ordered initialisation (it starts hidden). Main thread only; its subscriptions end with it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/init/init_dispatcher.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
}
}  // namespace engine

namespace modes {

/// Each decimal digit of `score` as an inline digit sprite, most significant first; 0 gives one digit.
std::string ScoreToString(int score);

class TargetFindingGameFinishPanel : public engine::Component,
                                     public framework::IInitHandler,
                                     public framework::NeedsInitiator {
public:
    /// The reward-video position of the revival.
    static constexpr const char* kRevivalPosition = "relive";

    engine::Ref<engine::ui::Button> revivalButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::text::Text> highScoreText;
    engine::Ref<engine::text::Text> scoreText;
    engine::Ref<engine::Object> newTitle1;
    engine::Ref<engine::Object> newTitle2;

    void Init() override;
    bool showing() const { return showing_; }

    static void Describe(auto& s) {
        s.Field("revivalButton", &TargetFindingGameFinishPanel::revivalButton)
            .Field("backButton", &TargetFindingGameFinishPanel::backButton)
            .Field("highScoreText", &TargetFindingGameFinishPanel::highScoreText)
            .Field("scoreText", &TargetFindingGameFinishPanel::scoreText)
            .Field("newTitle1", &TargetFindingGameFinishPanel::newTitle1)
            .Field("newTitle2", &TargetFindingGameFinishPanel::newTitle2);
    }

protected:
    void OnCreate() override { AddCompanions(object()); }
    bool wantsUpdate() const override { return false; }

private:
    void OnTimeUp();
    void Revive();

    bool showing_ = false;
};

}  // namespace modes
