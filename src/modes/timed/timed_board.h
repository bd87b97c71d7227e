#pragma once
// The arithmetic of the timed round, kept apart from the round controller so that it runs without a
// scene: how many grid cells a picture takes, which pictures go on the board, how the board is packed,
// how a find is scored, which tag is asked for next and which unused picture replaces a found one.
//
// The board is a grid of `rows` rows that grows to the right. Cell (x, y) has the index y + x * rows;
// rows count upwards from the board's origin. Everything here is main-thread game logic with no state
// of its own beyond what its callers hand it.
#include <memory>
#include <string>
#include <vector>

namespace data {
struct TargetFindingGameItemInfo;
}
namespace engine {
class Random;
}

namespace modes {

/// One picture of the catalogue as the board sees it, shared by reference between the board, the
/// unused stock and the lookup by name.
struct BoardItem {
    /// The catalogue's picture; null only in tests of the arithmetic.
    const data::TargetFindingGameItemInfo* item = nullptr;
    /// Size in cells.
    int width = 1;
    int height = 1;
    /// Lower-left cell, once placed on the board.
    int x = 0;
    int y = 0;

    int area() const { return width * height; }
};
using BoardItemPtr = std::shared_ptr<BoardItem>;

/// Cells a picture of `pixels` needs along one axis: ceil((pixels + spacing) / gridSize).
int CellsFor(float pixels, int spacing, float gridSize);
/// Distance between two rows of the board in content units. It is gridSize + spacing / gridSize, a
/// little more than gridSize: the content is sized with it, the pictures are placed gridSize apart.
float RowPitch(float gridSize, int spacing);
/// Rows that fit a content of that height (never rounded up); 0 when not even one fits.
int RowCount(float contentHeight, float gridSize, int spacing);
/// The columns to start packing with: the total area over the rows (rounded down); 0 without rows.
int StartColumns(int totalArea, int rows);

/// The weighted draw of the board: every candidate gets r * (area / maxArea)^2 with r uniform in
/// [0, 1] drawn in catalogue order, the largest keys win (ties keep catalogue order), and the winners
/// are shuffled. Returns the board in placement order; `unused` gets the rest sorted by area, ascending
/// (equal areas keep catalogue order).
std::vector<BoardItemPtr> DrawBoard(const std::vector<BoardItemPtr>& catalogue, int count, engine::Random& random,
                                    std::vector<BoardItemPtr>& unused);
/// Sorts by area ascending, keeping the order of equal areas.
void SortByArea(std::vector<BoardItemPtr>& items);

/// Packs the board one picture at a time: each goes to the lowest free cell index where it fits, so
/// columns fill from the left and each column from the bottom. A picture that fits nowhere is
/// exchanged for the smallest unused one when that fits; otherwise a column is added and it is tried
/// again. A picture taller than the board can never fit: when no exchange places something in its stead
/// it is logged and left off the board, so packing always ends.
class BoardPacker {
public:
    /// `items` and `unused` are the round's lists; the packer changes them as it exchanges pictures.
    BoardPacker(std::vector<BoardItemPtr>& items, std::vector<BoardItemPtr>& unused, int rows, int columns);

    /// Places the next picture and returns it; null once every picture is placed.
    BoardItemPtr PlaceNext();
    bool done() const { return next_ >= items_.size(); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// Whether `item` fits with its lower-left cell at `index`.
    bool Fits(const BoardItem& item, int index) const;

private:
    /// The first free index where `item` fits, or -1.
    int FindPlace(const BoardItem& item) const;
    void Occupy(BoardItem& item, int index);
    bool IsOpen(int x, int y) const;
    void AddColumn();

    std::vector<BoardItemPtr>& items_;
    std::vector<BoardItemPtr>& unused_;
    int rows_;
    int columns_;
    std::vector<bool> open_;  // by cell index
    std::size_t next_ = 0;
};

/// The points of one find: round((1000 - 30 * clamp(seconds, 0, 10)) * 0.2^(carriers / boardItems) *
/// 0.5^(1 / tags) * 0.7^wrongTaps), in single precision, halves to even. `carriers` is how many board
/// items carry the asked tag, `boardItems` how many pictures are on the board and `tags` how many
/// different tags they carry, all counted before the find takes its picture away.
int FindPoints(float seconds, int carriers, int boardItems, int tags, int wrongTaps);

/// How many finds a target group asks for when `carriers` board items carry its tag: 1 to 3, always
/// fewer than the carriers when there are two or more, so the tag stays on the board while it is open.
int TargetCountFor(int carriers, engine::Random& random);

/// Picks the next tag among `tags`, avoiding `current` while there are two or more; "" when empty.
std::string PickTag(const std::vector<std::string>& tags, const std::string& current, engine::Random& random);

/// The unused picture that replaces a found one of `found`'s size: among those no wider and no taller,
/// the one whose area differs least (the first in `unused` order on ties); -1 when none qualifies.
int ReplacementIndex(const std::vector<BoardItemPtr>& unused, const BoardItem& found);

}  // namespace modes
