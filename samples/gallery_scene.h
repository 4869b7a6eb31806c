#pragma once
// The gallery: every mesh kind, every material, the art kit, a particle burst, world labels
// and bars, under the virtual camera rig. A visual check of the renderer (and the golden
// image the renderer's tests compare against).
namespace platform {
class Scene;
}

namespace samples {

inline constexpr const char* kGalleryScene = "Gallery";

void BuildGalleryScene(platform::Scene& scene);

}  // namespace samples
