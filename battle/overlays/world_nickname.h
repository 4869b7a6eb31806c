#pragma once
// A fighter's nickname in the world: follows a point above the fighter and turns with the
// camera; a random name from the nickname pool when one is configured.
#include <string>

#include "platform/component.h"
#include "platform/render/world_label.h"

namespace Client {
class NicknameConfig;
}

namespace Client::Ui {

class WorldNickname : public platform::Component {
 public:
  // Configured.
  platform::Ref<platform::WorldLabel> _label;
  const NicknameConfig* _nicknameConfig = nullptr;
  platform::Ref<platform::SceneObject> _target;
  float _offsetY = 0.0f;

  void SetText(const std::string& value);

 protected:
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  platform::Ref<platform::SceneObject> _cameraObject;
};

}  // namespace Client::Ui
