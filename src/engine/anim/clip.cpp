/*
 * Turns keys into curves that can be evaluated at a time, and content maps into clips made of such
 * curves, sprite tracks and events. LoadClip checks the field names of each map before reading it
 * and fails at the node that is wrong. Keys, frames and events are put in time order while
 * loading, because evaluation, length and playback rely on that order. Sprites named by address
 * stay null here and are looked up during sampling.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Key> ToKeys(const std::vector<std::pair<float, float>>& points) {
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (auto [t, v] : points) keys.push_back({t, v, 0, 0});
    return keys;
}

// Two keys at the same time give a slope of 0 instead of a division by zero.
float Slope(const Key& a, const Key& b) {
    float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Mode mode) : keys_(std::move(keys)), step_(mode == Mode::Step) {
    // The stable sort keeps the given order of keys that share a time, which makes a jump
    // possible: with keys at 0, 1, 1 and 2, the curve runs up to the first key at 1, and from time
    // 1 on it leaves from the second.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    std::size_t n = keys_.size();
    if (mode == Mode::Linear) {
        // Each segment sets the tangent leaving its left key and the one arriving at its right
        // key. With both equal to the segment's slope, the cubic in Evaluate becomes a straight
        // line.
        for (std::size_t i = 0; i + 1 < n; ++i)
            keys_[i].outTangent = keys_[i + 1].inTangent = Slope(keys_[i], keys_[i + 1]);
    } else if (mode == Mode::Smooth) {
        for (std::size_t i = 0; i < n; ++i) {
            // An inner key takes the slope between its two neighbours, whatever its own value: for
            // (0, 0), (1, 2), (4, 4) the middle tangent is (4 - 0) / (4 - 0) = 1.
            float m = (i == 0 || i + 1 == n) ? 0 : Slope(keys_[i - 1], keys_[i + 1]);
            keys_[i].inTangent = keys_[i].outTangent = m;
        }
    }
}

Curve Curve::Linear(const std::vector<std::pair<float, float>>& points) {
    return Curve(ToKeys(points), Mode::Linear);
}
Curve Curve::Smooth(const std::vector<std::pair<float, float>>& points) {
    return Curve(ToKeys(points), Mode::Smooth);
}
Curve Curve::Step(const std::vector<std::pair<float, float>>& points) {
    return Curve(ToKeys(points), Mode::Step);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the first and last key, this finds the first key later than t,
    // so a key before it exists too. A time exactly on an inner key starts the segment that leaves
    // it, so a Step curve already shows the new value there.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    if (step_) return a.value;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // Cubic Hermite between the two keys.
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. For a linear
    // curve from (0, 0) to (2, 4) at t = 1, s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// A positive length field wins even if keys or events lie beyond it. Otherwise the latest key,
// frame or event decides, and a clip without content has length 0. Reading only the last frame of
// a track relies on its frames being sorted.
float Clip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const auto& c : curves) end = std::max(end, c.curve.length());
    for (const auto& s : sprites)
        if (!s.frames.empty()) end = std::max(end, s.frames.back().time);
    for (const auto& e : events) end = std::max(end, e.time);
    return end;
}

Clip Clip::Frames(std::string name, const std::vector<render::SpritePtr>& frames, float fps, bool loop,
                  std::string path) {
    Clip c;
    c.name = std::move(name);
    c.loop = loop;
    // An fps of 0 or less puts all frames at time 0 and leaves the length 0.
    float step = fps > 0 ? 1 / fps : 0;
    SpriteTrack track;
    track.path = std::move(path);
    // A null sprite still takes up its step, with an empty address.
    for (std::size_t i = 0; i < frames.size(); ++i)
        track.frames.push_back({static_cast<float>(i) * step, frames[i] ? frames[i]->address : "", frames[i]});
    c.sprites.push_back(std::move(track));
    c.length = static_cast<float>(frames.size()) * step;  // the last frame shows for a whole step
    return c;
}

namespace {

// The function has no return after the last test, so it depends on Fail throwing. The same holds
// for ReadProperty.
Curve::Mode ReadMode(const Node& n) {
    const std::string& t = n.text();
    if (t == "linear") return Curve::Mode::Linear;
    if (t == "smooth") return Curve::Mode::Smooth;
    if (t == "step") return Curve::Mode::Step;
    if (t == "tangents") return Curve::Mode::Tangents;
    n.Fail("curve mode is linear, smooth, step or tangents, not '" + t + "'");
}

ClipProperty ReadProperty(const Node& n) {
    for (const auto& [value, name] : EnumNames<ClipProperty>::values)
        if (n.text() == name) return value;
    n.Fail("'" + n.text() + "' is not a property clips can animate");
}

std::string PathOf(const Node& map) {
    const Node* p = map.Find("path");
    return p ? p->text() : ".";
}

// A misspelled field becomes an error at its value instead of being silently ignored.
void CheckKeys(const Node& map, std::initializer_list<const char*> allowed) {
    for (const auto& [k, v] : map.members()) {
        const std::string& key = k;  // a lambda may not name a structured binding in every compiler
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
            v.Fail("unknown clip field '" + k + "'");
    }
}

}  // namespace

Clip LoadClip(const Node& map) {
    if (!map.IsMap()) map.Fail("a clip is a map");
    CheckKeys(map, {"name", "length", "loop", "curves", "sprites", "events"});
    Clip c;
    if (const Node* n = map.Find("name")) c.name = n->text();
    if (const Node* n = map.Find("length")) c.length = n->AsFloat();
    if (const Node* n = map.Find("loop")) c.loop = n->AsBool();
    if (const Node* list = map.Find("curves"))
        for (const Node& cn : list->items()) {
            CheckKeys(cn, {"path", "property", "mode", "keys"});
            Curve::Mode mode = cn.Find("mode") ? ReadMode(cn.At("mode")) : Curve::Mode::Smooth;
            std::vector<Key> keys;
            for (const Node& k : cn.At("keys").items()) {
                const auto& f = k.items();
                bool tangents = mode == Curve::Mode::Tangents;
                // The count must match exactly, so tangents written under another mode are
                // rejected rather than dropped.
                if (f.size() != (tangents ? 4u : 2u))
                    k.Fail(tangents ? "a key is [time, value, in, out]" : "a key is [time, value]");
                keys.push_back(
                    {f[0].AsFloat(), f[1].AsFloat(), tangents ? f[2].AsFloat() : 0, tangents ? f[3].AsFloat() : 0});
            }
            // The constructor sorts the keys and works out the tangents, so content may list keys
            // in any order.
            c.curves.push_back({PathOf(cn), ReadProperty(cn.At("property")), Curve(std::move(keys), mode)});
        }
    if (const Node* list = map.Find("sprites"))
        for (const Node& sn : list->items()) {
            CheckKeys(sn, {"path", "fps", "frames"});
            SpriteTrack track;
            track.path = PathOf(sn);
            float fps = sn.Find("fps") ? sn.At("fps").AsFloat() : 0;
            const auto& frames = sn.At("frames").items();
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const Node& f = frames[i];
                // A plain address gets its time from its index, so index 3 at 12 fps starts at
                // 0.25. A pair brings its own time and does not use fps. One list may mix both
                // forms, which is why the sort follows.
                if (f.IsScalar()) {
                    if (fps <= 0) f.Fail("frames given as addresses need an fps");
                    track.frames.push_back({static_cast<float>(i) / fps, f.text(), nullptr});
                } else {
                    if (f.items().size() != 2) f.Fail("a frame is [time, address]");
                    track.frames.push_back({f.items()[0].AsFloat(), f.items()[1].text(), nullptr});
                }
            }
            std::stable_sort(track.frames.begin(), track.frames.end(),
                             [](const SpriteFrame& a, const SpriteFrame& b) { return a.time < b.time; });
            // Six frames at 12 fps give 0.5 seconds here. Left to Length(), a clip with only this
            // track would end at 5/12, the moment its last frame appears.
            if (fps > 0 && c.length <= 0 && !map.Find("length"))
                c.length = std::max(c.length, static_cast<float>(track.frames.size()) / fps);
            c.sprites.push_back(std::move(track));
        }
    if (const Node* list = map.Find("events"))
        for (const Node& en : list->items()) {
            CheckKeys(en, {"time", "name", "call", "arg"});
            ClipEvent e;
            e.time = en.At("time").AsFloat();
            if (const Node* n = en.Find("name")) e.name = n->text();
            if (const Node* n = en.Find("call")) e.call = n->text();
            if (const Node* n = en.Find("arg")) e.arg = *n;
            if (e.name.empty() && e.call.empty()) en.Fail("a clip event needs a name or a call");
            c.events.push_back(std::move(e));
        }
    // Playback stops looking at the first event beyond its time range, so events must be in order.
    // Those at the same time keep their authored order.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return c;
}

}  // namespace engine
