#pragma once
// Small stream pieces the command queues are built from. A command is a cold Stream<Unit>: it does its
// work when subscribed and ends by completing, by failing (its code throws, which ends the subscription
// with a logged error) or by being cancelled (the subscription is disposed).
#include <functional>

#include "engine/streams/stream.h"

namespace framework {

using Command = engine::Stream<engine::Unit>;

/// The same stream, with `onEnd` run once when a subscription to it ends for any reason: completion,
/// failure or cancellation. It runs on the main thread, while the subscription is being ended (before the
/// subscriber's own completion callback).
template <class T>
engine::Stream<T> WithEnd(const engine::Stream<T>& stream, std::function<void()> onEnd) {
    // The hook is a stream that never fires: subscribed as part of the same subscription, it sees that
    // subscription's chain and hangs the end callback on it.
    engine::Stream<engine::Unit> hook(
        [onEnd = std::move(onEnd)](const engine::Observer<engine::Unit>&, const engine::detail::ChainPtr& chain) {
            chain->OnEnd(onEnd);
        });
    return stream.TakeUntil(hook);
}

/// Runs both commands together and pairs their values one to one: a value goes out each time both have
/// given one that is not paired yet. Ends as soon as either has ended with nothing left to pair; the other
/// one is then cancelled.
Command ZipCommands(Command first, Command second);

/// A command that completes as soon as it is subscribed.
Command CompletedCommand();

}  // namespace framework
