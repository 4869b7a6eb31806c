#pragma once
// Plain stand-in geometry on the hero rig's bones (capsule limbs, box torso and head, wedge
// feet), for scenes and views that need a visible fighter before it is dressed in parts.
#include <glm/vec4.hpp>

#include "platform/scene_object.h"

namespace content {

// Adds the stand-in meshes below the bones of a rig built by BuildHeroRig; each sits on an
// object named "Placeholder" under its bone.
void AddPlaceholderBody(platform::SceneObject& model, const glm::vec4& colour);

}  // namespace content
