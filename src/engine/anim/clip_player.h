#pragma once
// Plays clips on the object it sits on and the objects below it. Clips advance once per frame in the
// runtime's Update phase (after component updates, so a clip wins over a script setting the same value),
// on game time unless realTime is set.
//
// Events fire when the playhead passes their time going forward: once per pass, also when a long frame
// skips over them (each loop passed in that frame fires its events). They reach the OnEvent listeners
// and, when the event names a call, that action through the component's schema. Listeners run on the
// main thread in the clip pass; a listener may play another clip or destroy the object.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class ClipPlayer : public Component {
public:
    /// Clips by name (authored inline, or added in code).
    std::vector<Clip> clips;
    /// Played when the component is first enabled, if playOnAwake.
    std::string defaultClip;
    bool playOnAwake = true;
    float speed = 1;
    bool realTime = false;

    void AddClip(Clip clip);
    const Clip* Find(const std::string& name) const;

    /// Plays a clip from its start; throws UsageError for an unknown name.
    void Play(const std::string& name);
    /// Stops where it is (values stay as last sampled).
    void Stop();
    /// Puts the playhead at a time of the current clip and samples it (no events).
    void SetTime(float seconds);

    bool isPlaying() const { return playing_; }
    /// A clip that does not loop has reached its end.
    bool finished() const { return finished_; }
    float time() const { return time_; }
    /// Time over length (0..1; a looping clip wraps).
    float normalizedTime() const;
    const std::string& current() const { return current_; }

    /// Listens to every event of every clip; ends with this component.
    void OnEvent(std::function<void(const ClipEvent&)> fn) { listeners_.push_back(std::move(fn)); }

    static void Describe(auto& s) {
        s.Field("clips", &ClipPlayer::clips)
            .Field("defaultClip", &ClipPlayer::defaultClip)
            .Field("playOnAwake", &ClipPlayer::playOnAwake)
            .Field("speed", &ClipPlayer::speed)
            .Field("realTime", &ClipPlayer::realTime)
            .Action("Play", &ClipPlayer::Play)
            .Action("Stop", &ClipPlayer::Stop);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void Advance(float dt);
    void Sample(float t);
    // Fires events in (from, to]; false when a listener changed what plays (or destroyed us).
    bool Fire(float from, float to);
    void RunCall(const ClipEvent& e);
    Object* Target(const std::string& path);

    const Clip* clip_ = nullptr;
    std::string current_;
    float time_ = 0;
    float fired_to_ = -1;  // events up to here have fired in this pass; -1 lets events at 0 fire
    bool playing_ = false;
    bool finished_ = false;
    bool auto_played_ = false;
    unsigned generation_ = 0;  // bumped by Play/Stop, so that listeners that change the clip stop the old pass
    std::vector<std::function<void(const ClipEvent&)>> listeners_;
    std::vector<std::pair<std::string, Ref<Object>>> targets_;
    Handle pass_;
};

}  // namespace engine
