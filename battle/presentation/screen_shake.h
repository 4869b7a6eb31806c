#pragma once
// The player's "screen shake" switch, on unless turned off: for players whom a shaking camera
// makes unwell. Stored at once under its key; a settings panel reads and flips it here.
#include "model/stored_keys.h"

namespace Client::Presentation::ScreenShake {

inline constexpr const char* kKey = StoredKeys::kScreenShake;

bool IsOn();
void SetOn(bool on);

}  // namespace Client::Presentation::ScreenShake
