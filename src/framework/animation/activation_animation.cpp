#include "framework/animation/activation_animation.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/anim/tween_player.h"
#include "engine/core/error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace framework {

using engine::Observer;
using engine::Stream;
using engine::Unit;
using engine::detail::ChainPtr;

namespace {

/// What the start of a show or hide did: how many values to give at once, and whether to wait for the timer.
struct Begun {
    int values = 0;
    bool wait = true;
};

/// A cold stream: when subscribed, `start` runs; unless it says not to wait, `seconds` of game time later one
/// more value goes out, then `end` runs, then the stream completes.
Stream<Unit> Timed(engine::Runtime& runtime, double seconds, const std::function<Begun()>& start,
                   std::function<void()> end) {
    engine::Scheduler* scheduler = &runtime.scheduler();
    return Stream<Unit>(
        [scheduler, seconds, start, end](Observer<Unit> down, const ChainPtr& chain) {
            const Begun begun = start();
            for (int i = 0; i < begun.values && !chain->disposed(); ++i) down.next(Unit{});
            if (chain->disposed()) return;
            if (!begun.wait) return down.completed();
            // The timer's subscription ends with this one (a cancelled hide never deactivates).
            auto timer = std::make_shared<engine::Lifetime>();
            chain->OnEnd([timer] { timer->End(); });
            std::weak_ptr<engine::detail::Chain> outer = chain;
            scheduler->Timer(seconds).Subscribe(*timer, [outer, down, end] {
                auto c = outer.lock();
                if (!c) return;
                engine::detail::Deliver(*c, [&] {
                    down.next(Unit{});
                    if (c->disposed()) return;
                    if (end) end();
                    if (!c->disposed()) down.completed();
                });
            });
        },
        runtime.scheduler().context());
}

/// The players of `o` and below, not looking into objects that show and hide on their own.
void CollectPlayers(engine::Object& o, bool isTarget, std::vector<engine::Ref<engine::TweenPlayer>>& out) {
    if (!isTarget && o.Get<ActivationAnimationControllerBase>()) return;
    for (const auto& c : o.components())
        if (auto* p = dynamic_cast<engine::TweenPlayer*>(c.get()); p && !c->destroyed()) out.emplace_back(p);
    for (const auto& child : o.children()) CollectPlayers(*child, false, out);
}

/// The authored tween a player plays for `id` (its first of that id), or null.
const engine::AuthoredTween* TweenFor(const engine::TweenPlayer& player, const std::string& id) {
    auto it = std::find_if(player.tweens.begin(), player.tweens.end(),
                           [&](const engine::AuthoredTween& t) { return t.id == id; });
    return it == player.tweens.end() ? nullptr : &*it;
}

}  // namespace

Stream<Unit> ShowHide(engine::Object& object, bool active) {
    if (auto* anim = object.Get<ActivationAnimationControllerBase>()) return anim->SetActive(active);
    engine::Ref<engine::Object> target(object);
    return Stream<Unit>([target, active](const Observer<Unit>& down, const ChainPtr&) {
        if (engine::Object* o = target.get()) o->SetActive(active);
        down.completed();
    });
}

// ---- ActivationAnimationWithTween

void ActivationAnimationWithTween::Init() {
    if (!targetController) throw engine::UsageError(object().path() + ": no targetController for the panel's tweens");
    players_.clear();
    CollectPlayers(*targetController, true, players_);
    anim = targetController->Get<engine::TweenPlayer>();
    openMaxTime = closeMaxTime = 0;
    for (const auto& ref : players_) {
        if (const auto* t = TweenFor(*ref, kOpen)) openMaxTime = std::max(openMaxTime, t->delay + t->duration);
        if (const auto* t = TweenFor(*ref, kClose)) closeMaxTime = std::max(closeMaxTime, t->delay + t->duration);
    }
    initialised_ = true;
}

void ActivationAnimationWithTween::Play(const std::string& id) {
    for (const auto& ref : players_)
        if (engine::TweenPlayer* p = ref.get(); p && TweenFor(*p, id)) p->Play(id);
}

Stream<Unit> ActivationAnimationWithTween::SetActive(bool active) {
    // Shown in the frame it was placed, before the dispatcher came round: set up now.
    if (!initialised_) Init();
    engine::Ref<ActivationAnimationWithTween> self(this);
    if (active)
        return Timed(
            runtime(), openMaxTime,
            [self] {
                if (auto* s = self.get()) {
                    s->object().SetActive(true);
                    s->Play(kOpen);
                }
                return Begun{};
            },
            nullptr);
    return Timed(
        runtime(), closeMaxTime,
        [self] {
            if (auto* s = self.get()) s->Play(kClose);
            return Begun{};
        },
        [self] {
            if (auto* s = self.get()) s->object().SetActive(false);
        });
}

// ---- FadeActivationAnimation

void FadeActivationAnimation::Init() {
    img.Reset();
    cg.Reset();
    sr.Reset();
    switch (fadeType) {
        case FadeType::Image:
            img = Get<engine::ui::Image>();
            initialised_ = true;
            return;
        case FadeType::UiGroup:
            cg = Get<engine::ui::CanvasGroup>();
            initialised_ = true;
            return;
        case FadeType::Sprite:
            sr = Get<engine::render::SpriteRenderer>();
            initialised_ = true;
            return;
    }
    throw std::out_of_range(object().path() + ": fadeType " + std::to_string(static_cast<int>(fadeType)) +
                            " is not Image, UiGroup or Sprite");
}

void FadeActivationAnimation::FadeTo(float alpha) {
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    if (auto* i = img.get()) tweens.Fade(*i, alpha, FadeTime).SetEase(fadeEase);
    if (auto* s = sr.get()) tweens.Fade(*s, alpha, FadeTime).SetEase(fadeEase);
    if (auto* g = cg.get()) {
        engine::Ref<engine::ui::CanvasGroup> group(g);
        tweens
            .Float([group] { return group ? group->alpha : 0.f; },
                   [group](float a) {
                       if (auto* p = group.get()) p->alpha = a;
                   },
                   alpha, FadeTime, g->lifetime())
            .SetEase(fadeEase);
    }
}

Stream<Unit> FadeActivationAnimation::SetActive(bool active) {
    engine::Ref<FadeActivationAnimation> self(this);
    auto start = [self, active] {
        // Whether the call changes anything is decided when subscribed, from the object's activity then.
        auto* s = self.get();
        if (!s || s->object().activeSelf() == active) return Begun{1, false};
        if (!s->initialised_) s->Init();
        if (active) s->object().SetActive(true);
        s->FadeTo(active ? 1.f : 0.f);
        return Begun{1, true};
    };
    return Timed(runtime(), FadeTime, start, [self, active] {
        if (auto* s = self.get(); s && !active) s->object().SetActive(false);
    });
}

}  // namespace framework
