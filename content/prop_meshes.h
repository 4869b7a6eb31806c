#pragma once
// The meshes of the props the fighters and their effects show: the shield, the laser, the
// rocks of a ground strike and the burst of hit flashes. Built once per engine on first use.
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace content {

// A round shield facing +z, centred on its grip.
platform::MeshPtr ShieldMesh();
// Two beams from the eyes along +z, starting at the origin; drawn additive.
platform::MeshPtr LaserMesh();
// Jagged rocks of a ground strike, a few tenths of a metre across, standing on y = 0.
const std::vector<platform::MeshPtr>& RockMeshes();
// A flat ring on y = 0 between the two radii, facing up: what marks a fighter on the ground.
platform::MeshPtr RingMesh(float inner, float outer);
// Unlit white, for rings tinted per fighter.
platform::MaterialPtr RingMaterial();
// A star-shaped burst of spikes around the origin for hit flashes; drawn additive.
platform::MeshPtr BurstMesh();

}  // namespace content
