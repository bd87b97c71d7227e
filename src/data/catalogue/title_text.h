#pragma once
// A localised text of the catalogue (a level's name, a puzzle hint, a timed target's tag, a player title),
// authored the way the language tables' holders are: the key alone ("level.kitchen") or a map
// {holderKey: level.kitchen, defaultValue: 厨房, testMode: true}. Screens turn it into the current
// language's text.
#include <string>

namespace engine {
class Node;
}

namespace data {

struct TitleText {
    std::string holderKey;
    /// Shown instead of the table's text while testMode is set.
    std::string defaultValue;
    bool testMode = false;

    bool operator==(const TitleText&) const = default;
};

/// Reads either authored form; anything else is a ContentError at the node's line.
TitleText ReadTitleText(const engine::Node& node);

}  // namespace data
