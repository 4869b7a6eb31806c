#pragma once
// Drawing sits behind this interface: an OpenGL back end for windows (and offscreen frames),
// and a null back end for headless runs. Game code never draws; it sets components (meshes,
// materials, cameras, particles, world labels and bars) and registers interface overlay
// providers, and the renderer reads them.
//
// One frame is drawn in this order:
//   1. clear to the active scene's background colour
//   2. opaque meshes seen by the main camera (batched by material), outline shells
//   3. blob shadows, then transparent meshes (far to near), then particles
//   4. world overlays: world labels and bars, far to near, over the scene
//   5. the interface layer: every UiOverlayProvider's commands (ui_overlay.h)
//   6. the debug GUI layer, if one is set
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Engine;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int meshBatches = 0;     // of which batched meshes
  int staticBatchesReused = 0;
  int uiCommands = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the engine's loaded scenes into the current target of `size` pixels.
  virtual void RenderFrame(Engine& engine, glm::ivec2 size) = 0;
  // The last frame drawn, as RGBA rows from the top row down. False when there are no pixels.
  virtual bool ReadPixels(glm::ivec2 size, std::vector<uint8_t>* rgba) = 0;
  // Waits until the frame is really drawn (for timing).
  virtual void Finish() {}
  // Draws the 3D scene at this fraction of the target's pixels (0.5 to 1), scaled up under a
  // full-resolution interface: cheaper frames on slow devices.
  virtual void SetRenderScale(float scale) { (void)scale; }
  virtual const RenderStats& stats() const = 0;
};

// Needs the window's OpenGL context to be current.
std::unique_ptr<Renderer> CreateGlRenderer();
std::unique_ptr<Renderer> CreateNullRenderer();

}  // namespace platform
