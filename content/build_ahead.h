#pragma once
// Builds, a piece a frame while the title shows, what the first level would otherwise build in
// the frame it loads: the fighters' animations, every hero part's meshes (the lobby shows them
// all on its cards) and the props. Each is kept for the engine's life, so nothing of the game
// changes but when the work is done. Only where frames are drawn: headless runs have no frame
// to keep short.
#include <cstddef>

#include "platform/component.h"

namespace content {

class BuildAhead : public platform::Component {
 public:
  // False while pieces are left.
  bool done() const;

 protected:
  void Update() override;

 private:
  size_t _next = 0;
  bool _shown = false;
};

}  // namespace content
