#pragma once
// Publishes its object's life on the runtime's broker: SceneObjectEnable when it becomes active and
// enabled, SceneObjectInit when its ordered initialisation runs (so a new, enabled object publishes
// Enable first and Init afterwards), SceneObjectDisable, and SceneObjectDestroy when it is destroyed
// (after the Disable of its teardown). Each message carries senderName = the object's name and
// sender = the object. Its object needs an Initiator for the Init message (added with it).
#include "framework/init/init_dispatcher.h"

namespace framework {

class SceneObjectStateEventSender : public engine::Component, public IInitHandler, public NeedsInitiator {
public:
    void Init() override;

protected:
    void OnCreate() override { AddCompanions(object()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace framework
