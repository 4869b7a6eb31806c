#pragma once
// Plain part meshes and hit effects that stand in until the authored ones are built: every
// part of the catalogue as an inactive object at its path below the model, each piece kept on
// its bone, and the four named hit effects.
#include "platform/scene_object.h"

namespace content {

void AddStandInParts(platform::SceneObject& model);
void AddStandInEffects(platform::SceneObject& effects);

}  // namespace content
