#pragma once
// The analytics hub: every part of the game reports its events here, knowing nothing of where they go.
// The hub forwards each event to the handlers connected to it (the advertisement layer connects the
// bridge's CustomEvent operations at start-up); with none connected, events are dropped.
//
// SendEvent runs the handlers at once, in the order they were connected, inside a guard: the first
// handler that throws ends the call for the rest, and its error is logged; the sender goes on normally.
//
// Threads: SendEvent is main-thread only. Connecting and disconnecting are safe from any thread and take
// no lock (the handler list is replaced by compare-and-exchange). A handler stays connected until its owner's lifetime
// ends or its handle is disposed.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform_sdk/analytics_events.h"
#include "platform_sdk/event_params.h"

namespace engine {
class Runtime;
}

namespace platform_sdk {

class GameAnalysisManager {
public:
    using EventHandler = std::function<void(const std::string&, const EventParams&)>;
    using SingleEventHandler = std::function<void(const std::string&)>;

    static GameAnalysisManager& Of(engine::Runtime& runtime);

    /// Handlers of events with parameters.
    engine::Handle OnSendEvent(EventHandler handler, engine::Lifetime& owner);
    /// Handlers of events without parameters.
    engine::Handle OnSendSingleEvent(SingleEventHandler handler, engine::Lifetime& owner);

    void SendEvent(const std::string& eventName, const EventParams& parameters);
    void SendEvent(const std::string& eventName);
    /// An event of the catalogue: with parameters or without, as it was built.
    void SendEvent(const AnalyticsEvent& event);

    /// Connected handlers of each kind (for checks).
    std::size_t eventHandlers() const;
    std::size_t singleEventHandlers() const;

private:
    template <class H>
    struct Entry {
        std::uint64_t id;
        H handler;
    };
    /// One version of a handler list. A change publishes a new version by compare-and-exchange; earlier
    /// versions stay (each owns the one before it) until the hub ends, so that a reader's snapshot stays
    /// valid without locks. Handlers change a few times a run, so the versions cost little.
    template <class H>
    struct List {
        std::vector<Entry<H>> entries;
        std::unique_ptr<const List> previous;
    };
    template <class H>
    using Slot = std::atomic<const List<H>*>;
    struct Lists {
        std::atomic<std::uint64_t> nextId{1};
        Slot<EventHandler> event{new List<EventHandler>()};
        Slot<SingleEventHandler> single{new List<SingleEventHandler>()};
        ~Lists();
    };
    template <class H>
    engine::Handle Add(Slot<H> Lists::*slot, H handler, engine::Lifetime& owner);

    // Shared so that a handle disposed after the hub is gone finds nothing to change.
    std::shared_ptr<Lists> lists_ = std::make_shared<Lists>();
};

}  // namespace platform_sdk
