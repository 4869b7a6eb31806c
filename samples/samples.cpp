/*
 * Pairs the name of each sample scene with its builder function and registers both with the
 * engine.
 */
#include "samples/samples.h"

#include "platform/engine.h"
#include "samples/gallery_scene.h"
#include "samples/sample_screen.h"

namespace samples {

void RegisterScenes(platform::Engine& engine) {
  engine.RegisterScene(kGalleryScene, BuildGalleryScene);
  engine.RegisterScene(kGalleryUiScene, BuildGalleryUiScene);
}

}  // namespace samples
