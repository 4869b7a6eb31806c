#pragma once
// Steps every enabled animator once per frame, in the engine's Animation phase, with the
// frame's game time. One per engine, created when the first animator is enabled.
#include <vector>

#include "platform/frame_system.h"

namespace platform {

class Animator;
class Engine;

class AnimationSystem : public FrameSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The system of the current engine.
  static AnimationSystem& Current();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Step(FramePhase phase) override;

 private:
  Engine* _engine;
  std::vector<Animator*> _animators;  // in enable order; removed slots read null while stepping
  bool _stepping = false;
};

}  // namespace platform
