/*
 * Works out where a virtual camera wants the main camera and picks the live one. Turning on takes
 * the next sequence number and joins the registry list that Live() scans; turning off leaves it.
 * pose() is computed afresh on each call from the followed and aimed-at objects and the screen's
 * shape.
 */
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
    // A target at the camera's own position gives no direction, so the object's rotation stays.
    if (glm::dot(toward, toward) > 1e-10f) p.rotation = LookAlong(toward);
  }
  glm::vec2 screen = Screen::size();
  float aspect = screen.x / screen.y;
  p.fieldOfView = fieldOfView;
  if (keepWidthBelowAspect > 0.0f && aspect < keepWidthBelowAspect)
    p.fieldOfView = FieldOfViewAcross(fieldOfView, aspect, keepWidthBelowAspect);
  else if (keepWidthAboveAspect > 0.0f && aspect > keepWidthAboveAspect)
    p.fieldOfView = FieldOfViewAcross(fieldOfView, std::min(aspect, kNarrowestAt), keepWidthAboveAspect);
  return p;
}

// Half the width seen goes with tan(half angle) times aspect, so scaling by referenceAspect /
// aspect keeps it: 60 degrees at 16:9 becomes about 75 at 4:3.
float VirtualCamera::FieldOfViewAcross(float fieldOfView, float aspect, float referenceAspect) {
  // Written as !(x > 0) to catch NaN too.
  if (!(aspect > 0.0f) || !(referenceAspect > 0.0f)) return fieldOfView;
  float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * referenceAspect / aspect;
  // Neither a fish eye however narrow the window, nor a telescope however wide.
  return std::clamp(glm::degrees(2.0f * std::atan(halfTan)), 10.0f, 120.0f);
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
  // Renewed at each turn-on, so a camera turned on again wins its ties.
  _enableSequence = Local<EnableCounter>().next++;
  RenderRegistry::Add(RenderRegistry::Current().virtualCameras, this);
}

void VirtualCamera::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().virtualCameras, this); }

}  // namespace platform
