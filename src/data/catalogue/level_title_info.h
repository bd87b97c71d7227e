#pragma once
// The catalogue entries: one per level of the four level modes. An entry names its level's scene, shows in
// the level lists, keeps the level's saved unlock flag and stars, and knows how to enter its level, the
// next one, and its mode's home scene, reporting level starts and finishes to the platform.
//
// Entries are made while their mode's title list loads (catalogue_entries.h) and kept per runtime by scene
// name, so that a list loaded again hands out the same entries and the level being played stays one object.
// Everything here is for the main thread; the saved values need the save loaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/language/language_holder.h"
#include "data/rules/items.h"
#include "engine/render/texture.h"
#include "framework/messages/event_message.h"

namespace engine {
class Runtime;
}
namespace framework {
class SceneInfo;
}

namespace data {

using framework::FindingType;

/// The title of one player level, and the reward for reaching it.
struct PlayerTitle {
    LanguageHolder titles;
    engine::render::SpritePtr titleSprite;
    ItemType itemType = ItemType::Key;
    int itemCount = 0;
};

/// What the catalogue and the level rules read of the global settings: the home scene of each mode and
/// the player titles (index = player level). The global settings fill it when they load; until then the
/// scenes are null (going home does nothing) and there are no titles.
struct CatalogueSettings {
    std::shared_ptr<framework::SceneInfo> targetFindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> normalfindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> bsfindingGameHomeScene;
    std::shared_ptr<framework::SceneInfo> puzzleGameHomeScene;
    std::shared_ptr<framework::SceneInfo> diffGameHomeScene;
    std::vector<PlayerTitle> playerTitles;

    static CatalogueSettings& Of(engine::Runtime& runtime);
};

class LevelTitleInfo : public std::enable_shared_from_this<LevelTitleInfo> {
public:
    virtual ~LevelTitleInfo() = default;
    LevelTitleInfo(const LevelTitleInfo&) = delete;
    LevelTitleInfo& operator=(const LevelTitleInfo&) = delete;

    /// The level's scene definition; also the suffix of its unlock and star keys.
    std::string levelSceneName;
    LanguageHolder levelName;
    engine::render::SpritePtr levelThumb;
    /// The level takes part in the hammer rewards.
    bool isHammerLevel = false;
    /// Unlocked while no flag is saved.
    bool defaultUnlockState = false;
    /// Real seconds since start-up when the level was last entered.
    float levelEnterTime = 0;

    /// The level being played: set by EnterLevel, kept after the level is left until another is entered.
    static std::shared_ptr<LevelTitleInfo>& currentLevel(engine::Runtime& runtime);

    virtual FindingType findingType() const = 0;
    /// Makes this the current level, enters its scene, notes the time; then the mode reports the start
    /// (and may arm the rating prompt).
    virtual void EnterLevel();
    /// The level after this one in its mode's list, or the mode's home scene at the end.
    virtual void EnterNextLevel() = 0;
    /// Adds the time spent to the mode's play time and enters the mode's home scene.
    virtual void BackToHome();
    /// Reports the level finish to the platform.
    virtual void AnalysicLevelFinish() = 0;

    /// Saved unlock flag, default defaultUnlockState.
    bool unlocked() const;
    /// Saved stars of the current progress, default 0.
    int star() const;
    /// Best stars ever, default 0.
    int heighestStar() const;
    /// Saves the stars, and the best when count beats it; fewer stars leave the best as it was.
    void SetStarCount(int count);
    void Unlock();
    /// Total seconds spent in the levels of this title's mode.
    float LevelTotalPlayTime() const;
    void AddLevelPlayTotalTime(float addTime);
    /// Room for an interstitial between levels; nothing for now.
    void CanShowInter() {}

    /// The name of the level's data asset and of its per-level save keys: the scene name without its first
    /// five characters.
    std::string levelDataName() const;
    /// This title's position in its mode's loaded list, -1 when the list is not loaded or lacks it.
    virtual int IndexInList() const = 0;

    engine::Runtime& runtime() const { return *runtime_; }

protected:
    explicit LevelTitleInfo(engine::Runtime& runtime) : runtime_(&runtime) {}

    /// The first SceneInstantiated after this call, half a second later, raises the rating prompt.
    void ArmReview();
    /// The mode's home scene, from the global settings.
    virtual std::shared_ptr<framework::SceneInfo> homeScene() const = 0;

private:
    engine::Runtime* runtime_;
};

class FindingGameLevelTitleInfo final : public LevelTitleInfo {
public:
    enum class LevelType : int { Normal = 0, MustVideo = 1, RewardVideo = 2 };

    explicit FindingGameLevelTitleInfo(engine::Runtime& runtime) : LevelTitleInfo(runtime) {}

    LevelType type = LevelType::Normal;

    FindingType findingType() const override { return FindingType::NormalItem; }
    /// Start id "b_"/"c_"/"d_" + index among the titles of the same type; the fourth Normal title arms
    /// the rating prompt.
    void EnterLevel() override;
    /// The next title of the same type; a video title goes home instead when that one is locked.
    void EnterNextLevel() override;
    /// Finish id "b"/"c"/"d" + index in the whole list.
    void AnalysicLevelFinish() override;
    int IndexInList() const override;
    /// Index among the titles of the same type, -1 when not listed.
    int IndexAmongType() const;

protected:
    std::shared_ptr<framework::SceneInfo> homeScene() const override;
};

/// The big-scene, puzzle and spot-the-difference titles: counted in their own list, entered in list order
/// without unlock checks.
class ListedLevelTitleInfo : public LevelTitleInfo {
public:
    void EnterLevel() override;
    void EnterNextLevel() override;
    void AnalysicLevelFinish() override;
    int IndexInList() const override;

protected:
    using HomeScene = std::shared_ptr<framework::SceneInfo> CatalogueSettings::*;
    /// prefix: of the mode's level reports ("e", "f", "g"); home: the settings' field of its home scene.
    ListedLevelTitleInfo(engine::Runtime& runtime, std::string_view prefix, HomeScene home, bool armsReview)
        : LevelTitleInfo(runtime), prefix_(prefix), home_(home), armsReview_(armsReview) {}
    /// The mode's titles in list order (empty when the list is not loaded).
    virtual std::vector<std::shared_ptr<LevelTitleInfo>> Titles() const = 0;
    std::shared_ptr<framework::SceneInfo> homeScene() const override;

private:
    std::string_view prefix_;
    HomeScene home_;
    bool armsReview_;
};

class BSFindingGameLevelTitleInfo final : public ListedLevelTitleInfo {
public:
    explicit BSFindingGameLevelTitleInfo(engine::Runtime& runtime);
    FindingType findingType() const override { return FindingType::BigNormalItem; }

protected:
    std::vector<std::shared_ptr<LevelTitleInfo>> Titles() const override;
};

class PuzzleGameLevelTitleInfo final : public ListedLevelTitleInfo {
public:
    explicit PuzzleGameLevelTitleInfo(engine::Runtime& runtime);
    FindingType findingType() const override { return FindingType::PuzzleItem; }

protected:
    std::vector<std::shared_ptr<LevelTitleInfo>> Titles() const override;
};

/// Never arms the rating prompt.
class DiffGameLevelTitleInfo final : public ListedLevelTitleInfo {
public:
    explicit DiffGameLevelTitleInfo(engine::Runtime& runtime);
    FindingType findingType() const override { return FindingType::ItemDiff; }

protected:
    std::vector<std::shared_ptr<LevelTitleInfo>> Titles() const override;
};

/// Seconds after the first scene placed following the fourth level's entry before the rating prompt.
inline constexpr float kReviewDelaySeconds = 0.5f;
/// The level index (0-based) whose entry arms the rating prompt.
inline constexpr int kReviewLevelIndex = 3;

/// A scene name without its first five characters (UTF-8 aware); empty when it is shorter.
std::string LevelNameOfScene(std::string_view sceneName);

}  // namespace data
