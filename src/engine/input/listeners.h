#pragma once
// A small list of callbacks, each bound to its owner's lifetime: a callback stops when its owner ends or
// its handle is disposed. Callbacks added while the list is being called run from the next call.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine::input {

template <class... Args>
class Listeners {
public:
    Handle Add(std::function<void(Args...)> fn, Lifetime& owner) {
        auto e = std::make_shared<Entry>();
        e->fn = std::move(fn);
        std::erase_if(entries_, [](const auto& x) { return !x->fn; });
        entries_.push_back(e);
        return owner.Bind(e);
    }

    void Call(Args... args) {
        auto copy = entries_;
        for (const auto& e : copy)
            if (e->fn) e->fn(args...);
    }

private:
    struct Entry final : Disposable {
        std::function<void(Args...)> fn;
        void Dispose() override { fn = nullptr; }
        bool disposed() const override { return !fn; }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine::input
