#pragma once
// The tutorial's floating hand: it bounces on a control to press, or walks a path (from a card
// to the hero) again and again to show a drag. Positions are interface points, or world points
// projected through the main camera.
#include <glm/vec3.hpp>

#include <vector>

#include "platform/component.h"

namespace platform {
class Camera;
}

namespace Client::View {

class UiHelpPointer : public platform::Component {
 public:
  enum class State { None = 0, Bounce = 1, Tween = 2 };

  // Authored.
  float tweenMoveSpeed = 1.0f;  // legs per second
  float bounceSpeed = 1.0f;     // radians per second
  float bounceScaleDefault = 0.8f;
  float bounceScaleRange = 1.0f;
  platform::Camera* mainCamera = nullptr;  // set at creation

  UiHelpPointer() { _tweenPoints.reserve(4); }
  int creationPriority() const override { return 1; }

  void SetState(State state);
  State state() const { return _state; }
  // The path becomes a copy of `points`; the leg being walked is kept.
  void SetTweenPointsOfWorld(const std::vector<glm::vec3>& points, bool isWorld);
  void SetPositionOfCanvas(glm::vec3 point);
  void SetPositionOfWorld(glm::vec3 point);
  int tweenPointId() const { return _tweenPointId; }

  static float CubicEaseInOut011(float t);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void StepTween(float deltaTime);
  void StepBounce(float deltaTime);

  float _stateTime = 0.0f;
  int _tweenPointId = 0;
  bool _tweenIsWorld = false;
  State _state = State::None;
  std::vector<glm::vec3> _tweenPoints;
};

}  // namespace Client::View
