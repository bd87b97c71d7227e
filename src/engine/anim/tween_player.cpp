/*
 * Turns authored tween descriptions into live tweens on demand and drives them by id. Playing,
 * reversing and rewinding share one lookup, which returns the tween cached in made_ or builds it
 * from the authored list. A built tween is paused and kept after completing, so the same handle
 * can be run again in either direction.
 */
#include "engine/anim/tween_player.h"

#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// A single number fills all four components but records dims as 1, so users of the value can tell
// "same for each axis" from a written vector. Lists record their own length.
void FieldCodec<TweenValue>::Read(const Node& n, TweenValue& v, LoadContext& ctx) {
    if (n.IsScalar()) {
        v = {glm::vec4(n.AsFloat()), 1};
        return;
    }
    const auto& items = n.items();
    if (items.empty() || items.size() > 4) n.Fail("a tween value is a number or a list of 2 to 4 numbers");
    if (items.size() >= 3) {  // colours may be written as for any colour field
        FieldCodec<glm::vec4>::Read(n, v.v, ctx);
        v.dims = static_cast<int>(items.size());
        return;
    }
    v = {glm::vec4(0), static_cast<int>(items.size())};
    for (std::size_t i = 0; i < items.size(); ++i) v.v[static_cast<int>(i)] = items[i].AsFloat();
}

namespace {

template <class I>
I& Need(Object& o, const char* what) {
    for (const auto& c : o.components())
        if (!c->destroyed())
            if (auto* i = dynamic_cast<I*>(c.get())) return *i;
    throw UsageError(o.path() + " has nothing with a " + what + " to tween");
}

// 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 1).
glm::vec3 Scale3(const TweenValue& v) {
    return v.dims == 1 ? glm::vec3(v.v.x) : glm::vec3(v.v.x, v.v.y, v.dims >= 3 ? v.v.z : 1);
}

}  // namespace

Tween TweenPlayer::Make(const AuthoredTween& authored) {
    Object& target = authored.target ? *authored.target : object();
    Tweens& tw = Tweens::Of(runtime());
    // A lone number serves both axes: 3 moves to (3, 3).
    glm::vec2 to2{authored.to.v.x, authored.to.dims == 1 ? authored.to.v.x : authored.to.v.y};
    Tween t;
    switch (authored.property) {
        case TweenProperty::Position:
            t = tw.Move(target, to2, authored.duration);
            break;
        case TweenProperty::WorldPosition:
            t = tw.MoveWorld(target, to2, authored.duration);
            break;
        case TweenProperty::AnchoredPosition:
            t = tw.MoveAnchored(target.Require<RectTransform>(), to2, authored.duration);
            break;
        case TweenProperty::Scale:
            t = tw.Scale(target, Scale3(authored.to), authored.duration);
            break;
        case TweenProperty::Rotation:
            t = tw.Rotate(target, authored.to.v.x, authored.duration);
            break;
        case TweenProperty::Color:
            t = tw.Color(Need<Colored>(target, "colour"), authored.to.v, authored.duration);
            break;
        case TweenProperty::Alpha:
            t = tw.Fade(Need<Colored>(target, "colour"), authored.to.v.x, authored.duration);
            break;
        case TweenProperty::Fill:
            t = tw.Fill(Need<Fillable>(target, "fill"), authored.to.v.x, authored.duration);
            break;
    }
    // The target may be another object, so the tween is also bound to this component and stops
    // when either ends.
    t.SetEase(authored.ease)
        .SetDelay(authored.delay)
        .SetLoops(authored.loops, authored.loopType)
        .SetRelative(authored.relative)
        .SetTime(authored.realTime ? TweenTime::Real : TweenTime::Game)
        .SetAutoKill(false)
        .BindTo(lifetime());
    // The overload must match dims: passing a padded vec4 for a three-number colour would
    // overwrite the current alpha. With dims 0 no branch runs and the tween starts from the
    // current value.
    if (authored.from.dims == 1) t.From(authored.from.v.x);
    if (authored.from.dims == 2) t.From(glm::vec2(authored.from.v));
    if (authored.from.dims == 3) t.From(glm::vec3(authored.from.v));
    if (authored.from.dims == 4) t.From(authored.from.v);
    if (!authored.onComplete.empty()) t.OnComplete(authored.onComplete);
    // Without this the next tween pass would start it, even when it was only fetched.
    t.Pause();
    return t;
}

Tween TweenPlayer::Get(const std::string& id) {
    auto it = made_.find(id);
    // A killed tween cannot be replayed, so it is built anew and replaces the old entry. With
    // duplicate ids the first authored one is used.
    if (it != made_.end() && !it->second.killed()) return it->second;
    for (const auto& authored : tweens)
        if (authored.id == id) return made_[id] = Make(authored);
    throw UsageError("no tween '" + id + "' on " + object().path());
}

void TweenPlayer::Play(const std::string& id) {
    Tween t = Get(id);
    // done() is also true at the start after playing backwards, hence the elapsed check. A 0.4 s
    // tween finished at 0.4 restarts; one run back to 0 just turns forward, and one halfway
    // continues from there.
    if (t.done() && t.elapsed() > 0)
        t.Restart();
    else
        t.PlayForward();
}

void TweenPlayer::PlayBackwards(const std::string& id) {
    Get(id).PlayBackwards();
}

void TweenPlayer::Rewind(const std::string& id) {
    Get(id).Rewind();
}

void TweenPlayer::OnEnable() {
    // Autoplay happens on the first enable only; enabling again neither restarts nor resumes
    // anything.
    if (auto_played_) return;
    auto_played_ = true;
    for (const auto& authored : tweens)
        if (authored.autoPlay) Play(authored.id);
}

}  // namespace engine
