#pragma once
// The puzzle play screen's root. When created it places the current level's template under `root`,
// collects the level's items and chat points (depth first, pre-order), resets every item, restores the
// records saved when the level was last left, hands the targets to the target list once that list
// announces its initialisation, and publishes FGStart (PuzzleItem) one frame later with the chat points.
//
// The items' records are saved on FGEnd (PuzzleItem), which the root itself publishes when it is destroyed
// (the scene is left, or the game closes), and also at each find and whenever the game goes to the
// background, so that a level killed in the background keeps what was done in it.
//
// On screens at most half as wide as tall it zooms the map camera out to kNarrowCamSize while it lives.
//
// Preconditions: PuzzleGameLevelInfo::currentLevelInfo is set (the level's data entry is in the scene's
// group) and the template library is set. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "data/catalogue/level_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "modes/puzzle/puzzle_game_item_script.h"

namespace engine::render {
class Camera;
}

namespace modes {

class PuzzleGameChatCell;
class PuzzleGameSingleItem;

/// The chat points of a level, in walk order, as FGStart carries them.
struct PuzzleChatPoints {
    std::vector<engine::Ref<PuzzleGameChatCell>> cells;
};

class PuzzleGameRootScript : public engine::Component {
public:
    static constexpr float kNarrowCamSize = 7.2f;
    /// The target list's scene object is named with this prefix.
    static constexpr const char* kTargetListPrefix = "PuzzleGame_FindingItemScrollView";

    engine::Ref<engine::Object> root;

    const std::shared_ptr<data::PuzzleGameLevelInfo>& currentGame() const { return currentGame_; }
    const std::vector<engine::Ref<PuzzleGameItemScript>>& actionableItems() const { return actionableItems_; }

    /// Every descendant of `parent`, depth first in pre-order; `parent` itself is not visited.
    static void ForAllChild(engine::Object& parent, const std::function<void(engine::Object&)>& action);
    /// The camera size a screen of this shape plays at, given the camera's own size.
    static float PlayCamSize(glm::vec2 screen, float originSize);

    /// The items' records now, in walk order.
    std::vector<data::PGStatus> StoreAll() const;

    static void Describe(auto& s) { s.Field("root", &PuzzleGameRootScript::root); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    void Restore();
    void Save() const;
    std::vector<PuzzleGameSingleItem*> Targets() const;
    engine::render::Camera* MapCamera() const;

    std::shared_ptr<data::PuzzleGameLevelInfo> currentGame_;
    std::vector<engine::Ref<PuzzleGameItemScript>> actionableItems_;
    std::shared_ptr<PuzzleChatPoints> chatPoints_;
    float originCamSize_ = 0;
    bool zoomed_ = false;
};

}  // namespace modes
