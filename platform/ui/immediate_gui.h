#pragma once
// A small immediate-mode toolkit for debug panels, over Dear ImGui, drawn over everything.
//
// Components draw in passes: AddPass(owner, draw) makes `draw` run once per frame, in the
// engine's render phase, while `owner` is active and enabled. The widget calls below are only
// valid inside a pass; they lay out top to bottom, or left to right inside a horizontal row.
// Positions are window pixels (origin top-left, y down). The pointer is the engine's primary
// pointer, so scripted input drives the widgets headless too; keys and text come from the
// window's events. Headless, frames run with no drawing back end.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/frame_system.h"
#include "platform/render/ui_overlay.h"

struct ImGuiContext;

namespace platform {
class Engine;
}

namespace platform::ui {

class ImmediateGui : public FrameSystem, public DebugGuiLayer {
 public:
  static constexpr float kBaseFontSize = 30.0f;  // the size glyphs are rasterised at

  ImmediateGui();
  ~ImmediateGui() override;
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  // The immediate GUI of the current engine, made on first use.
  static ImmediateGui& Get();

  void AddPass(Component* owner, std::function<void()> draw);
  void RemovePass(Component* owner);

  // Widgets, inside a pass.
  static void Box(glm::vec2 position, glm::vec2 size);
  static void BeginArea(glm::vec2 position, glm::vec2 size);
  static void EndArea();
  static void BeginHorizontal();
  static void EndHorizontal();
  static void Space(float pixels);
  static void Label(std::string_view text);
  // True in the frame it is clicked.
  static bool Button(std::string_view text);
  // Edits `text` in place; true in a frame that changed it.
  static bool TextField(std::string& text, float minWidth = 0.0f);
  // Text size in pixels for the widgets that follow in this pass.
  static void setFontSize(float pixels);
  static float fontSize();
  // The least width and height of the buttons that follow in this pass, in pixels.
  static void setMinButtonSize(float pixels);
  // The last widget's rectangle (top-left, size), for placing things next to it.
  static glm::vec2 lastItemPosition();
  static glm::vec2 lastItemSize();

  void Step(FramePhase phase) override;
  // Draws the last frame with the OpenGL back end; the renderer calls it with the window's
  // context current, after the interface layer.
  void DrawDebugGui(glm::ivec2 framebufferSize) override;
  // Keyboard and text input for the widgets (the window passes its SDL events here).
  void ProcessWindowEvent(const void* sdlEvent);

 private:
  struct Pass {
    Ref<Component> owner;
    std::function<void()> draw;
  };
  enum class Container { Area, Row };

  static ImmediateGui* Active();
  void BeginWidget();
  void RunPass(Pass& pass);
  void CloseContainers(size_t depth);

  Engine* _engine = nullptr;
  ImGuiContext* _context = nullptr;
  std::vector<Pass> _passes;
  bool _inFrame = false;
  bool _hasDrawData = false;
  bool _backendReady = false;
  float _fontSize = kBaseFontSize;
  float _minButtonSize = 0.0f;
  std::vector<Container> _containers;
  std::vector<bool> _rowStarted;  // per open row: whether it has a widget yet
  int _nextId = 0;
};

}  // namespace platform::ui
