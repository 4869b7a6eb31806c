#pragma once
// The fighters' look: below a rigged model, the parts of the hero sets at their view paths
// ("Parts/<Set>/HandLeft"), each built the first time it is worn and inactive until a view
// switches it on, each piece following its bone. Also the model's extra objects that super
// attacks switch by name (each set adds its own), the part cards' stand-alone models, and the
// rocks a super attack copies.
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/character_part_config.h"
#include "model/super_attack_type.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/render/render_layer.h"
#include "platform/scene.h"

namespace content {

inline constexpr const char* kPartsRoot = "Parts";
// The ground strike's rocks, copied by a super attack (an object template).
inline constexpr const char* kRockFxTemplate = "RockFx";

// The one material of every part renderer: white and lit, the colours are in the vertices.
const platform::MaterialPtr& HeroPartMaterial();
// The material of a part under a dragged card: the same colours with a bright rim.
const platform::MaterialPtr& HeroPartOutlineMaterial();

// The view path of a part: "Parts/<Set>/<Type>".
std::string HeroPartPath(Client::Characters::SuperAttackType set, Client::CharacterPartConfig::PartType type);

// Adds, below a model that already carries the rig (content::BuildHeroRig), the holder of
// the parts (kPartsRoot) and every set's extra objects, inactive. Returns the extra objects,
// in the order of the sets, for the view's optional objects. The parts themselves are built
// when first asked for: a fighter wears six of them.
std::vector<platform::SceneObject*> BuildHeroParts(platform::SceneObject& model);

// The bones of a model's rig, by platform::HumanBone; null where one is missing.
using HeroBones = std::array<platform::SceneObject*, platform::kHumanBoneCount>;
// For a set's extra object: it follows `bone` at that offset and turn, drawn or not (super
// attacks start things from where the extras are).
void FollowBone(platform::SceneObject& extra, platform::SceneObject* bone, const glm::vec3& offset,
                const glm::quat& turn);
// The part object at its view path below `model` (built, inactive, on the first ask), each
// piece following its bone of the model's rig.
platform::SceneObject* HeroPart(platform::SceneObject& model, Client::Characters::SuperAttackType set,
                                Client::CharacterPartConfig::PartType type);
// The same for a view path ("Parts/<Set>/Head"); null for a path that names no part.
platform::SceneObject* HeroPartAt(platform::SceneObject& model, std::string_view path);

// Builds one part standing alone below `root`, centred on it and facing +z, on `layer`:
// the model of the part's card.
void BuildCardModel(const Client::CharacterPartConfig& config, platform::SceneObject& root,
                    int layer = platform::RenderLayer::UiModel);
void BuildCardModel(Client::Characters::SuperAttackType set, Client::CharacterPartConfig::PartType type,
                    platform::SceneObject& root, int layer = platform::RenderLayer::UiModel);
// The card model template of a config's uiModel id ("Cards/<Set>/Head"), or null for an id
// that names no part.
const platform::Template* CardModelTemplate(std::string_view uiModel);

// The rocks bursting out of the ground, with dust ("RockFx").
platform::Template& RockFxTemplate();

}  // namespace content
