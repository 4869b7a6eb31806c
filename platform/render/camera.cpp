/*
 * Converts between world space and window pixels for a left-handed perspective camera, and finds
 * the main camera. The CameraMath functions work on a plain pose; the Camera methods feed them the
 * object's current placement with either a given screen size or the current one. Cameras join the
 * render registry when turned on and leave it when turned off, and main() searches that list
 * before it walks the scenes.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "platform/engine_calls.h"
#include "platform/scene.h"
#include "platform/render/render_registry.h"
#include "platform/render/screen.h"

namespace platform {

namespace CameraMath {

glm::mat4 View(const CameraPose& pose) {
  // Rotation applies before translation, which gives camera to world; the view matrix is the
  // inverse of that.
  glm::mat4 world = glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
  return glm::inverse(world);
}

glm::mat4 Projection(float fieldOfView, glm::vec2 screenSize, float nearPlane, float farPlane) {
  float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::vec3 WorldToScreen(const CameraPose& pose, glm::vec2 size, const glm::vec3& world) {
  // The inverse rotation brings the offset into camera space, where z is the depth along the
  // forward axis.
  glm::vec3 v = glm::inverse(pose.rotation) * (world - pose.position);
  float t = std::tan(glm::radians(pose.fieldOfView) * 0.5f);
  float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
  float depth = v.z;
  // Only a depth within 1e-12 of zero is replaced, to avoid dividing by zero; the true depth is
  // still returned.
  float scale = std::abs(depth) > 1e-12f ? depth : 1e-12f;
  float ndcX = v.x / (scale * t * aspect);
  float ndcY = v.y / (scale * t);
  // On an 800 by 600 screen, ndc (0, 0) lands at (400, 300) and ndcY 1 at y 0, since pixels run
  // downward.
  return {(ndcX * 0.5f + 0.5f) * size.x, (0.5f - ndcY * 0.5f) * size.y, depth};
}

glm::vec3 ScreenToWorld(const CameraPose& pose, glm::vec2 size, const glm::vec3& screen) {
  float t = std::tan(glm::radians(pose.fieldOfView) * 0.5f);
  float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
  float ndcX = size.x > 0.0f ? screen.x / size.x * 2.0f - 1.0f : 0.0f;
  float ndcY = size.y > 0.0f ? 1.0f - screen.y / size.y * 2.0f : 0.0f;
  // Undoes the perspective divide of WorldToScreen, so both must use the same t and aspect.
  glm::vec3 v(ndcX * screen.z * t * aspect, ndcY * screen.z * t, screen.z);
  return pose.position + pose.rotation * v;
}

float PixelsPerUnit(float fieldOfView, float screenHeight, float depth) {
  if (depth <= 0.0f) return 0.0f;
  // Half the screen height covers tan(fov / 2) * depth units: at 90 degrees, height 600 and depth
  // 10, that is 300 / 10 = 30 pixels per unit.
  return screenHeight * 0.5f / (std::tan(glm::radians(fieldOfView) * 0.5f) * depth);
}

}  // namespace CameraMath

Camera* Camera::main() {
  for (Camera* camera : RenderRegistry::Current().cameras)
    if (camera->isMain) return camera;
  // While a scene is being built, components that take the main camera at creation may run
  // before the camera's own enable step: look for it in the scenes.
  for (Scene* scene : LoadedScenes()) {
    for (int i = 0; i < scene->rootCount(); ++i) {
      std::vector<Camera*> found;
      scene->root(i)->FindComponentsDownward<Camera>(found);
      for (Camera* camera : found)
        if (camera->isMain && camera->enabled()) return camera;
    }
  }
  return nullptr;
}

CameraPose Camera::pose() const { return {sceneObject()->position(), sceneObject()->rotation(), fieldOfView}; }

glm::mat4 Camera::viewMatrix() const { return CameraMath::View(pose()); }

glm::mat4 Camera::projectionMatrix(glm::vec2 screenSize) const {
  return CameraMath::Projection(fieldOfView, screenSize, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ProjectToScreen(const glm::vec3& world) const { return ProjectToScreen(world, Screen::size()); }
glm::vec3 Camera::UnprojectFromScreen(const glm::vec3& screen) const { return UnprojectFromScreen(screen, Screen::size()); }
Ray Camera::RayFromScreen(glm::vec2 screen) const { return RayFromScreen(screen, Screen::size()); }

glm::vec3 Camera::ProjectToScreen(const glm::vec3& world, glm::vec2 screenSize) const {
  return CameraMath::WorldToScreen(pose(), screenSize, world);
}

glm::vec3 Camera::UnprojectFromScreen(const glm::vec3& screen, glm::vec2 screenSize) const {
  return CameraMath::ScreenToWorld(pose(), screenSize, screen);
}

Ray Camera::RayFromScreen(glm::vec2 screen, glm::vec2 screenSize) const {
  CameraPose p = pose();
  // Any positive depth lies on the same ray, so 1 serves as well as another.
  glm::vec3 far = CameraMath::ScreenToWorld(p, screenSize, glm::vec3(screen, 1.0f));
  return {p.position, glm::normalize(far - p.position)};
}

void Camera::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().cameras, this); }
void Camera::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().cameras, this); }

}  // namespace platform
