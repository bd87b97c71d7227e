#pragma once
// The view of a big map: CamController drives the camera the map is seen through, and DragEventHandler on
// the level's drag surface says whether the touch is a map drag.
//
// When a big map starts (FGStart, FindingType BigNormalItem, with the level object as passingObject) the
// camera waits a frame, then zooms so that the map covers the level's view window (the rectangle between
// the authored LDRect and RURect, centred on mapCenter). Then, while a finger drags the map: one finger
// pans, two pan about their midpoint and pinch the zoom (minCamSize..maxCamSize). With no finger down, from
// the second frame on, the zoom and the position ease back along outRangeBackSpeedCurve until the window
// lies on the map. MoveCamToTarget flies to an item for a hint. FGEnd puts the camera back as it was.
//
// The camera is the one the world is seen through: a Camera on the controller's own object, or else the
// first camera of the tree. It gets its position and size back when the controller is destroyed. Maps are
// centred on the world origin. Class-wide state (Instance, cam, scaleStatue, isInMapDragging) is per
// runtime. Main thread only.
#include <glm/glm.hpp>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/common/picture_drag.h"

namespace engine {
class RectTransform;
namespace render {
class Camera;
class SpriteRenderer;
}  // namespace render
}  // namespace engine

namespace modes {

/// The orthographic size the hint flies at.
inline constexpr float kMapHintSize = 5.5f;
inline constexpr float kMapHintZoomSeconds = 0.3f;
inline constexpr float kMapHintMoveSeconds = 0.5f;
inline constexpr float kMapIntroDelay = 0.5f;
inline constexpr float kMapIntroSeconds = 1;

/// The size at which the map just covers the view window: map and view are world sizes at the camera's
/// current size `size` (the window keeps its share of the screen at every size).
float MapCoverSize(glm::vec2 map, glm::vec2 view, float size);
/// Where the window centre c must go back to so that the window lies on the map (a box of half size
/// max((map - view) / 2, 0) around the origin); `clamped` says whether it had to move.
glm::vec2 MapBackPoint(glm::vec2 c, glm::vec2 map, glm::vec2 view, bool& clamped);
/// A hint's target kept so that a view of `view` world units stays on the map.
glm::vec2 MapHintTarget(glm::vec2 target, glm::vec2 map, glm::vec2 view);

/// Set while a touch drags the map.
class DragEventHandler : public engine::Component {
public:
    static bool& isInMapDragging(engine::Runtime& runtime);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    PictureDrag drag_;
};

class CamController : public engine::Component {
public:
    float moveSpeed = 2;
    float scaleSpeed = 2;
    float minCamSize = 2.5f;
    float maxCamSize = 12;
    engine::Curve outRangeBackSpeedCurve = engine::Curve::Linear({{0, 0}, {1, 1}});
    engine::Ref<engine::RectTransform> mapCenter;
    engine::Ref<engine::RectTransform> LDRect;
    engine::Ref<engine::RectTransform> RURect;

    static CamController* Instance(engine::Runtime& runtime);
    static engine::render::Camera* cam(engine::Runtime& runtime);
    /// A two-finger gesture is under way on the map.
    static bool& scaleStatue(engine::Runtime& runtime);

    /// Flies the camera to a world position for a hint, at kMapHintSize, kept on the map.
    void MoveCamToTarget(glm::vec3 targetPosi);

    bool gameplaying() const { return gameplaying_; }
    bool isMovingToTarget() const { return isMovingToTarget_; }

    static void Describe(auto& s) {
        s.Field("moveSpeed", &CamController::moveSpeed)
            .Field("scaleSpeed", &CamController::scaleSpeed)
            .Field("minCamSize", &CamController::minCamSize)
            .Field("maxCamSize", &CamController::maxCamSize)
            .Field("outRangeBackSpeedCurve", &CamController::outRangeBackSpeedCurve)
            .Field("mapCenter", &CamController::mapCenter)
            .Field("LDRect", &CamController::LDRect)
            .Field("RURect", &CamController::RURect);
    }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    void Intro(engine::Object* level);
    void Corners();
    glm::vec2 MapSize() const;
    glm::vec2 ViewSize() const;
    glm::vec2 ScreenToWorldAtStart(glm::vec2 s) const;
    void Restore();

    engine::Ref<engine::render::Camera> camera_;
    engine::Ref<engine::render::SpriteRenderer> currentMap_;
    float handstartScaleSize_ = 0;
    float lastScaleSize_ = 0;
    glm::vec2 backToPoint_{0, 0};
    glm::vec2 startAutoBackPosi_{0, 0};
    float autoBackProgress_ = 0;
    float startScaleSize_ = 0;
    float targetScaleSize_ = 0;
    float autoScaleProgress_ = 0;
    bool isBacking_ = false;
    bool isScaling_ = false;
    int lastFrameTouchCount_ = 0;
    glm::vec2 curPosi_{0, 0};
    glm::vec2 lastPosi_{0, 0};
    glm::vec2 dragStartMin_{0, 0};
    glm::vec2 dragStartMax_{0, 0};
    bool gameplaying_ = false;
    bool isMovingToTarget_ = false;
    float originOrthograghicSize_ = 0;
    glm::vec2 originPosition_{0, 0};
};

}  // namespace modes
