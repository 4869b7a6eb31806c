/*
 * Builds the hit effects in code. A named object carries the main particle system, and an FxBurst
 * on the same object gathers the still layers, star sprites, spike mesh and word that go with it.
 * A palette and a scale turn one 3D recipe into the blue, yellow and red hits, and the red one
 * adds a word. The spike mesh and the word are created disabled, so building the effects shows
 * neither. The impact sparks stand apart: a lone particle system without a burst, handed back to
 * the caller.
 */
#include "content/effects.h"

#include <string>

#include "battle/fighters/fx_names.h"
#include "content/fx_burst.h"
#include "content/prop_meshes.h"
#include "platform/engine_calls.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_label.h"

namespace content {

namespace {

using platform::ParticleSystem;
using platform::SceneObject;
using glm::vec4;

// The builders below fill this by position, so the order of the fields matters. Their fade colours
// have alpha 0, which makes sparks and stars turn transparent while they change hue.
struct Palette {
  vec4 core;   // the flash at the centre
  vec4 spark;  // flying sparks
  vec4 fade;   // what sparks turn into as they die
  vec4 flash;  // the 3D spikes
};

// A one-particle layer that does not move: a flash or an expanding ring.
ParticleSystem* Still(SceneObject& parent, const char* name, const char* sprite, float size, float endSize,
                      float lifetime, const vec4& start, const vec4& end) {
  auto* p = platform::CreateObject(name, &parent)->Attach<ParticleSystem>();
  p->sprite = sprite;
  p->burstCount = 1;
  p->speed = {0.0f, 0.0f};
  // Equal ends of the range take out the random spread that the spark layers use. The callers
  // scale `size` themselves, while `endSize` arrives unscaled.
  p->size = {size, size};
  p->endSize = endSize;
  p->lifetime = {lifetime, lifetime};
  p->duration = lifetime;
  p->gravity = glm::vec3(0.0f);
  p->startColor = start;
  p->endColor = end;
  return p;
}

void AddFlash(FxBurst& burst, SceneObject& parent, const vec4& colour, float startScale, float endScale, float duration) {
  SceneObject* object = platform::CreateObject("Burst", &parent);
  auto material = platform::Material::Unlit(colour, platform::BlendMode::Additive);
  auto* renderer = object->Attach<platform::MeshView>(BurstMesh(), material);
  renderer->setEnabled(false);
  // Duration goes ahead of the two scales here but comes last in this function's parameters. All
  // of them are floats, so a mix-up would still compile.
  burst.flashes.push_back({renderer, duration, startScale, endScale, 40.0f});
}

// A 3D hit: a bright core, a ring that widens, spikes that shoot out and fade, and sparks.
SceneObject* Hit3D(SceneObject& root, const char* name, const Palette& palette, float scale, uint32_t seed) {
  SceneObject* object = platform::CreateObject(name, &root);
  auto* sparks = object->Attach<ParticleSystem>();
  sparks->sprite = "soft-dot";
  // The cast drops the fraction: a scale of 1.4 gives 22.4, so 22 sparks. Count and speed grow
  // with the scale but the spark size does not, so a bigger hit throws more dots, and faster, not
  // larger ones.
  sparks->burstCount = static_cast<int>(16 * scale);
  sparks->duration = 0.4f;
  sparks->lifetime = {0.22f, 0.42f};
  sparks->speed = {3.0f * scale, 6.0f * scale};
  sparks->size = {0.07f, 0.14f};
  sparks->endSize = 0.2f;
  sparks->gravity = {0.0f, -5.0f, 0.0f};
  sparks->drag = 4.0f;
  sparks->startColor = palette.spark;
  sparks->endColor = palette.fade;
  sparks->seed = seed;

  auto* burst = object->Attach<FxBurst>();
  // The end colour repeats the core's red, green and blue with alpha 0, so the flash fades without
  // changing hue. The ring below does the same with the spark colour.
  burst->layers.emplace_back(Still(*object, "Core", "soft-dot", 0.55f * scale, 1.8f, 0.16f, palette.core,
                                   vec4(palette.core.r, palette.core.g, palette.core.b, 0.0f)));
  burst->layers.emplace_back(Still(*object, "Ring", "ring", 0.3f * scale, 5.0f, 0.26f, palette.spark,
                                   vec4(palette.spark.r, palette.spark.g, palette.spark.b, 0.0f)));
  auto* stars = platform::CreateObject("Stars", object)->Attach<ParticleSystem>();
  stars->sprite = "star";
  stars->burstCount = static_cast<int>(5 * scale);
  stars->duration = 0.5f;
  stars->lifetime = {0.3f, 0.5f};
  stars->speed = {1.2f * scale, 2.4f * scale};
  stars->size = {0.12f * scale, 0.2f * scale};
  stars->endSize = 0.1f;
  stars->gravity = {0.0f, -1.5f, 0.0f};
  stars->drag = 3.0f;
  stars->startColor = palette.core;
  stars->endColor = palette.fade;
  // A seed of its own keeps the stars from repeating the sparks' random sequence. This takes up
  // two numbers for a hit, so callers must leave a gap: 11 also uses 12.
  stars->seed = seed + 1;
  burst->layers.emplace_back(stars);
  // The spikes grow with the scale too: at 1.5 they go from 0.12 to 0.63.
  AddFlash(*burst, *object, palette.flash, 0.08f * scale, 0.42f * scale, 0.2f);
  return object;
}

SceneObject* RedHitWithWord(SceneObject& root) {
  const Palette red{{1.0f, 0.85f, 0.75f, 1.0f}, {1.0f, 0.3f, 0.2f, 1.0f}, {0.7f, 0.05f, 0.05f, 0.0f},
                    {1.0f, 0.25f, 0.15f, 0.9f}};
  SceneObject* object = Hit3D(root, Client::Fx::kRedHitText, red, 1.4f, 41);
  // Hit3D has already attached the burst, so the word joins the same one as the spikes and layers
  // instead of starting a second.
  auto* burst = object->Get<FxBurst>();
  SceneObject* wordObject = platform::CreateObject("Word", object);
  wordObject->setLocalPosition({0.0f, 0.35f, 0.0f});
  auto* word = wordObject->Attach<platform::WorldLabel>();
  word->fontSize = 0.42f;
  word->color = {1.0f, 0.9f, 0.25f, 1.0f};
  word->outlineColor = {0.55f, 0.0f, 0.05f, 0.9f};
  word->outlineWidth = 0.16f;
  word->setEnabled(false);
  burst->word.reset(word);
  burst->words = {"BAM!", "KRAK!", "WHAM!", "BOOM!"};
  // Longer than the lifetimes of the particles in Hit3D, which end at 0.5, so the word can still
  // be read once they have faded.
  burst->wordTime = 0.85f;
  return object;
}

SceneObject* Sparks(SceneObject& root) {
  SceneObject* object = platform::CreateObject(Client::Fx::kHitSparks, &root);
  auto* sparks = object->Attach<ParticleSystem>();
  sparks->sprite = "soft-dot";
  sparks->burstCount = 46;
  sparks->duration = 0.6f;
  sparks->lifetime = {0.35f, 0.75f};
  sparks->speed = {3.5f, 8.0f};
  sparks->size = {0.07f, 0.14f};
  sparks->endSize = 0.3f;
  // Stronger gravity and less drag than in the 3D hits let these sparks fly wide and then rain
  // down.
  sparks->gravity = {0.0f, -9.8f, 0.0f};
  sparks->drag = 1.5f;
  sparks->startColor = {1.0f, 0.95f, 0.6f, 1.0f};
  sparks->endColor = {1.0f, 0.35f, 0.05f, 0.0f};
  sparks->seed = 53;
  auto* burst = object->Attach<FxBurst>();
  burst->layers.emplace_back(Still(*object, "Core", "soft-dot", 0.5f, 1.5f, 0.12f, {1.0f, 0.9f, 0.6f, 1.0f},
                                   {1.0f, 0.6f, 0.2f, 0.0f}));
  auto* glints = platform::CreateObject("Glints", object)->Attach<ParticleSystem>();
  glints->sprite = "star";
  glints->burstCount = 8;
  glints->duration = 0.5f;
  glints->lifetime = {0.25f, 0.45f};
  glints->speed = {2.0f, 4.0f};
  glints->size = {0.1f, 0.18f};
  glints->endSize = 0.0f;
  glints->gravity = {0.0f, -4.0f, 0.0f};
  glints->startColor = {1.0f, 1.0f, 0.85f, 1.0f};
  glints->endColor = {1.0f, 0.7f, 0.2f, 0.0f};
  glints->seed = 54;
  burst->layers.emplace_back(glints);
  return object;
}

}  // namespace

// Unlike BuildEffects this opens no BuildScope of its own. The particle cap is set well above the
// default burst of 14, leaving room for a caller to raise the count.
ParticleSystem* AddImpactSparks(SceneObject& parent) {
  auto* sparks = platform::CreateObject("ImpactSparks", &parent)->Attach<ParticleSystem>();
  sparks->sprite = "soft-dot";
  sparks->burstCount = 14;
  sparks->maxParticles = 96;  // the biggest blow's burst
  sparks->duration = 0.35f;
  sparks->lifetime = {0.12f, 0.3f};
  sparks->speed = {4.0f, 8.5f};
  sparks->size = {0.05f, 0.1f};
  sparks->endSize = 0.15f;
  sparks->gravity = {0.0f, -6.0f, 0.0f};
  sparks->drag = 5.0f;
  sparks->startColor = {1.0f, 1.0f, 0.85f, 1.0f};
  sparks->endColor = {1.0f, 0.55f, 0.1f, 0.0f};
  sparks->seed = 71;
  return sparks;
}

void BuildEffects(SceneObject& fxRoot) {
  // Named and declared first, so it lasts until the function returns and spans the building of all
  // four effects.
  platform::BuildScope scope;
  const Palette blue{{0.85f, 0.95f, 1.0f, 1.0f}, {0.35f, 0.75f, 1.0f, 1.0f}, {0.1f, 0.25f, 1.0f, 0.0f},
                     {0.3f, 0.65f, 1.0f, 0.85f}};
  const Palette yellow{{1.0f, 0.98f, 0.8f, 1.0f}, {1.0f, 0.82f, 0.2f, 1.0f}, {1.0f, 0.45f, 0.0f, 0.0f},
                       {1.0f, 0.8f, 0.2f, 0.9f}};
  Hit3D(fxRoot, Client::Fx::kBlueHit, blue, 1.0f, 11);
  Hit3D(fxRoot, Client::Fx::kYellowHit, yellow, 1.5f, 23);
  RedHitWithWord(fxRoot);
  Sparks(fxRoot);
}

}  // namespace content
