#pragma once
// The meshes of the hero sets' parts, each sculpted by its set (content/hero_sets/). Each part
// is a few pieces, one per bone it covers, each a single mesh in that bone's rest space (the
// model's axes: x right, y up, z forward), coloured by vertex colours so that one white
// material serves them all. Built once per engine on first use and shared by every model and
// card.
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

}  // namespace content
