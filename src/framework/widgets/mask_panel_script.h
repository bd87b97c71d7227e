#pragma once
// The game's one input mask: a full-screen object that swallows touches while a hint moves the view. Its
// object is authored active, with a touch-taking graphic over the whole screen; the script becomes the
// runtime's Instance when created and then hides the object. There is no counting: the last ShowMask wins.
// A scene change begun hides it: the hint it served belongs to the screen being left.
#include "engine/scene/component.h"

namespace engine {
class Runtime;
}

namespace framework {

class MaskPanelScript : public engine::Component {
public:
    /// The runtime's mask, or null when there is none.
    static MaskPanelScript* Instance(engine::Runtime& runtime);

    /// Sets the mask's activity.
    void ShowMask(bool state);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace framework
