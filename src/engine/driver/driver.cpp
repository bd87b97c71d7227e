/*
 * Plays the part of a user on a runtime: it injects touches, tilt and the back key into the input
 * module and steps frames so that the game can react. Down, Move, Up and Tilt step no frame
 * themselves, so the caller must run some. To look at the result, the code projects an object's
 * world corners to pixels, then asks the event dispatcher for a point where a touch would reach
 * the object. TapObject joins both halves by finding an object, choosing such a point and tapping
 * it.
 */
#include "engine/driver/driver.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/error.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touches.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/text_widget.h"
#include "engine/ui/rect_utility.h"

namespace engine::driver {

Driver::Driver(Runtime& runtime) : runtime_(runtime) {
    input::Touches::Of(runtime_);
    input::EventDispatcher::Of(runtime_);
}

void Driver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        runtime_.loader().Settle();  // loads finish on the frame clock, not the machine's
        runtime_.Step(kFrame);
    }
}

void Driver::Wait(double seconds) {
    if (seconds <= 0) return;
    // Wait(0.1) runs 6 frames. Wait(0.001) rounds to 0 and is raised to 1, so a positive wait
    // always moves the clock.
    Frames(std::max(1, static_cast<int>(std::lround(seconds / kFrame))));
}

void Driver::Down(int id, glm::vec2 pixel) {
    // Up takes no position, so the last pixel of fingers 0 to 9 is kept for it. The range check
    // guards the array; other ids are still injected, and Up releases them at (0, 0).
    if (id >= 0 && id < 10) last_[id] = pixel;
    input::Touches::Of(runtime_).InjectDown(id, pixel);
}

void Driver::Move(int id, glm::vec2 pixel) {
    if (id >= 0 && id < 10) last_[id] = pixel;
    input::Touches::Of(runtime_).InjectMove(id, pixel);
}

void Driver::Up(int id) {
    input::Touches::Of(runtime_).InjectUp(id, id >= 0 && id < 10 ? last_[id] : glm::vec2{});
}

void Driver::Tap(glm::vec2 pixel) {
    Down(0, pixel);
    Frames(2);
    Up(0);
    Frames(1);
}

void Driver::Tilt(glm::vec3 g) {
    input::Touches::Of(runtime_).SetAcceleration(g);
}

void Driver::Back() {
    input::Touches::Of(runtime_).PressBack();
    Frames(1);
}

void Driver::Background() {
    auto& t = input::Touches::Of(runtime_);
    t.SendBackground();
    Frames(1);
    t.SendForeground();
    Frames(1);
}

namespace {
// The corners of what the object shows in the world: its rectangle, or its sprite's bounds.
bool WorldCorners(Object& o, glm::vec2 corners[4], const render::Camera*& camera) {
    // A RectTransform wins over a sprite. With neither, or with a renderer that has no sprite, the
    // result is false and the outputs stay as they were.
    if (auto* rt = o.Get<RectTransform>()) {
        rt->WorldCorners(corners);
        camera = ui::InterfaceCamera(o);
        return true;
    }
    if (auto* sr = o.Get<render::SpriteRenderer>(); sr && sr->sprite) {
        Rect b = sr->localBounds();
        const Affine& w = o.World();
        // All four corners are transformed, because under a rotation the images of min and max
        // alone would not bound the sprite.
        corners[0] = w.Apply(b.min);
        corners[1] = w.Apply({b.min.x, b.max().y});
        corners[2] = w.Apply(b.max());
        corners[3] = w.Apply({b.max().x, b.min.y});
        // The camera search starts from the topmost ancestor, so it covers the whole tree the
        // object is in. The first camera found is used, or null when there is none.
        Object* root = &o;
        while (root->parent()) root = root->parent();
        auto cameras = physics::CamerasTopFirst(*root);
        camera = cameras.empty() ? nullptr : cameras.front();
        return true;
    }
    return false;
}
}  // namespace

bool ScreenRect(Object& o, glm::vec4& out) {
    glm::vec2 corners[4];
    const render::Camera* camera = nullptr;
    if (!WorldCorners(o, corners, camera)) return false;
    glm::vec2 screen = ui::ScreenSizeOf(o);
    // The limits start far outside any screen, so the first corner replaces them. The result is an
    // upright box: a 100 pixel square turned by 45 degrees reports about 141 by 141.
    glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (auto c : corners) {
        glm::vec2 p = ui::WorldToScreen(camera, c, screen);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

namespace {

// Whether a touch at `pixel` lands on o or something below it.
bool LandsOn(input::EventDispatcher& d, Object& o, glm::vec2 pixel) {
    auto hit = d.TopHit(pixel);
    // A child may be what the touch meets first, such as a label on a button, and that still
    // counts as landing on o.
    return hit && hit->object && (hit->object == &o || hit->object->IsDescendantOf(o));
}

// A point of the rectangle where a touch lands on o: the centre first, then a widening grid.
std::optional<glm::vec2> FindHit(input::EventDispatcher& d, Object& o, const glm::vec4& r, glm::vec2 screen) {
    // Nothing of it on the screen: no point to try.
    if (r.x >= screen.x || r.y >= screen.y || r.x + r.z < 0 || r.y + r.w < 0) return std::nullopt;
    // Lives until the function returns, so it spans every probe below, up to 50 of them: the
    // centre and 49 grid points.
    input::EventDispatcher::HeldTargets held(d);
    glm::vec2 centre{r.x + r.z / 2, r.y + r.w / 2};
    auto onScreen = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y; };
    if (onScreen(centre) && LandsOn(d, o, centre)) return centre;
    constexpr int kSteps = 6;
    constexpr auto kCells = static_cast<float>(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            // Tries the centres of a 7 by 7 grid of cells, column by column. A rectangle 70 wide
            // at x = 0 is probed at x = 5, 15 and so on up to 65, so its very edges are not tried.
            glm::vec2 p{r.x + r.z * (0.5f + static_cast<float>(i)) / kCells,
                        r.y + r.w * (0.5f + static_cast<float>(j)) / kCells};
            if (onScreen(p) && LandsOn(d, o, p)) return glm::round(p);
        }
    return std::nullopt;
}

json::Value Rect(const glm::vec4& r) {
    return json::Array{json::Value(std::lround(r.x)), json::Value(std::lround(r.y)), json::Value(std::lround(r.z)),
                       json::Value(std::lround(r.w))};
}

void Collect(Object& o, input::EventDispatcher& d, glm::vec2 screen, json::Array& out) {
    // Leaves out the whole branch, since the children are visited only at the end of this
    // function.
    if (!o.activeInHierarchy()) return;
    json::Object entry;
    entry.Set("path", json::Value(o.path()));
    entry.Set("name", json::Value(o.name()));
    json::Array comps;
    // A destroyed component can still be in the list, so it is filtered out here.
    for (const auto& c : o.components())
        if (!c->destroyed()) comps.emplace_back(c->typeName());
    entry.Set("components", json::Value(std::move(comps)));
    glm::vec4 r;
    // r is filled only when this returns true, so every later use of it depends on hasRect.
    bool hasRect = ScreenRect(o, r);
    entry.Set("rect", hasRect ? Rect(r) : json::Value());
    auto* text = o.Get<text::Text>();
    entry.Set("text", text ? json::Value(text->text) : json::Value());
    entry.Set("clipped", json::Value(text && text->activeAndEnabled() && text->clipped()));
    // Stays empty, and is written as null, when the object has no rectangle or no probed point
    // reaches it.
    std::optional<glm::vec2> hit = hasRect ? FindHit(d, o, r, screen) : std::nullopt;
    entry.Set("hit", hit ? json::Value(json::Array{json::Value(std::lround(hit->x)), json::Value(std::lround(hit->y))})
                         : json::Value());
    out.emplace_back(std::move(entry));
    for (const auto& c : o.children()) Collect(*c, d, screen, out);
}

}  // namespace

json::Value Driver::Look() {
    json::Array out;
    auto& d = input::EventDispatcher::Of(runtime_);
    // Starts at the children, so the root itself is not listed.
    for (const auto& c : runtime_.root().children()) Collect(*c, d, runtime_.screen(), out);
    return json::Value(std::move(out));
}

json::Value Driver::Stats() {
    json::Object o;
    o.Set("objects", json::Value(static_cast<std::int64_t>(runtime_.tree().objectCount())));
    // One figure for both kinds: the broker's live count plus the scheduler's.
    o.Set("subscriptions",
          json::Value(static_cast<std::int64_t>(runtime_.broker().live() + runtime_.scheduler().live())));
    o.Set("tweens", json::Value(static_cast<std::int64_t>(Tweens::Of(runtime_).live())));
    o.Set("entities", json::Value(static_cast<std::int64_t>(runtime_.world().live())));
    o.Set("assets", json::Value(static_cast<std::int64_t>(runtime_.loader().live())));
    return json::Value(std::move(o));
}

namespace {
Object* FindBySuffix(Object& o, const std::string& suffix) {
    if (!o.activeInHierarchy()) return nullptr;
    std::string p = o.path();
    // The match must begin at the start of the path or just after a slash: "btnOK" finds
    // "Panel/btnOK" but not "Panel/xbtnOK". The length test comes first because the unsigned
    // subtractions would wrap on a shorter path.
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        (p.size() == suffix.size() || p[p.size() - suffix.size() - 1] == '/'))
        return &o;
    // Depth first, with a parent tested before its children, so the earliest match in tree order
    // wins.
    for (const auto& c : o.children())
        if (Object* f = FindBySuffix(*c, suffix)) return f;
    return nullptr;
}
}  // namespace

Object* Driver::Find(const std::string& suffix) {
    for (const auto& c : runtime_.root().children())
        if (Object* f = FindBySuffix(*c, suffix)) return f;
    return nullptr;
}

glm::vec2 Driver::HitPoint(Object& o) {
    glm::vec4 r;
    if (!ScreenRect(o, r)) throw UsageError(o.path() + " has no place on the screen");
    auto hit = FindHit(input::EventDispatcher::Of(runtime_), o, r, runtime_.screen());
    if (!hit) throw UsageError(o.path() + " cannot be touched (covered, off the screen or takes no touches)");
    return *hit;
}

void Driver::TapObject(const std::string& suffix) {
    // Looks at the tree as it is now and does not wait. An object that is still loading or
    // appearing needs frames run before this call.
    Object* o = Find(suffix);
    if (!o) throw UsageError("nothing called " + suffix + " is on the screen");
    Tap(HitPoint(*o));
}

}  // namespace engine::driver
