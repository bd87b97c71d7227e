#include "platform_sdk/game_analysis_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform_sdk {

namespace {

/// Replaces the list by compare-and-exchange until no other thread changed it in between.
template <class L, class F>
void Update(std::atomic<std::shared_ptr<const L>>& list, F change) {
    std::shared_ptr<const L> seen = list.load();
    for (;;) {
        auto next = std::make_shared<L>(*seen);
        change(*next);
        if (list.compare_exchange_weak(seen, std::shared_ptr<const L>(std::move(next)))) return;
    }
}

template <class L, class... A>
void Forward(const std::shared_ptr<const L>& list, const A&... args) {
    try {
        for (const auto& entry : *list) entry.handler(args...);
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
    const std::uint64_t id = lists_->nextId.fetch_add(1);
    Update((*lists_).*slot, [&](List<H>& l) { l.push_back({id, std::move(handler)}); });
    return owner.Bind(std::make_shared<engine::OnDispose>([weak = std::weak_ptr<Lists>(lists_), slot, id] {
        if (auto lists = weak.lock())
            Update((*lists).*slot,
                   [id](List<H>& l) { std::erase_if(l, [id](const Entry<H>& e) { return e.id == id; }); });
    }));
}

engine::Handle GameAnalysisManager::OnSendEvent(EventHandler handler, engine::Lifetime& owner) {
    return Add(&Lists::event, std::move(handler), owner);
}

engine::Handle GameAnalysisManager::OnSendSingleEvent(SingleEventHandler handler, engine::Lifetime& owner) {
    return Add(&Lists::single, std::move(handler), owner);
}

void GameAnalysisManager::SendEvent(const std::string& eventName, const EventParams& parameters) {
    Forward(lists_->event.load(), eventName, parameters);
}

void GameAnalysisManager::SendEvent(const std::string& eventName) {
    Forward(lists_->single.load(), eventName);
}

void GameAnalysisManager::SendEvent(const AnalyticsEvent& event) {
    if (event.parameters)
        SendEvent(event.name, *event.parameters);
    else
        SendEvent(event.name);
}

std::size_t GameAnalysisManager::eventHandlers() const {
    return lists_->event.load()->size();
}
std::size_t GameAnalysisManager::singleEventHandlers() const {
    return lists_->single.load()->size();
}

}  // namespace platform_sdk
