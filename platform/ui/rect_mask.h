#pragma once
// Clips the objects below it to its own rectangle (the upright box around it on screen):
// what lies outside is neither drawn nor hit. The object's own graphics are not clipped.
#include "platform/component.h"

namespace platform::ui {

class RectMask final : public Component {};

}  // namespace platform::ui
