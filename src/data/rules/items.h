#pragma once
// The inventory's item kinds, reward lines and tutorial kinds. Their names are parts of save keys and of
// analytics event names.
#include <cstdint>
#include <string>

namespace data {

enum class ItemType : std::int32_t { Key = 0, Timer = 1, Hammer = 2, FindHint = 3, BigBox = 4, Null = 5 };

enum class TutorialType : std::int32_t { FindingGame = 0, DiffGame = 1, PuzzleGame = 2, BSFindingGame = 3 };

/// "Key", "Timer", ...
std::string NameOf(ItemType type);
/// "FindingGame", ...
std::string NameOf(TutorialType type);

/// One reward line.
struct GetItemInfo {
    ItemType type = ItemType::Key;
    int itemCount = 0;

    bool operator==(const GetItemInfo&) const = default;
};

}  // namespace data
