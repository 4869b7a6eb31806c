/*
 * Turns queued pointer and key events into per-frame state that game code polls. EventInput
 * applies its queue in arrival order, so press and release flags last one frame. ScriptedInput
 * adds its planned steps and automatic taps to an inner EventInput, runs that, then copies the
 * result into its own state. The Input functions read whichever source the current engine holds.
 */
#include "platform/input.h"

#include <cmath>

#include "platform/engine_calls.h"
#include "platform/time.h"

namespace platform {

void EventInput::BeginFrame(int64_t frame, double) {
  glm::vec2 previous = _pointer.position;
  _pointer.pressed = false;
  _pointer.released = false;
  _pressed.fill(false);
  for (const InputEvent& e : _events) {
    if (_watcher) _watcher->OnInput(frame, e);
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        _pointer.position = e.position;
        // A second down while held moves the pointer but counts as no new press; a down and up
        // within one frame leave both flags set.
        if (!_pointer.down) {
          _pointer.pressed = true;
          _pointer.pressPosition = e.position;
        }
        _pointer.down = true;
        break;
      case InputEvent::Kind::PointerUp:
        _pointer.position = e.position;
        if (_pointer.down) _pointer.released = true;
        _pointer.down = false;
        break;
      case InputEvent::Kind::PointerMove:
        _pointer.position = e.position;
        break;
      case InputEvent::Kind::KeyDown:
        if (!_held[Index(e.key)]) _pressed[Index(e.key)] = true;
        _held[Index(e.key)] = true;
        break;
      case InputEvent::Kind::KeyUp:
        _held[Index(e.key)] = false;
        break;
    }
  }
  _events.clear();
  // Net movement over the frame: a path out and back gives zero.
  _pointer.delta = _pointer.position - previous;
}

void ScriptedInput::PressAt(int64_t frame, glm::vec2 position) {
  _steps.insert({frame, {InputEvent::Kind::PointerDown, position}});
}
void ScriptedInput::ReleaseAt(int64_t frame, glm::vec2 position) {
  _steps.insert({frame, {InputEvent::Kind::PointerUp, position}});
}
void ScriptedInput::MoveAt(int64_t frame, glm::vec2 position) {
  _steps.insert({frame, {InputEvent::Kind::PointerMove, position}});
}
void ScriptedInput::TapAt(int64_t frame, glm::vec2 position) {
  PressAt(frame, position);
  ReleaseAt(frame + 1, position);
}
void ScriptedInput::KeyDownAt(int64_t frame, Key key) { _steps.insert({frame, {InputEvent::Kind::KeyDown, {}, key}}); }
void ScriptedInput::KeyUpAt(int64_t frame, Key key) { _steps.insert({frame, {InputEvent::Kind::KeyUp, {}, key}}); }
void ScriptedInput::KeyTapAt(int64_t frame, Key key) {
  KeyDownAt(frame, key);
  KeyUpAt(frame + 1, key);
}

void ScriptedInput::SetAutoTap(float rate, glm::vec2 position) {
  _autoTapRate = rate;
  _autoTapPosition = position;
  // Makes the next frame take its count as the baseline, so no tap fires at once.
  _autoTapCount = -1;
}

void ScriptedInput::BeginFrame(int64_t frame, double time) {
  // Steps of this frame become events of the live source, so both share one set of rules.
  auto [first, last] = _steps.equal_range(frame);
  for (auto it = first; it != last; ++it) _live.Push(it->second);
  // Also drops steps planned for frames already past, unplayed.
  _steps.erase(_steps.begin(), last);

  // The release comes one frame after the press, even if the rate has since become 0.
  if (_autoTapDown) {
    _live.PointerUp(_autoTapPosition);
    _autoTapDown = false;
  } else if (_autoTapRate > 0.0f) {
    // At rate 2, time 1.4 gives 2 and time 1.5 gives 3, so a tap starts. A jump of several counts
    // still makes one tap.
    long long count = static_cast<long long>(std::floor(time * _autoTapRate));
    if (_autoTapCount < 0) _autoTapCount = count;
    if (count > _autoTapCount) {
      _autoTapCount = count;
      _live.PointerDown(_autoTapPosition);
      _autoTapDown = true;
    }
  }

  _live.SetWatcher(_watcher);
  _live.BeginFrame(frame, time);
  _pointer = _live.pointer();
  for (size_t k = 0; k < _held.size(); ++k) {
    _held[k] = _live.keyHeld(static_cast<Key>(k));
    _pressed[k] = _live.keyPressed(static_cast<Key>(k));
  }
}

namespace Input {
InputSource& Source() { return EngineInput(); }
ScriptedInput* Scripted() { return EngineScriptedInput(); }
bool PointerPressed() { return Source().pointer().pressed && !EngineClock().stopped; }
bool KeyPressed(Key key) { return Source().keyPressed(key) && !EngineClock().stopped; }
}  // namespace Input

}  // namespace platform
