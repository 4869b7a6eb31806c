#pragma once
// The two points the battle camera follows: one between the fighters to look at, one beside
// them to stand at, moving back and up as they part.
#include "platform/component.h"

namespace Client {

class CameraFightingLookAtPoint : public platform::Component {
 public:
  float _weight = 0.5f;
  platform::Ref<platform::SceneObject> _characterA;
  platform::Ref<platform::SceneObject> _characterB;

 protected:
  void AfterUpdate() override;
};

class CameraFightingPositionPoint : public platform::Component {
 public:
  float _z = 1.0f;
  float _y = 1.0f;
  platform::Ref<platform::SceneObject> _characterA;
  platform::Ref<platform::SceneObject> _characterB;

 protected:
  void AfterUpdate() override;
};

}  // namespace Client
