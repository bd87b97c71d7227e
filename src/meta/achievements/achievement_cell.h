#pragma once
// One row of the achievement panel: a player title with its level, its icon and its level-up reward,
// which the player claims once after reaching the title (the level-finish panel's level-up page sets the
// same flag, so a reward is taken there or here, never twice). A lock covers the row, claim button
// included, while the player is below the title's level; it follows the player level every frame.
#include <vector>

#include "data/catalogue/level_title_info.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
namespace text {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace data {
class BehaviourWithLanguageHolder;
class BehaviourWithMultiLanguageHolder;
}  // namespace data

namespace meta {

class AchievementCell : public engine::Component {
public:
    static constexpr const char* kGrantPosition = "升级成就奖励";

    /// Item icons by ItemType number.
    std::vector<engine::render::SpritePtr> itemSprites;
    engine::Ref<engine::ui::Image> headIcon;
    engine::Ref<engine::ui::Image> itemIcon;
    /// Text 0: the reward is taken; text 1: the reward is waiting.
    engine::Ref<data::BehaviourWithMultiLanguageHolder> GetHolder;
    /// The lock caption, "{0}" the level.
    engine::Ref<data::BehaviourWithLanguageHolder> lockLanguageHolder;
    engine::Ref<engine::text::Text> achievementName;
    engine::Ref<engine::text::Text> getText;
    engine::Ref<engine::text::Text> lockText;
    engine::Ref<engine::text::Text> itemCountText;
    engine::Ref<engine::Object> lockMask;
    engine::Ref<engine::Object> redDot;
    engine::Ref<engine::ui::Button> btnGetItem;

    data::PlayerTitle cellInfo;
    /// The title's index in the settings' player titles (a 0-based player level).
    int levelNum = 0;

    /// Shows title `index` of the settings' titles.
    void SetCell(const data::PlayerTitle& title, int index);
    /// Claims the reward; nothing once it is taken.
    void GetItem();

    static void Describe(auto& s) {
        s.Field("itemSprites", &AchievementCell::itemSprites)
            .Field("headIcon", &AchievementCell::headIcon)
            .Field("itemIcon", &AchievementCell::itemIcon)
            .Field("GetHolder", &AchievementCell::GetHolder)
            .Field("lockLanguageHolder", &AchievementCell::lockLanguageHolder)
            .Field("achievementName", &AchievementCell::achievementName)
            .Field("getText", &AchievementCell::getText)
            .Field("lockText", &AchievementCell::lockText)
            .Field("itemCountText", &AchievementCell::itemCountText)
            .Field("lockMask", &AchievementCell::lockMask)
            .Field("redDot", &AchievementCell::redDot)
            .Field("btnGetItem", &AchievementCell::btnGetItem);
    }

protected:
    void OnUpdate(float dt) override;

private:
    bool HasReward() const { return cellInfo.itemType != data::ItemType::Null; }
    void FollowLevel(int level);

    bool set_ = false;
    int watchedLevel_ = -1;
};

}  // namespace meta
