#pragma once
// The size of the screen the game is drawn into, in window pixels (origin top left, y down,
// the same space as pointer positions). Windowed runs set it every frame from the window;
// headless runs keep the size given on the command line, so layout and camera conversions
// give the same answers with or without a display.
#include <glm/vec2.hpp>

namespace platform {

namespace Screen {
int width();
int height();
glm::vec2 size();
void SetSize(glm::ivec2 size);
}  // namespace Screen

}  // namespace platform
