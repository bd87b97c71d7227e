/*
 * Counts timers in a scheduled job and turns those that fire into messages posted to the main
 * thread. An entity component supplies the starting values and installs the system, and StepTimer
 * holds the rules for a single timer. The job reads a const world, so new values travel through
 * its command buffer.
 */
#include "framework/entities/timer_entity.h"

#include <bit>
#include <limits>

#include "engine/runtime/runtime.h"
#include "framework/messages/event_message.h"

namespace framework {

float TimerRandom::NextFloat() {
    // The shift leaves 23 bits, which fill the fraction of a float whose exponent means 1. State
    // 0x80000000 gives 0x3FC00000, which is 1.5, so 0.5 is returned.
    std::uint32_t bits = 0x3F800000u | (state >> 9);  // a float in [1, 2)
    state = Step(state);
    return std::bit_cast<float>(bits) - 1.0f;
}

TimerRandom TimerRandom::Seeded(engine::Random& random) {
    int draw = random.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return TimerRandom{Step(static_cast<std::uint32_t>(draw))};
}

namespace {
float Draw(const TimerDataCpn& t, TimerRandom& rng) {
    // With base 4, range (0.5, 1.5) and a random 0.25, the result is 4 * (0.5 + 1 * 0.25) = 3.
    return t.durationBase * (t.durationRange.x + (t.durationRange.y - t.durationRange.x) * rng.NextFloat());
}
}  // namespace

bool StepTimer(TimerDataCpn& t, float deltaTime, TimerRandom& rng) {
    // Leaves before any draw, so a timer that is off does not shift the random numbers the other
    // timers get.
    if (t.durationBase <= 0) return false;
    if (t.targetDuration <= 0) t.targetDuration = Draw(t, rng);
    if (t.autoReset)
        t.finished = false;
    else if (t.finished)
        return false;  // a one-shot timer that fired stays stopped
    t.currentDuration += deltaTime;
    if (t.currentDuration < t.targetDuration) return false;
    t.finished = true;
    // Must run before the redraw, as it needs the target just reached. With target 1, 0.5 counted
    // and a step of 3, the count is 3.5: the timer fires once and carries 2.5 into the next round.
    t.currentDuration = t.autoReset ? t.currentDuration - t.targetDuration : 0;
    t.targetDuration = Draw(t, rng);
    return true;
}

void TimerEntity::Init() {
    // The content field targetDuration becomes the base; the component's own targetDuration starts
    // at 0, which makes the first StepTimer draw one.
    manager->Add(entity, TimerDataCpn{.durationBase = targetDuration,
                                      .durationRange = durationRange,
                                      .autoReset = autoReset,
                                      .currentDuration = 0,
                                      .targetDuration = 0,
                                      .finished = false});
    TimerSystem::Install(runtime());
}

namespace {
struct TimerSystemInstalled {
    bool done = false;
};
}  // namespace

void TimerSystem::Install(engine::Runtime& runtime) {
    auto& flag = runtime.Slot<TimerSystemInstalled>();
    if (flag.done) return;
    flag.done = true;
    runtime.world()
        .Group(engine::Runtime::kInitializationGroup)
        .Add<TimerSystem>(runtime.random(), runtime.mainThread(), runtime.broker());
}

void TimerSystem::OnUpdate(engine::ecs::World& world, const engine::ecs::FrameTime& time) {
    if (world.Count<TimerDataCpn>() == 0) return;
    // Drawn before scheduling, so the job works from a copied seed and does not touch the shared
    // random source.
    TimerRandom seed = TimerRandom::Seeded(random_);
    Schedule([seed, deltaTime = time.dt, queue = &main_thread_, broker = &broker_](
                 const engine::ecs::World& w, engine::ecs::CommandBuffer& commands) {
        // A captured value is const inside this lambda, so the advancing generator needs its own
        // copy. All timers share it, which makes their draws depend on the visiting order.
        TimerRandom rng = seed;
        w.Each<TimerDataCpn, engine::ecs::Name>(
            [&](engine::ecs::Entity e, const TimerDataCpn& now, const engine::ecs::Name& name) {
                TimerDataCpn next = now;
                bool fired = StepTimer(next, deltaTime, rng);
                // Timers that are off or stopped come back unchanged and cost no write.
                if (!(next == now)) commands.Set(e, next);
                if (!fired) return;
                EventMessage m;
                m.type = EventType::TimerFinish;
                m.senderName = name.value;
                m.senderEntity = e;
                // Delivered at the frame's drain, once the new timer values have been played back.
                queue->Post([broker, m] { broker->Publish(m); });
            });
    });
}

}  // namespace framework
