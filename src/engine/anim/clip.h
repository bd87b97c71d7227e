#pragma once
// Animation clips: curves over time for properties of objects below the one that plays them, sprite swap
// tracks (frame animations) and timed events. A clip is data; ClipPlayer plays it.
//
// In content a clip is a map:
//   name: bounce
//   length: 1            # seconds; defaults to the last key, frame or event
//   loop: true
//   curves:
//     - path: icon       # relative to the player's object; "." (the default) is the object itself
//       property: scale.x
//       mode: smooth     # linear | smooth | step | tangents (keys [time, value, in, out])
//       keys: [[0, 1], [0.5, 1.2], [1, 1]]
//   sprites:
//     - path: .
//       fps: 12          # with frames given as plain addresses
//       frames: [fx/spark1, fx/spark2]   # or [[time, address], ...]
//   events:
//     - time: 0.5
//       name: land                      # reaches the player's event listeners
//       call: "Sound:AudioSource.Play"  # optional: an action of a component, as callback lists name it
//       arg: 1                          # optional fixed argument of the action
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace engine {

struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

/// A function of time given by keys. Before the first key it holds the first value, after the last the last.
class Curve {
public:
    enum class Mode { Tangents, Linear, Smooth, Step };

    Curve() = default;
    /// Keys are sorted by time; Linear and Smooth work the tangents out (Smooth: flat at the ends,
    /// Catmull-Rom between), Step holds each value until the next key.
    explicit Curve(std::vector<Key> keys, Mode mode = Mode::Tangents);
    static Curve Linear(const std::vector<std::pair<float, float>>& points);
    static Curve Smooth(const std::vector<std::pair<float, float>>& points);
    static Curve Step(const std::vector<std::pair<float, float>>& points);
    static Curve Constant(float value) { return Linear({{0, value}}); }

    float Evaluate(float t) const;
    /// The time of the last key.
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
    bool step_ = false;
};

enum class ClipProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    Alpha,  // of a Colored component on the object
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,      // active while the value is 0.5 or more
    FillAmount,  // of a Fillable component
};

template <>
struct EnumNames<ClipProperty> {
    static constexpr std::pair<ClipProperty, const char*> values[] = {
        {ClipProperty::PositionX, "position.x"},  {ClipProperty::PositionY, "position.y"},
        {ClipProperty::ScaleX, "scale.x"},        {ClipProperty::ScaleY, "scale.y"},
        {ClipProperty::ScaleZ, "scale.z"},        {ClipProperty::Rotation, "rotation"},
        {ClipProperty::Alpha, "alpha"},           {ClipProperty::ColorR, "color.r"},
        {ClipProperty::ColorG, "color.g"},        {ClipProperty::ColorB, "color.b"},
        {ClipProperty::ColorA, "color.a"},        {ClipProperty::Active, "active"},
        {ClipProperty::FillAmount, "fillAmount"},
    };
};

struct ClipCurve {
    std::string path = ".";
    ClipProperty property = ClipProperty::PositionX;
    Curve curve;
};

struct SpriteFrame {
    float time = 0;
    std::string address;
    /// Null until resolved through the runtime's sprite source (or given in code).
    render::SpritePtr sprite;
};

struct SpriteTrack {
    std::string path = ".";
    std::vector<SpriteFrame> frames;  // sorted by time
};

struct ClipEvent {
    float time = 0;
    std::string name;
    /// "path:Type.Action" run on the player's object, or empty.
    std::string call;
    Node arg;  // null when the action takes none (or takes its default)
};

struct Clip {
    std::string name;
    /// Seconds; 0 means "the end of the last key, frame or event".
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<SpriteTrack> sprites;
    std::vector<ClipEvent> events;  // sorted by time

    float Length() const;

    /// A frame animation: one sprite after another at `fps`, on the object at `path`.
    static Clip Frames(std::string name, const std::vector<render::SpritePtr>& frames, float fps, bool loop,
                       std::string path = ".");
};

using ClipPtr = std::shared_ptr<const Clip>;

/// Reads a clip from its content map; throws ContentError at the offending node.
Clip LoadClip(const Node& map);

template <>
struct FieldCodec<Clip> {
    static void Read(const Node& n, Clip& v, LoadContext&) { v = LoadClip(n); }
};

}  // namespace engine
