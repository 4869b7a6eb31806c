#pragma once
// Turns the world labels and bars seen by a camera into interface commands: each is placed at
// its projected point, sized by its distance, farthest first. Back ends draw the result right
// after the 3D scene; tests can call it headless.
#include <glm/vec2.hpp>

#include "platform/render/camera.h"
#include "platform/render/ui_draw_list.h"

namespace platform {

// Overlays that keep on screen stay this fraction of the screen's height from its edges.
inline constexpr float kScreenEdgeMargin = 0.01f;

// An overlay `size` pixels big, centred on `centre`, moved the least so that it lies `margin`
// pixels inside the screen; centred on an axis it cannot fit.
glm::vec2 KeepInside(glm::vec2 centre, glm::vec2 size, glm::vec2 screenSize, float margin);

void BuildWorldOverlays(const CameraPose& camera, glm::vec2 screenSize, UiDrawList& out);

}  // namespace platform
