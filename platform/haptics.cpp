/*
 * Passes a pulse's length to one device function shared by the process, while the on/off switch
 * lives per engine.
 */
#include "platform/haptics.h"

#include "platform/engine_calls.h"

namespace platform {

Haptics& Haptics::Get() { return Local<Haptics>(); }

std::function<void(int)>& Haptics::Device() {
  static std::function<void(int)> device;
  return device;
}

void Haptics::Pulse(int milliseconds) const {
  if (_enabled && milliseconds > 0 && Device()) Device()(milliseconds);
}

}  // namespace platform
