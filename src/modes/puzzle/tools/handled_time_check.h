#pragma once
// Press and hold: while its object is held, `OnHoldingEvent` gets the hold's progress (0 to 1 of
// `TimeCount` seconds) every frame, and once the hold has lasted longer than `TimeCount`, `OnTimeOver`
// runs: in every frame of the hold from then on, or, with `ActiveOnce`, only once until the tool is
// enabled again. Letting go gives `OnHandleRelease` the progress reached and starts again from 0.
//
// It saves nothing: let `OnTimeOver` call an item that saves. With `ActiveOnce`, a
// PuzzleGameNormalItem.ChangeStatus or a Toggle's ToggleStatus is a good partner; a repeating OnTimeOver
// suits something that may run many times (a sound, a shake). HoldingChange (level_scripts.h) shows the
// progress on a sprite:
//
//   - name: bellows
//     BoxCollider2D: {size: [1.2, 0.8]}
//     HandledTimeCheck:
//       ActiveOnce: true
//       TimeCount: 1.5
//       OnHoldingEvent: [../glow:HoldingChange.ChangeStatus]
//       OnHandleRelease: [../glow:HoldingChange.ChangeBack]
//       OnTimeOver: [../fire_lit:PuzzleGameNormalItem.ChangeStatus]
//
// Handlers are added when the tool is created and end with it. Main thread only.
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace modes::TovikToolScripts {

/// How far a hold of `held` seconds has come towards `needed` seconds, 0 to 1.
float HoldProgress(float held, float needed);

class HandledTimeCheck : public engine::Component {
public:
    bool ActiveOnce = false;
    float TimeCount = 1;
    engine::CallbackList<float> OnHoldingEvent;
    engine::CallbackList<> OnTimeOver;
    engine::CallbackList<float> OnHandleRelease;

    bool handledFlag() const { return handledFlag_; }
    float time() const { return time_; }

    static void Describe(auto& s) {
        s.Field("ActiveOnce", &HandledTimeCheck::ActiveOnce)
            .Field("TimeCount", &HandledTimeCheck::TimeCount)
            .Field("OnHoldingEvent", &HandledTimeCheck::OnHoldingEvent)
            .Field("OnTimeOver", &HandledTimeCheck::OnTimeOver)
            .Field("OnHandleRelease", &HandledTimeCheck::OnHandleRelease);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float dt) override;

private:
    bool handledFlag_ = false;
    float time_ = 0;
    bool Actived = false;
};

}  // namespace modes::TovikToolScripts
