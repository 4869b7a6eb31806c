#pragma once
// Moves the gallery along: turns the shapes, swings the figure's limbs, hands the camera from
// the wide shot to the gallery shot, plays the spark burst, counts the health bar down.
#include "platform/component.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"

namespace samples {

class GalleryDirector : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _turntable;  // children spin
  platform::Ref<platform::SceneObject> _armLeft;
  platform::Ref<platform::SceneObject> _armRight;
  platform::Ref<platform::SceneObject> _legLeft;
  platform::Ref<platform::SceneObject> _legRight;
  platform::Ref<platform::VirtualCamera> _galleryCamera;
  platform::Ref<platform::ParticleSystem> _sparks;
  platform::Ref<platform::WorldBar> _healthBar;
  platform::Ref<platform::WorldLabel> _damageNumber;
  float _cameraSwitchTime = 0.2f;
  float _sparksTime = 0.7f;

 protected:
  void Update() override;

 private:
  bool _switched = false;
  bool _sparksPlayed = false;
};

}  // namespace samples
