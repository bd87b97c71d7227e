/*
 * Ties the progression rules to the runtime. Init subscribes the level rules and the timed-round
 * handlers to the message broker, filtered by event type, for the lifetime of the run. The small
 * helpers give the other rules one way to the save, to saved times and to the host's analytics.
 * Init and the save helpers go through runtime_, so the object has to be obtained through Of
 * first.
 */
#include "data/rules/stats_manager.h"

#include "data/save/save_time.h"
#include "engine/runtime/runtime.h"

namespace data {

using framework::EventMessage;
using framework::EventType;

StatsManager& StatsManager::Of(engine::Runtime& runtime) {
    StatsManager& s = runtime.Slot<StatsManager>();
    // Later calls find the same object in the slot; runtime_ is null until the first one sets it.
    s.runtime_ = &runtime;
    return s;
}

void StatsManager::Init() {
    auto messages = runtime_->broker().Receive<EventMessage>();
    auto of = [messages](EventType type) {
        return messages.Where([type](const EventMessage& m) { return m.type == type; });
    };
    engine::Lifetime& run = runtime_->lifetime();
    SubscribeLevelRules();
    of(EventType::TargetFindingGameStart)
        .Subscribe(
            run, [this] { OnRoundStart(); }, "round start");
    of(EventType::TargetFindingGameItemFind)
        .Subscribe(
            run, [this](const EventMessage& m) { OnRoundFind(m); }, "round find");
    of(EventType::TargetFindingGameGroupFind)
        .Subscribe(
            run, [this] { TargetFindingGameRemainTime += kGroupFindSeconds; }, "round group find");
}

SaveHandler& StatsManager::Save() {
    return SaveHandler::Of(*runtime_);
}

DateTime StatsManager::SavedTime(std::string_view key) {
    return Save().GetSystemData(key, MinDate());
}

void StatsManager::SaveNow(std::string_view key) {
    // Written at once, so the new time does not wait for ApplyChangesToDatabase.
    Save().SetSystemData(key, Now(*runtime_), true);
}

void StatsManager::SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (host_) host_->SendEvent(name, params);
}

std::string StatsManager::GetFGItemInfoPath(FindingType type, std::string_view levelName) {
    std::string_view code;
    switch (type) {
        case FindingType::NormalItem:
            code = SaveHandler::FINDING_GAME_LEVEL_STATE_TITLE;
            break;
        case FindingType::BigNormalItem:
            code = SaveHandler::BSFINDING_GAME_LEVEL_STATE_TITLE;
            break;
        case FindingType::PuzzleItem:
            code = SaveHandler::PUZZLE_GAME_LEVEL_STATE_TITLE;
            break;
        case FindingType::ItemDiff:
            code = SaveHandler::DIFFERENT_GAME_LEVEL_STATE_TITLE;
            break;
        default:
            // Types without a record list get an empty key, whatever the level name.
            return {};
    }
    return std::string(code) + std::string(levelName);
}

}  // namespace data
