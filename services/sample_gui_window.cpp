#include "services/sample_gui_window.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_screen.h"

namespace Client {

namespace {

using platform::ui::ImmediateGui;

// The whole text as a number, or false.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
  // The browser toolchain's library converts only whole numbers.
  if constexpr (std::is_floating_point_v<T>) {
    char* stop = nullptr;
    out = static_cast<T>(std::strtod(text.c_str(), &stop));
    return !text.empty() && stop == end;
  } else
#endif
  {
    auto [stop, error] = std::from_chars(text.data(), end, out);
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
    if (error == std::errc()) text.assign(buffer, stop);
#endif
  }
  if (!window.BaseField(name, text)) return value;
  T parsed{};
  return ParseWhole(text, parsed) ? parsed : value;
}

}  // namespace

void SampleGuiWindow::DrawWindow(const std::function<void()>& drawCallback) {
  // The panel's text size holds for one pass, so it is set for every pass.
  ImmediateGui::setFontSize(kFontSize);
  _drawnButtons.clear();
  glm::vec2 screen = platform::ui::ScreenSize();
  // Twice, so the game behind is hidden rather than shown through one translucent box.
  ImmediateGui::Box({0, 0}, screen);
  ImmediateGui::Box({0, 0}, screen);
  ImmediateGui::BeginArea({0, 0}, screen);
  if (drawCallback) drawCallback();
  ImmediateGui::EndArea();
}

bool SampleGuiWindow::Button(std::string_view name) {
  bool clicked = ImmediateGui::Button(name);
  _drawnButtons.push_back({std::string(name), ImmediateGui::lastItemPosition() + ImmediateGui::lastItemSize() * 0.5f});
  return clicked;
}

std::optional<glm::vec2> SampleGuiWindow::ButtonCentre(std::string_view name) const {
  for (const DrawnButton& button : _drawnButtons)
    if (button.name == name) return button.centre;
  return std::nullopt;
}

void SampleGuiWindow::Label(std::string_view text) const { ImmediateGui::Label(text); }

bool SampleGuiWindow::Toggle(std::string_view name, bool value) {
  ImmediateGui::BeginHorizontal();
  ImmediateGui::Label(name);
  bool clicked = Button(value ? "True" : "False");
  ImmediateGui::EndHorizontal();
  return clicked ? !value : value;
}

int SampleGuiWindow::IntField(std::string_view name, int value) const { return NumberField(*this, name, value); }

float SampleGuiWindow::FloatField(std::string_view name, float value) const { return NumberField(*this, name, value); }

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
