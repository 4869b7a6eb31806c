/*
 * Moves the camera on its object once per render phase. It takes the live virtual camera's pose,
 * blends toward it after a change, lets the running offset components alter it, and writes the
 * result to the object and the lens. Between frames it keeps the last live camera and the blend's
 * starting pose, focus and clock.
 */
#include "platform/render/camera_director.h"

#include <algorithm>

#include "platform/engine_calls.h"
#include "platform/render/virtual_camera.h"
#include "platform/time.h"

namespace platform {

namespace {

std::optional<glm::vec3> Focus(const VirtualCamera* camera) {
  SceneObject* target = camera ? camera->lookAt.get() : nullptr;
  if (!target) return std::nullopt;
  return target->position();
}

CameraPose Blend(const CameraPose& a, const CameraPose& b, float t, const std::optional<glm::vec3>& focusA,
                 const std::optional<glm::vec3>& focusB) {
  // Smoothstep: t 0.25 gives 0.0625 * 2.5, about 0.16, and t 0.5 gives 0.5.
  float eased = t * t * (3.0f - 2.0f * t);
  CameraPose pose{glm::mix(a.position, b.position, eased), glm::slerp(a.rotation, b.rotation, eased),
                  glm::mix(a.fieldOfView, b.fieldOfView, eased)};
  if (focusA && focusB) {
    glm::vec3 toward = glm::mix(*focusA, *focusB, eased) - pose.position;
    // Almost on top of the focus there is no usable direction, so the slerped rotation stays.
    if (glm::dot(toward, toward) > 1e-10f) pose.rotation = LookAlong(toward);
  }
  return pose;
}

}  // namespace

void CameraDirector::OnTurnOn() {
  _engine = &AddSystem(FramePhase::Render, this);
}

void CameraDirector::OnTurnOff() {
  if (_engine) RemoveSystem(*_engine, this);
  _engine = nullptr;
}

void CameraDirector::Step(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  VirtualCamera* live = VirtualCamera::Live();
  if (!live) return;
  Camera* camera = this->camera();
  if (live != _active.get()) {
    // The first camera ever cuts in; later changes blend from where the camera is now.
    if (_hadCamera && camera && defaultBlend > 0.0f) {
      _blendFrom = camera->pose();
      // Must run before _active is reset below, while it still names the camera being left.
      _blendFromFocus = Focus(_active.get());
      _blendTime = 0.0f;
      _blendDuration = defaultBlend;
    } else {
      _blendDuration = 0.0f;
    }
    _active.reset(live);
    _hadCamera = true;
  }
  CameraPose target = live->pose();
  if (isBlending()) {
    _blendTime += GameTime::delta();
    // The target pose is read anew each frame, so the blend follows a live camera that moves; the
    // clamp stops a long frame from overshooting it.
    target = Blend(_blendFrom, target, std::clamp(_blendTime / _blendDuration, 0.0f, 1.0f), _blendFromFocus, Focus(live));
  }
  for (const auto& offset : _offsets.Of(*sceneObject()))
    if (offset.component->isRunning()) offset.as->Offset(target);
  Apply(target);
}

void CameraDirector::Apply(const CameraPose& pose) {
  sceneObject()->SetPose(pose.position, pose.rotation);
  if (Camera* camera = this->camera()) camera->fieldOfView = pose.fieldOfView;
}

Camera* CameraDirector::camera() {
  if (!_camera) _camera.reset(sceneObject()->Get<Camera>());
  return _camera.get();
}

}  // namespace platform
