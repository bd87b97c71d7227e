#include "engine/core/lifetime.h"

#include <algorithm>

namespace engine {

Handle Lifetime::Bind(std::shared_ptr<Disposable> d) {
    Handle h{d};
    if (!*flag_) {
        d->Dispose();
        return h;
    }
    bound_.push_back(std::move(d));
    // Things that finish on their own stay in the list until a compaction; keep it proportional to the live ones.
    if (bound_.size() >= compact_at_) {
        std::erase_if(bound_, [](const auto& b) { return b->disposed(); });
        compact_at_ = std::max<std::size_t>(16, bound_.size() * 2);
    }
    return h;
}

void Lifetime::End() {
    *flag_ = false;
    // A disposal may bind or end other things; take the list first.
    while (!bound_.empty()) {
        auto list = std::move(bound_);
        bound_.clear();
        for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->Dispose();
    }
}

std::size_t Lifetime::live() const {
    return static_cast<std::size_t>(std::count_if(bound_.begin(), bound_.end(), [](const auto& b) { return !b->disposed(); }));
}

}  // namespace engine
