/*
 * Gathers the settings of the first registered light, or the defaults of LightSettings when none
 * is on; lights register themselves as they turn on and off.
 */
#include "platform/render/directional_light.h"

#include <glm/geometric.hpp>

#include "platform/render/render_registry.h"

namespace platform {

LightSettings DirectionalLight::Current() {
  LightSettings settings;
  // The default direction is about 0.98 long, so it has to be normalised before it is returned.
  settings.direction = glm::normalize(settings.direction);
  auto& lights = RenderRegistry::Current().lights;
  if (lights.empty()) return settings;
  const DirectionalLight* light = lights.front();
  settings.direction = light->sceneObject()->forward();
  settings.color = light->color;
  settings.intensity = light->intensity;
  settings.ambientSky = light->ambientSky;
  settings.ambientGround = light->ambientGround;
  return settings;
}

void DirectionalLight::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().lights, this); }
void DirectionalLight::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().lights, this); }

}  // namespace platform
