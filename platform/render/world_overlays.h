#pragma once
// Turns the world labels and bars seen by a camera into interface commands: each is placed at
// its projected point, sized by its distance, farthest first. Back ends draw the result right
// after the 3D scene; tests can call it headless.
#include <glm/vec2.hpp>

#include "platform/render/camera.h"
#include "platform/render/ui_draw_list.h"

namespace platform {

void BuildWorldOverlays(const CameraPose& camera, glm::vec2 screenSize, UiDrawList& out);

}  // namespace platform
