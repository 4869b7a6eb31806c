#include "content/autoplay.h"

#include "platform/engine.h"

namespace content::Autoplay {

namespace {
struct Budget {
  int levelsLeft = 0;
};
}  // namespace

void SetLevels(int levels) { platform::Engine::Current().Local<Budget>().levelsLeft = levels; }

bool CountLevelPlayed() {
  int& left = platform::Engine::Current().Local<Budget>().levelsLeft;
  if (left <= 0) return false;
  return --left == 0;
}

}  // namespace content::Autoplay
