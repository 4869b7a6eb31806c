#pragma once
// The small immediate-mode toolkit the debug panel draws with: a full-screen window, buttons,
// labels, toggles and number fields, all at a phone-readable text size, buttons a thumb's size,
// inside the screen's safe area.
#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

class SampleGuiWindow {
 public:
  static constexpr float kFontSize = 30.0f;

  // A full-screen window whose contents `drawCallback` lays out top to bottom.
  void DrawWindow(const std::function<void()>& drawCallback);
  bool Button(std::string_view name);
  void Label(std::string_view text) const;
  // A label and a "True"/"False" button; the value comes back inverted when it was clicked.
  bool Toggle(std::string_view name, bool value);
  // A text field showing the value; the parsed text comes back when it changed and parses.
  int IntField(std::string_view name, int value) const;
  float FloatField(std::string_view name, float value) const;
  // A label (when `name` is not empty) and a text field editing `value`; true when it changed.
  bool BaseField(std::string_view name, std::string& value) const;

  // The centre, in window pixels, of the button with that caption in the last pass: what a
  // scripted pointer presses.
  std::optional<glm::vec2> ButtonCentre(std::string_view name) const;

  struct DrawnButton {
    std::string name;
    glm::vec2 topLeft;  // window pixels
    glm::vec2 size;
  };
  // The buttons of the last pass, in the order drawn.
  const std::vector<DrawnButton>& drawnButtons() const { return _drawnButtons; }

 private:
  std::vector<DrawnButton> _drawnButtons;
};

}  // namespace Client
