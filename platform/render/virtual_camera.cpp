#include "platform/render/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_calls.h"
#include "platform/render/screen.h"
#include "platform/render/render_registry.h"

namespace platform {

namespace {
struct EnableCounter {
  uint64_t next = 1;
};
}  // namespace

CameraPose VirtualCamera::pose() const {
  CameraPose p;
  SceneObject* followed = follow.get();
  p.position = followed ? followed->position() + followOffset : sceneObject()->position();
  p.rotation = sceneObject()->rotation();
  if (SceneObject* target = lookAt.get()) {
    glm::vec3 toward = target->position() - p.position;
    if (glm::dot(toward, toward) > 1e-10f) p.rotation = LookAlong(toward);
  }
  glm::vec2 screen = Screen::size();
  p.fieldOfView = WidenedFieldOfView(fieldOfView, screen.x / screen.y, keepWidthBelowAspect);
  return p;
}

float VirtualCamera::WidenedFieldOfView(float fieldOfView, float aspect, float referenceAspect) {
  if (!(aspect > 0.0f) || !(aspect < referenceAspect)) return fieldOfView;
  float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * referenceAspect / aspect;
  // Never a lens as wide as a fish eye, however narrow the window.
  return std::min(glm::degrees(2.0f * std::atan(halfTan)), 120.0f);
}

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : RenderRegistry::Current().virtualCameras) {
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->_enableSequence > best->_enableSequence))
      best = v;
  }
  return best;
}

void VirtualCamera::OnTurnOn() {
  _enableSequence = Local<EnableCounter>().next++;
  RenderRegistry::Add(RenderRegistry::Current().virtualCameras, this);
}

void VirtualCamera::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().virtualCameras, this); }

}  // namespace platform
