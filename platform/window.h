#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context. With `offscreen`
// it uses SDL's offscreen video driver, so frames can be drawn and read back with no display.
#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class Engine;

struct WindowConfig {
  int width = 540;
  int height = 960;
  std::string title;
  bool offscreen = false;
  bool vsync = true;
};

class Window {
 public:
  // Opens the window, or returns null with the reason in `error`.
  static std::unique_ptr<Window> Open(const WindowConfig& config, std::string* error);
  // Sets the environment the GL driver reads when it loads. Open does it too, but setting
  // the environment is not safe while other threads run: call this before starting any.
  static void PrepareDriver();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes SDL's events: pointer and keys into `input` (when given), focus changes into the
  // engine; closing the window counts as losing focus first, then asks the engine to quit.
  void PumpEvents(Engine& engine, EventInput* input);
  // Shows the frame drawn; returns once the frame before it is done, never queueing more.
  void Present();
  glm::ivec2 drawableSize() const;
  // The screen's edges that notches and the home indicator cover, in drawable pixels; a
  // desktop window has none.
  ScreenInsets safeInsets() const;
  bool offscreen() const { return _offscreen; }
  SDL_Window* sdlWindow() const { return _window; }
  void* glContext() const { return _context; }
  // Frames a second of the display the window is on; 0 when it does not say.
  int refreshRate() const;
  // Seconds since the previous call, for windowed runs without a fixed step.
  float TakeRealDelta();

 private:
  Window() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen = false;
  bool _focused = true;
  unsigned long long _lastCounter = 0;
  void* _previousFrame = nullptr;  // the fence after the last presented frame
};

// Every event PumpEvents takes is offered to this process-wide hook first (the debug GUI's
// keys and text input). An empty function removes it.
void SetWindowEventHook(std::function<void(const SDL_Event&)> hook);

// The per-user folder for an application's settings and logs; empty when the system has none.
std::string DefaultDataDir(const std::string& organisation, const std::string& application);

// True when a desktop display is reachable (X11 or Wayland).
bool DisplayAvailable();

}  // namespace platform
