#pragma once
// Timers on scene objects' entities. A TimerEntity puts a TimerDataCpn on its object's entity; the
// TimerSystem (in the entity world's initialisation group, so it runs at the start of every frame) counts
// every timer down in one worker job and publishes TimerFinish (senderName = the entity's name,
// senderEntity = the entity) when one fires. The message reaches receivers on the main thread at the
// frame's drain of posted work, after the timers' new values are in the world.
//
// Durations are drawn between durationRange.x and durationRange.y times the base, from a small xorshift
// generator seeded afresh each frame from the runtime's random source (only in frames that have timers),
// so a seed replays exactly.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/entities/system.h"
#include "framework/entities/scene_object_entity_holder.h"

namespace engine {
class Random;
class Broker;
class MainThreadQueue;
}  // namespace engine

namespace framework {

struct TimerDataCpn {
    float durationBase = 0;
    glm::vec2 durationRange{1, 1};
    bool autoReset = false;
    /// Time counted so far this round.
    float currentDuration = 0;
    /// The duration drawn for this round; 0 or less until drawn.
    float targetDuration = 0;
    bool finished = false;

    friend bool operator==(const TimerDataCpn&, const TimerDataCpn&) = default;
};

/// The timer job's generator: 32-bit xorshift (13, 17, 5).
struct TimerRandom {
    std::uint32_t state = 0;

    static std::uint32_t Step(std::uint32_t x) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
    /// A float in [0, 1) from the top 23 bits of the state, then the state advances.
    float NextFloat();
    /// A frame's generator: the runtime's draw of a whole number in [INT32_MIN, INT32_MAX), as unsigned,
    /// advanced once.
    static TimerRandom Seeded(engine::Random& random);
};

/// One frame of one timer (the job's work). Returns whether it fired.
bool StepTimer(TimerDataCpn& timer, float deltaTime, TimerRandom& rng);

/// At most one per object. Off while targetDuration is 0 or less.
class TimerEntity : public SceneObjectEntityComponent {
public:
    /// Set in content: the base duration in seconds.
    float targetDuration = 0;
    /// Set in content: the lower and upper factor applied to the base.
    glm::vec2 durationRange{1, 1};
    /// Set in content: start again after firing (with the overshoot carried over).
    bool autoReset = false;

    static void Describe(auto& s) {
        s.Field("targetDuration", &TimerEntity::targetDuration)
            .Field("durationRange", &TimerEntity::durationRange)
            .Field("autoReset", &TimerEntity::autoReset);
    }

protected:
    /// Adds the TimerDataCpn, and the TimerSystem when the runtime has none yet.
    void Init() override;
};

class TimerSystem : public engine::ecs::System {
public:
    TimerSystem(engine::Random& random, engine::MainThreadQueue& mainThread, engine::Broker& broker)
        : random_(random), main_thread_(mainThread), broker_(broker) {}

    /// Adds the system to the runtime's initialisation group, once per runtime. Not during that group's update.
    static void Install(engine::Runtime& runtime);

    void OnUpdate(engine::ecs::World& world, const engine::ecs::FrameTime& time) override;

private:
    engine::Random& random_;
    engine::MainThreadQueue& main_thread_;
    engine::Broker& broker_;
};

}  // namespace framework
