#include "meta/levels/level_list_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace meta {

CellClick ClickOutcome(bool unlocked, int stars, CellLock lock, int keys, bool offersOpen) {
    if (unlocked) {
        if (stars > 0) return CellClick::AskRestart;
        return keys >= 1 || !offersOpen ? CellClick::Enter : CellClick::EnterThroughGift;
    }
    switch (lock) {
        case CellLock::FinishPrevious:
            return CellClick::ExplainLock;
        case CellLock::Video:
            return CellClick::OfferVideoUnlock;
        case CellLock::FromHeader:
            break;
    }
    return CellClick::Nothing;
}

float SectionHeight(int activeCells) {
    const int a = std::max(activeCells, 0);
    // The closing cell takes the free place of an odd row, or a row of its own after an even one.
    const int rows = a / kCellsPerRow + a % kCellsPerRow + (a % kCellsPerRow == 0 ? 1 : 0);
    return static_cast<float>(rows) * kSectionRowHeight + kSectionMargin;
}

std::optional<std::string> CountdownText(double elapsedSeconds) {
    const long long elapsed = static_cast<long long>(std::floor(std::max(elapsedSeconds, 0.0)));
    const long long total = static_cast<long long>(kFreeUnlockSeconds);
    if (elapsed >= total) return std::nullopt;
    // The last second shows as 00:00:00: the time left rounded down, as the elapsed time is.
    const long long left = total - 1 - elapsed;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

float ScrollInStart(int titleCount, int rowsAhead) {
    if (titleCount <= 0) return 1;
    return std::clamp(1.f - static_cast<float>(rowsAhead) / static_cast<float>(titleCount), 0.f, 1.f);
}

float CenteringPosition(float fromTop, float viewHeight, float contentHeight) {
    const float room = contentHeight - viewHeight;
    if (room <= 0) return 1;
    const float offset = std::clamp(fromTop - viewHeight / 2, 0.f, room);
    return 1.f - offset / room;
}

}  // namespace meta
