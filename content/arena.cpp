#include "content/arena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "model/sprite_names.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/time.h"

namespace content {

namespace {

using platform::Mesh;
using platform::MeshVertex;
using platform::SceneObject;
using glm::vec3;
using glm::vec4;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct ArenaColours {
  vec4 zenith, horizon;  // the sky overhead and at the horizon
  vec4 farHills, nearHills;
  vec4 grass;
};
constexpr std::array<ArenaColours, kArenaLooks> kLooks{{
    {{0.30f, 0.52f, 0.86f, 1}, {0.80f, 0.89f, 0.97f, 1}, {0.56f, 0.66f, 0.78f, 1}, {0.36f, 0.55f, 0.42f, 1}, {0.42f, 0.60f, 0.38f, 1}},
    {{0.30f, 0.24f, 0.52f, 1}, {0.97f, 0.70f, 0.60f, 1}, {0.56f, 0.45f, 0.62f, 1}, {0.36f, 0.38f, 0.46f, 1}, {0.40f, 0.52f, 0.40f, 1}},
    {{0.20f, 0.52f, 0.62f, 1}, {0.86f, 0.95f, 0.88f, 1}, {0.48f, 0.68f, 0.66f, 1}, {0.30f, 0.52f, 0.38f, 1}, {0.40f, 0.62f, 0.36f, 1}},
    {{0.36f, 0.36f, 0.64f, 1}, {1.00f, 0.75f, 0.46f, 1}, {0.66f, 0.48f, 0.48f, 1}, {0.44f, 0.40f, 0.32f, 1}, {0.50f, 0.56f, 0.32f, 1}},
    {{0.44f, 0.50f, 0.58f, 1}, {0.82f, 0.84f, 0.87f, 1}, {0.58f, 0.61f, 0.66f, 1}, {0.38f, 0.46f, 0.42f, 1}, {0.42f, 0.54f, 0.40f, 1}},
}};

// The hills stand just past the ground's corners and low, the sky's glow just above them: what
// the fight's camera sees of the sky costs no more pixels than it must.
constexpr float kHillsRadius = 30.0f;
constexpr float kGroundSize = 40.0f;
constexpr glm::vec2 kMatSize{6.5f, 7.5f};
constexpr float kCoveredInset = 0.1f;  // the mat overlaps the hidden ground by this much
constexpr float kCircleSize = 1.3f;    // the painted square in the mat's middle
constexpr float kRingRadius = 1.45f;   // the red ring round it, where the fighters stand
constexpr float kRingWidth = 0.16f;
// Low enough that the fighters' shadows (5 mm up) still lie on what is painted on the mat.
constexpr float kMatHeight = 0.002f;
const vec4 kCanvas{0xc9 / 255.0f, 0xb2 / 255.0f, 0x8a / 255.0f, 1};  // the mat, as painted round the star
const vec4 kRingColour{0xb8 / 255.0f, 0x47 / 255.0f, 0x3a / 255.0f, 1};
// The arena's planes are cut into squares about this wide: their highlight, worked out per
// vertex like the fighters', then follows them as closely as per pixel. Far off, a few will do.
constexpr float kLitCellSize = 3.0f;
constexpr int kMostLitCells = 6;


platform::MeshView* StaticMesh(SceneObject* object, platform::MeshPtr mesh, platform::MaterialPtr material) {
  auto* renderer = object->Attach<platform::MeshView>(std::move(mesh), std::move(material));
  renderer->isStatic = true;
  return renderer;
}

glm::ivec2 LitCells(glm::vec2 size) {
  return glm::clamp(glm::ivec2(glm::ceil(size / kLitCellSize)), 1, kMostLitCells);
}

float FarHeight(float a) { return 2.64f + 0.9f * std::sin(3.0f * a + 0.7f) + 0.54f * std::sin(7.0f * a + 2.0f) + 0.27f * std::sin(13.0f * a); }
float NearHeight(float a) { return 1.0f + 0.7f * std::sin(5.0f * a + 1.9f) * std::sin(2.0f * a + 0.4f) + 0.25f * std::sin(11.0f * a + 1.0f); }

// Round the middle, seen from inside: the near hills from below the ground's edge, the far hills
// over them and the sky's glow over those, fading into the plain sky overhead (the clear colour).
// All on one circle, each starts where the one before ends at every step round: no pixel is drawn
// twice, and the nearer always hide the farther. Where the far hills dip below the near ones they
// are hidden, and where they rise above the glow so is it.
void AddPanorama(Mesh& mesh, const ArenaColours& look) {
  constexpr int kSegments = 72;
  constexpr float kFoot = -1.0f;
  // The glow's rows: how high up the circle, and how far into the sky overhead.
  constexpr float kGlowHeights[] = {0.0f, 1.9f, 2.6f, 3.5f};
  constexpr float kGlowToOverhead[] = {0.0f, 0.0f, 0.55f, 1.0f};
  const vec4 nearColour = glm::mix(look.nearHills, look.horizon, 0.08f);
  const vec4 farColour = glm::mix(look.farHills, look.horizon, 0.28f);
  auto glowAt = [&](float y) {
    size_t row = 1;
    while (row + 1 < std::size(kGlowHeights) && y > kGlowHeights[row]) ++row;
    float t = std::clamp((y - kGlowHeights[row - 1]) / (kGlowHeights[row] - kGlowHeights[row - 1]), 0.0f, 1.0f);
    return glm::mix(look.horizon, look.zenith, glm::mix(kGlowToOverhead[row - 1], kGlowToOverhead[row], t));
  };
  // Each step round: the near hills' foot and top, the far hills' foot and top, the glow's rows.
  constexpr uint32_t kColumn = 4 + std::size(kGlowHeights);
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (int i = 0; i <= kSegments; ++i) {
    float angle = kTau * static_cast<float>(i) / kSegments;
    vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    float near = NearHeight(angle), far = std::max(FarHeight(angle), near);
    auto add = [&](float y, const vec4& colour) {
      MeshVertex v;
      v.position = out * kHillsRadius + vec3(0, y, 0);
      v.normal = -out;
      v.color = colour;
      mesh.vertices.push_back(v);
    };
    add(kFoot, nearColour);
    add(near, nearColour);
    add(near, farColour);
    add(far, farColour);
    for (float glow : kGlowHeights) {
      float y = std::max(glow, far);
      add(y, glowAt(y));
    }
  }
  // Quads between the pairs (foot, near), (near, far) and the glow's rows, facing the middle;
  // where a pair meets the quad has no area and draws nothing.
  const uint32_t bottoms[] = {0, 2, 4, 5, 6};
  for (uint32_t i = 0; i < kSegments; ++i)
    for (uint32_t bottom : bottoms) {
      uint32_t a = base + i * kColumn + bottom, b = a + kColumn;
      mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
}

// A flat disc standing upright at `centre`, facing the middle of the arena.
void AddPuff(Mesh& mesh, const vec3& centre, glm::vec2 radius) {
  constexpr int kSides = 10;
  vec3 in = -glm::normalize(vec3(centre.x, 0.0f, centre.z));
  vec3 across = glm::cross(vec3(0, 1, 0), in);
  auto middle = static_cast<uint32_t>(mesh.vertices.size());
  MeshVertex v;
  v.normal = in;
  v.position = centre;
  mesh.vertices.push_back(v);
  for (int i = 0; i < kSides; ++i) {
    float a = kTau * static_cast<float>(i) / kSides;
    v.position = centre + across * (std::cos(a) * radius.x) + vec3(0, std::sin(a) * radius.y, 0);
    mesh.vertices.push_back(v);
  }
  for (uint32_t i = 0; i < kSides; ++i)
    mesh.indices.insert(mesh.indices.end(), {middle, middle + 1 + i, middle + 1 + (i + 1) % kSides});
}

// Low clouds over the hills, where the fight's camera sees the sky: a few flat puffs each.
void AddClouds(Mesh& mesh) {
  struct Cloud {
    float angle, height, size;
  };
  const Cloud clouds[] = {{3.35f, 10, 4.2f}, {2.75f, 12, 3.5f}, {3.95f, 11, 3.8f}, {2.2f, 9, 3.2f},
                          {4.5f, 10, 3.5f}, {0.5f, 11, 4.2f}, {5.6f, 9, 3.5f}, {1.4f, 12, 3.2f}};
  constexpr float kDistance = 82.0f;
  for (const Cloud& c : clouds) {
    vec3 out(std::cos(c.angle), 0.0f, std::sin(c.angle));
    vec3 across = glm::cross(vec3(0, 1, 0), -out);
    vec3 centre = out * kDistance + vec3(0, c.height, 0);
    AddPuff(mesh, centre, {c.size * 1.3f, c.size * 0.7f});
    AddPuff(mesh, centre + across * (c.size * 1.2f) + vec3(0, -0.25f * c.size, 0), {c.size, c.size * 0.5f});
    AddPuff(mesh, centre - across * (c.size * 1.1f) + vec3(0, -0.2f * c.size, 0), {c.size * 0.9f, c.size * 0.45f});
  }
}

// The ground as three by three planes, the middle one under the mat: cells share their
// corners, so no seam shows between them. Returns the middle one, which the room hides.
SceneObject* BuildGround(const ArenaColours& look, const platform::MaterialPtr& material) {
  SceneObject* ground = platform::CreateObject("Ground", {0, 0, 0});
  glm::vec2 hole = kMatSize * 0.5f - kCoveredInset;
  const float xs[4] = {-kGroundSize * 0.5f, -hole.x, hole.x, kGroundSize * 0.5f};
  const float zs[4] = {-kGroundSize * 0.5f, -hole.y, hole.y, kGroundSize * 0.5f};
  SceneObject* covered = nullptr;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      vec3 centre((xs[i] + xs[i + 1]) * 0.5f, 0.0f, (zs[j] + zs[j + 1]) * 0.5f);
      glm::vec2 size(xs[i + 1] - xs[i], zs[j + 1] - zs[j]);
      bool middle = i == 1 && j == 1;
      SceneObject* cell = platform::CreateObject(middle ? "CoveredGround" : "GroundCell", centre, ground);
      StaticMesh(cell, platform::Meshes::Plane(size, look.grass, LitCells(size)), material);
      if (middle) covered = cell;
    }
  return covered;
}

// A flat ring on the xz plane, facing up.
platform::MeshPtr Annulus(float inner, float outer, const vec4& colour) {
  constexpr int kSegments = 32;  // within half a pixel of a circle where the fight's camera sees it
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i <= kSegments; ++i) {
    float a = kTau * static_cast<float>(i) / kSegments;
    vec3 out(std::cos(a), 0.0f, std::sin(a));
    for (float r : {inner, outer}) {
      MeshVertex v;
      v.position = out * r;
      v.color = colour;
      mesh->vertices.push_back(v);
    }
  }
  for (uint32_t i = 0; i < kSegments; ++i) {
    uint32_t a = i * 2;
    mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});
  }
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

// The mat as five by five cells, none wider than a lit cell: a blue band round the edge, canvas
// inside it and a hole in the middle for the painted square. Cells meet corner to corner on shared
// cuts, so no pixel between them is left undrawn and none is drawn twice.
platform::MeshPtr MatMesh() {
  constexpr float kBand = 0.42f;
  const vec4 band{0.19f, 0.31f, 0.56f, 1};
  auto cuts = [](float size) {
    return std::array<float, 6>{-size * 0.5f, -size * 0.5f + kBand, -kCircleSize * 0.5f, kCircleSize * 0.5f, size * 0.5f - kBand, size * 0.5f};
  };
  const std::array<float, 6> xs = cuts(kMatSize.x), zs = cuts(kMatSize.y);
  auto mesh = std::make_shared<Mesh>();
  for (uint32_t i = 0; i < 5; ++i)
    for (uint32_t j = 0; j < 5; ++j) {
      if (i == 2 && j == 2) continue;
      bool edge = i == 0 || i == 4 || j == 0 || j == 4;
      auto base = static_cast<uint32_t>(mesh->vertices.size());
      for (vec3 corner : {vec3(xs[i], 0, zs[j + 1]), vec3(xs[i + 1], 0, zs[j + 1]), vec3(xs[i + 1], 0, zs[j]), vec3(xs[i], 0, zs[j])}) {
        MeshVertex v;
        v.position = corner;
        v.normal = {0, 1, 0};
        v.color = edge ? band : kCanvas;
        mesh->vertices.push_back(v);
      }
      mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

// Hides the ground under the room while the room is shown: the mat would only be drawn over
// it, and a software rasteriser pays for every pixel drawn twice.
class CoveredGround : public platform::Component {
 public:
  platform::Ref<SceneObject> ground;

 protected:
  void OnTurnOn() override {
    if (SceneObject* g = ground.get()) g->SetOn(false);
  }
  void OnTurnOff() override {
    if (SceneObject* g = ground.get()) g->SetOn(true);
  }
};

// The mat's painted face. Only where frames are drawn: headless runs never paint the atlas.
class PaintedMat : public platform::Component {
 public:
  platform::MaterialPtr material;

 protected:
  void OnTurnOn() override {
    if (!material || material->texture || !platform::FramesDrawn()) return;
    const platform::ArtKit& kit = platform::ArtKit::Get();
    material->SetSprite(kit.Get(Client::Sprites::kArenaMat), kit.sharedTexture());
  }
};

// The room: the mat with a blue band round its edge, a red ring and the painted star in its
// middle, four corner posts and two ropes between them.
SceneObject* BuildRoom(SceneObject* coveredGround, const platform::MaterialPtr& floor, Arena& arena) {
  SceneObject* room = platform::CreateObject("BattleRoom", {0, 0, 0});
  room->Attach<CoveredGround>()->ground.reset(coveredGround);
  auto painted = platform::Material::LitPerVertex();
  painted->backdrop = true;
  arena.materials.push_back(painted);
  // The floor is drawn without the depth test, each piece over the ones before: the mat round
  // the star, the ring on it, then the star in the mat's hole.
  StaticMesh(platform::CreateObject("Mat", {0, kMatHeight, 0}, room), MatMesh(), floor);
  StaticMesh(platform::CreateObject("MatRing", {0, kMatHeight, 0}, room), Annulus(kRingRadius - kRingWidth, kRingRadius, kRingColour), floor);
  SceneObject* circle = platform::CreateObject("MatCircle", {0, kMatHeight, 0}, room);
  auto square = platform::Meshes::Plane({kCircleSize, kCircleSize}, vec4(1.0f));
  // Sampled a little inside the sprite, so its neighbours in the atlas never bleed in.
  for (MeshVertex& v : square->vertices) v.uv = glm::mix(glm::vec2(0.03f), glm::vec2(0.97f), v.uv);
  square->MarkChanged();
  StaticMesh(circle, square, painted);
  circle->Attach<PaintedMat>()->material = painted;

  constexpr float kX = 3.0f, kZ = 3.5f;
  const vec4 post{0.92f, 0.92f, 0.95f, 1}, pad{0.85f, 0.18f, 0.16f, 1}, rope{0.95f, 0.95f, 0.96f, 1};
  Mesh frame;
  // Plain boxes: at the ring's far side a bevel would be a pixel wide, and cost its triangles.
  auto postMesh = platform::Meshes::Box({0.2f, 1.3f, 0.2f}, post);
  for (int i = 0; i < 4; ++i) {
    vec3 at((i % 2 == 0 ? -1.0f : 1.0f) * kX, 0.0f, (i < 2 ? -1.0f : 1.0f) * kZ);
    frame.Append(*postMesh, glm::translate(glm::mat4(1.0f), at + vec3(0, 0.65f, 0)));
  }
  // Ropes red and white, on every side but the cameras' (+x): there they would only run across
  // the foot of the screen.
  const vec4 ropes[2] = {pad, rope};
  auto ropeX = platform::Meshes::Box({2 * kX, 0.045f, 0.045f}, vec4(1.0f));
  auto ropeZ = platform::Meshes::Box({0.045f, 0.045f, 2 * kZ}, vec4(1.0f));
  for (int level = 0; level < 2; ++level) {
    float y = 0.55f + 0.45f * static_cast<float>(level);
    for (float side : {-1.0f, 1.0f}) frame.Append(*ropeX, glm::translate(glm::mat4(1.0f), vec3(0, y, side * kZ)), ropes[level]);
    frame.Append(*ropeZ, glm::translate(glm::mat4(1.0f), vec3(-kX, y, 0)), ropes[level]);
  }
  frame.RecalculateBounds();
  // Depth tested, unlike the floor: a fighter knocked against the ropes may stand behind them.
  auto posts = platform::Material::LitPerVertex();
  arena.materials.push_back(posts);
  StaticMesh(platform::CreateObject("Ring", {0, 0, 0}, room), std::make_shared<Mesh>(std::move(frame)), posts);
  room->SetOn(false);
  return room;
}

}  // namespace

Arena BuildArena(int look) {
  const ArenaColours& colours = kLooks[static_cast<size_t>(((look % kArenaLooks) + kArenaLooks) % kArenaLooks)];
  Arena arena;
  arena.sky = colours.zenith;
  SceneObject* sun = platform::CreateObject("Sun", {0, 10, 0});
  sun->setRotation(platform::LookAlong(vec3(0.45f, -0.8f, 0.35f)));
  sun->Attach<platform::DirectionalLight>();

  // Behind everything, drawn first: the clouds, then the hills and the glow that may hide a
  // cloud's foot, then the ground and the room's floor (which share their material: one draw).
  Mesh backdrop, clouds;
  AddClouds(clouds);
  backdrop.Append(clouds, glm::mat4(1.0f), glm::mix(colours.horizon, vec4(1.0f), 0.85f));
  AddPanorama(backdrop, colours);
  backdrop.RecalculateBounds();
  backdrop.MarkChanged();
  auto sky = platform::Material::Unlit();
  sky->backdrop = true;
  arena.materials.push_back(sky);
  StaticMesh(platform::CreateObject("Backdrop", {0, 0, 0}), std::make_shared<Mesh>(std::move(backdrop)), sky);

  auto floor = platform::Material::LitPerVertex();
  floor->backdrop = true;
  arena.materials.push_back(floor);
  arena.room = BuildRoom(BuildGround(colours, floor), floor, arena);
  return arena;
}

void ArenaDimmer::Update() {
  platform::Scene* scene = sceneObject()->scene();
  if (_colours.size() != _materials.size()) {
    _colours.clear();
    for (const platform::MaterialPtr& m : _materials) _colours.push_back(m ? m->color : vec4(1.0f));
    if (scene) _sky = scene->backgroundColor;
  }
  constexpr float kIn = 0.3f, kOut = 0.5f, kDimmest = 0.42f;  // seconds; colour lost at the most
  const Client::Characters::PlayerCharacter* hero = _hero.get();
  bool dim = hero && hero->isSuperAttack();
  float before = _dim;
  _dim = std::clamp(_dim + platform::GameTime::delta() * (dim ? 1.0f / kIn : -1.0f / kOut), 0.0f, 1.0f);
  if (_dim == before) return;
  float keep = 1.0f - kDimmest * _dim * _dim * (3.0f - 2.0f * _dim);
  auto dimmed = [keep](const vec4& c) { return vec4(glm::vec3(c) * keep, c.a); };
  for (size_t i = 0; i < _materials.size() && i < _colours.size(); ++i)
    if (_materials[i]) _materials[i]->color = dimmed(_colours[i]);
  if (scene) scene->backgroundColor = dimmed(_sky);
}

}  // namespace content
