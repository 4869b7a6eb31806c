#include "platform/ui/ui_screen.h"

#include "platform/engine.h"
#include "platform/ui/ui_registry.h"

namespace platform::ui {

UiRegistry& Registry() { return Engine::Current().Local<UiRegistry>(); }

glm::vec2 ScreenSize() { return Registry().screenSize; }

void SetScreenSize(glm::vec2 size) { Registry().screenSize = size; }

glm::vec2 ScreenPointFromWindow(glm::vec2 windowPixel) { return {windowPixel.x, ScreenSize().y - windowPixel.y}; }

glm::vec2 WindowPointFromScreen(glm::vec2 screenPoint) { return {screenPoint.x, ScreenSize().y - screenPoint.y}; }

}  // namespace platform::ui
