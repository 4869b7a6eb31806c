#pragma once
// The game's own sprites (hero emblems, flags, the coin, the pointing hand and the stat
// badges), added to the engine's art kit. Their names are in model/sprite_names.h.
namespace content {

// Adds them once; call before anything draws or looks a sprite up.
void AddGameSprites();

}  // namespace content
