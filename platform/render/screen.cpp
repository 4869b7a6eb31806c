#include "platform/render/screen.h"

#include <algorithm>

#include "platform/engine_calls.h"

namespace platform {

namespace {
struct ScreenState {
  glm::ivec2 size{540, 960};
};
constexpr glm::ivec2 kFallbackSize{540, 960};

glm::ivec2 Current() { return HasEngine() ? Local<ScreenState>().size : kFallbackSize; }
}  // namespace

namespace Screen {
int width() { return Current().x; }
int height() { return Current().y; }
glm::vec2 size() { return glm::vec2(Current()); }
void SetSize(glm::ivec2 size) {
  if (!HasEngine()) return;
  Local<ScreenState>().size = glm::max(size, glm::ivec2(1));
}
}  // namespace Screen

}  // namespace platform
