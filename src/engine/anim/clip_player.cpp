/*
 * Moves a playhead through the current clip once per frame, writes the sampled values to the
 * target objects and fires the events that were passed. In the usual step Advance samples first
 * and fires second, so listeners see the objects as they are at the new time. Listeners may call
 * back into Play or Stop; both change generation_, which tells a Fire still running that its clip
 * is no longer current. Play must come first, since without a current clip the playhead does not
 * move.
 */
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_source.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace engine {

namespace {

// Returns the first component not yet destroyed that implements I, or null, so callers need not
// know concrete component types.
template <class I>
I* FindInterface(const Object& o) {
    for (const auto& c : o.components())
        if (!c->destroyed())
            if (auto* i = dynamic_cast<I*>(c.get())) return i;
    return nullptr;
}

void ApplyProperty(Object& o, ClipProperty p, float v) {
    // Only one channel is replaced and the others are read back first, so separate curves for red
    // and alpha can drive the same component. Position and scale below work alike.
    auto color = [&](int channel) {
        if (auto* c = FindInterface<Colored>(o)) {
            glm::vec4 col = c->GetColor();
            col[channel] = v;
            c->SetColor(col);
        }
    };
    const Transform& t = o.local();
    switch (p) {
        case ClipProperty::PositionX:
            return o.SetLocalPosition({v, t.position.y});
        case ClipProperty::PositionY:
            return o.SetLocalPosition({t.position.x, v});
        case ClipProperty::ScaleX:
            return o.SetScale({v, t.scale.y, t.scale.z});
        case ClipProperty::ScaleY:
            return o.SetScale({t.scale.x, v, t.scale.z});
        case ClipProperty::ScaleZ:
            return o.SetScale({t.scale.x, t.scale.y, v});
        case ClipProperty::Rotation:
            return o.SetRotation(v);
        case ClipProperty::Alpha:
        case ClipProperty::ColorA:
            return color(3);
        case ClipProperty::ColorR:
            return color(0);
        case ClipProperty::ColorG:
            return color(1);
        case ClipProperty::ColorB:
            return color(2);
        case ClipProperty::Active:
            // SetActive is called only when the state differs, not again on every sampled frame.
            if (o.activeSelf() != (v >= 0.5f)) o.SetActive(v >= 0.5f);
            return;
        case ClipProperty::FillAmount:
            if (auto* f = FindInterface<Fillable>(o)) f->SetFillAmount(v);
            return;
    }
}

}  // namespace

// A clip with the same name is replaced in place. If it is the one playing, the time and fired
// mark stay, so playback goes on in the new content from the same point.
void ClipPlayer::AddClip(Clip clip) {
    std::string keep = clip_ ? current_ : std::string{};
    auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == clip.name; });
    if (it != clips.end())
        *it = std::move(clip);
    else
        clips.push_back(std::move(clip));
    // The vector may have moved; find the playing clip again.
    if (clip_) clip_ = Find(keep);
}

const Clip* ClipPlayer::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void ClipPlayer::Play(const std::string& name) {
    const Clip* c = Find(name);
    // Throwing before any state changes leaves the current clip playing.
    if (!c) throw UsageError("no clip '" + name + "' on " + object().path());
    ++generation_;
    clip_ = c;
    current_ = name;
    time_ = 0;
    fired_to_ = -1;
    playing_ = true;
    finished_ = false;
    // Paths are resolved afresh for each Play, so objects added or renamed since the last one are
    // taken into account.
    targets_.clear();
    // The start values show at once, but events at time 0 wait for the next Advance.
    Sample(0);
}

// The clip stays current, so SetTime still works after a stop. Only Play sets playing again, and
// it starts from 0.
void ClipPlayer::Stop() {
    ++generation_;
    playing_ = false;
}

void ClipPlayer::SetTime(float seconds) {
    if (!clip_) return;
    time_ = std::clamp(seconds, 0.f, clip_->Length());
    // Events up to and including the new time count as fired: after SetTime(0.5) an event at 0.5
    // is skipped, while after SetTime(0.4) it is still to come. Moving back lets later events fire
    // again.
    fired_to_ = time_;
    Sample(time_);
}

float ClipPlayer::normalizedTime() const {
    if (!clip_) return 0;
    float len = clip_->Length();
    // A clip of length 0 counts as being at its end.
    return len > 0 ? time_ / len : 1;
}

void ClipPlayer::OnEnable() {
    pass_ = runtime().AddPass(
        Runtime::Phase::Update, [this](const FrameTime& t) { Advance(realTime ? t.realDt : t.dt); }, lifetime());
    // Disabling drops the pass and freezes the playhead. Enabling again resumes from there,
    // because the automatic start happens only once.
    if (!auto_played_ && playOnAwake) {
        auto_played_ = true;
        std::string name = !defaultClip.empty() ? defaultClip : clips.empty() ? std::string{} : clips.front().name;
        if (!name.empty()) Play(name);
    }
}

void ClipPlayer::OnDisable() {
    pass_.Dispose();
}

void ClipPlayer::Advance(float dt) {
    if (!playing_ || !clip_) return;
    float len = clip_->Length();
    time_ += dt * speed;
    if (clip_->loop && len > 0) {
        // Every wrap passed in this frame fires the rest of that loop's events; a runaway frame stops at 100.
        for (int guard = 0; time_ >= len && guard < 100; ++guard) {
            // With length 1, a playhead at 0.9 and a step of 0.3, this fires the events in (0.9,
            // 1]. The time becomes 0.2 and the mark -1, so the code after the loop fires from 0 up
            // to 0.2.
            if (!Fire(fired_to_, len)) return;
            time_ -= len;
            fired_to_ = -1;
        }
        // Matters when the guard ended the loop: the whole loops still left are dropped without
        // firing their events.
        time_ = std::fmod(time_, len);
        Sample(time_);
        Fire(fired_to_, time_);
        return;
    }
    if (time_ >= len) {
        time_ = len;
        Sample(time_);
        // The state is marked finished only if Fire ran through. If a listener has started another
        // clip, clearing playing_ here would stop that one.
        if (!Fire(fired_to_, len)) return;
        playing_ = false;
        finished_ = true;
        return;
    }
    Sample(time_);
    Fire(fired_to_, time_);
}

Object* ClipPlayer::Target(const std::string& path) {
    for (auto& [p, ref] : targets_)
        if (p == path) return ref.get();
    Object* o = object().Find(path);
    // A path that finds nothing is remembered too, so it is not searched for again until the next
    // Play.
    targets_.emplace_back(path, Ref<Object>(o));
    return o;
}

void ClipPlayer::Sample(float t) {
    if (!clip_) return;
    for (const auto& c : clip_->curves)
        if (Object* o = Target(c.path)) ApplyProperty(*o, c.property, c.curve.Evaluate(t));
    for (const auto& track : clip_->sprites) {
        if (track.frames.empty()) continue;
        Object* o = Target(track.path);
        if (!o) continue;
        auto it = std::upper_bound(track.frames.begin(), track.frames.end(), t,
                                   [](float x, const SpriteFrame& f) { return x < f.time; });
        // With frames at 0, 0.1 and 0.2, a time of 0.15 shows the second. Before the first frame's
        // time the first one shows.
        const SpriteFrame& f = it == track.frames.begin() ? *it : *(it - 1);
        render::SpritePtr sprite = f.sprite;
        if (!sprite && !f.address.empty() && runtime().HasSlot<render::SpriteSources>())
            sprite = runtime().Slot<render::SpriteSources>().Find(f.address);
        // An unresolved sprite leaves the present one in place.
        if (!sprite) continue;
        if (auto* target = FindInterface<SpriteTarget>(*o)) target->SwapSprite(sprite);
    }
}

bool ClipPlayer::Fire(float from, float to) {
    unsigned gen = generation_;
    const Clip* clip = clip_;
    for (const ClipEvent& e : clip->events) {
        if (e.time <= from) continue;
        if (e.time > to) break;
        fired_to_ = e.time;
        // The copy keeps the loop valid when a listener registers another; the new one hears
        // events from the next on.
        auto listeners = listeners_;
        for (auto& l : listeners) {
            try {
                l(e);
            } catch (const std::exception& ex) {
                log::Error("clip event '{}' on {} failed: {}", e.name, object().path(), ex.what());
            }
            // Checked after each listener, so the remaining ones do not get an event of a clip
            // that has been replaced or stopped.
            if (destroyed() || gen != generation_) return false;
        }
        if (!e.call.empty()) RunCall(e);
        if (destroyed() || gen != generation_) return false;
    }
    fired_to_ = to;
    return true;
}

void ClipPlayer::RunCall(const ClipEvent& e) {
    // "path:Type.Action", the path relative to this object (none: this object).
    auto colon = e.call.rfind(':');
    // "Sound:AudioSource.Play" splits into path "Sound", type "AudioSource" and action "Play". The
    // last colon ends the path, and the first dot after it ends the type.
    std::string path = colon == std::string::npos ? "." : e.call.substr(0, colon);
    std::string target = colon == std::string::npos ? e.call : e.call.substr(colon + 1);
    auto dot = target.find('.');
    // Any failure, including one thrown by the action itself, is logged, and the clip plays on.
    try {
        if (dot == std::string::npos) throw ContentError("a call is written path:Type.Action");
        std::string type = target.substr(0, dot), action = target.substr(dot + 1);
        Object* o = object().Find(path);
        if (!o) throw ContentError("no object at '" + path + "'");
        const TypeRegistry& types = runtime().types();
        const auto* entry = types.Find(type);
        Component* c = types.FindOn(*o, type);
        if (!entry || !c) throw ContentError(o->path() + " has no " + type);
        auto it = entry->schema->actions().find(action);
        if (it == entry->schema->actions().end()) throw ContentError(type + " has no action " + action);
        it->second.invoke(c, e.arg.IsNull() ? nullptr : &e.arg, nullptr);
    } catch (const std::exception& ex) {
        log::Error("clip '{}' event call '{}' on {} failed: {}", current_, e.call, object().path(), ex.what());
    }
}

}  // namespace engine
