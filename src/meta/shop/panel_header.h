#pragma once
// The title animation of a reward panel: a clip player whose first clip is the header's entrance. It plays
// when the panel has opened and stands rewound at its first frame while the panel is closed.
namespace engine {
class ClipPlayer;
}

namespace meta {

/// Plays the header's first clip from its start; nothing without a player or a clip.
void PlayHeader(engine::ClipPlayer* header);
/// Puts the header's first clip on its first frame and stops it, ready for the next opening.
void RewindHeader(engine::ClipPlayer* header);

}  // namespace meta
