/*
 * Converts between window pixels and interface points, and gives the safe area and the engine's
 * interface registry. Both conversions subtract y from the current screen height, so one undoes
 * the other only while that height stays the same.
 */
#include "platform/ui/ui_screen.h"

#include <glm/common.hpp>

#include "platform/engine_calls.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_registry.h"

namespace platform::ui {

UiRegistry& Registry() { return Local<UiRegistry>(); }

glm::vec2 ScreenSize() { return Screen::size(); }

Rect SafeArea() {
  glm::vec2 screen = ScreenSize();
  ScreenInsets insets = Screen::safeInsets();
  // On a 100 pixel axis with a low inset of 150, low stops at 99 and high at 100.
  glm::vec2 low = glm::min(glm::vec2(insets.left, insets.bottom), screen - 1.0f);
  glm::vec2 high = glm::max(screen - glm::vec2(insets.right, insets.top), low + 1.0f);
  return {low, high - low};
}

glm::vec2 InterfacePointFromWindow(glm::vec2 windowPixel) { return {windowPixel.x, ScreenSize().y - windowPixel.y}; }

glm::vec2 WindowPointFromInterface(glm::vec2 point) { return {point.x, ScreenSize().y - point.y}; }

std::array<glm::vec2, 4> WindowQuad(const std::array<glm::vec2, 4>& c) {
  return {WindowPointFromInterface(c[1]), WindowPointFromInterface(c[2]), WindowPointFromInterface(c[3]),
          WindowPointFromInterface(c[0])};
}

}  // namespace platform::ui
