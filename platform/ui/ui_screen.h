#pragma once
// The surface the interface covers, and the two ways of measuring points on it.
// Window pixels: origin top-left, y down (what input gives). Screen points: origin
// bottom-left, y up (what the interface uses, so it agrees with the world's y axis).
#include <glm/vec2.hpp>

namespace platform::ui {

// Pixel size of the window's drawable area, or a stand-in when headless (540×960 until
// set). The app sets it every frame; tests set it directly.
glm::vec2 ScreenSize();
void SetScreenSize(glm::vec2 size);

glm::vec2 ScreenPointFromWindow(glm::vec2 windowPixel);
glm::vec2 WindowPointFromScreen(glm::vec2 screenPoint);

}  // namespace platform::ui
