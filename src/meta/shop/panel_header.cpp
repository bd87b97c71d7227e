/*
 * Plays the first clip of a panel's header, or leaves it stopped at its start.
 */
#include "meta/shop/panel_header.h"

#include "engine/anim/clip_player.h"

namespace meta {

void PlayHeader(engine::ClipPlayer* header) {
    if (!header || header->clips.empty()) return;
    header->Play(header->clips.front().name);
}

void RewindHeader(engine::ClipPlayer* header) {
    if (!header || header->clips.empty()) return;
    // Play selects the first clip, so that SetTime rewinds that one before Stop holds it there.
    header->Play(header->clips.front().name);
    header->SetTime(0);
    header->Stop();
}

}  // namespace meta
