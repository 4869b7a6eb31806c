#pragma once
// A back-end service the engine steps once per frame in its phase (Engine::AddSystem).
namespace platform {

enum class FramePhase { Animation, Render };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(FramePhase phase) = 0;
};

}  // namespace platform
