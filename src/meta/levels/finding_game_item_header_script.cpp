/*
 * Runs the unlock header of the hidden-object list: OnUpdate turns the wait kept by StatsManager
 * into a countdown, and AddLevel picks the free unlock or a reward video. Both ways restart the
 * wait with ReCountTime and then unlock through UnlockNextRewardVideoLevel, so they have the same
 * effect on the saved state. Granted follows, so that the listeners of `callback` find the unlock
 * already made.
 */
#include "meta/levels/finding_game_item_header_script.h"

#include "ads/advertisment_manager.h"
#include "ads/my_dorrin_sdk_manager.h"
#include "data/catalogue/level_data.h"
#include "data/rules/clock_rules.h"
#include "data/rules/stats_manager.h"
#include "data/save/save_time.h"
#include "data/sound/sound_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/levels/level_list_rules.h"

namespace meta {

// Walks the titles in list order and stops at the first match, so one call opens at most one
// level. Given a locked Normal title, an unlocked RewardVideo title and a locked RewardVideo
// title, it passes the first two and unlocks the third.
std::shared_ptr<data::FindingGameLevelTitleInfo> UnlockNextRewardVideoLevel(engine::Runtime& runtime) {
    const auto& list = data::FindingGameTitleSetting::Instance(runtime);
    if (!list) return nullptr;
    for (const auto& title : list->titles) {
        if (title->type != data::FindingGameLevelTitleInfo::LevelType::RewardVideo || title->unlocked()) continue;
        title->Unlock();
        return title;
    }
    return nullptr;
}

void FindingGameItemHeaderScript::OnCreate() {
    // Stays hidden until OnUpdate has found a running wait and computed its text.
    if (auto* timer = timerTex.get()) timer->object().SetActive(false);
    if (auto* button = btnGetLevel.get()) {
        button->OnClick(
            [this] {
                data::SoundManager::PlayerEffectSound(runtime(), data::SoundManager::Sounds(runtime()).clickSound);
                AddLevel();
            },
            lifetime());
        // Not reported as an offer shown: the analytics catalogue does not count the list's header.
        button->object().SetActive(ads::MyDorrinSDKManager::ShowRewardAdInterfaceInShop(runtime()));
    }
}

void FindingGameItemHeaderScript::OnUpdate(float) {
    engine::text::Text* timer = timerTex.get();
    if (!timer) return;
    auto& stats = data::StatsManager::Of(runtime());
    std::optional<std::string> left;
    // CountdownText is given the time since the last unlock in seconds, hence the factor: 2 hours
    // become 7200. While the free unlock is open `left` stays empty, and that hides the timer.
    if (!stats.CanUnlockNow())
        left = CountdownText(data::HoursBetween(stats.lastUnlockLevelTime(), data::Now(runtime())) * 3600);
    // This runs every frame, so activity and text are written only when they differ from what is
    // shown.
    if (timer->object().activeSelf() != left.has_value()) timer->object().SetActive(left.has_value());
    if (left && timer->text != *left) timer->SetText(*left);
}

void FindingGameItemHeaderScript::SetHeader(const data::FindingGameLevelTitleInfo& info, int index) {
    // A title without a thumbnail leaves the former sprite in place.
    if (auto* thumb = currentLevelThumb.get(); thumb && info.levelThumb) thumb->sprite = info.levelThumb;
    if (auto* label = _index.get()) label->SetText(std::to_string(index));
}

void FindingGameItemHeaderScript::AddLevel() {
    engine::Runtime& rt = runtime();
    auto& stats = data::StatsManager::Of(rt);
    if (stats.CanUnlockNow()) {
        // The wait restarts even when no locked video level is found, as the result of the unlock
        // is not looked at.
        stats.ReCountTime();
        UnlockNextRewardVideoLevel(rt);
        Granted();
        return;
    }
    engine::Ref<FindingGameItemHeaderScript> self(this);
    // The grant holds only the runtime, so the reward counts even after the header is gone. The
    // visible part goes through a Ref and is skipped in that case.
    ads::AdvertismentManager::Of(rt).ShowRV(ads::RewardVideoRequest{.grant =
                                                                        [&rt] {
                                                                            data::StatsManager::Of(rt).ReCountTime();
                                                                            UnlockNextRewardVideoLevel(rt);
                                                                        },
                                                                    .onScreen =
                                                                        [self] {
                                                                            if (auto* header = self.get())
                                                                                header->Granted();
                                                                        },
                                                                    .screen = lifetime().Watch()},
                                            kVideoPosition);
}

void FindingGameItemHeaderScript::Granted() {
    callback.Invoke();
}

}  // namespace meta
