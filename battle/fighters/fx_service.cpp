#include "battle/fighters/fx_service.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/render/particle_system.h"

namespace Client {

namespace {

// An effect may be made of several particle systems on its children.
void PlayAll(platform::SceneObject& object) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (auto* particles = dynamic_cast<platform::ParticleSystem*>(object.component(i))) particles->Play();
  for (int i = 0; i < object.childCount(); ++i) PlayAll(*object.child(i));
}

}  // namespace

void FxService::Play(std::string_view name, const glm::vec3& position) {
  // An empty path would name the service itself.
  platform::SceneObject* effect = name.empty() ? nullptr : sceneObject()->Find(name);
  if (!effect) {
    platform::Log::Warning("FxService.Play(notFoundFx=" + std::string(name) + ")");
    return;
  }
  effect->setPosition(position);
  PlayAll(*effect);
  for (const Sound& sound : sounds)
    if (sound.fx == name) platform::Audio::Get().PlayVaried(sound.sound, sound.volume, 0.08f);
}

}  // namespace Client
