#pragma once
// The extra layers of a hit effect, started whenever the effect's own particle system (on the
// same object) is played, however it was played: more particle systems, meshes that flash,
// grow and fade (the 3D part of the hit), and a word that pops up and floats away.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_label.h"

namespace content {

class FxBurst : public platform::Component {
 public:
  struct Flash {
    platform::Ref<platform::MeshView> renderer;  // starts disabled; shown while it runs
    float duration = 0.2f;
    float startScale = 0.1f;
    float endScale = 1.0f;
    float spin = 0.0f;  // degrees it turns over its life
  };

  std::vector<platform::Ref<platform::ParticleSystem>> layers;
  std::vector<Flash> flashes;
  platform::Ref<platform::WorldLabel> word;  // starts disabled
  std::vector<std::string> words;            // shown in turn, one per play
  float wordTime = 0.8f;
  float wordRise = 0.5f;                     // metres it floats up over its life

  int burstCount() const { return _bursts; }

 protected:
  void OnCreate() override;
  void AfterUpdate() override;
  void OnTurnOff() override;

 private:
  void Begin();
  void Animate();
  void Hide();

  platform::Ref<platform::ParticleSystem> _lead;
  int _seenPlays = 0;
  std::vector<int> _layerPlays;  // each layer's play count when the last burst began
  int _bursts = 0;
  float _time = -1.0f;
};

}  // namespace content
