/*
 * Keeps two handler lists, one for events with parameters and one for events without, and runs the
 * matching list when an event is sent. A list is not edited once published: connecting or
 * disposing builds a changed copy and swaps it into the slot, while a send walks the version it
 * loaded. Old versions hang from the newer ones and are freed together when the shared Lists ends.
 */
#include "platform_sdk/game_analysis_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform_sdk {

namespace {

/// Publishes a changed copy of the list, retrying while other threads change it in between.
template <class L, class F>
void Update(std::atomic<const L*>& slot, F change) {
    const L* seen = slot.load(std::memory_order_acquire);
    for (;;) {
        auto next = std::make_unique<L>();
        next->entries = seen->entries;
        change(next->entries);
        // Ownership of the old version is taken only after the copy and the change are done, so an
        // exception in either cannot delete the list that is still published.
        next->previous.reset(seen);
        // On failure the exchange writes the slot's current version into seen, and the next pass
        // copies from that. The weak form may also fail with nothing changed, which costs one more
        // pass.
        if (slot.compare_exchange_weak(seen, next.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
            (void)next.release();  // the slot holds the new version now
            return;
        }
        (void)next->previous.release();  // that version was not the latest: not ours to keep
    }
}

// The walk stays on one version: a handler that is disconnected during a send still runs in that
// send, and one connected meanwhile first runs in the next.
template <class L, class... A>
void Forward(const L* list, const A&... args) {
    try {
        for (const auto& entry : list->entries) entry.handler(args...);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
    }
}

}  // namespace

GameAnalysisManager& GameAnalysisManager::Of(engine::Runtime& runtime) {
    return runtime.Slot<GameAnalysisManager>();
}

template <class H>
engine::Handle GameAnalysisManager::Add(Slot<H> Lists::*slot, H handler, engine::Lifetime& owner) {
    // Handlers are std::function objects, which cannot be compared with each other, so removal
    // finds its entry by this id. Both lists draw from the same counter.
    const std::uint64_t id = lists_->nextId.fetch_add(1);
    Update((*lists_).*slot, [&](std::vector<Entry<H>>& l) { l.push_back({id, std::move(handler)}); });
    return owner.Bind(std::make_shared<engine::OnDispose>([weak = std::weak_ptr<Lists>(lists_), slot, id] {
        // The locked pointer keeps the lists alive until the removal is finished.
        if (auto lists = weak.lock())
            Update((*lists).*slot, [id](std::vector<Entry<H>>& l) {
                std::erase_if(l, [id](const Entry<H>& e) { return e.id == id; });
            });
    }));
}

engine::Handle GameAnalysisManager::OnSendEvent(EventHandler handler, engine::Lifetime& owner) {
    return Add(&Lists::event, std::move(handler), owner);
}

engine::Handle GameAnalysisManager::OnSendSingleEvent(SingleEventHandler handler, engine::Lifetime& owner) {
    return Add(&Lists::single, std::move(handler), owner);
}

void GameAnalysisManager::SendEvent(const std::string& eventName, const EventParams& parameters) {
    Forward(lists_->event.load(std::memory_order_acquire), eventName, parameters);
}

void GameAnalysisManager::SendEvent(const std::string& eventName) {
    Forward(lists_->single.load(std::memory_order_acquire), eventName);
}

void GameAnalysisManager::SendEvent(const AnalyticsEvent& event) {
    if (event.parameters)
        SendEvent(event.name, *event.parameters);
    else
        SendEvent(event.name);
}

// Deleting the newest version is enough, as each version owns the one before it through previous.
GameAnalysisManager::Lists::~Lists() {
    delete event.load();
    delete single.load();
}

std::size_t GameAnalysisManager::eventHandlers() const {
    return lists_->event.load()->entries.size();
}
std::size_t GameAnalysisManager::singleEventHandlers() const {
    return lists_->single.load()->entries.size();
}

}  // namespace platform_sdk
