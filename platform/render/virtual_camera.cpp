#include "platform/render/virtual_camera.h"

#include "platform/engine_calls.h"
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
  p.fieldOfView = fieldOfView;
  return p;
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
