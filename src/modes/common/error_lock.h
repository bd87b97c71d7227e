#pragma once
// The lock that follows a miss on a play screen: a miss marker whose ring empties as the lock runs out,
// and taps dropped meanwhile. The hidden-object levels and the spot-the-difference level share it.
//
//   lock.Start(runtime(), marker, fill, setting.GameErrorSuspendTime, lifetime());
//   if (lock.locked()) return;  // in the tap gate
//
// Start places nothing: the caller builds the marker where it belongs. From the next frame on, the fill
// (when given) shows ErrorFillAmount of the time passed; once `seconds` have passed the marker is destroyed
// and the lock opens. A Start while locked replaces the running countdown (and destroys its marker).
// Everything is bound to `owner`: when it ends, the countdown stops and the lock stays as it was. Main
// thread only.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/scene/ref.h"

namespace engine {
class Component;
class Fillable;
class Object;
class Runtime;
}  // namespace engine

namespace modes {

/// The marker's fill `elapsed` seconds into a lock of `seconds`: 1 at the miss, 0 when it opens.
float ErrorFillAmount(float elapsed, float seconds);

class ErrorLock {
public:
    bool locked() const { return locked_; }
    /// Seconds since the last miss (the countdown's own clock).
    float elapsed() const { return elapsed_; }

    void Start(engine::Runtime& runtime, engine::Object& marker, engine::Fillable* fill, float seconds,
               engine::Lifetime& owner);

    /// The whole miss, as the play screens show it: the error sound, a marker from `markerTemplate` under
    /// `parent` at world position `at` (its first Filled image shows the countdown), and Start with the
    /// settings' GameErrorSuspendTime, bound to `owner`. Nothing is placed without a template library.
    void Miss(engine::Component& owner, engine::Object& parent, const std::string& markerTemplate, glm::vec2 at);

private:
    void Open();

    bool locked_ = false;
    float elapsed_ = 0;
    engine::Ref<engine::Object> marker_;
    engine::Handle countdown_;
};

}  // namespace modes
