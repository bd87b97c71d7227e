/*
 * Simulates one emitter's particles and draws them as quads. Play seeds the generator and opens a
 * cycle; each OnUpdate then ages, moves and removes living particles before it emits new ones from
 * the rate and the bursts, both through Emit. Draw only reads the particle list and works out
 * colour, size and corners from each particle's age. The simulation space decides whether the
 * object's transform is applied once at birth or again at every draw.
 */
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_source.h"

#include <algorithm>
#include <cmath>

#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace engine {

// A single number sets min and max alike; a list must hold exactly two.
void FieldCodec<Range>::Read(const Node& n, Range& v, LoadContext&) {
    if (n.IsScalar()) {
        v = Range(n.AsFloat());
        return;
    }
    if (n.items().size() != 2) n.Fail("a range is a number or [min, max]");
    v = Range(n.items()[0].AsFloat(), n.items()[1].AsFloat());
}

void FieldCodec<Curve>::Read(const Node& n, Curve& v, LoadContext&) {
    std::vector<std::pair<float, float>> points;
    for (const Node& k : n.items()) {
        if (k.items().size() != 2) k.Fail("a key is [time, value]");
        points.emplace_back(k.items()[0].AsFloat(), k.items()[1].AsFloat());
    }
    v = Curve::Linear(points);
}

// Both a runtime without a sprite source and an unknown address fail the load, so a wrong name
// shows up there and not as a plain quad.
void ParticleSystem::ReadSprite(ParticleSystem& self, const Node& n, LoadContext& ctx) {
    Runtime* rt = ctx.runtime();
    if (!rt || !rt->HasSlot<render::SpriteSources>()) n.Fail("no sprite source to find '" + n.text() + "'");
    self.sprite = rt->Slot<render::SpriteSources>().Find(n.text());
    if (!self.sprite) n.Fail("no sprite at '" + n.text() + "'");
}

// Plays by itself once in the component's life: enabling it again later does not restart it.
void ParticleSystem::OnEnable() {
    if (!auto_played_ && playOnAwake) {
        auto_played_ = true;
        Play();
    }
}

void ParticleSystem::Play() {
    random_.Seed(seed ? static_cast<std::uint64_t>(seed) : runtime().random().engine()());
    time_ = -1;  // bursts at 0 fire on the first frame
    emit_carry_ = 0;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

// Appends up to count particles and stops early at maxParticles. The order of the random draws is
// part of a seeded run's result: adding, dropping or moving one changes every particle after it.
void ParticleSystem::Emit(int count) {
    const Affine& world = object().World();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        glm::vec2 pos{0, 0}, dir{0, 1};
        float a = random_.Range(0.f, 360.f);
        glm::vec2 around{std::cos(glm::radians(a)), std::sin(glm::radians(a))};
        switch (shape) {
            case EmitShape::Point:
                dir = around;
                break;
            case EmitShape::Circle:
                // The square root spreads points evenly by area: a draw of 0.25 lands at half the
                // radius, which encloses a quarter of the circle.
                pos = around * radius * std::sqrt(random_.Value());
                dir = around;
                break;
            case EmitShape::Cone: {
                float off = glm::radians(random_.Range(-angle, angle));
                dir = {-std::sin(off), std::cos(off)};
                pos = glm::vec2(random_.Range(-radius, radius), 0);
                break;
            }
            case EmitShape::Box:
                pos = {random_.Range(-size.x / 2, size.x / 2), random_.Range(-size.y / 2, size.y / 2)};
                break;
        }
        // Lifetime is kept above zero because Draw divides age by it.
        Particle p{pos,
                   dir * startSpeed.Pick(random_),
                   0,
                   std::max(1e-3f, startLifetime.Pick(random_)),
                   startSize.Pick(random_),
                   startRotation.Pick(random_)};
        // World particles take the emitter's transform here, once, so later moves of the emitter
        // leave them alone.
        if (space == SimulationSpace::World) {
            p.pos = world.Apply(p.pos);
            p.vel = world.ApplyVector(p.vel);
            p.size *= world.Scale().y;
        }
        particles_.push_back(p);
    }
}

// The interval excludes `from` and includes `to`, so a burst exactly on a frame boundary fires in
// one frame, not in two.
void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::OnUpdate(float dt) {
    // Age and move what is alive first, so that a particle emitted this frame starts at its birth place.
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    float from = time_;
    // `from` keeps the -1 of a fresh start while the clock counts from 0; that lets a burst at
    // time 0 pass the b.time > from test.
    time_ = std::max(time_, 0.f) + dt;
    emit_carry_ += rate * dt;
    // A frame may cross the end of a cycle. With duration 1, time 0.9 and dt 0.3, bursts in (0.9,
    // 1] fire, time becomes 0.2, and the next cycle's bursts up to 0.2 follow. The guard bounds
    // the work when dt spans very many cycles.
    for (int guard = 0; looping && duration > 0 && time_ >= duration && guard < 100; ++guard) {
        FireBursts(from, duration);
        time_ -= duration;
        from = -1;
    }
    FireBursts(from, std::min(time_, duration));
    // Fractions carry over: at rate 10 and dt 0.016 each frame adds 0.16, so the seventh reaches
    // 1.12, emits one particle and keeps 0.12.
    int n = static_cast<int>(emit_carry_);
    emit_carry_ -= static_cast<float>(n);
    Emit(n);
    if (!looping && time_ >= duration) {
        emitting_ = false;
        time_ = duration;
    }
}

// Expects keys in rising time order. Before the first key and after the last the end colours hold;
// between two keys the colour is mixed linearly.
glm::vec4 ParticleSystem::ColorAt(float t) const {
    const auto& k = colorOverLifetime;
    if (k.empty()) return glm::vec4(1);
    if (t <= k.front().time) return k.front().color;
    for (std::size_t i = 1; i < k.size(); ++i)
        if (t <= k[i].time) {
            float span = k[i].time - k[i - 1].time;
            float f = span > 0 ? (t - k[i - 1].time) / span : 1;
            return k[i - 1].color + (k[i].color - k[i - 1].color) * f;
        }
    return k.back().color;
}

void ParticleSystem::Draw(render::DrawContext& ctx) {
    if (particles_.empty()) return;
    const Affine& world = object().World();
    const render::Texture* tex = sprite ? sprite->texture.get() : nullptr;
    glm::vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    float aspect = 1;
    if (sprite && tex) {
        ctx.list.Keep(sprite->texture);
        float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        glm::vec4 r = sprite->region;
        // The region is x, y, width, height in pixels, and the order of uvs must match that of
        // corners below. Region (32, 0, 32, 32) in a 64 by 64 texture gives (0.5, 0.5) for the
        // first corner and (1, 0) for the third.
        uvs[0] = {r.x / w, (r.y + r.w) / h};
        uvs[1] = {r.x / w, r.y / h};
        uvs[2] = {(r.x + r.z) / w, r.y / h};
        uvs[3] = {(r.x + r.z) / w, (r.y + r.w) / h};
        if (sprite->size.y > 0) aspect = sprite->size.x / sprite->size.y;
    }
    bool local = space == SimulationSpace::Local;
    for (const auto& p : particles_) {
        float t = p.age / p.life;
        // Half the height, since the corners lie one half-axis either side of the centre; aspect
        // then stretches only the width axis.
        float s = p.size * (sizeOverLifetime.empty() ? 1 : sizeOverLifetime.Evaluate(t)) / 2;
        float rad = glm::radians(p.rotation);
        glm::vec2 ax = glm::vec2(std::cos(rad), std::sin(rad)) * s * aspect;
        glm::vec2 ay = glm::vec2(-std::sin(rad), std::cos(rad)) * s;
        glm::vec2 c = local ? world.Apply(p.pos) : p.pos;
        // Local particles go through the emitter's current transform at each draw and therefore
        // follow it.
        if (local) {
            ax = world.ApplyVector(ax);
            ay = world.ApplyVector(ay);
        }
        glm::vec2 corners[4] = {ctx.ToScreen(c - ax - ay), ctx.ToScreen(c - ax + ay), ctx.ToScreen(c + ax + ay),
                                ctx.ToScreen(c + ax - ay)};
        ctx.list.AddQuad(tex, corners, uvs, ctx.Color(startColor * ColorAt(t)));
    }
}

}  // namespace engine
