#pragma once
// The message broker: messages keyed by their type. Receive<T>() streams every T published after the
// subscription; the streams support the Scheduler's operators (Delay, ObserveOnMainThread).
//
// Publish is safe from any thread. On the main thread receivers run at once, inside Publish. From another
// thread the message is queued and delivered on the main thread at the next drain, in publish order, so no
// receiver ever runs on a worker (ObserveOnMainThread is therefore not needed for broker messages).
// Receive and live are main-thread only.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/streams/scheduler.h"
#include "engine/streams/subject.h"

namespace engine {

class Broker {
public:
    /// scheduler (and its queue) must outlive the broker.
    explicit Broker(Scheduler& scheduler) : scheduler_(scheduler) {}
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    template <class T>
    void Publish(const T& message) {
        if (!scheduler_.queue().OnMainThread()) {
            scheduler_.queue().Post([alive = std::weak_ptr<char>(alive_), this, message] {
                if (alive.lock()) Publish(message);
            });
            return;
        }
        auto it = channels_.find(typeid(T));
        if (it != channels_.end()) static_cast<Channel<T>&>(*it->second).subject.OnNext(message);
    }

    template <class T>
    Stream<T> Receive() {
        auto& slot = channels_[typeid(T)];
        if (!slot) slot = std::make_unique<Channel<T>>(scheduler_);
        return static_cast<Channel<T>&>(*slot).subject.AsStream();
    }

    /// Live subscriptions across all message types, for leak checks.
    std::size_t live() const {
        std::size_t n = 0;
        for (const auto& [type, channel] : channels_) n += channel->observers();
        return n;
    }

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        virtual std::size_t observers() const = 0;
    };
    template <class T>
    struct Channel final : AnyChannel {
        explicit Channel(const Scheduler& s) : subject(s) {}
        std::size_t observers() const override { return subject.observers(); }
        Subject<T> subject;
    };

    Scheduler& scheduler_;
    std::unordered_map<std::type_index, std::unique_ptr<AnyChannel>> channels_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
