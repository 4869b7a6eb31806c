#pragma once
// The meshes of the nine hero sets' parts and of the models' extra objects. Each part is a few
// pieces, one per bone it covers, each a single mesh in that bone's rest space (the model's
// axes: x right, y up, z forward), coloured by vertex colours so that one white material
// serves them all. Built once per engine on first use and shared by every model and card.
#include <glm/vec3.hpp>

#include <vector>

#include "model/character_part_config.h"
#include "model/super_attack_type.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh.h"

namespace content {

struct HeroPiece {
  platform::HumanBone bone;
  platform::MeshPtr mesh;  // in the bone's space
};

// The pieces of one part, in rig order (hips before spine before chest, upper limb first).
const std::vector<HeroPiece>& HeroPartPieces(Client::Characters::SuperAttackType set,
                                             Client::CharacterPartConfig::PartType type);

// Where a bone sits in the model's space in the rig's rest pose (no bone is turned at rest).
glm::vec3 RestBonePosition(platform::HumanBone bone);

// A round shield facing +z, centred on its grip.
platform::MeshPtr ShieldMesh();
// Two beams from the eyes along +z, starting at the origin; drawn additive.
platform::MeshPtr LaserMesh();
// Jagged rocks of a ground strike, a few tenths of a metre across, standing on y = 0.
const std::vector<platform::MeshPtr>& RockMeshes();
// A star-shaped burst of spikes around the origin for hit flashes; drawn additive.
platform::MeshPtr BurstMesh();

}  // namespace content
