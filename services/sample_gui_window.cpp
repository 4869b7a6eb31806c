/*
 * Gives debug panels a common frame and a few widgets on top of the immediate GUI. DrawWindow
 * prepares the sizes, backdrop and safe area, then runs the callback, inside which the widget
 * methods are meant to be called. Buttons are recorded as they are drawn, so ButtonCentre can
 * answer from the latest pass. Number fields turn the value into text, let it be edited, and parse
 * it back.
 */
#include "services/sample_gui_window.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <cstdio>
#include <string>

#include "platform/number_text.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_screen.h"

namespace Client {

namespace {

using platform::ui::ImmediateGui;

// The whole text as a number, or false.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  if constexpr (std::is_floating_point_v<T>) {
    double value = 0;
    auto [stop, error] = platform::ReadDouble(text.data(), end, value);
    // The range is checked before narrowing to T. The comparison is negated so that NaN, which
    // fails every comparison, is rejected too.
    if (error != std::errc() || stop != end || !(std::fabs(value) <= std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(value);
    return true;
  } else {
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // Requiring the end of the text rejects "12a", where reading stops after the 2. Empty and
    // overflowing text fail through the error code.
    return error == std::errc() && stop == end;
  }
}

template <class T>
T NumberField(const SampleGuiWindow& window, std::string_view name, T value) {
  std::string text = std::to_string(value);
  if constexpr (std::is_floating_point_v<T>) {
    // Short form: "0.5", not "0.500000".
    char buffer[32];
#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
    text.assign(buffer, static_cast<size_t>(std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value))));
#else
    auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // If the conversion fails, the longer std::to_string text stays in use.
    if (error == std::errc()) text.assign(buffer, stop);
#endif
  }
  // An untouched field returns the value itself, so rounding in the displayed text cannot alter
  // it. Edited text that is no whole number also keeps the old value: 7 edited to "7x" stays 7.
  if (!window.BaseField(name, text)) return value;
  T parsed{};
  return ParseWhole(text, parsed) ? parsed : value;
}

}  // namespace

void SampleGuiWindow::DrawWindow(const std::function<void()>& drawCallback) {
  // The panel's text and button sizes hold for one pass, so they are set for every pass.
  ImmediateGui::setFontSize(kFontSize);
  ImmediateGui::setMinButtonSize(platform::ui::Canvas::kThumbSize * platform::ui::Canvas::ReferenceScale());
  // Starts the record afresh, so buttons no longer drawn cannot be found.
  _drawnButtons.clear();
  glm::vec2 screen = platform::ui::ScreenSize();
  // Twice, so the game behind is hidden rather than shown through one translucent box.
  ImmediateGui::Box({0, 0}, screen);
  ImmediateGui::Box({0, 0}, screen);
  // The widgets keep clear of the notch and the home indicator.
  platform::ui::Rect safe = platform::ui::SafeArea();
  // The safe area is measured from the bottom and the GUI from the top: on a screen 2000 high with
  // the safe area ending at 1900, the area starts at 100.
  ImmediateGui::BeginArea({safe.min.x, screen.y - safe.max().y}, safe.size);
  if (drawCallback) drawCallback();
  ImmediateGui::EndArea();
}

bool SampleGuiWindow::Button(std::string_view name) {
  bool clicked = ImmediateGui::Button(name);
  // Recorded right after drawing, while the last item is still this button, and whether or not it
  // was clicked.
  _drawnButtons.push_back({std::string(name), ImmediateGui::lastItemPosition(), ImmediateGui::lastItemSize()});
  return clicked;
}

// The first match in drawing order wins, which matters for toggles, as their buttons are all named
// "True" or "False".
std::optional<glm::vec2> SampleGuiWindow::ButtonCentre(std::string_view name) const {
  for (const DrawnButton& button : _drawnButtons)
    if (button.name == name) return button.topLeft + button.size * 0.5f;
  return std::nullopt;
}

void SampleGuiWindow::Label(std::string_view text) const { ImmediateGui::Label(text); }

// Returns the new state without storing it, so the caller has to keep the result.
bool SampleGuiWindow::Toggle(std::string_view name, bool value) {
  ImmediateGui::BeginHorizontal();
  ImmediateGui::Label(name);
  bool clicked = Button(value ? "True" : "False");
  ImmediateGui::EndHorizontal();
  return clicked ? !value : value;
}

int SampleGuiWindow::IntField(std::string_view name, int value) const { return NumberField(*this, name, value); }

float SampleGuiWindow::FloatField(std::string_view name, float value) const { return NumberField(*this, name, value); }

// Edits the text in place and reports whether it changed; an empty name leaves out the label and
// its gap.
bool SampleGuiWindow::BaseField(std::string_view name, std::string& value) const {
  ImmediateGui::BeginHorizontal();
  if (!name.empty()) {
    ImmediateGui::Label(name);
    ImmediateGui::Space(20);
  }
  bool changed = ImmediateGui::TextField(value, 150);
  ImmediateGui::EndHorizontal();
  return changed;
}

}  // namespace Client
