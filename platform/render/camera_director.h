#pragma once
// Sits on the main camera's object and moves it to the live virtual camera every frame, in
// the engine's render phase (after every AfterUpdate, so it sees the points it follows where
// they ended the frame). When the live camera changes it blends from wherever the camera was
// to the new one over `defaultBlend` seconds, easing in and out; a change during a blend
// starts a new blend from the current in-between placement. When both cameras look at a
// point, the blend moves the point looked at along with the camera, so what both frame stays
// in view on the way instead of swinging past. Components on the same object that take
// camera offsets then move the result (a shake, a push toward something), in attach order.
// Works headless too.
#include <optional>

#include "platform/component.h"
#include "platform/frame_system.h"
#include "platform/implementers.h"
#include "platform/render/camera.h"

namespace platform {

class Engine;
class VirtualCamera;

// Moves the camera on top of wherever the live virtual camera and the blend put it, so it
// works with any framing. Attached beside the CameraDirector.
class ICameraOffset {
 public:
  virtual ~ICameraOffset() = default;
  virtual void Offset(CameraPose& pose) = 0;
};

class CameraDirector : public Component, public FrameSystem {
 public:
  float defaultBlend = 1.0f;  // seconds; 0 cuts

  VirtualCamera* activeCamera() const { return _active.get(); }
  bool isBlending() const { return _blendDuration > 0.0f && _blendTime < _blendDuration; }

  void Step(FramePhase phase) override;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  void Apply(const CameraPose& pose);
  // The camera on this object, looked up once while it lasts.
  Camera* camera();

  Ref<VirtualCamera> _active;
  Ref<Camera> _camera;
  Implementers<ICameraOffset> _offsets;
  CameraPose _blendFrom;
  std::optional<glm::vec3> _blendFromFocus;  // what the camera left looked at, if it looked at a point
  float _blendTime = 0.0f;
  float _blendDuration = 0.0f;
  bool _hadCamera = false;
  Engine* _engine = nullptr;
};

}  // namespace platform
