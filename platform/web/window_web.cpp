// The browser window: the page's canvas with a WebGL 2 context, its pointer, touch and key
// events, and the page's visibility as focus. Settings live in /data; every file written there
// is copied to the page's local storage at once (KeepFilesInPage), and the page's start-up
// script puts them back.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/web/page.h"
#include "platform/window.h"

namespace platform {

namespace {

constexpr const char* kCanvas = "#canvas";

// What the page's callbacks saw since the last PumpEvents.
struct PageEvents {
  std::vector<InputEvent> input;
  long touchId = -1;  // the finger that is the pointer; -1 when none is down
  Engine* engine = nullptr;  // the engine the window pumps events to
  bool hidden = false;
  bool resumed = false;  // shown again since the last frame: the hidden time is no frame's time
};

PageEvents& Pending() {
  static PageEvents events;
  return events;
}

// Event positions come in CSS pixels; the screen is laid out on the canvas's own pixels.
glm::vec2 ToPixels(long x, long y) {
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * static_cast<float>(emscripten_get_device_pixel_ratio());
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  glm::vec2 position = ToPixels(event->targetX, event->targetY);
  InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Kind::PointerDown
                          : type == EMSCRIPTEN_EVENT_MOUSEUP ? InputEvent::Kind::PointerUp
                                                             : InputEvent::Kind::PointerMove;
  Pending().input.push_back({kind, position});
  return EM_TRUE;
}

// The first finger down is the pointer until it lifts; other fingers are ignored.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
  PageEvents& pending = Pending();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    if (!touch.isChanged) continue;
    glm::vec2 position = ToPixels(touch.targetX, touch.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && pending.touchId < 0) {
      pending.touchId = touch.identifier;
      pending.input.push_back({InputEvent::Kind::PointerDown, position});
    } else if (touch.identifier != pending.touchId) {
      continue;
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      pending.input.push_back({InputEvent::Kind::PointerMove, position});
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
      pending.touchId = -1;
      pending.input.push_back({InputEvent::Kind::PointerUp, position});
    }
  }
  return EM_TRUE;  // no emulated mouse events after the touch, no scrolling or zooming
}

bool MapKey(const char* name, Key* key) {
  static const struct {
    const char* name;
    Key key;
  } kKeys[] = {{"F1", Key::F1}, {"F2", Key::F2},         {"F3", Key::F3}, {"F4", Key::F4},
               {" ", Key::Space}, {"Escape", Key::Escape}, {"m", Key::M},  {"M", Key::M}};
  for (const auto& entry : kKeys) {
    if (std::strcmp(entry.name, name) != 0) continue;
    *key = entry.key;
    return true;
  }
  return false;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
  Key key;
  if (event->repeat || !MapKey(event->key, &key)) return EM_FALSE;  // the browser keeps its own keys
  InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  Pending().input.push_back({kind, {}, key});
  return EM_TRUE;
}

// A hidden page is a paused game: no frame runs, so game time and the fight wait, and the
// sound stops. It may be closed or reloaded without another frame: the focus change, and with
// it the settings' flush, happens right here, not at the next frame.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  PageEvents& pending = Pending();
  bool hidden = event->hidden;
  if (!pending.engine || hidden == pending.hidden) return EM_FALSE;
  pending.hidden = hidden;
  pending.engine->SetFocus(!hidden);
  SuspendPageSound(hidden);
  if (hidden) {
    emscripten_pause_main_loop();
  } else {
    pending.resumed = true;
    emscripten_resume_main_loop();
  }
  return EM_FALSE;
}

// Local storage writes at once, so a file copied there survives a tab closed the next moment.
// A file that is gone (a damaged copy past the newest few, settings moved aside) leaves it too.
// A damaged copy the storage has no room for is printed whole: the console keeps it then.
bool KeepInPage(const std::string& file) {
  int kept = EM_ASM_INT(
      {
        var path = UTF8ToString($0);
        var key = "kitbash:" + path;
        var text = null;
        try {
          if (!FS.analyzePath(path).exists) {
            localStorage.removeItem(key);
            return 1;
          }
          text = FS.readFile(path, {encoding: "utf8"});
          localStorage.setItem(key, text);
          return 1;
        } catch (error) {
          console.warn("kitbash: could not keep " + path + " in the browser: " + error);
          if (text !== null && path.indexOf(".corrupt-") >= 0)
            console.warn("kitbash: only this console keeps the damaged settings " + path + ", which held: " + text);
          return 0;
        }
      },
      file.c_str());
  return kept != 0;
}

// The canvas's backing store follows its CSS size at the display's pixel density.
void FitCanvasToPage() {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
  double ratio = emscripten_get_device_pixel_ratio();
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int current[2] = {0, 0};
  emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
  if (current[0] != width || current[1] != height) emscripten_set_canvas_element_size(kCanvas, width, height);
}

constexpr int kCostFrames = 300;

struct FrameCost {
  double frameStart = 0.0;
  double total = 0.0;
  double worst = 0.0;
  int frames = 0;
};

FrameCost& Cost() {
  static FrameCost cost;
  return cost;
}

std::function<void()>& PageFrame() {
  static std::function<void()> frame;
  return frame;
}

}  // namespace

}  // namespace platform

// The game's clock, for the page's test: a hidden page's fight must not go on.
extern "C" EMSCRIPTEN_KEEPALIVE double kitbash_game_seconds() {
  platform::Engine* engine = platform::Pending().engine;
  return engine ? engine->clock().time : 0.0;
}

namespace platform {

// One page holds one game: the start-up script made this folder and filled it.
std::string DefaultDataDir(const std::string&, const std::string&) { return "/data"; }

void KeepFilesInPage() { WrittenHook() = KeepInPage; }

bool DisplayAvailable() { return true; }

void SetWindowEventHook(std::function<void(const SDL_Event&)>) {}

void RunInPage(std::function<void()> frame) {
  PageFrame() = std::move(frame);
  emscripten_set_main_loop([] { PageFrame()(); }, 0, 1);
}

void SetPageTitle(const char* title) { emscripten_set_window_title(title); }

void ShowFirstFrame() {
  EM_ASM({
    if (Module.kitbashFirstFrame) Module.kitbashFirstFrame();
  });
}

void ShowPageProblem(const std::string& what, const std::string& hint) {
  EM_ASM(
      {
        if (Module.kitbashProblem) Module.kitbashProblem(UTF8ToString($0), UTF8ToString($1));
      },
      what.c_str(), hint.c_str());
}

std::unique_ptr<Window> Window::Open(const WindowConfig&, std::string* error) {
  FitCanvasToPage();
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;  // no copy of every frame; readers look right after one
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    if (error) *error = "the browser could not make a WebGL 2 context (error " + std::to_string(context) + ")";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);

  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
  Haptics::Device() = [](int milliseconds) {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
  };

  std::unique_ptr<Window> window(new Window());
  window->_context = reinterpret_cast<void*>(static_cast<intptr_t>(context));
  window->_lastCounter = static_cast<unsigned long long>(emscripten_get_now() * 1000.0);
  glm::ivec2 size = window->drawableSize();
  Log::Info("Canvas " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", WebGL 2");
  return window;
}

Window::~Window() {
  Haptics::Device() = nullptr;
  Pending().engine = nullptr;
  auto context = static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(_context));
  if (context > 0) emscripten_webgl_destroy_context(context);
}

// The page's safe area insets (left, top, right, bottom) in CSS pixels, in canvas pixels.
ScreenInsets Window::safeInsets() const {
  float css[4] = {0, 0, 0, 0};
  for (int side = 0; side < 4; ++side)
    css[side] = static_cast<float>(EM_ASM_DOUBLE({ return Module.safeAreaInset ? Module.safeAreaInset($0) : 0; }, side));
  auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
  return {css[0] * ratio, css[1] * ratio, css[2] * ratio, css[3] * ratio};
}

glm::ivec2 Window::drawableSize() const {
  int size[2] = {0, 0};
  emscripten_get_canvas_element_size(kCanvas, &size[0], &size[1]);
  return {size[0], size[1]};
}

// The browser shows what was drawn when the frame callback returns. Here the frame's cost,
// from taking the events to now, is summed and logged every few seconds.
void Window::Present() {
  FrameCost& cost = Cost();
  double spent = emscripten_get_now() - cost.frameStart;
  cost.total += spent;
  cost.worst = std::max(cost.worst, spent);
  if (++cost.frames < kCostFrames) return;
  char line[96];
  std::snprintf(line, sizeof line, "Frame cost: mean %.2f ms, worst %.2f ms over %d frames", cost.total / cost.frames,
                cost.worst, cost.frames);
  Log::Info(line);
  cost = FrameCost{};
}

int Window::refreshRate() const { return 0; }

float Window::TakeRealDelta() {
  auto now = static_cast<unsigned long long>(emscripten_get_now() * 1000.0);
  if (std::exchange(Pending().resumed, false)) _lastCounter = now;
  double seconds = static_cast<double>(now - _lastCounter) / 1e6;
  _lastCounter = now;
  return static_cast<float>(std::clamp(seconds, 0.0, 0.1));  // a stall never becomes a leap
}

void Window::PumpEvents(Engine& engine, EventInput* input) {
  Cost().frameStart = emscripten_get_now();
  FitCanvasToPage();
  PageEvents& pending = Pending();
  pending.engine = &engine;
  if (input)
    for (const InputEvent& event : pending.input) input->Push(event);
  pending.input.clear();
}

}  // namespace platform
