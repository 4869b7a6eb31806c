#pragma once
// Input behind one interface: the primary pointer (mouse and one finger are the same
// pointer) and a few keys. Positions are window pixels, origin at the top left, y down.
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace platform {

enum class Key { F1, F2, F3, F4, Space, Escape, M, Count };

struct PointerState {
  bool down = false;      // held
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // movement since the previous frame
  // Where the latest press of this frame went down: a long frame may hold the press and then
  // moves or the release, and the press belongs where the finger touched, not where it ended.
  glm::vec2 pressPosition{0.0f};
};

struct InputEvent;

// Sees every input event as a source applies it, with its frame (the replay recorder).
class InputWatcher {
 public:
  virtual ~InputWatcher() = default;
  virtual void OnInput(int64_t frame, const InputEvent& event) = 0;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  void SetWatcher(InputWatcher* watcher) { _watcher = watcher; }
  // Called once at the start of every frame, before anything reads the state.
  virtual void BeginFrame(int64_t frame, double time) = 0;

  const PointerState& pointer() const { return _pointer; }
  bool keyHeld(Key key) const { return _held[Index(key)]; }
  bool keyPressed(Key key) const { return _pressed[Index(key)]; }

 protected:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  InputWatcher* _watcher = nullptr;
  PointerState _pointer;
  std::array<bool, static_cast<size_t>(Key::Count)> _held{};
  std::array<bool, static_cast<size_t>(Key::Count)> _pressed{};
};

// One change of the pointer or a key, as the window reports it or a script plans it.
struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp } kind;
  glm::vec2 position{0.0f};  // pointer events
  Key key = Key::Count;      // key events
};

// Events gathered between frames (from the window), applied at the next BeginFrame.
class EventInput : public InputSource {
 public:
  void Push(const InputEvent& event) { _events.push_back(event); }
  void PointerDown(glm::vec2 position) { Push({InputEvent::Kind::PointerDown, position}); }
  void PointerUp(glm::vec2 position) { Push({InputEvent::Kind::PointerUp, position}); }
  void PointerMove(glm::vec2 position) { Push({InputEvent::Kind::PointerMove, position}); }
  void KeyDown(Key key) { Push({InputEvent::Kind::KeyDown, {}, key}); }
  void KeyUp(Key key) { Push({InputEvent::Kind::KeyUp, {}, key}); }
  void BeginFrame(int64_t frame, double time) override;

 private:
  std::vector<InputEvent> _events;
};

// Input written ahead of time, frame by frame: for tests, replays and the autoplay bot.
class ScriptedInput : public InputSource {
 public:
  void PressAt(int64_t frame, glm::vec2 position);
  void ReleaseAt(int64_t frame, glm::vec2 position);
  void MoveAt(int64_t frame, glm::vec2 position);
  // Down at `frame`, up at the next frame, same place.
  void TapAt(int64_t frame, glm::vec2 position);
  void KeyDownAt(int64_t frame, Key key);
  void KeyUpAt(int64_t frame, Key key);
  void KeyTapAt(int64_t frame, Key key);
  void At(int64_t frame, const InputEvent& event) { _steps.insert({frame, event}); }
  // Taps `rate` times a second of game time from now on (0 stops), at `position`.
  void SetAutoTap(float rate, glm::vec2 position);
  // Pushed by code that drives the pointer live (the autoplay bot).
  EventInput& live() { return _live; }
  void BeginFrame(int64_t frame, double time) override;

 private:
  std::multimap<int64_t, InputEvent> _steps;
  EventInput _live;
  float _autoTapRate = 0.0f;
  glm::vec2 _autoTapPosition{0.0f};
  long long _autoTapCount = -1;
  bool _autoTapDown = false;
};

namespace Input {
InputSource& Source();
// The scripted source of tests, the bot and replays; null while a person plays.
ScriptedInput* Scripted();
inline const PointerState& Pointer() { return Source().pointer(); }
// False while game time is stopped (GameTime::SetStopped), as KeyPressed is.
bool PointerPressed();
inline bool PointerDown() { return Source().pointer().down; }
inline bool PointerReleased() { return Source().pointer().released; }
inline glm::vec2 PointerPosition() { return Source().pointer().position; }
bool KeyPressed(Key key);
inline bool KeyHeld(Key key) { return Source().keyHeld(key); }
}  // namespace Input

}  // namespace platform
