#pragma once
// Decides whether the interface objects below it take touches. With `blocksTouches` off,
// nothing at or below this object is hit (touches go through to what lies behind). With
// `ignoreOuterGroups` on, the groups above this object have no say here, so one control can
// stay touchable while its canvas is blocked. Disabled groups have no effect.
#include "platform/component.h"

namespace platform::ui {

class InputGroup final : public Component {
 public:
  bool blocksTouches = true;
  bool ignoreOuterGroups = false;
};

}  // namespace platform::ui
