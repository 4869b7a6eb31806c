#pragma once
// What the lobby shows of the world while the dressing popup is up: its camera is live and
// stands so that the hero fills the drop zone on the screen, whatever the screen's shape, and
// the enemy, who would stand between them, is not drawn.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "platform/component.h"
#include "platform/render/virtual_camera.h"
#include "platform/ui/rect_layout.h"

namespace content {

class DressingView : public platform::Component {
 public:
  platform::Ref<platform::VirtualCamera> _camera;
  platform::Ref<platform::SceneObject> _aim;  // what the camera looks at
  platform::Ref<platform::SceneObject> _hero;
  platform::Ref<platform::SceneObject> _enemy;
  platform::Ref<platform::ui::RectLayout> _zone;
  glm::vec3 _direction{0.0f, 0.0f, 1.0f};  // the camera looks along this
  // The box that must show whole: its middle above the hero's feet, its width and height.
  glm::vec3 _centre{0.0f, 0.95f, 0.0f};
  glm::vec2 _size{1.2f, 2.1f};

  // Moves the camera to frame the hero in the drop zone as it stands on the screen now.
  void Frame();

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
  void AfterUpdate() override;

 private:
  void HideEnemy();
  void ShowEnemy();

  std::vector<platform::Ref<platform::Component>> _hidden;
  bool _lookedAgain = false;  // for parts the enemy put on after the popup was shown
};

}  // namespace content
