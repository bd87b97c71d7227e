#pragma once
// Hot, push-based streams. A Stream<T> is a recipe: it holds no values and starts nothing until it is
// subscribed; each subscription is bound to an owner and ends with it.
//
// Threading: streams are used on the main thread. Sources that can be pushed from other threads (a Subject
// made with a Scheduler, the Broker) move those pushes onto the main thread themselves.
//
// Subscribe(owner, onNext[, onCompleted][, label]):
//   - onNext takes `const T&` or nothing; onCompleted takes nothing. Both run on the main thread, inside the
//     source's push (a Subject's OnNext, a Scheduler tick, a queue drain).
//   - The subscription ends when the owner's lifetime ends, when the returned Handle is disposed, when the
//     stream completes (after onCompleted), or when onNext/onCompleted (or an operator's function) throws:
//     the exception is logged with the label and only this subscription ends.
//   - Disposing any subscription, subscribing, pushing or ending an owner from inside a callback is safe.
//     After a subscription ends its functions are never called again.
//   - A subscription made during a push does not receive that push.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/lifetime.h"
#include "engine/streams/chain.h"
#include "engine/streams/owner.h"

namespace engine {

/// The value of streams that carry no value.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

/// The receiving side of one stage of a subscription.
template <class T>
struct Observer {
    std::function<void(const T&)> next;
    std::function<void()> completed;
};

namespace detail {

using ChainPtr = std::shared_ptr<Chain>;

/// What the time-based and thread-hopping operators need from the Scheduler that made a stream.
class StreamContext {
public:
    virtual ~StreamContext() = default;
    /// Calls fire once, in the Update phase of the first later frame at least `seconds` of game time from
    /// now; dropped if the chain ends first.
    virtual void After(double seconds, ChainPtr chain, std::function<void()> fire) = 0;
    virtual bool OnMainThread() const = 0;
    /// Runs fn on the main thread at the next drain.
    virtual void Post(std::function<void()> fn) = 0;
};

template <class F, class T>
void InvokeWithOrWithout(F& f, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        f(value);
    } else {
        static_assert(std::is_invocable_v<F&>, "a stream callback takes the value (const T&) or nothing");
        f();
    }
}

}  // namespace detail

template <class T>
class Stream {
public:
    using value_type = T;
    /// Subscribes `down` as part of `chain`. Custom sources follow the rules in chain.h.
    using Source = std::function<void(Observer<T> down, const detail::ChainPtr& chain)>;

    /// A stream that never fires.
    Stream() = default;
    explicit Stream(Source source, std::weak_ptr<detail::StreamContext> context = {})
        : source_(std::move(source)), context_(std::move(context)) {}

    // ---- Subscribing ------------------------------------------------------------------------------------

    template <Owner O, class F>
    Handle Subscribe(O& owner, F&& on_next, std::string label = {}) const {
        return Attach(
            LifetimeOf(owner), std::forward<F>(on_next), [] {}, OwnerLabel(owner, std::move(label)));
    }

    template <Owner O, class F, std::invocable C>
    Handle Subscribe(O& owner, F&& on_next, C&& on_completed, std::string label = {}) const {
        return Attach(LifetimeOf(owner), std::forward<F>(on_next), std::forward<C>(on_completed),
                      OwnerLabel(owner, std::move(label)));
    }

    // ---- Operators (each returns a new stream; state such as counts is per subscription) -------------

    /// Values for which pred is true.
    template <class P>
    Stream Where(P pred) const {
        return Lift<T>([pred](Observer<T> down, const detail::ChainPtr&) {
            return Observer<T>{[pred, next = std::move(down.next)](const T& v) {
                                   if (pred(v)) next(v);
                               },
                               std::move(down.completed)};
        });
    }

    /// fn(value) for each value.
    template <class F>
    auto Select(F fn) const -> Stream<std::decay_t<std::invoke_result_t<const F&, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Lift<U>([fn](Observer<U> down, const detail::ChainPtr&) {
            return Observer<T>{[fn, next = std::move(down.next)](const T& v) { next(fn(v)); },
                               std::move(down.completed)};
        });
    }

    /// The first n values, then completes (Take(0) completes at once).
    Stream Take(std::size_t n) const {
        if (n == 0) return Stream([](Observer<T> down, const detail::ChainPtr&) { down.completed(); }, context_);
        return Lift<T>([n](Observer<T> down, const detail::ChainPtr&) {
            auto left = std::make_shared<std::size_t>(n);
            return Observer<T>{[left, down](const T& v) {
                                   if (*left == 0) return;
                                   down.next(v);
                                   if (--*left == 0) down.completed();
                               },
                               [left, done = down.completed] {
                                   if (*left != 0) done();
                               }};
        });
    }

    /// The next value, then completes.
    Stream First() const { return Take(1); }

    /// All but the first n values.
    Stream Skip(std::size_t n) const {
        return Lift<T>([n](Observer<T> down, const detail::ChainPtr&) {
            auto skip = std::make_shared<std::size_t>(n);
            return Observer<T>{[skip, next = std::move(down.next)](const T& v) {
                                   if (*skip > 0) {
                                       --*skip;
                                       return;
                                   }
                                   next(v);
                               },
                               std::move(down.completed)};
        });
    }

    /// Values while pred holds; completes at the first value for which it does not (that value is dropped).
    template <class P>
    Stream TakeWhile(P pred) const {
        return Lift<T>([pred](Observer<T> down, const detail::ChainPtr&) {
            auto ended = std::make_shared<bool>(false);
            return Observer<T>{[pred, ended, down](const T& v) {
                                   if (*ended) return;
                                   if (pred(v)) return down.next(v);
                                   *ended = true;
                                   down.completed();
                               },
                               [ended, done = down.completed] {
                                   if (!std::exchange(*ended, true)) done();
                               }};
        });
    }

    /// Values until `other` fires, then completes. Other completing without a value changes nothing.
    template <class U>
    Stream TakeUntil(const Stream<U>& other) const {
        auto context = context_.expired() ? other.context_ : context_;
        return Stream(
            [source = source_, stop = other.source_](Observer<T> down, const detail::ChainPtr& chain) {
                auto ended = std::make_shared<bool>(false);
                auto end = [ended, done = down.completed] {
                    if (!std::exchange(*ended, true)) done();
                };
                if (stop) stop(Observer<U>{[end](const U&) { end(); }, [] {}}, chain);
                if (!source || chain->disposed() || *ended) return;
                source(Observer<T>{[ended, next = std::move(down.next)](const T& v) {
                                       if (!*ended) next(v);
                                   },
                                   end},
                       chain);
            },
            context);
    }

    /// Each value (and the completion) `seconds` of game time later, in order, in the Update phase.
    /// Needs a stream that came from a Scheduler (directly, or a Broker or Subject made with one).
    Stream Delay(double seconds) const {
        auto context = RequireContext("Delay");
        return Lift<T>([context, seconds](Observer<T> down, const detail::ChainPtr& chain) {
            return Observer<T>{[context, seconds, chain, next = std::move(down.next)](const T& v) {
                                   if (auto c = context.lock()) c->After(seconds, chain, [next, v] { next(v); });
                               },
                               [context, seconds, chain, done = std::move(down.completed)] {
                                   if (auto c = context.lock()) c->After(seconds, chain, done);
                               }};
        });
    }

    /// Delivers on the main thread: values pushed on it pass straight through; values pushed from another
    /// thread are queued and delivered at the next drain, in order. Needs a stream that came from a Scheduler.
    Stream ObserveOnMainThread() const {
        auto context = RequireContext("ObserveOnMainThread");
        return Lift<T>([context](Observer<T> down, const detail::ChainPtr& chain) {
            return Observer<T>{[context, chain, next = std::move(down.next)](const T& v) {
                                   auto c = context.lock();
                                   if (!c) return;
                                   if (c->OnMainThread()) return next(v);
                                   c->Post([chain, next, v] { detail::Deliver(*chain, [&] { next(v); }); });
                               },
                               [context, chain, done = std::move(down.completed)] {
                                   auto c = context.lock();
                                   if (!c) return;
                                   if (c->OnMainThread()) return done();
                                   c->Post([chain, done] { detail::Deliver(*chain, done); });
                               }};
        });
    }

private:
    template <class>
    friend class Stream;

    /// A stream whose subscription turns the downstream observer into an upstream one.
    template <class U, class Op>
    Stream<U> Lift(Op op) const {
        return Stream<U>(
            [source = source_, op = std::move(op)](Observer<U> down, const detail::ChainPtr& chain) {
                if (source) source(op(std::move(down), chain), chain);
            },
            context_);
    }

    std::weak_ptr<detail::StreamContext> RequireContext(const char* op) const {
        if (context_.expired())
            throw UsageError(std::string(op) +
                             " needs a stream made by a live Scheduler (its sources, a Broker, or a Subject "
                             "constructed with the Scheduler)");
        return context_;
    }

    template <class F, class C>
    Handle Attach(Lifetime& lifetime, F&& on_next, C&& on_completed, std::string label) const {
        auto chain = std::make_shared<detail::Chain>(std::move(label));
        Handle handle = lifetime.Bind(chain);
        if (chain->disposed()) return handle;
        // The functions are shared, not copied, by the stages that call them.
        auto next = std::make_shared<std::decay_t<F>>(std::forward<F>(on_next));
        auto done = std::make_shared<std::decay_t<C>>(std::forward<C>(on_completed));
        detail::Chain* c = chain.get();  // whoever calls a stage holds the chain
        Observer<T> last{[c, next](const T& v) {
                             if (!c->disposed()) detail::InvokeWithOrWithout(*next, v);
                         },
                         [c, done] {
                             if (c->disposed()) return;
                             c->Dispose();  // first, so that nothing reaches it twice
                             (*done)();
                         }};
        if (source_) detail::Deliver(*chain, [&] { source_(std::move(last), chain); });
        return handle;
    }

    Source source_;
    std::weak_ptr<detail::StreamContext> context_;
};

}  // namespace engine
