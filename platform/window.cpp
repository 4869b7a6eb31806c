#include "platform/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/library_logs.h"
#include "platform/log.h"

namespace platform {

namespace {

std::function<void(const SDL_Event&)>& EventHook() {
  static std::function<void(const SDL_Event&)> hook;
  return hook;
}

bool MapKey(SDL_Keycode code, Key* key) {
  switch (code) {
    case SDLK_F1: *key = Key::F1; return true;
    case SDLK_F2: *key = Key::F2; return true;
    case SDLK_F3: *key = Key::F3; return true;
    case SDLK_F4: *key = Key::F4; return true;
    case SDLK_SPACE: *key = Key::Space; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      *key = Key::Escape;
      return true;
    case SDLK_m: *key = Key::M; return true;
    default: return false;
  }
}

// Mouse positions come in window points; the screen everything is laid out on is the
// drawable's pixels, of which a high-density display has more per point.
glm::vec2 ToPixels(SDL_Window* window, int x, int y) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  glm::vec2 scale(1.0f);
  if (w > 0 && h > 0 && pw > 0 && ph > 0) scale = glm::vec2(pw, ph) / glm::vec2(w, h);
  return glm::vec2(x, y) * scale;
}

// Mesa's software rasteriser starts a thread per core of the machine, not of the cores this
// process may run on: pinned to two of many, the extra threads only take turns. One thread
// more than the cores finished a battle frame on two cores about a millisecond sooner than one
// per core: while a thread is held up, the spare one keeps its core busy.
void FitSoftwareRasteriserToCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
  setenv("LP_NUM_THREADS", std::to_string(std::max(CPU_COUNT(&cores), 1) + 1).c_str(), 0);
}

}  // namespace

void SetWindowEventHook(std::function<void(const SDL_Event&)> hook) { EventHook() = std::move(hook); }

std::string DefaultDataDir(const std::string& organisation, const std::string& application) {
  char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!pref) return "";
  std::string dir = pref;
  SDL_free(pref);
  return dir;
}

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

void Window::PrepareDriver() { FitSoftwareRasteriserToCores(); }

std::unique_ptr<Window> Window::Open(const WindowConfig& config, std::string* error) {
  if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  PrepareDriver();  // no change when already made
  RouteLibraryLogs();
  // Touch and mouse are one pointer: let SDL turn touches into mouse events, not both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("SDL could not start its video: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  std::unique_ptr<Window> window(new Window());
  window->_offscreen = config.offscreen;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window->_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, flags);
  if (!window->_window) {
    if (error) *error = std::string("SDL could not open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    if (error) *error = std::string("SDL could not create an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(window->_window);
    window->_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
  SDL_GL_SetSwapInterval(config.vsync && !config.offscreen ? 1 : 0);
  Log::Info(std::string("Window ") + std::to_string(config.width) + "x" + std::to_string(config.height) +
            (config.offscreen ? " (offscreen)" : "") + ", OpenGL " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  window->_lastCounter = SDL_GetPerformanceCounter();
  return window;
}

Window::~Window() {
  if (_previousFrame) glDeleteSync(static_cast<GLsync>(_previousFrame));
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenInsets Window::safeInsets() const { return {}; }

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
  // Drivers that never block in the swap (the offscreen one) would queue frames without end;
  // wait for the previous frame, so one frame at most is in flight.
  if (_previousFrame) {
    glClientWaitSync(static_cast<GLsync>(_previousFrame), GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(1) << 40);
    glDeleteSync(static_cast<GLsync>(_previousFrame));
  }
  _previousFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

float Window::TakeRealDelta() {
  unsigned long long now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  return static_cast<float>(std::clamp(seconds, 0.0, 0.1));  // a stall never becomes a leap
}

void Window::PumpEvents(Engine& engine, EventInput* input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (EventHook()) EventHook()(event);
    switch (event.type) {
      case SDL_QUIT:
        if (_focused) engine.SetFocus(false);
        _focused = false;
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _focused) {
          _focused = false;
          engine.SetFocus(false);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !_focused) {
          _focused = true;
          engine.SetFocus(true);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (input && event.button.button == SDL_BUTTON_LEFT)
          input->PointerDown(ToPixels(_window, event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (input && event.button.button == SDL_BUTTON_LEFT)
          input->PointerUp(ToPixels(_window, event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (input) input->PointerMove(ToPixels(_window, event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key key;
        if (!input || event.key.repeat || !MapKey(event.key.keysym.sym, &key)) break;
        if (event.type == SDL_KEYDOWN)
          input->KeyDown(key);
        else
          input->KeyUp(key);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace platform
