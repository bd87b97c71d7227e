#pragma once
// A source that code pushes into by hand. Subscribers get the values pushed after they subscribed, in
// subscription order; the subject holds no value of its own.
//
// Threading: OnNext and OnCompleted run the subscribers at once when called on the main thread. A subject
// made with a Scheduler may also be pushed from other threads: such pushes are queued and delivered on the
// main thread at the next drain, in order. A subject made without one refuses pushes from other threads.
// Everything else is main-thread only.
//
// Destroying the subject ends delivery (its subscriptions stay bound to their owners but never fire).
#include <algorithm>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/error.h"
#include "engine/streams/scheduler.h"
#include "engine/streams/stream.h"

namespace engine {

namespace detail {

/// The observer list behind a Subject. Pushes iterate by index over the entries present when they began;
/// removals during a push are marked and swept when the outermost push ends.
template <class T>
class SubjectCore {
public:
    void Add(Observer<T> down, const ChainPtr& chain, std::weak_ptr<SubjectCore> self) {
        if (completed_) return Deliver(*chain, [&] { down.completed(); });
        auto entry = std::make_shared<Entry>(Entry{std::move(down), chain});
        entries_.push_back(entry);
        chain->OnEnd([self, weak = std::weak_ptr<Entry>(entry)] {
            auto core = self.lock();
            auto e = weak.lock();
            if (core && e) core->Remove(*e);
        });
    }

    void Next(const T& value) {
        if (!completed_) ForEach([&](Observer<T>& o) { o.next(value); });
    }

    void Completed() {
        if (std::exchange(completed_, true)) return;
        ForEach([](Observer<T>& o) { o.completed(); });
    }

    std::size_t observers() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed && !e->chain->disposed(); }));
    }

private:
    struct Entry {
        Observer<T> observer;
        ChainPtr chain;
        bool removed = false;
    };

    template <class F>
    void ForEach(F f) {
        ++depth_;
        for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
            auto e = entries_[i];  // keeps the entry, and the chain, alive through the call
            if (!e->removed) Deliver(*e->chain, [&] { f(e->observer); });
        }
        if (--depth_ == 0) Sweep();
    }

    void Remove(Entry& e) {
        e.removed = true;
        if (depth_ == 0) Sweep();
    }

    void Sweep() {
        if (completed_) return entries_.clear();
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
    bool completed_ = false;
};

}  // namespace detail

template <class T>
class Subject {
public:
    /// A main-thread subject; its streams do not support Delay or ObserveOnMainThread.
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()), home_(std::this_thread::get_id()) {}
    /// A subject whose streams support the Scheduler's operators, and that may be pushed from any thread.
    explicit Subject(const Scheduler& scheduler) : Subject() { context_ = scheduler.context(); }

    void OnNext(const T& value) {
        if (!OnHomeThread()) return Forward([value](detail::SubjectCore<T>& c) { c.Next(value); });
        auto core = core_;  // a subscriber may destroy this subject
        core->Next(value);
    }

    /// Completes every subscription; later pushes are ignored and later subscribers complete at once.
    void OnCompleted() {
        if (!OnHomeThread()) return Forward([](detail::SubjectCore<T>& c) { c.Completed(); });
        auto core = core_;
        core->Completed();
    }

    Stream<T> AsStream() const {
        std::weak_ptr<detail::SubjectCore<T>> weak = core_;
        return Stream<T>(
            [weak](Observer<T> down, const detail::ChainPtr& chain) {
                if (auto c = weak.lock()) c->Add(std::move(down), chain, weak);
            },
            context_);
    }

    /// Live subscriptions.
    std::size_t observers() const { return core_->observers(); }

private:
    bool OnHomeThread() const {
        if (auto c = context_.lock()) return c->OnMainThread();
        return std::this_thread::get_id() == home_;
    }

    template <class F>
    void Forward(F f) {
        auto c = context_.lock();
        if (!c) throw UsageError("a Subject made without a Scheduler was pushed from another thread");
        c->Post([weak = std::weak_ptr<detail::SubjectCore<T>>(core_), f] {
            if (auto core = weak.lock()) f(*core);
        });
    }

    std::shared_ptr<detail::SubjectCore<T>> core_;
    std::weak_ptr<detail::StreamContext> context_;
    std::thread::id home_;
};

}  // namespace engine
