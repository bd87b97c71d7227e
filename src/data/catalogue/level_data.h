#pragma once
// The catalogue's data assets besides the entries themselves: the ordered title list of each mode, the data
// of one level (its picture template and item infos), the timed mode's settings and the table of generated
// leaderboard opponents. While their asset entries are loaded they are published per runtime (Instance,
// currentLevelInfo), so that the play screens and the level rules read them without references; see
// catalogue_entries.h for when each is set and cleared.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/catalogue/level_title_info.h"
#include "data/language/language_holder.h"
#include "engine/render/texture.h"

namespace engine {
class Runtime;
}

namespace data {

// ---- title lists: list order is the order of the level list, of unlocking and of every level index

template <class Title>
struct TitleList {
    std::vector<std::shared_ptr<Title>> titles;

    /// Position of the title in the list, -1 when it is not there.
    int IndexOf(const LevelTitleInfo* title) const {
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (titles[i].get() == title) return static_cast<int>(i);
        return -1;
    }
};

struct FindingGameTitleSetting : TitleList<FindingGameLevelTitleInfo> {
    static std::shared_ptr<FindingGameTitleSetting>& Instance(engine::Runtime& runtime);
};
struct BSFindingGameTitleSetting : TitleList<BSFindingGameLevelTitleInfo> {
    static std::shared_ptr<BSFindingGameTitleSetting>& Instance(engine::Runtime& runtime);
};
struct PuzzleGameTitleSetting : TitleList<PuzzleGameLevelTitleInfo> {
    static std::shared_ptr<PuzzleGameTitleSetting>& Instance(engine::Runtime& runtime);
};
struct DiffGameTitleSetting : TitleList<DiffGameLevelTitleInfo> {
    static std::shared_ptr<DiffGameTitleSetting>& Instance(engine::Runtime& runtime);
};

// ---- one level's data. The item infos' count is the level's target total; each info's name names its
// item (hidden-object and spot-the-difference objects are named like it; a puzzle target's object name
// contains it).

/// A hidden-object item while its level is played.
struct FindingGameItem {
    engine::render::SpritePtr sprite;
    bool isTutorialItem = false;
    bool found = false;
    bool isHammer = false;
    /// Set by the play screen.
    glm::vec3 pos{0, 0, 0};
};

struct BSFindingGameItem {
    engine::render::SpritePtr sprite;
    bool found = false;
    glm::vec3 pos{0, 0, 0};
};

struct FindingItemInfo {
    std::string name;
    engine::render::SpritePtr itemSprite;
    bool isTutorialItem = false;
    bool isHammerItem = false;

    FindingGameItem ToFindingGameItem() const { return {itemSprite, isTutorialItem, false, isHammerItem, {}}; }
};

struct BSFindingItemInfo {
    std::string name;
    engine::render::SpritePtr itemSprite;

    BSFindingGameItem ToBSFindingGameItem() const { return {itemSprite, false, {}}; }
};

struct DiffGameItemInfo {
    std::string name;
    engine::render::SpritePtr itemSprite;
};

struct PuzzleItemInfo {
    /// Also keys the item's paid-hint flag.
    std::string name;
    LanguageHolder hintInfo;
};

template <class Item>
struct LevelInfo {
    /// The level name: the level's scene name without its first five characters.
    std::string name;
    /// The template address of the level's picture.
    std::string levelTemplate;
    std::vector<Item> itemInfos;
};

struct FindingGameLevelInfo : LevelInfo<FindingItemInfo> {
    static std::shared_ptr<FindingGameLevelInfo>& currentLevelInfo(engine::Runtime& runtime);
};
struct BSFindingGameLevelInfo : LevelInfo<BSFindingItemInfo> {
    static std::shared_ptr<BSFindingGameLevelInfo>& currentLevelInfo(engine::Runtime& runtime);
};
struct DiffGameLevelInfo : LevelInfo<DiffGameItemInfo> {
    static std::shared_ptr<DiffGameLevelInfo>& currentLevelInfo(engine::Runtime& runtime);
};
struct PuzzleGameLevelInfo : LevelInfo<PuzzleItemInfo> {
    static std::shared_ptr<PuzzleGameLevelInfo>& currentLevelInfo(engine::Runtime& runtime);
};

// ---- the timed mode

struct TargetFindingGameItemInfo {
    std::string name;
    engine::render::SpritePtr itemSprite;
    /// The item's target tags.
    std::vector<LanguageHolder> tagss;

    /// The sprite's authored size in pixels; 0 without a sprite.
    float width() const { return itemSprite ? itemSprite->size.x : 0.f; }
    float height() const { return itemSprite ? itemSprite->size.y : 0.f; }
};

struct TargetFindingGameSetting {
    int GameItemCount = 0;
    float GridSize = 0;
    int Spacing = 0;
    std::vector<TargetFindingGameItemInfo> targetFindingItems;

    static std::shared_ptr<TargetFindingGameSetting>& Instance(engine::Runtime& runtime);
    /// Enters the timed mode's home scene, reports the level finish "a" + (saved entry count - 1) and
    /// marks the level flow's first full pass (deferred write).
    static void BackToHome(engine::Runtime& runtime);
};

/// The generated opponents of the timed mode's leaderboard.
struct FakeRankInfo {
    struct NInfo {
        std::string name;
        /// The opponent's strength.
        float value = 0;
    };
    std::vector<NInfo> npcInfos;
};

/// Save key of the timed mode's entry counter, and of the flag set when a round is left for home.
inline constexpr std::string_view kTimedEnterCountKey = "enterQVQCounts";
inline constexpr std::string_view kLevelFlowFullKey = "levelFlowFullID";

}  // namespace data
