// The timed round's state in StatsManager: score, best score, clock and countdown, highlight hints and
// the leaderboard rows.
#include <algorithm>

#include "data/rules/stats_manager.h"
#include "data/save/save_time.h"
#include "engine/runtime/runtime.h"

namespace data {
namespace {

using framework::EventMessage;
using framework::EventType;

// A row's key extends the key of the player's own best score: row 3 is that title followed by
// "_3".
std::string NpcKey(int index) {
    return std::string(SaveHandler::TARGET_FINDING_HIGH_SCORE_TITLE) + "_" + std::to_string(index);
}

}  // namespace

void StatsManager::OnRoundStart() {
    CurrentTargetFindingScore = 0;
    TargetFindingGameRemainTime = kRoundSeconds;
    // A round left during the flashlight would otherwise start with its clock stopped.
    TargetFindingGameTimerSuspend = false;
    StartCountdown();
}

void StatsManager::OnRoundFind(const EventMessage& message) {
    CurrentTargetFindingScore += message.passingInt;
    // Checked on each find, so a new best is saved while the round still runs; an equal score
    // writes nothing.
    if (TargetFindingHighScore() < CurrentTargetFindingScore) {
        Save().SetSystemData(SaveHandler::TARGET_FINDING_HIGH_SCORE_TITLE, CurrentTargetFindingScore, true);
    }
}

void StatsManager::OnTargetFindingGameRevival() {
    // Sets the clock rather than adding to it. The countdown must be started again because time-up
    // ended the previous one.
    TargetFindingGameRemainTime = kRevivalSeconds;
    StartCountdown();
}

void StatsManager::OnTargetFindingGameAddTime(float timeCount) {
    TargetFindingGameRemainTime += timeCount;
    // The test is against 3600: 3595 + 10 becomes 3599, while a sum of 3599.5 is kept as it is.
    if (TargetFindingGameRemainTime >= kRoundClockLimit + 1) TargetFindingGameRemainTime = kRoundClockLimit;
}

void StatsManager::SetTmpHLItem(int count) {
    TmpHLItem = std::min(count, kMaxHighlightHints);
}

void StatsManager::StartCountdown() {
    // One clock per round: a start or a revival replaces a countdown still running.
    StopCountdown();
    engine::Lifetime& run = runtime_->lifetime();
    countdown_ = runtime_->scheduler().EveryUpdate().Subscribe(
        run,
        [this](const engine::FrameTime& t) {
            // Time that passes while suspended is dropped, not subtracted later.
            if (TargetFindingGameTimerSuspend) return;
            TargetFindingGameRemainTime -= t.dt;
            if (TargetFindingGameRemainTime > 0) return;
            // A frame can overshoot, as 0.01 left minus a dt of 0.02 gives -0.01, so the clock is
            // put at 0 before listeners of the message can read it.
            TargetFindingGameRemainTime = 0;
            EventMessage timeUp;
            timeUp.type = EventType::TargetFindingGameTimeUp;
            runtime_->broker().Publish(timeUp);
        },
        "round countdown");
    // Ends the countdown on the time-up published above and also when a scene change starts;
    // without the latter, a round left early would go on ticking and report time-up elsewhere.
    countdown_stop_ =
        runtime_->broker()
            .Receive<EventMessage>()
            .Where([](const EventMessage& m) {
                return m.type == EventType::TargetFindingGameTimeUp || m.type == EventType::StartEnterScene;
            })
            .Subscribe(
                run,
                [this] {
                    TargetFindingGameRemainTime = 0;
                    StopCountdown();
                },
                "round countdown end");
}

void StatsManager::StopCountdown() {
    // Both subscriptions go together, so a replaced countdown leaves no end listener behind that
    // would zero the new clock.
    countdown_.Dispose();
    countdown_stop_.Dispose();
}

int StatsManager::TargetFindingHighScore() {
    return Save().GetSystemData(SaveHandler::TARGET_FINDING_HIGH_SCORE_TITLE, 0);
}

NpcInfo StatsManager::TargetFindingHighNpcScore(int index) {
    return Save().GetSystemData(NpcKey(index), NpcInfo{});
}

void StatsManager::SetNpcScore(int index, const NpcInfo& info, bool flag) {
    Save().SetSystemData(NpcKey(index), info, flag);
}

bool StatsManager::CanChangeRank() {
    return RankUpdateDue(SavedTime(SaveHandler::TARGET_FINDING_RANK_UPDATE_TITLE), Now(*runtime_));
}

void StatsManager::ChangedRank() {
    SaveNow(SaveHandler::TARGET_FINDING_RANK_UPDATE_TITLE);
}

}  // namespace data
