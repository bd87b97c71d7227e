#pragma once
// Drives a runtime the way a player would, on a stepped clock of 60 frames a second: touches enter
// where real ones do (the input module's injection points), and the screen can be looked at as a list of
// objects or taken as a picture. Tests and the playtest tool share it.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/json/value.h"

namespace engine {
class Runtime;
class Object;
}  // namespace engine

namespace engine::driver {

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Driver(Runtime& runtime);

    Runtime& runtime() { return runtime_; }

    /// Runs n frames.
    void Frames(int n);
    /// Runs the frames that make up `seconds` (rounded to the nearest frame, at least one when positive).
    void Wait(double seconds);

    /// Finger 0 down, two frames, up, one frame.
    void Tap(glm::vec2 pixel);
    /// Changes one finger; the next frame sees it.
    void Down(int id, glm::vec2 pixel);
    void Move(int id, glm::vec2 pixel);
    void Up(int id);
    /// Sets the acceleration, in g.
    void Tilt(glm::vec3 g);
    /// Holds the back key for one frame.
    void Back();
    /// The app goes to the background for a frame and returns.
    void Background();

    /// Every active object in tree order: path, name, components, rect, text, clipped, hit.
    json::Value Look();
    /// Live counts of objects, subscriptions, tweens, entities and assets.
    json::Value Stats();
    /// The first active object whose path ends with `suffix` (a name or "Panel/btnOK"), or null.
    Object* Find(const std::string& suffix);
    /// The centre of an object on the screen, or where a touch would land on it; throws when it has none.
    glm::vec2 HitPoint(Object& o);
    /// Taps the object found by Find; throws when it is not there or cannot be touched.
    void TapObject(const std::string& suffix);

    /// Writes the screen as a PNG; set by whoever owns a renderer. Returns false when there is none.
    std::function<bool(const std::string& path)> shot;

private:
    Runtime& runtime_;
    glm::vec2 last_[10]{};
};

/// Where an object lies on the screen (x, y from the top left, width, height), if it has a rectangle
/// or a sprite; false otherwise.
bool ScreenRect(Object& o, glm::vec4& out);

}  // namespace engine::driver
