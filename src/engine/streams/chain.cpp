#include "engine/streams/chain.h"

#include <utility>

#include "engine/core/log.h"

namespace engine::detail {

void Chain::Dispose() {
    if (disposed_.exchange(true, std::memory_order_acq_rel)) return;
    // A stop may dispose other chains or subscribe new ones; take the list first.
    auto stops = std::exchange(stops_, {});
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) (*it)();
}

void Chain::OnEnd(std::function<void()> stop) {
    if (disposed()) {
        stop();
        return;
    }
    stops_.push_back(std::move(stop));
}

void Fail(Chain& chain, std::string_view what) {
    log::Error("subscription '{}' failed and was ended: {}", chain.label().empty() ? "(unlabelled)" : chain.label(),
               what);
    chain.Dispose();
}

}  // namespace engine::detail
