#pragma once
// The reminders a phone build would post while the game is closed ("your keys are waiting"), authored
// beside the interstitial panel in every language. The desktop build posts no notifications, so nothing
// reads them yet; they are kept with the panel so that a build which can post them finds them there.
#include "data/language/language_components.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace ads {

class LocalNotificationScript : public engine::Component {
public:
    /// The reminders, one localised text each.
    engine::Ref<data::BehaviourWithMultiLanguageHolder> MessageLists;

    static void Describe(auto& s) { s.Field("MessageLists", &LocalNotificationScript::MessageLists); }

protected:
    bool wantsUpdate() const override { return false; }
};

}  // namespace ads
