#pragma once
// The shared state of one subscription: every stage between a source and the subscriber's function
// belongs to one Chain, bound to the owner's Lifetime. Disposing the chain (by its handle, its owner ending,
// completion or an exception) stops every stage at once.
//
// Rules for sources (Subject, the Scheduler, custom ones): register what must be undone with OnEnd, keep
// the chain alive while calling into it, and call into it only through Deliver.
#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine::detail {

class Chain final : public Disposable {
public:
    explicit Chain(std::string label) : label_(std::move(label)) {}

    /// Main thread. Runs the OnEnd functions, newest first; a second call does nothing.
    void Dispose() override;
    bool disposed() const override { return disposed_.load(std::memory_order_acquire); }

    /// Runs stop when the chain ends, or at once if it already has. Main thread.
    void OnEnd(std::function<void()> stop);

    const std::string& label() const { return label_; }

private:
    std::atomic<bool> disposed_{false};
    std::string label_;
    std::vector<std::function<void()>> stops_;
};

/// Logs a failure of the chain's code with its label, and ends the chain.
void Fail(Chain& chain, std::string_view what);

/// Calls fn unless the chain has ended. An exception from it is logged with the chain's label and ends
/// this chain only; the caller goes on with the other subscribers.
template <class F>
void Deliver(Chain& chain, F&& fn) {
    if (chain.disposed()) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Fail(chain, e.what());
    } catch (...) {
        Fail(chain, "unknown exception");
    }
}

}  // namespace engine::detail
