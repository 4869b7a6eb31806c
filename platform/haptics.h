#pragma once
// Short vibrations of the device where it has them (a phone's browser); elsewhere nothing. The
// game says when and how long; its switch says whether.
#include <functional>

namespace platform {

class Haptics {
 public:
  // The running engine's haptics.
  static Haptics& Get();

  // What vibrates the device for so many milliseconds, for the whole process: the page sets
  // it, tests record with it; none by default. An empty function removes it.
  static std::function<void(int milliseconds)>& Device();

  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool enabled() const { return _enabled; }
  // Vibrates for `milliseconds` when enabled and the device can.
  void Pulse(int milliseconds) const;

 private:
  bool _enabled = true;
};

}  // namespace platform
