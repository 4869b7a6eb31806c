#pragma once
// A perspective camera at its scene object's placement, looking along the object's forward
// axis (+z) with +x to the right and +y up on screen.
//
// Screen points are window pixels with the origin at the top left and y down (the space of
// pointer input), plus a depth: the distance in world units in front of the camera along its
// forward axis. A point behind the camera has a negative depth, and its x and y mean nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"
#include "platform/render/render_layer.h"

namespace platform {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A camera placement and lens, as plain data: what cameras, virtual cameras and the model
// views of the interface share.
struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
};

namespace CameraMath {
glm::mat4 View(const CameraPose& pose);
glm::mat4 Projection(float fieldOfView, glm::vec2 screenSize, float nearPlane, float farPlane);
glm::vec3 WorldToScreen(const CameraPose& pose, glm::vec2 screenSize, const glm::vec3& world);
glm::vec3 ScreenToWorld(const CameraPose& pose, glm::vec2 screenSize, const glm::vec3& screen);
// Screen pixels per world unit for something at `depth`.
float PixelsPerUnit(float fieldOfView, float screenHeight, float depth);
}  // namespace CameraMath

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 500.0f;
  // The main camera is the one the game is seen through (Camera::main()).
  bool isMain = true;
  uint32_t cullingMask = RenderLayer::kEverything & ~RenderLayer::Bit(RenderLayer::UiModel);

  // The first enabled camera marked main, or null. While a scene is still being built this
  // walks the scenes to find it, so take it once (at creation) rather than every frame.
  static Camera* main();

  CameraPose pose() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(glm::vec2 screenSize) const;

  // Conversions on the current screen size (Screen::size()) ...
  glm::vec3 ProjectToScreen(const glm::vec3& world) const;
  glm::vec3 UnprojectFromScreen(const glm::vec3& screen) const;
  Ray RayFromScreen(glm::vec2 screen) const;
  // ... and on a given one.
  glm::vec3 ProjectToScreen(const glm::vec3& world, glm::vec2 screenSize) const;
  glm::vec3 UnprojectFromScreen(const glm::vec3& screen, glm::vec2 screenSize) const;
  Ray RayFromScreen(glm::vec2 screen, glm::vec2 screenSize) const;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace platform
