#pragma once
// A fighter's look: one rigged model holding, as inactive children, the part meshes of the
// hero sets (made when first worn, where the model says how). Shows the worn part of each
// slot, outlines a part under a dragged card, and finds the model's extra objects (a shield,
// a beam) by name.
#include <array>
#include <string_view>
#include <vector>

#include "model/character_part_config.h"
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/render/material.h"

namespace Client::Characters {

class CharacterView : public platform::Component {
 public:
  using PartType = CharacterPartConfig::PartType;

  // Before the fighters dress it.
  int creationPriority() const override { return -10; }

  // Configured.
  platform::Ref<platform::Animator> _animator;
  platform::MaterialPtr _outlineMaterial;
  platform::MaterialPtr _defaultMaterial;
  std::vector<platform::Ref<platform::SceneObject>> _optionalObjects;
  // Makes the part at a path below the model the first time it is worn, or returns null for
  // a path that names no part; null when every part is there from the start.
  platform::SceneObject* (*_buildPart)(platform::SceneObject& model, std::string_view path) = nullptr;

  platform::Animator* animator() const { return _animator.get(); }

  // Shows the part of `config` in the slot of its part type; a path that names no child
  // below the view leaves the slot bare.
  void SetPart(const CharacterPartConfig& config);
  // The outline material (true) or the default one (false) on the part shown for the type.
  void SetPartOutline(PartType partType, bool value);
  void SetActiveOptionalObject(std::string_view name, bool value);
  platform::SceneObject* FindOptionalObject(std::string_view name) const;

  // The part object shown for the type, or null.
  platform::SceneObject* GetPart(PartType partType) const;
  // The configuration last shown for the type, or null.
  const CharacterPartConfig* shownConfig(PartType partType) const;

 private:
  // The object SetPart switched on per part type; there from construction, so a view can
  // be dressed before its creation step.
  std::array<platform::Ref<platform::SceneObject>, 8> _parts{};
  std::array<const CharacterPartConfig*, 8> _shownConfigs{};
};

}  // namespace Client::Characters
