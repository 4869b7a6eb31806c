#pragma once
// A camera placement that asks to drive the main camera. Of all enabled virtual cameras the
// one with the highest priority is live (on a tie, the one enabled last); the main camera's
// CameraDirector moves the camera to it, blending when the live one changes.
#include <glm/vec3.hpp>

#include <cstdint>

#include "platform/component.h"
#include "platform/render/camera.h"

namespace platform {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  // Where to stand: the follow object's position plus followOffset (world axes);
  // without one, this object's own position.
  Ref<SceneObject> follow;
  glm::vec3 followOffset{0.0f};
  // What to aim at; without it, this object's own rotation.
  Ref<SceneObject> lookAt;
  float fieldOfView = 60.0f;  // vertical, degrees
  // On a screen narrower than this shape (width over height), the view widens to show as much
  // across as at this shape: a tall phone sees what a 9:16 one sees, and more above and below.
  // On one wider than `keepWidthAboveAspect`, it narrows to show no more across than there: a
  // wide screen sees what matters closer, narrowing no further past 21:9 (a window stretched
  // longer sees more at the sides). 0 keeps the vertical field of view.
  float keepWidthBelowAspect = 0.0f;
  float keepWidthAboveAspect = 0.0f;
  static constexpr float kNarrowestAt = 21.0f / 9.0f;

  // The vertical field of view that shows as much across on a screen of `aspect` (width over
  // height) as `fieldOfView` shows on one of `referenceAspect`.
  static float FieldOfViewAcross(float fieldOfView, float aspect, float referenceAspect);

  // The placement this camera asks for now, on the current screen.
  CameraPose pose() const;

  static VirtualCamera* Live();
  uint64_t enableSequence() const { return _enableSequence; }

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  uint64_t _enableSequence = 0;
};

}  // namespace platform
