#pragma once
// A back-end service the engine steps once per frame in its phase (Engine::AddSystem).
namespace platform {

class Engine;

enum class FramePhase { Animation, Render };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(FramePhase phase) = 0;
};

// Steps `system` in `phase` of the current engine from now on; returns that engine, for
// RemoveSystem.
Engine& AddSystem(FramePhase phase, FrameSystem* system);
void RemoveSystem(Engine& engine, FrameSystem* system);

}  // namespace platform
