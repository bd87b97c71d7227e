#pragma once
// The view of a normal hidden-object level: CameraController drives the camera the picture is seen
// through, and FindingGameDragHandler on the level's drag surface says where the finger drags.
//
// When a normal level starts (FGStart, FindingType NormalItem) the camera zooms in from close up; after
// that, each frame: two fingers pinch the zoom (between kPinchMin and kPinchMax of the resting size), one
// finger pans, a spring pulls the zoom back between half and all of the resting size, and soft bounds pull
// the view back over the level's playing area (kPlayHalfWidth by kPlayHalfHeight around the origin) at
// GameSetting::Main's CameraLerpSpeed per frame. The level's FGEnd (same sender name) stops it and puts the
// camera back at rest.
//
// The camera is the one the world is seen through: a Camera on the controller's own object, or else the
// first camera of the tree (the game's main camera, which the home screens share). So that those screens
// find it as they left it, the controller gives the camera back its position and size when destroyed.
//
// Class-wide state (cam, StartScaling, the drag statics) is per runtime and describes the most recently
// created controller and drag surface. Main thread only.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/messages/event_message.h"
#include "modes/common/picture_drag.h"

namespace engine::render {
class Camera;
}

namespace modes {

// ---- the arithmetic of the view, as plain functions

/// Half the playing area of a normal level, in world units.
inline constexpr float kPlayHalfWidth = 3.2f;
inline constexpr float kPlayHalfHeight = 4.3f;
/// Pinch limits, as parts of the resting size, and where the spring holds the zoom.
inline constexpr float kPinchMin = 0.4f;
inline constexpr float kPinchMax = 1.1f;
inline constexpr float kSpringMin = 0.5f;
inline constexpr float kSpringRate = 0.6f;
inline constexpr float kSpringSnap = 0.001f;
/// The intro zoom: from kIntroFromSize to kIntroToSize after kIntroDelay, over kIntroSeconds.
inline constexpr float kIntroFromSize = 2;
inline constexpr float kIntroToSize = 6;
inline constexpr float kIntroDelay = 0.5f;
inline constexpr float kIntroSeconds = 1;
/// The hint's move to an item.
inline constexpr float kSetPosSeconds = 0.2f;

/// h / w x kPlayHalfWidth: the size at which the playing area's width fills the screen.
float PlayAreaFitSize(glm::vec2 screen);
/// The resting size: PlayAreaFitSize clamped to [6, 100].
float RestingCameraSize(glm::vec2 screen);
/// The vertical bound factors for a camera resting at height startY.
glm::vec2 VerticalGap(float startY, glm::vec2 screen);

struct ViewBox {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
};
/// Where the camera may stand at orthographic size `size`: the box shrinks to (0, startY) at startSize.
ViewBox CameraBounds(float size, float startSize, glm::vec2 gap, float startY, glm::vec2 screen);
/// p kept inside [lo, hi] softly: a value outside moves the fraction `rate` of the way back.
float SoftClamp(float p, float lo, float hi, float rate);
/// One frame of the zoom spring.
float ZoomSpring(float size, float startSize);
/// The size of a pinch: lastSize x startDistance / distance, within the pinch limits.
float PinchSize(float lastSize, float startDistance, float distance, float startSize);

// ---- the drag surface

/// The finger's drag over the level's picture, published for the camera. All statics are per runtime.
class FindingGameDragHandler : public engine::Component {
public:
    struct State {
        bool IsDragging = false;
        bool DraggingStart = false;
        glm::vec2 DragStartPos{0, 0};
        glm::vec2 DragCurrentPos{0, 0};
        glm::vec2 dragStartMin{0, 0};
        glm::vec2 dragStartMax{0, 0};
    };
    static State& Of(engine::Runtime& runtime);

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    PictureDrag drag_;
};

// ---- the camera

class CameraController : public engine::Component {
public:
    /// The camera of the current level, or the tree's first camera when no controller has been made.
    static engine::render::Camera* cam(engine::Runtime& runtime);
    /// A two-finger pinch is under way.
    static bool& StartScaling(engine::Runtime& runtime);
    /// Moves the current level's camera to pos within the bounds of size startSize x rate, and zooms to
    /// that size, both over kSetPosSeconds. Nothing without a controller.
    static void SetCameraPos(engine::Runtime& runtime, float rate, glm::vec2 pos);

    glm::vec3 startPos{0, 0, 0};
    float startSize = 6;
    glm::vec2 gap{0, 0};

    static void Describe(auto&) {}

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    struct Level {
        bool isScaling = false;
        float startDis = 0;
        float lastSize = 0;
        glm::vec2 lastPos{0, 0};
        std::string targetName;
        bool controlling = false;
    };

    void OnLevelStart(const framework::EventMessage& m);
    void OnLevelEnd(const framework::EventMessage& m);
    void Control();
    void MoveTo(float rate, glm::vec2 pos);

    engine::Ref<engine::render::Camera> camera_;
    Level level_;
    bool started_ = false;
    glm::vec3 restPos_{0, 0, 0};
    float restSize_ = 0;
};

}  // namespace modes
