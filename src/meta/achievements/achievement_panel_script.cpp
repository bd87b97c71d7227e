/*
 * Wires the panel's opening and closing, then builds one row per player title. Opening comes from
 * a message on the event stream and closing from the button, and both go through ShowHide. The
 * rows are made once in Init and from then on follow the player level by themselves, so the panel
 * needs no update of its own.
 */
#include "meta/achievements/achievement_panel_script.h"

#include "data/settings/game_setting.h"
#include "engine/content/templates.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "framework/animation/activation_animation.h"
#include "framework/messages/event_message.h"
#include "meta/achievements/achievement_cell.h"
#include "rewards/reward_pages.h"

namespace meta {

void AchievementPanelScript::Init() {
    engine::Runtime& rt = runtime();
    // Empties only the list; the pointers do not own the rows, whose objects live under the scroll
    // content.
    cells.clear();
    anim =
        engine::Ref<framework::ActivationAnimationWithTween>(object().Get<framework::ActivationAnimationWithTween>());
    Receive<framework::EventMessage>()
        .Where([](const framework::EventMessage& m) {
            return m.type == framework::EventType::PointerClick && m.senderName == kOpenMessage;
        })
        .Subscribe(*this, [this](const framework::EventMessage&) {
            // Nothing waits for the panel to finish showing, so the handler is empty.
            framework::ShowHide(object(), true).Subscribe(*this, [] {});
        });
    if (btnClose)
        btnClose->OnClick([this] { framework::ShowHide(object(), false).Subscribe(*this, [] {}); }, lifetime());

    auto settings = data::GameSetting::Main(rt);
    auto* templates = rewards::RewardPages::Of(rt).templates();
    // The scroller is tested before its content, because the second test goes through the first.
    // An incomplete scene thus fails with the panel's path in the message.
    if (!settings || !templates || !scroller || !scroller->content)
        throw engine::UsageError(object().path() +
                                 ": the achievement rows need the settings, templates and a scroll content");
    const auto& titles = settings->playerTitles;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        engine::Object& row = templates->InstantiateUnder(cellTemplate, scroller->content->object());
        row.SetName("title" + std::to_string(i));
        auto& cell = row.Require<AchievementCell>();
        // The position in the settings becomes the row's level number, so reordering the titles
        // changes which level unlocks each one and which claim flag it uses. cells[i] belongs to
        // title i.
        cell.SetCell(titles[i], static_cast<int>(i));
        cells.push_back(&cell);
    }
}

}  // namespace meta
