#pragma once
// Particles: small sprites (or plain quads) thrown out by an emitter, moved by their speed and gravity,
// coloured and sized over their life. A world drawable, also usable under a canvas: sizes, speeds and
// shapes are in the units of the object's parent space (world units in the world, canvas pixels under a
// canvas). Randomness comes from the system's own generator, seeded from the runtime's random source
// when it plays (or from `seed`), so a seeded run repeats exactly.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/clip.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace engine {

/// A number picked in [min, max] for each particle. Content writes a number or [min, max].
struct Range {
    float min = 0, max = 0;
    Range() = default;
    Range(float v) : min(v), max(v) {}
    Range(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& r) const { return r.Range(min, max); }
};

template <>
struct FieldCodec<Range> {
    static void Read(const Node& n, Range& v, LoadContext&);
};

struct ColorKey {
    float time = 0;
    glm::vec4 color{1};
    static void Describe(auto& s) { s.Field("time", &ColorKey::time).Field("color", &ColorKey::color); }
};

struct Burst {
    float time = 0;
    int count = 0;
    static void Describe(auto& s) { s.Field("time", &Burst::time).Field("count", &Burst::count); }
};

enum class EmitShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<EmitShape> {
    static constexpr std::pair<EmitShape, const char*> values[] = {
        {EmitShape::Point, "point"}, {EmitShape::Circle, "circle"}, {EmitShape::Cone, "cone"}, {EmitShape::Box, "box"}};
};
template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::pair<SimulationSpace, const char*> values[] = {{SimulationSpace::Local, "local"},
                                                                         {SimulationSpace::World, "world"}};
};

class ParticleSystem : public render::Drawable {
public:
    // ---- emitter
    /// Seconds of one emission cycle; game code may time an effect by it.
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    float rate = 10;  ///< particles per second
    std::vector<Burst> bursts;
    int maxParticles = 200;
    /// Point: every direction. Circle: from inside `radius`, outwards. Cone: up (+y) within `angle`
    /// degrees either side, from inside `radius`. Box: from inside `size`, up.
    EmitShape shape = EmitShape::Point;
    float radius = 0;
    float angle = 25;
    glm::vec2 size{1, 1};
    /// World: particles stay where they were emitted when the emitter moves.
    SimulationSpace space = SimulationSpace::Local;
    /// 0: seeded from the runtime's random source on each Play.
    int seed = 0;

    // ---- particles
    Range startLifetime{1};
    Range startSpeed{1};
    Range startSize{0.2f};
    Range startRotation{0};  ///< degrees
    glm::vec4 startColor{1};
    glm::vec2 gravity{0, 0};  ///< acceleration, units per second squared
    /// Multiplies the start colour over the life (0..1); empty: no change.
    std::vector<ColorKey> colorOverLifetime;
    /// Multiplies the start size over the life (0..1); empty: no change.
    Curve sizeOverLifetime;
    render::SpritePtr sprite;

    /// Starts a cycle from the beginning (particles alive stay).
    void Play();
    /// Stops emitting; alive particles live out their lives, unless clear.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits now, whatever the rate.
    void Emit(int count);

    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    void Draw(render::DrawContext& ctx) override;

    static void Describe(auto& s) {
        s.Field("duration", &ParticleSystem::duration)
            .Field("looping", &ParticleSystem::looping)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("rate", &ParticleSystem::rate)
            .Field("bursts", &ParticleSystem::bursts)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("shape", &ParticleSystem::shape)
            .Field("radius", &ParticleSystem::radius)
            .Field("angle", &ParticleSystem::angle)
            .Field("size", &ParticleSystem::size)
            .Field("space", &ParticleSystem::space)
            .Field("seed", &ParticleSystem::seed)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("startRotation", &ParticleSystem::startRotation)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("gravity", &ParticleSystem::gravity)
            .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
            .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
            .Field("sortingOrder", &ParticleSystem::sortingOrder)
            .Custom("sprite", &ParticleSystem::ReadSprite)
            .Action("Play", &ParticleSystem::Play)
            .Action("Stop", &ParticleSystem::StopEmitting)
            .Action("Clear", &ParticleSystem::Clear);
    }

protected:
    void OnEnable() override;
    void OnUpdate(float dt) override;
    bool wantsUpdate() const override { return true; }

private:
    struct Particle {
        glm::vec2 pos, vel;
        float age, life, size, rotation;
    };
    /// Content names the sprite by address, found through the runtime's sprite source.
    static void ReadSprite(ParticleSystem& self, const Node& n, LoadContext& ctx);
    void StopEmitting() { Stop(false); }
    void FireBursts(float from, float to);
    glm::vec4 ColorAt(float t) const;

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float emit_carry_ = 0;
    bool emitting_ = false;
    bool auto_played_ = false;
};

/// A curve in content as a list of [time, value] keys, joined by straight lines.
template <>
struct FieldCodec<Curve> {
    static void Read(const Node& n, Curve& v, LoadContext&);
};

}  // namespace engine
