#include "platform/ui/ui_screen.h"

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_registry.h"

namespace platform::ui {

UiRegistry& Registry() { return Engine::Current().Local<UiRegistry>(); }

glm::vec2 ScreenSize() { return Screen::size(); }

glm::vec2 ScreenPointFromWindow(glm::vec2 windowPixel) { return {windowPixel.x, ScreenSize().y - windowPixel.y}; }

glm::vec2 WindowPointFromScreen(glm::vec2 screenPoint) { return {screenPoint.x, ScreenSize().y - screenPoint.y}; }

std::array<glm::vec2, 4> WindowQuad(const std::array<glm::vec2, 4>& c) {
  return {WindowPointFromScreen(c[1]), WindowPointFromScreen(c[2]), WindowPointFromScreen(c[3]),
          WindowPointFromScreen(c[0])};
}

}  // namespace platform::ui
