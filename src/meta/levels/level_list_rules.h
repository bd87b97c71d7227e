#pragma once
// The arithmetic of the level lists and cells: what a click on a cell leads to, the height of a list
// section, the free-unlock countdown and where the list scrolls to. Plain functions, no screen.
#include <optional>
#include <string>

namespace meta {

/// What a cell's lock asks of the player.
enum class CellLock {
    /// Finish the level before it.
    FinishPrevious,
    /// Watch a video (and give three keys) to open it.
    Video,
    /// Opened from the list's header; the cell is hidden while locked.
    FromHeader,
};

/// What a click on a level cell leads to.
enum class CellClick {
    Enter,
    /// The start gift page first; the level is entered when it closes.
    EnterThroughGift,
    /// Restart or continue a level already played.
    AskRestart,
    /// Shake the lock and say which level opens it.
    ExplainLock,
    /// Shake the lock and offer the video unlock.
    OfferVideoUnlock,
    Nothing,
};

/// The click rules of every level cell, in their order: an unlocked level never played (or restarted) is
/// entered at once when the player holds a key or rewarded offers are closed, else through the start gift
/// page; a played one asks restart-or-continue; a locked one answers by its lock.
CellClick ClickOutcome(bool unlocked, int stars, CellLock lock, int keys, bool offersOpen);

/// Rows of a list section laid out two to a row: the cells, then the closing cell.
inline constexpr int kCellsPerRow = 2;
/// Height of one row of the two-column sections, and what a section adds below its rows.
inline constexpr float kSectionRowHeight = 305;
inline constexpr float kSectionMargin = 40;
/// Height of one cell of the one-column lists (spot the difference, puzzle).
inline constexpr float kWideCellHeight = 320;

/// Height of a two-column section holding `activeCells` visible cells and its closing cell.
float SectionHeight(int activeCells);

/// Seconds between free unlocks of the video levels.
inline constexpr double kFreeUnlockSeconds = 12 * 3600;

/// The countdown shown while the free unlock waits, "HH:MM:SS" of the time left, for `elapsedSeconds`
/// since the last unlock; none once the wait is over. A clock set back (negative elapsed time) counts as
/// no time passed.
std::optional<std::string> CountdownText(double elapsedSeconds);

/// Where a list starts its scroll into view: `rowsAhead` titles below the top, as a normalized position
/// (1 is the top), never past either end; the top when there are no titles.
float ScrollInStart(int titleCount, int rowsAhead);

/// The normalized vertical position (1 is the top) that brings a point `fromTop` below the content's top
/// edge to the middle of a view `viewHeight` high, kept within the content (`contentHeight` high).
float CenteringPosition(float fromTop, float viewHeight, float contentHeight);

}  // namespace meta
