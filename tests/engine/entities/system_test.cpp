#include "engine/entities/system.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/jobs/job_queue.h"

namespace engine::ecs {
namespace {

struct Value {
    int v = 0;
};
struct Doubled {
    int v = 0;
};

class Recorder final : public System {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnUpdate(World&, const FrameTime& time) override { log_.push_back(name_ + std::to_string(time.frame)); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(EcsSystemGroup, RunsSystemsInTheOrderAddedAndGroupsAreFoundByName) {
    World world;
    std::vector<std::string> log;
    SystemGroup& init = world.Group("init");
    init.Add<Recorder>(log, "b");
    init.Add<Recorder>(log, "a");
    world.Group("late").Add<Recorder>(log, "z");
    EXPECT_EQ(&world.Group("init"), &init);
    EXPECT_EQ(world.FindGroup("missing"), nullptr);
    for (std::uint64_t f = 0; f < 2; ++f) {
        world.Group("init").Update({.frame = f});
    }
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "a0", "b1", "a1"}));
}

// Splits the entities with a Value over several jobs: each job reads its share and records a Doubled for
// every entity, and the entity at its first position also gets a new sibling. The commands must play back
// in the order the jobs were scheduled, whichever worker finished first.
class Doubler final : public System {
public:
    explicit Doubler(int jobs) : jobs_(jobs) {}
    void OnUpdate(World& world, const FrameTime&) override {
        Commands().Add(Commands().Create(), Name{"before"});
        sums_.assign(jobs_, 0);
        for (int j = 0; j < jobs_; ++j) {
            Schedule([this, j](const World& w, CommandBuffer& out) {
                std::size_t i = 0;
                w.Each<Value>([&](Entity e, const Value& value) {
                    if (i++ % jobs_ != std::size_t(j)) return;
                    out.Add(e, Doubled{value.v * 2});
                    sums_[j] += value.v;  // this job's own output slot
                });
                Entity made = out.Create();
                out.Add(made, Name{"job" + std::to_string(j)});
            });
            EXPECT_THROW(world.Create(), UsageError) << "jobs are reading the world";
        }
        Commands().Add(Commands().Create(), Name{"after"});
        CompleteJobs();
        total = std::accumulate(sums_.begin(), sums_.end(), 0);
        world.Create();  // the world is writable again
    }
    int total = 0;

private:
    int jobs_;
    std::vector<int> sums_;
};

TEST(EcsSystemGroup, JobsReadTheWorldAndTheirCommandsPlayBackInSchedulingOrder) {
    for (unsigned workers : {0u, 1u, 3u}) {
        SCOPED_TRACE(workers);
        jobs::JobQueue queue(workers);
        World world(&queue);
        int expected = 0;
        for (int i = 0; i < 200; ++i) {
            world.Add(world.Create(), Value{i});
            expected += i;
        }
        auto& doubler = world.Group("init").Add<Doubler>(5);
        world.Group("init").Update({});
        EXPECT_EQ(doubler.total, expected);
        int doubled = 0;
        world.Each<const Value, const Doubled>([&](Entity, const Value& v, const Doubled& d) {
            EXPECT_EQ(d.v, v.v * 2);
            ++doubled;
        });
        EXPECT_EQ(doubled, 200);
        // Entities made by commands come out in recording order: main, then each job, then main.
        std::vector<std::string> names;
        world.Each<const Name>([&](Entity, const Name& n) { names.push_back(n.value); });
        EXPECT_EQ(names, (std::vector<std::string>{"before", "job0", "job1", "job2", "job3", "job4", "after"}));
    }
}

class Failing final : public System {
public:
    void OnUpdate(World& world, const FrameTime&) override {
        Commands().Create();
        Schedule([](const World&, CommandBuffer& out) {
            out.Create();
            throw ContentError("broken job");
        });
        Schedule([](const World&, CommandBuffer& out) { out.Create(); });
        (void)world;
    }
};

TEST(EcsSystemGroup, AFailingJobDropsTheGroupsCommandsAndLeavesTheWorldUsable) {
    jobs::JobQueue queue(2);
    World world(&queue);
    std::vector<std::string> log;
    world.Group("g").Add<Failing>();
    world.Group("g").Add<Recorder>(log, "after");
    EXPECT_THROW(world.Group("g").Update({}), ContentError);
    EXPECT_EQ(world.live(), 0u);
    EXPECT_TRUE(log.empty()) << "systems after the failing one are skipped";
    world.Create();
    EXPECT_THROW(world.Group("g").Update({}), ContentError) << "the group can run again";
}

}  // namespace
}  // namespace engine::ecs
