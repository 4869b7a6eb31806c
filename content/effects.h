#pragma once
// The scene's hit effects: children of the effects service's object, each named by its effect
// name (battle/fx_names.h) and carrying a particle system that plays it.
namespace platform {
class ParticleSystem;
class SceneObject;
}

namespace content {

// Adds the four hit effects below `fxRoot`: the blue and the yellow 3D hit, the red hit with a
// word bursting out of it, and the hit sparks.
void BuildEffects(platform::SceneObject& fxRoot);

// The sparks that burst from every landed blow, below `parent`; the impact sizes them.
platform::ParticleSystem* AddImpactSparks(platform::SceneObject& parent);

}  // namespace content
