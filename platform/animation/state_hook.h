#pragma once
// What an animator reports about one playing state, and the behaviours that authors attach
// to states to run code while the state plays.
#include <string_view>

namespace platform {

class Animator;

struct PlaybackState {
  std::string_view name;      // the state's name; empty when nothing plays
  float length = 0.0f;        // seconds of clip time of one pass of the state's clip
  float progress = 0.0f;  // passes played: 1.5 is half way through the second loop
  float speed = 1.0f;         // current playback speed (the state's speed times its parameter)
  bool loop = false;

  bool Is(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Attached to a state of a controller asset; each animator playing the asset gets its own copy.
class StateHook {
 public:
  virtual ~StateHook() = default;
  // Called on every animator step in which the state plays, also while it blends in or out.
  virtual void OnStateStep(Animator& animator, const PlaybackState& stateInfo, int layerIndex) = 0;
};

}  // namespace platform
