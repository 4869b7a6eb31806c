#pragma once
// The hero's progression: every wearable element, how many are open, and the worn set.
#include "platform/object.h"

namespace Client::Players {

class PlayerModel : public platform::Object {
 public:
  void Load() {}
  void Save() {}
};

}  // namespace Client::Players
