#pragma once
// Frame-by-frame motion routines: each operation only builds a timed routine that moves,
// turns, scales or hops one scene object toward a goal; the caller starts it or awaits it.
// Start values are read at the routine's first step. A duration of 0 or less, or one that is
// not a finite number, writes the goal at once and completes. A routine whose object is
// destroyed ends without completing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/routine.h"

namespace platform {
class SceneObject;
}

namespace Vantel {

class Tweener {
 public:
  enum class EaseMethod : int32_t { Linear = 0, InOutQuad = 1 };
  using Callback = std::function<void()>;

  static platform::Routine ScaleTo(platform::SceneObject* transform, glm::vec3 scale, float duration, Callback onComplete);
  static platform::Routine RotateTo(platform::SceneObject* transform, glm::quat targetRotation, float duration,
                                    Callback onComplete);
  static platform::Routine JumpToPointTween(platform::SceneObject* transform, glm::vec3 target, float height,
                                            float duration, Callback onComplete);
  static platform::Routine JumpToTransformTween(platform::SceneObject* transform, platform::SceneObject* target,
                                                glm::vec3 targetOffset, float height, float duration,
                                                Callback onComplete);
  static platform::Routine MoveToTransformTween(platform::SceneObject* transform, platform::SceneObject* target,
                                                glm::vec3 targetOffset, float duration, Callback onComplete);
  static platform::Routine MoveToPoint(platform::SceneObject* transform, glm::vec3 point, float duration,
                                       EaseMethod easeMethod, Callback onComplete);
  // Constant speed along the points; the list is read afresh every step, so it must
  // outlive the routine.
  static platform::Routine MoveWithPath(platform::SceneObject* transform, const std::vector<glm::vec3>& path,
                                        float speed, Callback onComplete);

  static float EaseFunction(EaseMethod method, float value);
  // Not clamped: past 1 the curve falls again (1.05 gives 0.995).
  static float InOutQuad(float value);
};

}  // namespace Vantel
