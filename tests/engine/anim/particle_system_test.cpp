#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Builds a burst-only system (no rate) so that counts are exact.
ParticleSystem& Fountain(Object& o) {
    auto& ps = o.Add<ParticleSystem>();
    ps.rate = 0;
    ps.bursts = {{0, 5}, {0.5f, 3}};
    ps.duration = 1;
    ps.startLifetime = {2};
    ps.startSpeed = {1, 3};
    ps.shape = EmitShape::Cone;
    ps.radius = 0.5f;
    ps.gravity = {0, -9.8f};
    return ps;
}

std::vector<render::Vertex> Drawn(Runtime& rt, ParticleSystem& ps) {
    render::DrawList list;
    render::DrawContext ctx{list, Affine::Compose({360, 640}, 0, {100, -100}), rt.screen()};
    ps.Draw(ctx);
    return list.vertices();
}

TEST(ParticleSystemTest, BurstsRateCapAndLifetimes) {
    Runtime rt{{}};
    Object& o = rt.root().CreateChild("fx");
    auto& ps = Fountain(o);  // settings given after Add, so it is started by hand
    ps.Play();
    rt.Step(0.1f);
    EXPECT_EQ(ps.particleCount(), 5u);
    rt.Step(0.5f);  // passes the burst at 0.5
    EXPECT_EQ(ps.particleCount(), 8u);
    EXPECT_EQ(Drawn(rt, ps).size(), 8u * 4);
    rt.Step(0.5f);  // the cycle ends: no more emitting, not looping
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    rt.Step(1.5f);  // every particle has lived its two seconds
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isPlaying());

    // A looping system fires its bursts each cycle, even in one long frame, up to the cap.
    ps.looping = true;
    ps.maxParticles = 12;
    ps.Play();
    rt.Step(1.2f);  // cycle one (5 + 3) and the start of cycle two (5), capped
    EXPECT_EQ(ps.particleCount(), 12u);
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0u);

    // Rate: 10 per second over 0.55 s gives 5 (the fraction carries over).
    ps.bursts.clear();
    ps.rate = 10;
    ps.maxParticles = 100;
    ps.Play();
    for (int i = 0; i < 11; ++i) rt.Step(0.05f);
    EXPECT_EQ(ps.particleCount(), 5u);
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [](std::uint64_t seed) {
        Runtime rt({.seed = seed});
        Object& o = rt.root().CreateChild("fx");
        auto& ps = Fountain(o);
        ps.startColor = {1, 0.5f, 0, 1};
        ps.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
        ps.sizeOverLifetime = Curve::Linear({{0, 1}, {1, 0}});
        ps.Play();
        for (int i = 0; i < 7; ++i) rt.Step(0.1f);
        std::vector<float> out;
        for (const auto& v : Drawn(rt, ps)) {
            out.push_back(v.pos.x);
            out.push_back(v.pos.y);
            out.push_back(v.color.a);
        }
        return out;
    };
    auto a = run(3);
    EXPECT_EQ(a.size(), 8u * 4 * 3);
    EXPECT_EQ(a, run(3));
    EXPECT_NE(a, run(4));
}

}  // namespace
}  // namespace engine
