/*
 * Builds the body parts that hero sets start from: a cape mesh made vertex by vertex, and simple
 * solids added to the Sculpt passed in. Sizes follow three factors of the Look: chest for the
 * trunk, limb for arms, legs and boots, fist for the hand. No state is kept between calls.
 * ChestBase and BootBase also return measurements, so a set calls them first and places its own
 * details by the result.
 */
#include "content/hero_sets/set_pieces.h"

#include <cmath>

#include "content/hero_rig.h"

namespace content {

using glm::vec3;
using glm::vec4;

// Flattened balls partly sunk in the head: at the default size they are 0.0144 deep from z 0.172,
// while the head's surface there lies near 0.179, so about 0.007 shows.
void Eyes(Sculpt& s, const vec4& colour, float y, float size, float z) {
  for (float side : {-1.0f, 1.0f}) s.Ball(size, colour, {side * 0.062f, y, z}, {1.0f, 1.25f, 0.6f});
}

namespace {

// A cloth sheet that hangs from the shoulders, wraps the back and flares towards its hem,
// with a few soft folds; both of its sides show.
platform::Mesh CapeSheet(const vec4& colour, float length) {
  constexpr int kAcross = 14, kDown = 8;
  constexpr float kThickness = 0.012f;
  platform::Mesh sheet;
  for (int side = 0; side < 2; ++side) {
    // Taken before this layer adds its vertices: 0 for the outer one, 9 * 15 = 135 for the inner,
    // whose indices would otherwise point into the outer layer.
    auto base = static_cast<uint32_t>(sheet.vertices.size());
    float outward = side == 0 ? 1.0f : -1.0f;
    for (int j = 0; j <= kDown; ++j) {
      float v = static_cast<float>(j) / kDown;
      float radius = glm::mix(0.17f, 0.27f, v);
      float reach = glm::radians(glm::mix(62.0f, 72.0f, v));
      vec3 centre(0.0f, 0.2f - length * v, -0.085f * v);
      for (int i = 0; i <= kAcross; ++i) {
        float u = static_cast<float>(i) / kAcross;
        float angle = glm::mix(-reach, reach, u);
        // The folds fade in with v: none at the shoulders, up to 6% of the radius at the hem,
        // about 0.016 of 0.27.
        float folds = 1.0f + 0.06f * v * std::sin(angle * 7.0f);
        vec3 normal(std::sin(angle), 0.0f, -std::cos(angle));
        platform::MeshVertex vertex;
        vertex.position = centre + normal * (radius * folds + (side == 0 ? kThickness : 0.0f));
        vertex.normal = normal * outward;
        vertex.color = colour;
        vertex.uv = {u, v};
        sheet.vertices.push_back(vertex);
      }
    }
    for (int j = 0; j < kDown; ++j)
      for (int i = 0; i < kAcross; ++i) {
        uint32_t a = base + static_cast<uint32_t>(j * (kAcross + 1) + i), b = a + 1;
        uint32_t c = a + kAcross + 1, d = c + 1;
        // The winding must agree with the normals. At the back a to b runs towards +x and a to c
        // downwards, so a, b, c faces -z, outwards; the inner layer swaps the order.
        if (side == 0)
          sheet.indices.insert(sheet.indices.end(), {a, b, c, b, d, c});
        else
          sheet.indices.insert(sheet.indices.end(), {a, c, b, b, c, d});
      }
  }
  return sheet;
}

}  // namespace

void Cape(Sculpt& s, const vec4& colour, float length) {
  s.Add(CapeSheet(colour, length));
  s.Drum(0.12f, 0.04f, colour, {0.0f, 0.205f, -0.01f}, {}, 16, {1.25f, 1.0f, 1.1f});  // collar
}

void PelvisBase(Sculpt& s, const Look& k) {
  float w = k.chest;
  // Depth takes only half of the change in width: at chest 1.15 the body is 15% wider but 7.5%
  // deeper.
  s.Block({0.38f * w, 0.2f, 0.25f * (0.5f + 0.5f * w)}, 0.06f, k.trim, {0.0f, -0.02f, 0.0f});
}

void Belt(Sculpt& s, const Look& k, const vec4& buckle) {
  float w = k.chest;
  s.Block({0.4f * w, 0.055f, 0.27f * (0.5f + 0.5f * w)}, 0.02f, k.accent, {0.0f, 0.06f, 0.0f});
  s.Block({0.08f, 0.065f, 0.03f}, 0.01f, buckle, {0.0f, 0.06f, 0.16f});
}

void SilverBelt(Sculpt& s, const Look& k) {
  s.Block({0.4f * k.chest, 0.05f, 0.27f}, 0.02f, platform::Hex(0xb8c2cc), {0.0f, 0.06f, 0.0f});
}

void BellyBase(Sculpt& s, const Look& k, const vec4& colour) {
  float w = k.chest;
  s.Block({0.35f * w, 0.18f, 0.23f * (0.5f + 0.5f * w)}, 0.06f, colour, {0.0f, 0.07f, 0.0f});
}

Torso ChestBase(Sculpt& s, const Look& k) {
  float w = k.chest;
  float depth = 0.27f * (0.5f + 0.5f * w);
  float front = depth * 0.5f;
  s.Block({0.44f * w, 0.32f, depth}, 0.09f, k.suit, {0.0f, 0.09f, 0.0f});
  s.Drum(0.06f, 0.1f, k.neck, {0.0f, 0.23f, 0.0f}, {}, 12);
  return {w, depth, front};
}

void UpperArmBase(Sculpt& s, const Look& k, const vec4& sleeve) {
  // The limb factor thickens the arm but leaves its length alone, so it still ends at the elbow.
  float t = k.limb;
  s.Ball(0.088f * t, sleeve, {0.0f, -0.01f, 0.0f});
  s.Rod(0.07f * t, 0.3f, sleeve, {0.0f, -0.14f, 0.0f});
}

void LowerArmBase(Sculpt& s, const Look& k, const vec4& sleeve) {
  float t = k.limb;
  s.Ball(0.066f * t, sleeve, {0.0f, 0.0f, 0.0f});
  s.Rod(0.064f * t, 0.26f, sleeve, {0.0f, -0.12f, 0.0f});
}

void FistBase(Sculpt& s, const Look& k) {
  float f = k.fist;
  s.Block({0.12f * f, 0.13f * f, 0.13f * f}, 0.035f * f, k.glove, {0.0f, -0.06f * f, 0.01f});
  s.Block({0.04f * f, 0.07f * f, 0.05f * f}, 0.015f * f, k.glove, {-0.045f * f, -0.05f * f, 0.065f * f});  // thumb
}

void ThighBase(Sculpt& s, const Look& k) {
  float t = k.limb;
  s.Ball(0.1f * t, k.legs, {0.0f, -0.01f, 0.0f});
  s.Rod(0.095f * t, 0.44f, k.legs, {0.0f, -0.2f, 0.0f});
}

void ShinBase(Sculpt& s, const Look& k, const vec4& colour) {
  float t = k.limb;
  s.Ball(0.085f * t, colour, {0.0f, 0.0f, 0.0f});
  s.Rod(0.085f * t, 0.42f, colour, {0.0f, -0.21f, 0.0f});
}

float BootBase(Sculpt& s, const Look& k) {
  float t = k.limb;
  float height = 0.13f * (0.7f + 0.3f * t);
  // The foot bone sits at the ankle, so the ground is below it; lifting the block by half its
  // height rests the sole there at any limb factor.
  float ground = -HeroRig::kAnkleHeight;
  s.Block({0.17f * t, height, 0.28f * (0.75f + 0.25f * t)}, 0.045f, k.boot, {0.0f, ground + height * 0.5f, 0.05f});
  s.Drum(0.095f * t, 0.12f, k.boot, {0.0f, 0.07f, 0.0f}, {}, 16);  // cuff
  return ground;
}

}  // namespace content
