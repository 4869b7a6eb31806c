#pragma once
// The two ways of measuring points on the screen (platform::Screen gives its size).
// Window pixels: origin top-left, y down (what input and the draw list use). Screen points:
// origin bottom-left, y up (what the interface's layout uses, so it agrees with the world's
// y axis).
#include <glm/vec2.hpp>

#include <array>

namespace platform::ui {

glm::vec2 ScreenSize();
glm::vec2 ScreenPointFromWindow(glm::vec2 windowPixel);
glm::vec2 WindowPointFromScreen(glm::vec2 screenPoint);
// Screen-point corners in PlacedCorners order (bottom-left, top-left, top-right, bottom-right)
// to window-pixel corners in draw-list order (top-left, top-right, bottom-right, bottom-left).
std::array<glm::vec2, 4> WindowQuad(const std::array<glm::vec2, 4>& screenCorners);

}  // namespace platform::ui
