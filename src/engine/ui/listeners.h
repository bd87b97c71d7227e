#pragma once
// Code listeners of a widget's event (a click, a new value). Each listener is bound to its owner's
// lifetime and stops when that ends or when its handle is disposed. Listeners run in the order they were
// added, after the authored callback list of the same event; one that throws is logged, the rest still run.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace engine::ui {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    Handle Add(Fn fn, Lifetime& owner) {
        auto e = std::make_shared<Entry>();
        e->fn = std::move(fn);
        entries_.push_back(e);
        return owner.Bind(e);
    }

    void Invoke(Args... args) {
        std::erase_if(entries_, [](const auto& e) { return !e->fn; });
        auto copy = entries_;  // a listener may add or remove listeners
        for (auto& e : copy) {
            if (!e->fn) continue;
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                log::Error("interface listener failed: {}", ex.what());
            }
        }
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->fn ? 1 : 0;
        return n;
    }

private:
    struct Entry final : Disposable {
        Fn fn;
        void Dispose() override { fn = nullptr; }
        bool disposed() const override { return !fn; }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine::ui
