#pragma once
// The two ways of measuring points on the screen (platform::Screen gives its size).
// Window pixels: origin top-left, y down (what input, the draw list and the cameras' screen
// points use). Interface points: origin bottom-left, y up (what the interface's layout and its
// pointer events use; an interface object's world position is its interface point, so it
// agrees with the world's y axis). Both are pixels; only the y axis differs.
#include <glm/vec2.hpp>

#include <array>

#include "platform/ui/geometry.h"

namespace platform::ui {

glm::vec2 ScreenSize();
// The part of the screen clear of notches, rounded corners and the home indicator, in
// interface points; at least one pixel each way, whatever the insets claim.
Rect SafeArea();
glm::vec2 InterfacePointFromWindow(glm::vec2 windowPixel);
glm::vec2 WindowPointFromInterface(glm::vec2 point);
// Interface-point corners in PlacedCorners order (bottom-left, top-left, top-right, bottom-right)
// to window-pixel corners in draw-list order (top-left, top-right, bottom-right, bottom-left).
std::array<glm::vec2, 4> WindowQuad(const std::array<glm::vec2, 4>& interfaceCorners);

}  // namespace platform::ui
