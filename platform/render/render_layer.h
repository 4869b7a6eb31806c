#pragma once
// Layers sort what a camera draws: a mesh on a layer the camera's culling mask leaves out is
// not drawn by it.
#include <cstdint>

namespace platform {

namespace RenderLayer {
constexpr int Default = 0;
// Models shown only inside interface rectangles (part cards), never by the main camera.
constexpr int UiModel = 5;
constexpr uint32_t Bit(int layer) { return 1u << layer; }
constexpr uint32_t kEverything = 0xffffffffu;
}  // namespace RenderLayer

}  // namespace platform
