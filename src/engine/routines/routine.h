#pragma once
// Coroutines for game scripts: `Routine Intro() { co_await Seconds(1); ... }`, started on a RoutineRunner
// and bound to an owner.
//
// What a routine may co_await (each resumes it from RoutineRunner::Tick, never from inside another callback):
//   Seconds(s)        s seconds of game time        RealSeconds(s)   s seconds of real time
//   NextFrame()       the next Tick                 Until(pred)      the first Tick at which pred() is true
//   While(pred)       the first Tick at which pred() is false
//   a Routine         runs it nested, on the same owner, until it returns; its exception rethrows here
//   a Stream<T>       its next value (T), e.g. `int n = co_await Next(clicks)` or `co_await stream.First()`;
//                     if the stream completes first, the whole routine is stopped quietly, as if its owner ended
//   anything with `bool done() const` (tweens, clips, loads): polled once per Tick until true
// If the routine is stopped from inside its own body, the body runs on to its next co_await, which never
// returns. An await that is already satisfied when reached (Until with a true predicate, Seconds(0), a done()
// awaitable that is done) continues at once. Otherwise the first check is in the next Tick, and the
// checks after that once per Tick. Predicates run on the main thread, inside Tick.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/streams/frame_time.h"
#include "engine/streams/stream.h"

namespace engine {

namespace detail {
struct RoutineTask;
enum class Poll { Wait, Resume, Stop };
/// Suspends the task's innermost coroutine h until poll() says otherwise (checked from the next Tick).
void Park(RoutineTask& task, std::coroutine_handle<> h, std::function<Poll()> poll);
/// The runner's clock as of its last Tick.
double Clock(const RoutineTask& task, bool real);
/// True once the routine was stopped (possibly from inside its own body, which is still running).
bool Stopped(const RoutineTask& task);
/// The label the routine was started with.
const std::string& Label(const RoutineTask& task);
}  // namespace detail

/// The return type of a routine. A Routine does nothing until it is started (or awaited by a running one),
/// and owns its coroutine frame until then.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    if (auto p = h.promise().parent) return p;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class A>
        auto await_transform(A&& awaitable);
    };

    Handle handle() const { return h_; }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) std::exchange(h_, {}).destroy();
    }
    Handle h_;
};

// ---- What can be awaited ---------------------------------------------------------------------------------

struct WaitSeconds {
    double seconds;
    bool real;
};
inline WaitSeconds Seconds(double seconds) {
    return {seconds, false};
}
inline WaitSeconds RealSeconds(double seconds) {
    return {seconds, true};
}

struct WaitNextFrame {};
inline WaitNextFrame NextFrame() {
    return {};
}

struct WaitCondition {
    std::function<bool()> pred;
    bool until;  ///< wait until pred() is this
};
template <std::predicate F>
WaitCondition Until(F pred) {
    return {std::move(pred), true};
}
template <std::predicate F>
WaitCondition While(F pred) {
    return {std::move(pred), false};
}

template <class T>
struct WaitNext {
    using value_type = T;
    Stream<T> stream;
};
template <class T>
WaitNext<T> Next(const Stream<T>& stream) {
    return {stream};
}

/// The hook for other modules: anything with `bool done() const` can be awaited.
template <class A>
concept Pollable = requires(const std::remove_cvref_t<A>& a) {
    { a.done() } -> std::convertible_to<bool>;
};

namespace detail {

template <class T>
struct IsStream : std::false_type {};
template <class T>
struct IsStream<Stream<T>> : std::true_type {};
template <class T>
struct IsWaitNext : std::false_type {};
template <class T>
struct IsWaitNext<WaitNext<T>> : std::true_type {};

/// Suspends until poll says so. ready() is checked once before suspending.
template <class Ready, class PollFn>
struct PollAwaiter {
    Ready ready;
    PollFn poll;
    bool await_ready() { return false; }
    bool await_suspend(Routine::Handle h) {
        auto& task = *h.promise().task;
        if (Stopped(task)) return true;  // never returns: the frame goes once the body has suspended
        if (ready()) return false;
        Park(task, h, poll);
        return true;
    }
    void await_resume() {}
};
template <class Ready, class PollFn>
PollAwaiter(Ready, PollFn) -> PollAwaiter<Ready, PollFn>;

struct ChildAwaiter {
    Routine child;
    bool await_ready() { return !child; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) {
        if (Stopped(*parent.promise().task)) return std::noop_coroutine();
        auto& p = child.handle().promise();
        p.task = parent.promise().task;
        p.parent = parent;
        return child.handle();
    }
    void await_resume() {
        if (child && child.handle().promise().error) std::rethrow_exception(child.handle().promise().error);
    }
};

/// Lives in the awaiting frame while it waits, so the subscription ends with the wait (or the frame).
template <class T>
struct NextAwaiter {
    Stream<T> stream;
    Lifetime wait;
    std::optional<T> value;
    bool ended = false;

    bool await_ready() { return false; }
    void await_suspend(Routine::Handle h) {
        if (Stopped(*h.promise().task)) return;
        stream.First().Subscribe(
            wait, [this](const T& v) { value.emplace(v); }, [this] { ended = true; }, Label(*h.promise().task));
        Park(*h.promise().task, h, [this] {
            if (value) return Poll::Resume;
            return ended ? Poll::Stop : Poll::Wait;
        });
    }
    T await_resume() {
        wait.End();
        return std::move(*value);
    }
};

}  // namespace detail

template <class A>
auto Routine::promise_type::await_transform(A&& a) {
    using D = std::remove_cvref_t<A>;
    using detail::Poll;
    if constexpr (std::is_same_v<D, WaitSeconds>) {
        const double due = detail::Clock(*task, a.real) + a.seconds;
        const bool real = a.real;
        detail::RoutineTask* t = task;
        return detail::PollAwaiter{
            [s = a.seconds] { return !(s > 0); },
            [t, due, real] { return detail::Clock(*t, real) + detail::kTimeSlack >= due ? Poll::Resume : Poll::Wait; }};
    } else if constexpr (std::is_same_v<D, WaitNextFrame>) {
        return detail::PollAwaiter{[] { return false; }, [] { return Poll::Resume; }};
    } else if constexpr (std::is_same_v<D, WaitCondition>) {
        auto check = [c = std::forward<A>(a)] { return static_cast<bool>(c.pred()) == c.until; };
        return detail::PollAwaiter{check, [check] { return check() ? Poll::Resume : Poll::Wait; }};
    } else if constexpr (std::is_same_v<D, Routine>) {
        static_assert(std::is_rvalue_reference_v<A&&>, "await a routine by value: co_await Child() or std::move");
        return detail::ChildAwaiter{std::forward<A>(a)};
    } else if constexpr (detail::IsStream<D>::value) {
        return detail::NextAwaiter<typename D::value_type>{a, {}, {}, false};
    } else if constexpr (detail::IsWaitNext<D>::value) {
        return detail::NextAwaiter<typename D::value_type>{a.stream, {}, {}, false};
    } else {
        static_assert(Pollable<A>,
                      "a routine can await Seconds, NextFrame, Until, While, a Routine, a Stream, "
                      "Next(stream) or anything with `bool done() const`");
        // An lvalue is awaited in place (it lives in the awaiting frame or beyond); an rvalue is kept.
        using Held = std::conditional_t<std::is_lvalue_reference_v<A>, const D*, D>;
        auto held = std::make_shared<Held>([&]() -> Held {
            if constexpr (std::is_lvalue_reference_v<A>) {
                return &a;
            } else {
                return std::forward<A>(a);
            }
        }());
        auto done = [held] {
            if constexpr (std::is_pointer_v<Held>) {
                return static_cast<bool>((*held)->done());
            } else {
                return static_cast<bool>(held->done());
            }
        };
        return detail::PollAwaiter{done, [done] { return done() ? Poll::Resume : Poll::Wait; }};
    }
}

}  // namespace engine
