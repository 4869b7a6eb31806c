/*
 * Keeps one shown part per slot of a fighter's model. SetPart swaps the old object for the new one
 * and remembers its configuration, while the outline and look-up methods read the same slot
 * arrays. Slot numbers come straight from the part type, so each access checks the array size
 * first.
 */
#include "battle/fighters/character_view.h"

#include "platform/render/mesh_view.h"

namespace Client::Characters {

namespace {

// Walks the whole subtree, so a part made of several nested meshes changes material as one.
void SetMaterialBelow(platform::SceneObject& object, const platform::MaterialPtr& material) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (auto* renderer = dynamic_cast<platform::MeshView*>(object.component(i))) renderer->sharedMaterial = material;
  for (int i = 0; i < object.childCount(); ++i) SetMaterialBelow(*object.child(i), material);
}

}  // namespace

void CharacterView::SetPart(const CharacterPartConfig& config) {
  auto slot = static_cast<size_t>(config.partType());
  if (slot >= _parts.size()) return;
  // The slot is emptied before the early returns below, so a configuration with no usable path
  // leaves nothing shown, yet shownConfig still reports it.
  if (platform::SceneObject* shown = _parts[slot].get()) shown->SetOn(false);
  _parts[slot].reset();
  // Only the address is kept, so the configuration must outlive its use here.
  _shownConfigs[slot] = &config;

  // An empty path would name the view itself, and a later swap would switch the whole model off.
  if (config.path().empty()) return;
  platform::SceneObject* part = sceneObject()->Find(config.path());
  if (!part && _buildPart) part = _buildPart(*sceneObject(), config.path());
  if (!part) return;
  part->SetOn(true);
  _parts[slot].reset(part);
  // A part may have been switched off while outlined; this puts the default material back when it
  // is worn again.
  SetMaterialBelow(*part, _defaultMaterial);
}

void CharacterView::SetPartOutline(PartType partType, bool value) {
  platform::SceneObject* part = GetPart(partType);
  if (!part) return;
  SetMaterialBelow(*part, value ? _outlineMaterial : _defaultMaterial);
}

const CharacterPartConfig* CharacterView::shownConfig(PartType partType) const {
  auto slot = static_cast<size_t>(partType);
  return slot < _shownConfigs.size() ? _shownConfigs[slot] : nullptr;
}

platform::SceneObject* CharacterView::GetPart(PartType partType) const {
  auto slot = static_cast<size_t>(partType);
  return slot < _parts.size() ? _parts[slot].get() : nullptr;
}

void CharacterView::SetActiveOptionalObject(std::string_view name, bool value) {
  if (platform::SceneObject* object = FindOptionalObject(name)) object->SetOn(value);
}

platform::SceneObject* CharacterView::FindOptionalObject(std::string_view name) const {
  for (auto& ref : _optionalObjects) {
    // An empty reference is skipped, and the first object with a matching name wins.
    platform::SceneObject* object = ref.get();
    if (object && object->name() == name) return object;
  }
  return nullptr;
}

}  // namespace Client::Characters
