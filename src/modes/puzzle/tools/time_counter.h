#pragma once
// A count-up timer for a scene: started, stopped or restarted from callback lists (a kettle that boils
// after a while, a light that must be caught before it goes out).
//
//   StartCount    OnStart, then the count from 0: OnCounting with the seconds so far each frame until
//                 `CountTime` is reached, then OnTimeOver; ignored while a count runs;
//   StopCount     ends a running count and reports OnStop with the seconds it reached (nothing when no
//                 count runs);
//   RestartCount  StopCount, then StartCount.
//
// A count is not saved, and leaving the scene ends it: let OnTimeOver call an item that saves, and start
// the count again from whatever starts it (an item's callback list, a tool) when the player comes back:
//
//   - name: kettle
//     TimeCounter: {CountTime: 3, OnTimeOver: [../kettle_boiled:PuzzleGameNormalItem.ChangeStatus]}
//   - name: stove_knob
//     BoxCollider2D: {size: [0.5, 0.5]}
//     PuzzleGameClickItem: {clickCount: 1, clickEvent: [../kettle:TimeCounter.StartCount]}
//
// The count ends with the tool. Main thread only.
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace engine {
class Routine;
}

namespace modes::TovikToolScripts {

class TimeCounter : public engine::Component {
public:
    float CountTime = 1;
    engine::CallbackList<> OnStart;
    engine::CallbackList<float> OnCounting;
    engine::CallbackList<float> OnStop;
    engine::CallbackList<> OnTimeOver;

    float currentTime() const { return currentTime_; }
    bool counting() const { return count_.alive(); }

    void StartCount();
    void StopCount();
    void RestartCount();

    static void Describe(auto& s) {
        s.Field("CountTime", &TimeCounter::CountTime)
            .Field("OnStart", &TimeCounter::OnStart)
            .Field("OnCounting", &TimeCounter::OnCounting)
            .Field("OnStop", &TimeCounter::OnStop)
            .Field("OnTimeOver", &TimeCounter::OnTimeOver)
            .Action("StartCount", &TimeCounter::StartCount)
            .Action("StopCount", &TimeCounter::StopCount)
            .Action("RestartCount", &TimeCounter::RestartCount);
    }

protected:
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine Count();

    float currentTime_ = 0;
    engine::Handle count_;
};

}  // namespace modes::TovikToolScripts
