/*
 * Turns item and tutorial kinds into the fixed words used in keys and event names; renaming one
 * would leave counts behind under the old word.
 */
#include "data/rules/items.h"

namespace data {

std::string NameOf(ItemType type) {
    switch (type) {
        case ItemType::Key:
            return "Key";
        case ItemType::Timer:
            return "Timer";
        case ItemType::Hammer:
            return "Hammer";
        case ItemType::FindHint:
            return "FindHint";
        case ItemType::BigBox:
            return "BigBox";
        case ItemType::Null:
            return "Null";
    }
    // Reached only by a number outside the enum: 9 gives "9". Having no default case lets the
    // compiler warn about a forgotten kind.
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(TutorialType type) {
    switch (type) {
        case TutorialType::FindingGame:
            return "FindingGame";
        case TutorialType::DiffGame:
            return "DiffGame";
        case TutorialType::PuzzleGame:
            return "PuzzleGame";
        case TutorialType::BSFindingGame:
            return "BSFindingGame";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace data
