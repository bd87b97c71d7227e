/*
 * Keeps the bar's slider, count text and magnifier in step with the level's counts in
 * StatsManager. OnCreate starts the intro tweens, listens for FGStart and hands the magnifier its
 * parts and callbacks; from then on OnUpdate polls the counts, so a find needs no message to this
 * panel. The magnifier reaches the level through DiffGameRootScript's static functions.
 */
#include "modes/finding/diff_game_bottom_panel_script.h"

#include <fmt/format.h>

#include "data/rules/stats_manager.h"
#include "data/save/save_handler.h"
#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "framework/messages/event_message.h"
#include "modes/finding/diff_game_root_script.h"
#include "modes/finding/diff_rules.h"

namespace modes {

void DiffGameBottomPanelScript::OnCreate() {
    engine::Runtime& rt = runtime();
    auto& tweens = engine::Tweens::Of(rt);
    if (engine::RectTransform* bar = rootRect.get()) {
        // The position set in content is the end of the slide; the tween starts from y = 0 with
        // the same x.
        glm::vec2 at = bar->anchoredPosition();
        tweens.MoveAnchored(*bar, at, kIntroSeconds)
            .From(glm::vec2(at.x, 0))
            .SetDelay(kIntroDelay)
            .SetEase(engine::Ease::OutCubic);
        if (auto* group = bar->Get<engine::ui::CanvasGroup>()) {
            float alpha = group->alpha;
            // Hidden at once, because the fade only begins after kIntroDelay and the bar would
            // show until then. The alpha from content, read just before, is the fade's target.
            group->alpha = 0;
            engine::Ref<engine::ui::CanvasGroup> g(group);
            tweens
                .Float([g] { return g ? g->alpha : 0.f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       alpha, kIntroSeconds, lifetime())
                .SetDelay(kIntroDelay)
                .SetEase(engine::Ease::OutCubic);
        }
    }

    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::FGStart && m.FGType == framework::FindingType::ItemDiff;
        })
        .Subscribe(*this, [this, &rt] {
            magnifier_.Refresh();
            const auto& stats = data::StatsManager::Of(rt);
            progress_ = ProgressOf(stats.FGFoundTargetCount, stats.FGTotalTargetCount);
            // A new level jumps straight to its share, while OnUpdate moves there in steps;
            // otherwise the slider would glide from the previous level's value.
            if (progressImg) progressImg->SetValue(progress_, false);
            WriteCount();
        });

    magnifier_.Start(
        *this, {diffAD.diffTipButton, diffAD.tipsCount, diffAD.adIcon},
        {kHintPosition, kKeyGrantPosition, kPressShakeStrength},
        [&rt] { return DiffGameRootScript::RemainItemsCount(rt) > 0; }, [&rt] { DiffGameRootScript::GetHelp(rt); });
}

void DiffGameBottomPanelScript::WriteCount() {
    if (!text) return;
    const auto& stats = data::StatsManager::Of(runtime());
    std::string shown = fmt::format("{0}/{1}", stats.FGFoundTargetCount, stats.FGTotalTargetCount);
    // Runs every update, so the text is set only when the string, such as "3/5", has changed.
    if (text->text != shown) text->SetText(std::move(shown));
}

void DiffGameBottomPanelScript::OnUpdate(float dt) {
    engine::Runtime& rt = runtime();
    // Until the save is loaded the slider and the count are left as they are.
    if (!data::SaveHandler::Of(rt).loaded()) return;
    const auto& stats = data::StatsManager::Of(rt);
    progress_ = ProgressOf(stats.FGFoundTargetCount, stats.FGTotalTargetCount);
    if (progressImg) progressImg->SetValue(StepProgressSlider(progressImg->value(), progress_, dt), false);
    WriteCount();
}

void DiffGameBottomPanelScript::OnTipButton() {
    magnifier_.Press();
}

}  // namespace modes
