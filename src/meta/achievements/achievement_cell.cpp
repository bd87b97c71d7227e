/*
 * Fills one achievement row from a player title and keeps it in step with the player's level.
 * SetCell draws everything once; afterwards OnUpdate compares levels and touches the row only on a
 * change. Whether the reward is taken is not stored in the row but asked of StatsManager, which
 * GetItem also updates. References that are not set are skipped, so a row may lack some of its
 * parts.
 */
#include "meta/achievements/achievement_cell.h"

#include "data/language/language_components.h"
#include "data/language/language_holder.h"
#include "data/rules/stats_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace meta {

namespace {

// Ignores null and calls SetActive only on a real change. ObjectOf turns an unset reference into
// null for it.
void Show(engine::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
template <class T>
engine::Object* ObjectOf(const engine::Ref<T>& r) {
    return r ? &r->object() : nullptr;
}

}  // namespace

void AchievementCell::SetCell(const data::PlayerTitle& title, int index) {
    engine::Runtime& rt = runtime();
    auto& stats = data::StatsManager::Of(rt);
    // The row keeps its own copy, since GetItem and HasReward use it long after this call.
    cellInfo = title;
    levelNum = index;
    if (headIcon) headIcon->sprite = title.titleSprite;
    // Levels count from 0 inside and from 1 on screen: index 4 reads "Lv.5", and its lock lifts
    // when the player level reaches 4.
    if (achievementName)
        achievementName->SetText(
            data::FormatComposite("Lv.{0} {1}", {data::FormatArg(levelNum + 1), title.titles.holderValue(rt)}));
    if (lockText && lockLanguageHolder)
        lockText->SetText(data::FormatComposite(lockLanguageHolder->holderValue(), {data::FormatArg(levelNum + 1)}));

    const int level = stats.CurrentPlayerLevel();
    if (!HasReward()) {
        Show(ObjectOf(itemIcon), false);
        Show(ObjectOf(itemCountText), false);
        Show(ObjectOf(getText), false);
        Show(redDot.get(), false);
        Show(ObjectOf(btnGetItem), false);
    } else {
        // A negative type would become a huge number here, so the one comparison below covers both
        // ends; a type without a sprite leaves the icon as it was.
        const auto type = static_cast<std::size_t>(title.itemType);
        if (itemIcon && type < itemSprites.size()) itemIcon->sprite = itemSprites[type];
        const bool taken = stats.IsGotLevelUpItem(levelNum);
        if (getText && GetHolder) getText->SetText(GetHolder->Text(taken ? 0 : 1));
        if (itemCountText) itemCountText->SetText(data::FormatComposite("x {0}", {data::FormatArg(title.itemCount)}));
        Show(redDot.get(), !taken && level >= levelNum);
        // set_ is still false only during the first call, so filling the row again does not add a
        // second click handler, which would run GetItem twice per click.
        if (btnGetItem && !set_) btnGetItem->OnClick([this] { GetItem(); }, lifetime());
    }
    Show(lockMask.get(), level < levelNum);
    watchedLevel_ = level;
    set_ = true;
}

void AchievementCell::OnUpdate(float) {
    // Before SetCell, levelNum and cellInfo hold only defaults, so there is nothing to follow.
    if (!set_) return;
    const int level = data::StatsManager::Of(runtime()).CurrentPlayerLevel();
    if (level != watchedLevel_) FollowLevel(level);
}

// Updates only what depends on the level. It can switch the red dot on when the title is reached;
// switching it off after a claim is left to GetItem.
void AchievementCell::FollowLevel(int level) {
    watchedLevel_ = level;
    Show(lockMask.get(), level < levelNum);
    const bool taken = data::StatsManager::Of(runtime()).IsGotLevelUpItem(levelNum);
    if (!taken && HasReward() && level >= levelNum) Show(redDot.get(), true);
}

void AchievementCell::GetItem() {
    auto& stats = data::StatsManager::Of(runtime());
    if (!HasReward() || stats.IsGotLevelUpItem(levelNum)) return;
    // The flag first, so that the page this grant opens can never lead to a second claim.
    stats.SetLevelUpItem(levelNum, true);
    stats.AddItem(kGrantPosition, true, {{cellInfo.itemType, cellInfo.itemCount}});
    if (getText && GetHolder) getText->SetText(GetHolder->Text(0));
    Show(redDot.get(), false);
}

}  // namespace meta
