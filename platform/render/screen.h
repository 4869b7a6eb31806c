#pragma once
// The size of the screen the game is drawn into, in window pixels (origin top left, y down,
// the same space as pointer positions). Windowed runs set it every frame from the window;
// headless runs keep the size given on the command line, so layout and camera conversions
// give the same answers with or without a display.
//
// The safe insets are the bands along the edges that a notch, rounded corners or a home
// indicator cover, in the same pixels: the page sets them from the browser; a desktop window
// has none (tests may set some).
#include <glm/vec2.hpp>

namespace platform {

struct ScreenInsets {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  bool operator==(const ScreenInsets&) const = default;
};

namespace Screen {
int width();
int height();
glm::vec2 size();
void SetSize(glm::ivec2 size);
ScreenInsets safeInsets();
// Negative or non-finite insets count as none.
void SetSafeInsets(ScreenInsets insets);
}  // namespace Screen

}  // namespace platform
