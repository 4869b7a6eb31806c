#pragma once
// The engine's own sample scenes, apart from the game: the renderer's gallery ("Gallery") and
// the interface sample ("GalleryUi"). They use the game's sprites and widgets, so register
// them after the game's scenes.
namespace platform {
class Engine;
}

namespace samples {

void RegisterScenes(platform::Engine& engine);

}  // namespace samples
