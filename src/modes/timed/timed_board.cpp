/*
 * Turns a catalogue of pictures into a packed board and supplies the numbers for playing on it.
 * DrawBoard splits the catalogue into a shuffled placement list and an area-sorted stock, and
 * BoardPacker then works on such a pair of lists by reference, writing cell positions into the
 * shared items. The packer takes the front of the stock as its smallest picture, so the stock must
 * arrive sorted and is sorted again after each exchange. The remaining functions keep no state:
 * they score finds, choose tags and target counts, and pick replacements from the stock.
 */
#include "modes/timed/timed_board.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/catalogue/level_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace modes {

int CellsFor(float pixels, int spacing, float gridSize) {
    // Rounding up reserves a whole cell for any remainder: 100 pixels with spacing 10 on a grid of
    // 50 give 2.2, so 3 cells. gridSize must be positive.
    return static_cast<int>(std::ceil((pixels + static_cast<float>(spacing)) / gridSize));
}

float RowPitch(float gridSize, int spacing) {
    return gridSize + static_cast<float>(spacing) / gridSize;
}

int RowCount(float contentHeight, float gridSize, int spacing) {
    const float pitch = RowPitch(gridSize, spacing);
    // The negated comparisons also reject NaN, which a zero grid with zero spacing produces. With
    // grid 50 and spacing 10 the pitch is 50.2, so a height of 1000 gives 19 rows, not 20.
    if (!(pitch > 0) || !(contentHeight > 0)) return 0;
    return static_cast<int>(std::floor(contentHeight / pitch));
}

int StartColumns(int totalArea, int rows) {
    // Rounding down is harmless because the packer adds columns on demand: area 47 over 10 rows
    // starts with 4.
    return rows > 0 ? totalArea / rows : 0;
}

void SortByArea(std::vector<BoardItemPtr>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->area() < b->area(); });
}

std::vector<BoardItemPtr> DrawBoard(const std::vector<BoardItemPtr>& catalogue, int count, engine::Random& random,
                                    std::vector<BoardItemPtr>& unused) {
    int maxArea = 0;
    for (const auto& item : catalogue) maxArea = std::max(maxArea, item->area());

    struct Keyed {
        float key;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const float r = random.Value();
        const float ratio = maxArea > 0 ? static_cast<float>(catalogue[i]->area()) / static_cast<float>(maxArea) : 0;
        // Squaring the ratio favours large pictures: one with half the largest area can reach a
        // key of at most 0.25.
        keyed.push_back({r * ratio * ratio, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });

    // A negative count takes nothing, and a count above the catalogue's size takes everything.
    const std::size_t take = std::min<std::size_t>(keyed.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<bool> chosen(catalogue.size(), false);
    std::vector<Keyed> board;
    for (std::size_t i = 0; i < take; ++i) {
        chosen[keyed[i].index] = true;
        // A fresh random key per winner undoes the order by weight, so large pictures are not all
        // placed first.
        board.push_back({random.Value(), keyed[i].index});
    }
    std::stable_sort(board.begin(), board.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    std::vector<BoardItemPtr> items;
    items.reserve(board.size());
    for (const Keyed& k : board) items.push_back(catalogue[k.index]);
    unused.clear();
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (!chosen[i]) unused.push_back(catalogue[i]);
    SortByArea(unused);
    return items;
}

// ---- packing

namespace {
/// Cells are stored column by column, a column being `rows` cells from the top down.
std::size_t CellIndex(int x, int y, int rows) {
    const int index = y + x * rows;
    return static_cast<std::size_t>(index);
}
}  // namespace

// Both lists are held by reference and must outlive the packer. Clamping the sizes at zero keeps
// the conversion to an unsigned cell count from wrapping.
BoardPacker::BoardPacker(std::vector<BoardItemPtr>& items, std::vector<BoardItemPtr>& unused, int rows, int columns)
    : items_(items), unused_(unused), rows_(std::max(rows, 0)), columns_(std::max(columns, 0)) {
    open_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), true);
}

bool BoardPacker::IsOpen(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return false;
    return open_[CellIndex(x, y, rows_)];
}

bool BoardPacker::Fits(const BoardItem& item, int index) const {
    // Without rows the division below would be by zero.
    if (rows_ == 0) return false;
    const int x = index / rows_, y = index % rows_;
    for (int c = 0; c < item.width; ++c)
        for (int r = 0; r < item.height; ++r)
            if (!IsOpen(x + c, y + r)) return false;
    return true;
}

int BoardPacker::FindPlace(const BoardItem& item) const {
    const int cells = static_cast<int>(open_.size());
    // The scan restarts at index 0 for every picture, so small ones can fill gaps left beside
    // earlier, larger ones.
    for (int index = 0; index < cells; ++index)
        if (open_[static_cast<std::size_t>(index)] && Fits(item, index)) return index;
    return -1;
}

// Does no bounds check, so the index must come from a successful FindPlace for the same item.
void BoardPacker::Occupy(BoardItem& item, int index) {
    item.x = index / rows_;
    item.y = index % rows_;
    for (int c = 0; c < item.width; ++c)
        for (int r = 0; r < item.height; ++r) open_[CellIndex(item.x + c, item.y + r, rows_)] = false;
}

void BoardPacker::AddColumn() {
    // Columns are stored one after another, so growing at the end leaves existing cell indices
    // valid.
    open_.resize(open_.size() + static_cast<std::size_t>(rows_), true);
    ++columns_;
}

BoardItemPtr BoardPacker::PlaceNext() {
    while (next_ < items_.size()) {
        BoardItemPtr item = items_[next_];
        const int place = FindPlace(*item);
        if (place >= 0) {
            Occupy(*item, place);
            ++next_;
            return item;
        }
        if (!unused_.empty()) {
            BoardItemPtr smallest = unused_.front();
            const int swapPlace = FindPlace(*smallest);
            if (swapPlace >= 0) {
                items_[next_] = smallest;
                unused_.front() = item;
                // The picture put back may be larger than others in the stock, so the order is
                // restored before the front is used again.
                SortByArea(unused_);
                Occupy(*smallest, swapPlace);
                ++next_;
                return smallest;
            }
        }
        if (item->height > rows_) {
            // No number of added columns makes the board taller: leave the picture out.
            engine::log::Error("图片太高，放不进游戏板: {} ({} 格高, 游戏板 {} 行)",
                               item->item ? item->item->name : "?", item->height, rows_);
            // next_ stays put because the following picture slides into the freed slot.
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(next_));
            continue;
        }
        // The same picture is tried again. It is no taller than the board, so at most its own
        // width in new columns makes room.
        AddColumn();
    }
    return nullptr;
}

// ---- play

int FindPoints(float seconds, int carriers, int boardItems, int tags, int wrongTaps) {
    const float t = std::clamp(seconds, 0.f, 10.f);
    const float rarity = boardItems > 0 ? static_cast<float>(carriers) / static_cast<float>(boardItems) : 1.f;
    const float variety = tags > 0 ? 1.f / static_cast<float>(tags) : 1.f;
    // Ten seconds, every picture carrying the tag, one tag and no wrong taps give 700 * 0.2 * 0.5
    // = 70; one wrong tap lowers that to 49.
    const float points = (1000.f - 30.f * t) * std::pow(0.2f, rarity) * std::pow(0.5f, variety) *
                         std::pow(0.7f, static_cast<float>(wrongTaps));
    return static_cast<int>(std::nearbyint(points));
}

int TargetCountFor(int carriers, engine::Random& random) {
    // The upper bound of Range is exclusive, as the indexing in PickTag relies on, so four or more
    // carriers yield 1 to 3.
    const int m = std::clamp(carriers, 1, 4);
    return random.Range(1, m);
}

std::string PickTag(const std::vector<std::string>& tags, const std::string& current, engine::Random& random) {
    if (tags.empty()) return {};
    std::string pick = tags[static_cast<std::size_t>(random.Range(0, static_cast<int>(tags.size())))];
    // Redraws until the tag changes, so a list of two or more must hold a tag other than the
    // current one for this to end.
    while (pick == current && tags.size() >= 2)
        pick = tags[static_cast<std::size_t>(random.Range(0, static_cast<int>(tags.size())))];
    return pick;
}

int ReplacementIndex(const std::vector<BoardItemPtr>& unused, const BoardItem& found) {
    int best = -1;
    int bestDiff = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < unused.size(); ++i) {
        const BoardItem& u = *unused[i];
        // For a found 3x2 picture, a 1x3 is too tall; between 3x1 and 2x2 the latter wins, its
        // area being 2 short instead of 3.
        if (u.width > found.width || u.height > found.height) continue;
        const int diff = std::abs(u.area() - found.area());
        if (diff < bestDiff) {
            bestDiff = diff;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace modes
