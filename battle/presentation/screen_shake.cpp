/*
 * Keeps the switch as an integer setting: 1 is the fallback, and any nonzero value means on.
 */
#include "battle/presentation/screen_shake.h"

#include "platform/settings.h"

namespace Client::Presentation::ScreenShake {

bool IsOn() { return platform::Settings::ReadInt(kKey, 1) != 0; }

void SetOn(bool on) {
  platform::Settings::WriteInt(kKey, on ? 1 : 0);
  platform::Settings::Save();
}

}  // namespace Client::Presentation::ScreenShake
