/*
 * Holds the screen size and safe insets as state of the current engine. Without an engine, reads
 * give the defaults and writes are ignored.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_calls.h"

namespace platform {

namespace {
struct ScreenState {
  glm::ivec2 size{540, 960};
  ScreenInsets insets;
};
constexpr glm::ivec2 kFallbackSize{540, 960};

glm::ivec2 Current() { return HasEngine() ? Local<ScreenState>().size : kFallbackSize; }

// The finite test is needed because std::max would hand a NaN straight back.
float Inset(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }
}  // namespace

namespace Screen {
int width() { return Current().x; }
int height() { return Current().y; }
glm::vec2 size() { return glm::vec2(Current()); }
void SetSize(glm::ivec2 size) {
  if (!HasEngine()) return;
  // At least one pixel each way, so dividing by either side never divides by zero.
  Local<ScreenState>().size = glm::max(size, glm::ivec2(1));
}
ScreenInsets safeInsets() { return HasEngine() ? Local<ScreenState>().insets : ScreenInsets{}; }
void SetSafeInsets(ScreenInsets insets) {
  if (!HasEngine()) return;
  Local<ScreenState>().insets = {Inset(insets.left), Inset(insets.top), Inset(insets.right), Inset(insets.bottom)};
}
}  // namespace Screen

}  // namespace platform
