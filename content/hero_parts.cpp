/*
 * Hangs hero parts on a rigged model as objects whose pieces follow its bones, and stands the same
 * meshes up without a rig as card models. BuildHeroParts needs a model whose bones exist and gives
 * it the parts' holder and the sets' extras; HeroPart then adds a part below its set's object when
 * it is first asked for. View paths and card ids end in the same "<Set>/<Type>" tail and go
 * through one parser. Materials and templates live in one shared PartAssets, so every model and
 * card draws with the same ones.
 */
#include "content/hero_parts.h"

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "content/hero_part_meshes.h"
#include "content/hero_rig.h"
#include "content/hero_sets/hero_set.h"
#include "content/prop_meshes.h"
#include "content/pop_in.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_follower.h"
#include "platform/engine_calls.h"
#include "platform/log.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"

namespace content {

namespace {

using Client::CharacterPartConfig;
using Client::Characters::SuperAttackType;
using platform::HumanBone;
using platform::SceneObject;

struct PartAssets {
  // Sculpted parts have their vertices a few pixels apart: their highlight per vertex is enough.
  platform::MaterialPtr part = platform::Material::LitPerVertex();
  platform::MaterialPtr outline = platform::Material::Outline();
  platform::Template rocks{kRockFxTemplate, [](SceneObject& root) { BuildRocks(root); }};
  // std::less<> allows a lookup by string_view without making a string. A map's entries stay where
  // they are when others are added, so the pointers CardModelTemplate hands out remain good.
  std::map<std::string, platform::Template, std::less<>> cards;

  static void BuildRocks(SceneObject& root);
};

PartAssets& Shared() { return platform::Local<PartAssets>(); }

void PartAssets::BuildRocks(SceneObject& root) {
  // A crescent of rocks jutting up one after the other, opening towards the struck side.
  const glm::vec3 spots[] = {{0.0f, 0.0f, 0.35f}, {0.32f, 0.0f, 0.22f}, {-0.3f, 0.0f, 0.25f},
                             {0.16f, 0.0f, 0.55f}, {-0.18f, 0.0f, 0.6f}};
  const auto& meshes = RockMeshes();
  for (size_t i = 0; i < meshes.size(); ++i) {
    SceneObject* rock = platform::CreateObject("Rock", &root);
    // The modulo keeps the index inside the five spots whatever the number of meshes; a sixth rock
    // would stand on the first one's spot.
    rock->setLocalPosition(spots[i % 5]);
    // Each rock is turned 0.9 radians, about 52 degrees, further than the one before, so they do
    // not all face the same way.
    rock->setLocalRotation(glm::angleAxis(0.9f * static_cast<float>(i), glm::vec3(0.0f, 1.0f, 0.0f)));
    rock->Attach<platform::MeshView>(meshes[i], HeroPartMaterial());
    auto* pop = rock->Attach<PopIn>();
    // The delay grows by 0.04 per rock: the first starts at once and the fifth waits 0.16.
    pop->delay = 0.04f * static_cast<float>(i);
  }
  SceneObject* dustObject = platform::CreateObject("Dust", &root);
  dustObject->setLocalPosition({0.0f, 0.1f, 0.4f});
  auto* dust = dustObject->Attach<platform::ParticleSystem>();
  dust->playOnTurnOn = true;
  dust->burstCount = 26;
  dust->duration = 0.3f;
  dust->lifetime = {0.6f, 1.1f};
  dust->speed = {0.8f, 2.2f};
  dust->size = {0.25f, 0.45f};
  dust->endSize = 1.8f;
  dust->gravity = {0.0f, -1.0f, 0.0f};
  dust->drag = 2.5f;
  dust->direction = {0.0f, 1.0f, 0.0f};
  dust->spreadAngle = 70.0f;
  dust->emitRadius = 0.3f;
  dust->blend = platform::BlendMode::Alpha;
  dust->startColor = {0.62f, 0.55f, 0.46f, 0.85f};
  // Alpha runs from 0.85 down to 0, so the dust fades out instead of vanishing at full strength.
  dust->endColor = {0.55f, 0.5f, 0.44f, 0.0f};
  dust->seed = 31;
}

// The bone of the rig below `model`: through its animator, or by the default bone name.
SceneObject* FindBone(SceneObject& model, HumanBone bone) {
  // The animator's answer wins. Without an animator, or when it does not know the bone, the search
  // by name below takes over.
  if (auto* animator = model.Get<platform::Animator>())
    if (SceneObject* found = animator->GetBone(bone)) return found;
  // A depth-first walk with its own stack, starting at the model itself. The last child pushed is
  // visited first, which matters only if two objects carry the same bone name.
  std::vector<SceneObject*> open{&model};
  while (!open.empty()) {
    SceneObject* o = open.back();
    open.pop_back();
    if (o->name() == platform::DefaultBoneName(bone)) return o;
    for (int i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
  }
  return nullptr;
}

// Pieces are named after their bone with a suffix, so a search for a bone by name never
// lands on a piece.
std::string PieceName(HumanBone bone) { return std::string(platform::DefaultBoneName(bone)) + "Piece"; }

platform::MeshView* AddPieceMesh(SceneObject* piece, const platform::MeshPtr& mesh, int layer) {
  auto* renderer = piece->Attach<platform::MeshView>(mesh, HeroPartMaterial());
  renderer->layer = layer;
  return renderer;
}

// The array is indexed by the HumanBone's value. A bone that is not found stays null and is
// logged, and the build goes on with the rest.
HeroBones FindBones(SceneObject& model) {
  HeroBones bones{};
  for (int b = 0; b < platform::kHumanBoneCount; ++b) {
    bones[static_cast<size_t>(b)] = FindBone(model, static_cast<HumanBone>(b));
    if (!bones[static_cast<size_t>(b)])
      platform::Log::Warning(std::string("BuildHeroParts(missing bone=") + platform::DefaultBoneName(static_cast<HumanBone>(b)) + ")");
  }
  return bones;
}

// Each piece follows its bone of `model`; a missing bone was warned of when the model was made.
void BuildPart(SceneObject& partObject, SuperAttackType set, CharacterPartConfig::PartType type, SceneObject& model) {
  for (const HeroPiece& piece : HeroPartPieces(set, type)) {
    SceneObject* object = platform::CreateObject(PieceName(piece.bone), &partObject);
    AddPieceMesh(object, piece.mesh, platform::RenderLayer::Default);
    // The piece is a child of the part object and not of the bone, so switching the part switches
    // all its pieces together, while the follower brings in the bone's movement.
    object->Attach<platform::BoneFollower>(FindBone(model, piece.bone));
  }
}

// Looks before it creates, so asking again for the same name gives the same object and no second
// child.
SceneObject* ChildOrNew(SceneObject& parent, std::string_view name) {
  SceneObject* child = parent.FindChild(name);
  return child ? child : platform::CreateObject(std::string(name), &parent);
}

// "<Set>/<Type>", the tail of a part's view path and of its card's id.
std::optional<std::pair<SuperAttackType, CharacterPartConfig::PartType>> ParseSetAndType(std::string_view text) {
  // Splits at the first slash: "<Set>/Head" gives the set's name and "Head". Any later slash stays
  // in the type's text. No slash, or an unknown name on either side, gives an empty result.
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  auto set = Client::Characters::ParseSuperAttackType(text.substr(0, slash));
  auto type = Client::ParsePartType(text.substr(slash + 1));
  if (!set || !type) return std::nullopt;
  return std::pair{*set, *type};
}

}  // namespace

const platform::MaterialPtr& HeroPartMaterial() { return Shared().part; }
const platform::MaterialPtr& HeroPartOutlineMaterial() { return Shared().outline; }

// HeroPartAt takes this form apart again, and HeroPart names its objects with the same two
// ToString calls, so the three must change together.
std::string HeroPartPath(SuperAttackType set, CharacterPartConfig::PartType type) {
  std::string path = kPartsRoot;
  path += '/';
  path += Client::Characters::ToString(set);
  path += '/';
  path += Client::ToString(type);
  return path;
}

std::vector<SceneObject*> BuildHeroParts(SceneObject& model) {
  platform::BuildScope scope;
  // Looked up once here and passed to every set, so a missing bone is warned of once per model and
  // not once per set.
  HeroBones bones = FindBones(model);
  // Made without looking for an existing one, whereas HeroPart reuses the holder it finds. Call
  // this once per model, and before the first HeroPart.
  platform::CreateObject(kPartsRoot, &model);
  std::vector<SceneObject*> extras;
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets)
    for (SceneObject* extra : HeroSetOf(set.type).AddExtras(model, bones)) extras.push_back(extra);
  return extras;
}

void FollowBone(SceneObject& extra, SceneObject* bone, const glm::vec3& offset, const glm::quat& turn) {
  extra.Attach<platform::BoneFollower>(bone, offset, turn)->followUndrawn = true;
}

SceneObject* HeroPart(SceneObject& model, SuperAttackType set, CharacterPartConfig::PartType type) {
  SceneObject* setObject = ChildOrNew(*ChildOrNew(model, kPartsRoot), Client::Characters::ToString(set));
  // The scene tree is the record of what has been built: a part found by name is returned as it
  // stands, switched on or off, and nothing is rebuilt.
  if (SceneObject* built = setObject->FindChild(Client::ToString(type))) return built;
  platform::BuildScope scope;
  SceneObject* partObject = platform::CreateObject(std::string(Client::ToString(type)), setObject);
  // Switched off before the pieces are added, so a new part stays hidden until a view turns it on.
  partObject->SetOn(false);
  BuildPart(*partObject, set, type, model);
  return partObject;
}

SceneObject* HeroPartAt(SceneObject& model, std::string_view path) {
  // The slash belongs to the prefix, so a longer first name that merely begins with the root's
  // name does not match.
  std::string prefix = std::string(kPartsRoot) + '/';
  if (!path.starts_with(prefix)) return nullptr;
  auto part = ParseSetAndType(path.substr(prefix.size()));
  // Asking for a valid path builds the part if it is not there yet, so this is more than a lookup.
  return part ? HeroPart(model, part->first, part->second) : nullptr;
}

void BuildCardModel(SuperAttackType set, CharacterPartConfig::PartType type, SceneObject& root, int layer) {
  const auto& pieces = HeroPartPieces(set, type);
  // The pieces stand as in the rig's rest pose, moved so that the part's bounds centre on the root.
  glm::vec3 lo(1e9f), hi(-1e9f);
  // The bounds start inside out, so the first piece sets both corners. Bones are not turned at
  // rest, so adding the bone's position to the mesh's bounds is enough. For a body the bones stand
  // at y 0.95, 1.05 and 1.25; if its bounds ran from 0.8 to 1.6, the centre would be 1.2 and the
  // chest piece would sit 0.05 above the root.
  for (const HeroPiece& piece : pieces) {
    glm::vec3 at = RestBonePosition(piece.bone);
    lo = glm::min(lo, at + piece.mesh->boundsMin());
    hi = glm::max(hi, at + piece.mesh->boundsMax());
  }
  glm::vec3 centre = pieces.empty() ? glm::vec3(0.0f) : (lo + hi) * 0.5f;
  for (const HeroPiece& piece : pieces) {
    SceneObject* object = platform::CreateObject(PieceName(piece.bone), &root);
    object->setLocalPosition(RestBonePosition(piece.bone) - centre);
    AddPieceMesh(object, piece.mesh, layer);
  }
}

void BuildCardModel(const CharacterPartConfig& config, SceneObject& root, int layer) {
  BuildCardModel(config.superAttackType(), config.partType(), root, layer);
}

const platform::Template* CardModelTemplate(std::string_view uiModel) {
  auto& cards = Shared().cards;
  // Only ids that parsed get into the map, so a hit needs no parsing. An id that names no part
  // returns null each time and leaves no entry behind.
  if (auto it = cards.find(uiModel); it != cards.end()) return &it->second;
  // "Cards/<Set>/<Type>"
  constexpr std::string_view kPrefix = "Cards/";
  if (!uiModel.starts_with(kPrefix)) return nullptr;
  auto part = ParseSetAndType(uiModel.substr(kPrefix.size()));
  if (!part) return nullptr;
  // Named copies: the browser build's compiler cannot capture structured bindings.
  SuperAttackType set = part->first;
  CharacterPartConfig::PartType type = part->second;
  // The builder captures set and type by value because the template keeps it after this call has
  // returned.
  auto [it, added] = cards.emplace(
      std::string(uiModel),
      platform::Template(std::string(Client::Characters::ToString(set)) + "_" + std::string(Client::ToString(type)) + "Card",
                         [set, type](SceneObject& root) { BuildCardModel(set, type, root); }));
  return &it->second;
}

platform::Template& RockFxTemplate() { return Shared().rocks; }

}  // namespace content
