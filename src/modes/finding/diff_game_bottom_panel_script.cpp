#include "modes/finding/diff_game_bottom_panel_script.h"

#include <fmt/format.h>

#include "ads/advertisment_manager.h"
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
        glm::vec2 at = bar->anchoredPosition();
        tweens.MoveAnchored(*bar, at, kIntroSeconds)
            .From(glm::vec2(at.x, 0))
            .SetDelay(kIntroDelay)
            .SetEase(engine::Ease::OutCubic);
        if (auto* group = bar->Get<engine::ui::CanvasGroup>()) {
            float alpha = group->alpha;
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
            RefreshButton();
            const auto& stats = data::StatsManager::Of(rt);
            progress_ = ProgressOf(stats.FGFoundTargetCount, stats.FGTotalTargetCount);
            if (progressImg) progressImg->SetValue(progress_, false);
            WriteCount();
        });

    if (diffAD.diffTipButton) {
        magnifier_.ArmIdleShake(*this, diffAD.diffTipButton->object());
        diffAD.diffTipButton->OnClick([this] { OnTipButton(); }, lifetime());
    }
}

void DiffGameBottomPanelScript::WriteCount() {
    if (!text) return;
    const auto& stats = data::StatsManager::Of(runtime());
    std::string shown = fmt::format("{0}/{1}", stats.FGFoundTargetCount, stats.FGTotalTargetCount);
    if (text->text != shown) text->SetText(std::move(shown));
}

void DiffGameBottomPanelScript::RefreshButton() {
    engine::Runtime& rt = runtime();
    int keys = data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key);
    Magnifier::Refresh(rt, diffAD.diffTipButton ? &diffAD.diffTipButton->object() : nullptr, diffAD.tipsCount.get(),
                       diffAD.adIcon.get(), keys);
}

void DiffGameBottomPanelScript::OnUpdate(float dt) {
    engine::Runtime& rt = runtime();
    if (!data::SaveHandler::Of(rt).loaded()) return;
    int keys = data::StatsManager::Of(rt).GetItemCount(data::ItemType::Key);
    if (keys != shownKeys_) {
        shownKeys_ = keys;
        RefreshButton();
    }
    const auto& stats = data::StatsManager::Of(rt);
    progress_ = ProgressOf(stats.FGFoundTargetCount, stats.FGTotalTargetCount);
    if (progressImg) progressImg->SetValue(StepProgressSlider(progressImg->value(), progress_, dt), false);
    WriteCount();
}

void DiffGameBottomPanelScript::OnTipButton() {
    engine::Runtime& rt = runtime();
    if (!diffAD.diffTipButton) return;
    engine::Object& button = diffAD.diffTipButton->object();
    magnifier_.ArmIdleShake(*this, button);
    Magnifier::PressShake(rt, button);
    auto& stats = data::StatsManager::Of(rt);
    if (stats.GetItemCount(data::ItemType::Key) <= 0) {
        ads::RewardVideoRequest request;
        request.grant = [&rt] {
            data::StatsManager::Of(rt).AddItem(kKeyGrantPosition, true, {{data::ItemType::Key, 1}});
        };
        request.onScreen = [this] { RefreshButton(); };
        request.screen = lifetime().Watch();
        ads::AdvertismentManager::Of(rt).ShowRV(std::move(request), kVideoPosition);
        return;
    }
    // A key buys a hint only while something is left to find.
    if (DiffGameRootScript::RemainItemsCount(rt) <= 0) return;
    stats.UseItem(data::ItemType::Key, kHintPosition);
    DiffGameRootScript::GetHelp(rt);
    RefreshButton();
}

}  // namespace modes
