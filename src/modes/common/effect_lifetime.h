#pragma once
// Ends a short-lived effect (a star, a burst, a marker) on its own: its object is destroyed `seconds`
// after it is created. Set in the effect's template, so the screen that places it never has to.
#include "engine/scene/component.h"

namespace modes {

class EffectLifetime : public engine::Component {
public:
    float seconds = 1;

    static void Describe(auto& s) { s.Field("seconds", &EffectLifetime::seconds); }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace modes
