#pragma once
// How the interface layer reaches the screen. Interface code (the toolkit's canvases) registers
// as an overlay provider; every drawn frame the renderer clears one UiDrawList, asks each
// provider in ascending order (then registration order) to add its commands, and draws the
// list over the 3D scene and its world overlays. Headless runs draw nothing and ask nobody,
// so providers must not rely on being asked for their logic (do input in Update).
//
// After the interface the renderer calls the debug GUI layer, if one is set, with the OpenGL
// context current: the place for an immediate-mode debug panel.
#include <glm/vec2.hpp>

#include "platform/render/ui_draw_list.h"

namespace platform {

class UiOverlayProvider {
 public:
  virtual ~UiOverlayProvider() = default;
  // Adds this frame's commands. `screenSize` is the window's size in pixels.
  virtual void BuildUi(UiDrawList& list, glm::vec2 screenSize) = 0;
};

class DebugGuiLayer {
 public:
  virtual ~DebugGuiLayer() = default;
  // Called once per drawn frame, last, with the OpenGL context current.
  virtual void DrawDebugGui(glm::ivec2 framebufferSize) = 0;
};

// Registries of the current engine.
namespace UiOverlays {
void Add(UiOverlayProvider* provider, int order = 0);
void Remove(UiOverlayProvider* provider);
// Fills `list` (after clearing it) from every provider, as the renderer does each frame.
void Collect(UiDrawList& list, glm::vec2 screenSize);
}  // namespace UiOverlays

namespace DebugGui {
void SetLayer(DebugGuiLayer* layer);  // null removes it
DebugGuiLayer* Layer();
}  // namespace DebugGui

}  // namespace platform
