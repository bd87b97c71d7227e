#pragma once
// The spot-the-difference play screen's root. When created it builds the current level's picture twice,
// once under each anchor (the second copy draws only the picture, so the differences show in the first
// copy alone while both keep their colliders), puts back the markers of the differences found before,
// and from then on judges the taps that the two touch surfaces publish:
//
//   - a difference not found yet is marked in both copies, saved at once, and announced with
//     FGTargetFind {ItemDiff} kFindAnnounceDelay later (while the root lives);
//   - a difference already found, or a tap on no difference, is a miss: the error lock (error sound, a
//     miss marker counting down, no judging for GameSetting.GameErrorSuspendTime);
//   - a PointerClick naming anything else (a button elsewhere) is ignored.
//
// One finger pans both copies together, two fingers zoom them (between kDiffMinScale and kDiffMaxScale);
// the pan is kept inside the picture. FGStart {ItemDiff, level name, the level's data} goes out on the
// frame after creation, FGEnd when the root is destroyed. On screens at most half as wide as tall the
// camera is widened to kNarrowCameraSize for the level and set back when it ends.
//
// Preconditions: the level's data is published (DiffGameLevelInfo::currentLevelInfo) and the template
// library is set; without them the screen stays empty and says so in the log. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/level_data.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "modes/common/error_lock.h"

namespace engine {
class Runtime;
}
namespace framework {
struct EventMessage;
}

namespace modes {

class DiffGameRootScript : public engine::Component {
public:
    /// What the rest of the screen reads of the level being played (the one most recently created).
    struct Statics {
        /// A two-finger gesture that began on a picture is under way: no tap is judged.
        bool startScaling = false;
        engine::Ref<engine::Object> tr1, tr2;
        /// Names of the differences found, in finding order.
        std::vector<std::string> completeSet;
        std::shared_ptr<data::DiffGameLevelInfo> currentGame;
        /// Roots that have widened the camera and not yet set it back, and its size before the first;
        /// counted so that a level entered straight after another restores the size from before both.
        int cameraWidenings = 0;
        float originCamSize = 0;

        static Statics& Of(engine::Runtime& runtime);
    };

    /// The found marker's pop-in and the wait before a find is announced.
    static constexpr float kFoundMarkerSeconds = 1.0f;
    static constexpr float kFoundMarkerStartScale = 5.0f;
    static constexpr float kFindAnnounceDelay = 1.0f;
    /// The copies zoom out from full size to rest after kIntroDelay.
    static constexpr float kIntroDelay = 0.5f;
    static constexpr float kIntroSeconds = 1.0f;
    /// Screens at most this wide for their height get the wider camera.
    static constexpr float kNarrowScreenRatio = 0.5f;
    static constexpr float kNarrowCameraSize = 7.5f;
    /// Sorting orders of the found markers in the first and the second copy, and of the second copy.
    static constexpr int kFirstCopyMarkerOrder = 9;
    static constexpr int kSecondCopyMarkerOrder = 99;
    static constexpr int kSecondCopyOrder = 11;

    /// Anchors of the first and the second copy; set in content.
    engine::Ref<engine::Object> root1, root2;
    /// Templates of the found and the miss marker; set in content.
    std::string correctTemplate;
    std::string errorTemplate;

    /// The hint: both copies back to rest, and a two-spot tip on the first difference not found yet (in
    /// the level's order); tapping it is judged like a tap on the picture. Nothing when all are found.
    static void GetHelp(engine::Runtime& runtime);
    /// Differences of the level not found yet (0 without a level).
    static int RemainItemsCount(engine::Runtime& runtime);

    static void Describe(auto& s) {
        s.Field("root1", &DiffGameRootScript::root1)
            .Field("root2", &DiffGameRootScript::root2)
            .Field("correctTemplate", &DiffGameRootScript::correctTemplate)
            .Field("errorTemplate", &DiffGameRootScript::errorTemplate);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Judge(const framework::EventMessage& m);
    void OnCorrect(const std::string& name, bool isReset);
    void OnError(glm::vec3 pos);
    /// The gestures of this frame on both copies.
    void FollowGestures();
    const data::DiffGameItemInfo* InfoOf(const std::string& name) const;
    std::string LevelName() const;

    std::shared_ptr<data::DiffGameLevelInfo> game_;
    ErrorLock errorLock_;
    bool isScaling_ = false;
    float startDis_ = 0;
    float lastSize_ = 0.5f;
    glm::vec2 lastPos_{0, 0};
    bool widenedCamera_ = false;
};

}  // namespace modes
