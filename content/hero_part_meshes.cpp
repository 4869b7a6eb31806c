#include "content/hero_part_meshes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <memory>

#include "content/hero_rig.h"
#include "content/sculpt.h"
#include "platform/render/colour.h"
#include "platform/engine_calls.h"
#include "platform/render/mesh_builder.h"

namespace content {

namespace {

using Client::CharacterPartConfig;
using Client::Characters::SuperAttackType;
using platform::HumanBone;
using platform::Mesh;
using platform::MeshPtr;
using glm::vec3;
using glm::vec4;
using platform::Hex;

// ---------------------------------------------------------------- the sets' looks

struct Look {
  vec4 suit;    // torso and arms
  vec4 legs;    // thighs and shins
  vec4 trim;    // pelvis and details
  vec4 accent;  // the set's bright colour
  vec4 skin;    // the face where it shows, or the mask
  vec4 neck;
  vec4 glove;
  vec4 boot;
  float limb = 1.0f;   // thickness of arms and legs
  float fist = 1.0f;
  float chest = 1.0f;  // width of the torso
};

// Told apart at a glance: each set its own main colour and a few shapes of its own.
const std::array<Look, 9>& Looks() {
  static const std::array<Look, 9> looks = {{
      // Batman: a shadow ninja: charcoal, a hood with an eye slit, a gold headband.
      {Hex(0x2d313c), Hex(0x2d313c), Hex(0x464c5d), Hex(0xf2c230), Hex(0xc8916a), Hex(0x464c5d), Hex(0x1f2229),
       Hex(0x1f2229), 1.0f, 1.0f, 1.0f},
      // CaptainAmerica: a guardian in royal blue and white with a silver-browed helmet.
      {Hex(0x2e5cc8), Hex(0x24479e), Hex(0x24479e), Hex(0xf0f2f5), Hex(0xf0c8a0), Hex(0xf0c8a0), Hex(0xf0f2f5),
       Hex(0x1d3a82), 1.05f, 1.05f, 1.08f},
      // Flash: a sprinter in red-orange, visor goggles and swept fins.
      {Hex(0xe0452b), Hex(0xe0452b), Hex(0x2a2d36), Hex(0xf5f5f0), Hex(0xe0b088), Hex(0xe0452b), Hex(0xf5f5f0),
       Hex(0xf5f5f0), 0.85f, 0.9f, 0.9f},
      // Hulk: a boulder brute: moss-green plates over stone, giant fists.
      {Hex(0x4f7d3a), Hex(0x4f7d3a), Hex(0x6b4a2a), Hex(0x9a968c), Hex(0x9a968c), Hex(0x9a968c), Hex(0x86827a),
       Hex(0x6e6a62), 1.35f, 1.85f, 1.3f},
      // IronMan: a forge suit in orange and gunmetal, a boxy helmet and a jet pack.
      {Hex(0xe07a22), Hex(0xe07a22), Hex(0x4a4f58), Hex(0xffe9a0), Hex(0xe07a22), Hex(0x4a4f58), Hex(0x4a4f58),
       Hex(0x4a4f58), 1.1f, 1.15f, 1.1f},
      // SpiderMan: a leaper in magenta and navy, big amber goggles and feelers.
      {Hex(0xd0307a), Hex(0xd0307a), Hex(0x1e2a60), Hex(0xffb830), Hex(0xd0307a), Hex(0xd0307a), Hex(0x1e2a60),
       Hex(0x1e2a60), 0.9f, 0.95f, 0.95f},
      // SuperMan: a sky hero in light blue, a gold cape, a gold crest on the hair.
      {Hex(0x4fb8f0), Hex(0x3a8fd0), Hex(0x3a8fd0), Hex(0xf0b030), Hex(0xa86a48), Hex(0xa86a48), Hex(0xf4f6fa),
       Hex(0xf4f6fa), 1.05f, 1.05f, 1.1f},
      // Tanos: a warlord in violet and gold, a horned helmet and spiked shoulder plates.
      {Hex(0x7a3ac8), Hex(0x7a3ac8), Hex(0x3a2450), Hex(0xf0c040), Hex(0x3a2450), Hex(0x3a2450), Hex(0x3a2450),
       Hex(0x3a2450), 1.15f, 1.2f, 1.15f},
      // Tor: a storm knight in steel, a bucket helm with a glowing slit, a navy cape.
      {Hex(0x8a94a6), Hex(0x8a94a6), Hex(0x2a3040), Hex(0x50e0f0), Hex(0x8a94a6), Hex(0x2a3040), Hex(0x2a3040),
       Hex(0x2a3040), 1.05f, 1.05f, 1.1f},
  }};
  return looks;
}

const vec4 kEyeDark = Hex(0x1a1a22);
const vec4 kEyeWhite = Hex(0xfafafa);
const vec4 kGunmetal = Hex(0x4a4f58);

// The head: a sphere centred above the head bone, big for a toy-like figure.
constexpr vec3 kHeadCentre{0.0f, 0.13f, 0.01f};
constexpr float kHeadRadius = 0.18f;

void Eyes(Sculpt& s, const vec4& colour, float y = 0.14f, float size = 0.024f, float z = 0.172f) {
  for (float side : {-1.0f, 1.0f}) s.Ball(size, colour, {side * 0.062f, y, z}, {1.0f, 1.25f, 0.6f});
}

void Head(Sculpt& s, SuperAttackType set, const Look& k) {
  const vec3 c = kHeadCentre;
  const float r = kHeadRadius;
  switch (set) {
    case SuperAttackType::Batman:
      s.Ball(r * 1.04f, k.suit, c);                                            // hood
      s.Ball(1.0f, k.skin, {0.0f, 0.145f, 0.135f}, {0.145f, 0.055f, 0.08f});   // eye slit
      Eyes(s, kEyeDark, 0.147f, 0.02f, 0.2f);
      s.Drum(r * 1.07f, 0.045f, k.accent, {0.0f, 0.215f, 0.01f}, {-8.0f, 0.0f, 0.0f}, 20);  // headband
      s.Ball(0.032f, k.accent, {0.0f, 0.225f, -0.19f});                         // its knot
      s.Block({0.035f, 0.15f, 0.014f}, 0.006f, k.accent, {0.035f, 0.15f, -0.205f}, {22.0f, 0.0f, -18.0f});
      s.Block({0.035f, 0.13f, 0.014f}, 0.006f, k.accent, {-0.03f, 0.16f, -0.205f}, {26.0f, 0.0f, 24.0f});
      break;
    case SuperAttackType::CaptainAmerica:
      s.Ball(r, k.skin, c);
      Eyes(s, kEyeDark);
      s.Ball(1.0f, k.suit, {0.0f, 0.19f, -0.025f}, {r * 1.07f, r * 0.82f, r * 1.04f});  // helmet
      s.Block({0.30f, 0.035f, 0.09f}, 0.015f, Hex(0xb8c2cc), {0.0f, 0.225f, 0.145f}, {-12.0f, 0.0f, 0.0f});  // brow
      for (float side : {-1.0f, 1.0f}) {
        s.Drum(0.06f, 0.035f, k.accent, {side * 0.185f, 0.12f, 0.0f}, {0.0f, 0.0f, 90.0f}, 16);  // ear guards
        s.Block({0.018f, 0.12f, 0.02f}, 0.008f, k.suit, {side * 0.17f, 0.05f, 0.05f}, {0.0f, 0.0f, side * 10.0f});
      }
      s.Block({0.05f, 0.09f, 0.2f}, 0.02f, k.accent, {0.0f, 0.335f, -0.02f});  // a low white ridge
      break;
    case SuperAttackType::Flash:
      s.Ball(r * 1.03f, k.suit, c);                                            // helmet
      s.Ball(1.0f, k.skin, {0.0f, 0.055f, 0.095f}, {0.12f, 0.085f, 0.095f});   // chin
      s.Ball(1.0f, k.trim, {0.0f, 0.15f, 0.1f}, {0.16f, 0.045f, 0.11f});      // wraparound visor
      s.Ball(1.0f, kEyeWhite, {0.06f, 0.165f, 0.2f}, {0.035f, 0.009f, 0.01f}); // its glint
      for (float side : {-1.0f, 1.0f}) {
        s.Spike(0.04f, 0.2f, k.accent, {side * 0.17f, 0.19f, -0.06f}, {-62.0f, 0.0f, -side * 18.0f});  // fins
        s.Spike(0.025f, 0.12f, k.accent, {side * 0.15f, 0.1f, -0.1f}, {-70.0f, 0.0f, -side * 25.0f});
      }
      break;
    case SuperAttackType::Hulk:
      s.Ball(r * 0.95f, k.skin, c + vec3(0.0f, -0.01f, 0.01f));
      s.Block({0.30f, 0.08f, 0.13f}, 0.03f, k.suit, {0.0f, 0.195f, 0.115f}, {-18.0f, 0.0f, 0.0f});  // heavy brow
      Eyes(s, Hex(0xffcc33), 0.14f, 0.022f);
      s.Block({0.27f, 0.11f, 0.17f}, 0.04f, k.skin, {0.0f, 0.04f, 0.07f});   // jaw
      s.Block({0.14f, 0.08f, 0.14f}, 0.03f, k.suit, {-0.06f, 0.29f, -0.02f}, {10.0f, 20.0f, 12.0f});  // plates
      s.Block({0.12f, 0.07f, 0.13f}, 0.03f, k.suit, {0.07f, 0.28f, -0.05f}, {-8.0f, -15.0f, -14.0f});
      break;
    case SuperAttackType::IronMan:
      s.Block({0.33f, 0.34f, 0.34f}, 0.07f, k.suit, c);                        // boxy helmet
      s.Block({0.26f, 0.17f, 0.05f}, 0.02f, k.trim, {0.0f, 0.105f, 0.165f});   // face plate
      s.Block({0.22f, 0.035f, 0.02f}, 0.01f, k.accent, {0.0f, 0.15f, 0.193f}); // glowing slit
      for (float side : {-1.0f, 1.0f}) {
        s.Block({0.03f, 0.14f, 0.14f}, 0.01f, k.trim, {side * 0.17f, 0.12f, 0.0f});  // cheek vents
        s.Drum(0.012f, 0.1f, k.trim, {side * 0.12f, 0.34f, -0.02f});                  // antennae
        s.Ball(0.022f, k.accent, {side * 0.12f, 0.395f, -0.02f});
      }
      break;
    case SuperAttackType::SpiderMan:
      s.Ball(r, k.skin, c);                                                    // mask
      for (float side : {-1.0f, 1.0f}) {
        s.Drum(0.068f, 0.03f, k.trim, {side * 0.07f, 0.145f, 0.155f}, {90.0f, 0.0f, 0.0f}, 18);  // goggle rims
        s.Ball(0.058f, k.accent, {side * 0.07f, 0.145f, 0.168f}, {1.0f, 1.0f, 0.55f});           // lenses
        s.Ball(0.014f, kEyeWhite, {side * 0.07f + 0.02f, 0.165f, 0.2f});
        s.Drum(0.008f, 0.15f, k.trim, {side * 0.075f, 0.33f, 0.03f}, {0.0f, 0.0f, -side * 22.0f}, 8);  // feelers
        s.Ball(0.022f, k.accent, {side * 0.105f, 0.4f, 0.03f});
      }
      break;
    case SuperAttackType::SuperMan:
      s.Ball(r, k.skin, c);
      Eyes(s, kEyeDark);
      s.Ball(1.0f, Hex(0x2a1e1a), {0.0f, 0.175f, -0.025f}, {r * 1.05f, r * 0.78f, r * 1.04f});  // hair
      s.Ball(1.0f, k.accent, {0.0f, 0.3f, -0.02f}, {0.028f, 0.065f, 0.17f}, {-10.0f, 0.0f, 0.0f});  // crest
      s.Ball(1.0f, Hex(0x2a1e1a), {0.04f, 0.27f, 0.13f}, {0.07f, 0.04f, 0.06f}, {0.0f, 0.0f, -20.0f});  // a curl
      break;
    case SuperAttackType::Tanos:
      s.Ball(r * 1.03f, k.skin, c);                                            // helmet
      s.Block({0.25f, 0.2f, 0.07f}, 0.03f, k.accent, {0.0f, 0.1f, 0.15f});     // face guard
      s.Block({0.18f, 0.03f, 0.02f}, 0.01f, Hex(0xff4a4a), {0.0f, 0.15f, 0.19f});  // eye glow
      for (float side : {-1.0f, 1.0f}) {  // horns: out from the temples, then up
        s.Rod(0.045f, 0.17f, k.accent, {side * 0.19f, 0.25f, 0.0f}, {0.0f, 0.0f, -side * 65.0f});
        s.Spike(0.044f, 0.2f, k.accent, {side * 0.255f, 0.37f, 0.0f}, {0.0f, 0.0f, -side * 12.0f});
      }
      break;
    case SuperAttackType::Tor:
      s.Drum(r * 1.03f, 0.2f, k.suit, {0.0f, 0.09f, 0.01f}, {}, 20);           // bucket helm
      s.Ball(1.0f, k.suit, {0.0f, 0.19f, 0.01f}, {r * 1.03f, r * 0.6f, r * 1.03f});
      s.Block({0.26f, 0.04f, 0.03f}, 0.012f, k.accent, {0.0f, 0.14f, 0.18f});  // glowing slit
      s.Block({0.035f, 0.1f, 0.03f}, 0.012f, k.trim, {0.0f, 0.07f, 0.185f});   // nose guard
      s.Drum(r * 1.07f, 0.03f, k.trim, {0.0f, 0.2f, 0.01f}, {}, 20);           // rim band
      s.Ball(0.03f, k.accent, {0.0f, 0.305f, 0.01f});
      break;
  }
}

// ---------------------------------------------------------------- body

void Pelvis(Sculpt& s, SuperAttackType set, const Look& k) {
  float w = k.chest;
  s.Block({0.38f * w, 0.2f, 0.25f * (0.5f + 0.5f * w)}, 0.06f, k.trim, {0.0f, -0.02f, 0.0f});
  switch (set) {
    case SuperAttackType::Batman:
    case SuperAttackType::Tanos:
    case SuperAttackType::SuperMan:
      s.Block({0.4f * w, 0.055f, 0.27f * (0.5f + 0.5f * w)}, 0.02f, k.accent, {0.0f, 0.06f, 0.0f});  // belt
      s.Block({0.08f, 0.065f, 0.03f}, 0.01f, set == SuperAttackType::Batman ? k.suit : k.trim, {0.0f, 0.06f, 0.16f});
      break;
    case SuperAttackType::CaptainAmerica:
    case SuperAttackType::Tor:
      s.Block({0.4f * w, 0.05f, 0.27f}, 0.02f, Hex(0xb8c2cc), {0.0f, 0.06f, 0.0f});
      break;
    case SuperAttackType::Hulk:
      s.Drum(0.26f, 0.05f, k.trim, {0.0f, 0.06f, 0.0f}, {}, 14, {1.0f, 1.0f, 0.7f});  // rope belt
      break;
    case SuperAttackType::Flash:
      s.Block({0.39f * w, 0.035f, 0.26f}, 0.015f, k.accent, {0.0f, 0.06f, 0.0f});
      break;
    case SuperAttackType::SpiderMan:
      s.Block({0.39f * w, 0.03f, 0.26f}, 0.012f, k.accent, {0.0f, 0.07f, 0.0f});
      break;
    case SuperAttackType::IronMan:
      break;
  }
}

void Belly(Sculpt& s, SuperAttackType set, const Look& k) {
  float w = k.chest;
  if (set == SuperAttackType::IronMan) {
    for (int i = 0; i < 2; ++i)
      s.Block({0.32f * w, 0.085f, 0.22f}, 0.03f, k.trim, {0.0f, 0.04f + 0.085f * i, 0.0f});
    return;
  }
  s.Block({0.35f * w, 0.18f, 0.23f * (0.5f + 0.5f * w)}, 0.06f, set == SuperAttackType::Hulk ? k.skin : k.suit,
          {0.0f, 0.07f, 0.0f});
}

// A cloth sheet that hangs from the shoulders, wraps the back and flares towards its hem,
// with a few soft folds; both of its sides show.
Mesh CapeSheet(const vec4& colour, float length) {
  constexpr int kAcross = 14, kDown = 8;
  constexpr float kThickness = 0.012f;
  Mesh sheet;
  for (int side = 0; side < 2; ++side) {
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
        if (side == 0)
          sheet.indices.insert(sheet.indices.end(), {a, b, c, b, d, c});
        else
          sheet.indices.insert(sheet.indices.end(), {a, c, b, b, c, d});
      }
  }
  return sheet;
}

void Cape(Sculpt& s, const vec4& colour, float length) {
  s.Add(CapeSheet(colour, length));
  s.Drum(0.12f, 0.04f, colour, {0.0f, 0.205f, -0.01f}, {}, 16, {1.25f, 1.0f, 1.1f});  // collar
}

void Chest(Sculpt& s, SuperAttackType set, const Look& k) {
  float w = k.chest;
  float depth = 0.27f * (0.5f + 0.5f * w);
  float front = depth * 0.5f;
  s.Block({0.44f * w, 0.32f, depth}, 0.09f, k.suit, {0.0f, 0.09f, 0.0f});
  s.Drum(0.06f, 0.1f, k.neck, {0.0f, 0.23f, 0.0f}, {}, 12);
  switch (set) {
    case SuperAttackType::Batman:
      s.Drum(0.1f, 0.06f, k.trim, {0.0f, 0.22f, 0.0f}, {}, 14);  // scarf
      s.Block({0.06f, 0.42f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, front}, {0.0f, 0.0f, 38.0f});  // strap
      s.Block({0.06f, 0.42f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, -front}, {0.0f, 0.0f, -38.0f});
      break;
    case SuperAttackType::CaptainAmerica:
      s.Block({0.45f * w + 0.01f, 0.08f, depth + 0.01f}, 0.03f, k.accent, {0.0f, 0.1f, 0.0f});  // white band
      s.Block({0.14f, 0.06f, 0.02f}, 0.01f, Hex(0xb8c2cc), {0.0f, 0.19f, front});
      break;
    case SuperAttackType::Flash:
      s.Block({0.07f, 0.46f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, front}, {0.0f, 0.0f, 32.0f});  // speed stripe
      s.Block({0.04f, 0.38f, 0.02f}, 0.01f, k.accent, {0.08f, 0.06f, front}, {0.0f, 0.0f, 32.0f});
      break;
    case SuperAttackType::Hulk:
      s.Block({0.2f, 0.14f, 0.06f}, 0.04f, k.skin, {-0.1f, 0.11f, front}, {0.0f, 0.0f, 8.0f});   // stone pecs
      s.Block({0.2f, 0.14f, 0.06f}, 0.04f, k.skin, {0.1f, 0.11f, front}, {0.0f, 0.0f, -8.0f});
      s.Block({0.1f, 0.08f, 0.08f}, 0.03f, k.skin, {0.22f, 0.2f, -0.06f}, {20.0f, 10.0f, 15.0f});  // rocks on the back
      s.Block({0.12f, 0.09f, 0.08f}, 0.03f, k.skin, {-0.2f, 0.21f, -0.08f}, {-10.0f, 20.0f, -12.0f});
      break;
    case SuperAttackType::IronMan:
      s.Block({0.34f, 0.16f, 0.04f}, 0.02f, k.trim, {0.0f, 0.13f, front});  // chest vents
      for (int i = 0; i < 3; ++i)
        s.Block({0.28f, 0.015f, 0.01f}, 0.004f, k.accent, {0.0f, 0.08f + 0.045f * i, front + 0.02f});
      s.Block({0.3f, 0.3f, 0.12f}, 0.04f, k.trim, {0.0f, 0.08f, -front - 0.05f});  // jet pack
      for (float side : {-1.0f, 1.0f}) {
        s.Drum(0.055f, 0.28f, k.suit, {side * 0.09f, 0.0f, -front - 0.13f}, {}, 14);
        s.Drum(0.045f, 0.03f, k.accent, {side * 0.09f, -0.15f, -front - 0.13f}, {}, 14);
      }
      break;
    case SuperAttackType::SpiderMan:
      for (float side : {-1.0f, 1.0f})
        s.Block({0.07f, 0.3f, depth + 0.01f}, 0.03f, k.trim, {side * (0.22f * w - 0.03f), 0.08f, 0.0f});  // side panels
      s.Block({0.16f, 0.03f, 0.02f}, 0.01f, k.accent, {0.0f, 0.17f, front});
      break;
    case SuperAttackType::SuperMan:
      Cape(s, k.accent, 0.88f);
      for (float side : {-1.0f, 1.0f}) s.Ball(0.035f, k.accent, {side * 0.15f, 0.2f, front - 0.01f});
      break;
    case SuperAttackType::Tanos:
      s.Block({0.34f, 0.16f, 0.05f}, 0.03f, k.accent, {0.0f, 0.13f, front});  // chest plate
      s.Drum(0.11f, 0.06f, k.accent, {0.0f, 0.22f, 0.0f}, {}, 16);          // collar
      break;
    case SuperAttackType::Tor:
      Cape(s, k.trim, 0.78f);
      for (float side : {-1.0f, 1.0f})
        s.Block({0.025f, 0.2f, 0.02f}, 0.008f, k.accent, {side * 0.08f, 0.1f, front}, {0.0f, 0.0f, side * 12.0f});
      s.Ball(0.03f, k.accent, {0.0f, 0.19f, front});
      break;
  }
}

// ---------------------------------------------------------------- arms (right; left is mirrored)

void UpperArm(Sculpt& s, SuperAttackType set, const Look& k) {
  float t = k.limb;
  vec4 sleeve = set == SuperAttackType::Batman ? k.trim : k.suit;
  if (set == SuperAttackType::IronMan) {
    s.Block({0.14f * t, 0.28f, 0.14f * t}, 0.04f, k.trim, {0.0f, -0.14f, 0.0f});
    s.Block({0.19f, 0.14f, 0.19f}, 0.05f, k.suit, {0.01f, -0.01f, 0.0f});  // shoulder block
    return;
  }
  s.Ball(0.088f * t, sleeve, {0.0f, -0.01f, 0.0f});
  s.Rod(0.07f * t, 0.3f, sleeve, {0.0f, -0.14f, 0.0f});
  switch (set) {
    case SuperAttackType::Hulk:
      s.Ball(0.14f, k.skin, {0.03f, 0.01f, 0.0f}, {1.1f, 0.85f, 1.0f});  // boulder shoulder
      s.Block({0.1f, 0.08f, 0.1f}, 0.03f, k.skin, {0.07f, 0.1f, -0.02f}, {15.0f, 25.0f, -20.0f});
      break;
    case SuperAttackType::Tanos:
      s.Ball(0.13f, k.accent, {0.03f, 0.0f, 0.0f}, {1.1f, 0.72f, 1.1f});  // shoulder plate
      s.Spike(0.04f, 0.14f, k.accent, {0.1f, 0.08f, 0.0f}, {0.0f, 0.0f, -40.0f});
      break;
    case SuperAttackType::Flash:
      s.Block({0.02f, 0.22f, 0.02f}, 0.008f, k.accent, {0.06f * t, -0.14f, 0.0f});
      break;
    case SuperAttackType::Tor:
      s.Ball(0.105f, k.suit, {0.02f, 0.0f, 0.0f}, {1.05f, 0.7f, 1.05f});
      s.Drum(0.075f * t, 0.03f, k.accent, {0.0f, -0.2f, 0.0f}, {}, 14);
      break;
    case SuperAttackType::CaptainAmerica:
      s.Drum(0.075f * t, 0.05f, k.accent, {0.0f, -0.03f, 0.0f}, {}, 14);
      break;
    default:
      break;
  }
}

void LowerArm(Sculpt& s, SuperAttackType set, const Look& k) {
  float t = k.limb;
  if (set == SuperAttackType::IronMan) {
    s.Ball(0.07f * t, k.trim, {0.0f, 0.0f, 0.0f});
    s.Block({0.16f * t, 0.25f, 0.16f * t}, 0.045f, k.suit, {0.0f, -0.13f, 0.0f});  // gauntlet
    s.Block({0.02f, 0.12f, 0.06f}, 0.006f, k.accent, {0.09f * t, -0.13f, 0.0f});
    return;
  }
  vec4 sleeve = set == SuperAttackType::SpiderMan ? k.trim : (set == SuperAttackType::Hulk ? k.skin : k.suit);
  s.Ball(0.066f * t, sleeve, {0.0f, 0.0f, 0.0f});
  s.Rod(0.064f * t, 0.26f, sleeve, {0.0f, -0.12f, 0.0f});
  switch (set) {
    case SuperAttackType::Batman:
      for (float y : {-0.14f, -0.2f}) s.Drum(0.072f, 0.04f, k.accent, {0.0f, y, 0.0f}, {}, 14);  // wrist wraps
      break;
    case SuperAttackType::CaptainAmerica:
    case SuperAttackType::SuperMan:
      s.Drum(0.085f * t, 0.09f, k.glove, {0.0f, -0.2f, 0.0f}, {}, 16);  // glove cuff
      break;
    case SuperAttackType::Flash:
      s.Drum(0.07f, 0.06f, k.glove, {0.0f, -0.21f, 0.0f}, {}, 14);
      s.Spike(0.022f, 0.09f, k.accent, {0.06f, -0.16f, -0.02f}, {-30.0f, 0.0f, -20.0f});
      break;
    case SuperAttackType::Hulk:
      s.Block({0.16f, 0.12f, 0.16f}, 0.04f, k.suit, {0.0f, -0.14f, 0.0f}, {0.0f, 20.0f, 0.0f});  // moss plate
      break;
    case SuperAttackType::SpiderMan:
      s.Ball(0.05f, k.accent, {0.0f, 0.0f, -0.04f}, {1.0f, 0.8f, 0.7f});  // elbow pad
      break;
    case SuperAttackType::Tanos:
      s.Drum(0.09f, 0.12f, k.accent, {0.0f, -0.15f, 0.0f}, {}, 16);  // bracer
      break;
    case SuperAttackType::Tor:
      s.Drum(0.078f, 0.1f, k.trim, {0.0f, -0.19f, 0.0f}, {}, 14);
      s.Drum(0.081f, 0.02f, k.accent, {0.0f, -0.13f, 0.0f}, {}, 14);
      break;
    default:
      break;
  }
}

void Fist(Sculpt& s, SuperAttackType set, const Look& k) {
  float f = k.fist;
  s.Block({0.12f * f, 0.13f * f, 0.13f * f}, 0.035f * f, k.glove, {0.0f, -0.06f * f, 0.01f});
  s.Block({0.04f * f, 0.07f * f, 0.05f * f}, 0.015f * f, k.glove, {-0.045f * f, -0.05f * f, 0.065f * f});  // thumb
  switch (set) {
    case SuperAttackType::Hulk:
      s.Block({0.2f, 0.07f, 0.19f}, 0.03f, k.suit, {0.0f, -0.17f, 0.02f});  // knuckle plate
      break;
    case SuperAttackType::Batman:
      s.Block({0.1f, 0.025f, 0.03f}, 0.01f, k.accent, {0.0f, -0.1f, 0.075f});  // gold knuckles
      break;
    case SuperAttackType::IronMan:
      s.Ball(0.03f, k.accent, {0.0f, -0.14f, 0.01f}, {1.0f, 0.4f, 1.0f});  // palm light
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- legs (right; left is mirrored)

void Thigh(Sculpt& s, SuperAttackType set, const Look& k) {
  float t = k.limb;
  if (set == SuperAttackType::IronMan) {
    s.Block({0.19f * t, 0.44f, 0.2f * t}, 0.06f, k.suit, {0.0f, -0.2f, 0.0f});
    return;
  }
  s.Ball(0.1f * t, k.legs, {0.0f, -0.01f, 0.0f});
  s.Rod(0.095f * t, 0.44f, k.legs, {0.0f, -0.2f, 0.0f});
  if (set == SuperAttackType::Flash) s.Block({0.025f, 0.3f, 0.02f}, 0.008f, k.accent, {0.09f * t, -0.2f, 0.0f});
  if (set == SuperAttackType::Hulk) s.Block({0.18f, 0.16f, 0.1f}, 0.04f, k.skin, {0.02f, -0.12f, 0.09f}, {10.0f, 0.0f, -8.0f});
}

void Shin(Sculpt& s, SuperAttackType set, const Look& k) {
  float t = k.limb;
  if (set == SuperAttackType::IronMan) {
    s.Block({0.12f, 0.1f, 0.1f}, 0.03f, k.trim, {0.0f, -0.01f, 0.08f});  // knee plate
    s.Block({0.17f * t, 0.4f, 0.18f * t}, 0.06f, k.suit, {0.0f, -0.22f, 0.0f});
    return;
  }
  vec4 shin = set == SuperAttackType::SpiderMan ? k.trim : (set == SuperAttackType::Hulk ? k.skin : k.legs);
  s.Ball(0.085f * t, shin, {0.0f, 0.0f, 0.0f});
  s.Rod(0.085f * t, 0.42f, shin, {0.0f, -0.21f, 0.0f});
  switch (set) {
    case SuperAttackType::Batman:
      s.Drum(0.092f, 0.04f, k.accent, {0.0f, -0.12f, 0.0f}, {}, 14);
      break;
    case SuperAttackType::SpiderMan:
      s.Ball(0.06f, k.accent, {0.0f, 0.0f, 0.06f}, {1.0f, 0.8f, 0.6f});  // knee pad
      break;
    case SuperAttackType::Tanos:
      s.Block({0.15f, 0.3f, 0.06f}, 0.03f, k.accent, {0.0f, -0.2f, 0.08f});  // greave
      break;
    case SuperAttackType::Tor:
      s.Ball(0.035f, k.accent, {0.0f, 0.0f, 0.085f});  // knee gem
      break;
    default:
      break;
  }
}

void Boot(Sculpt& s, SuperAttackType set, const Look& k) {
  float t = k.limb;
  float height = 0.13f * (0.7f + 0.3f * t);
  float ground = -HeroRig::kAnkleHeight;
  s.Block({0.17f * t, height, 0.28f * (0.75f + 0.25f * t)}, 0.045f, k.boot, {0.0f, ground + height * 0.5f, 0.05f});
  s.Drum(0.095f * t, 0.12f, k.boot, {0.0f, 0.07f, 0.0f}, {}, 16);  // cuff
  switch (set) {
    case SuperAttackType::Flash:
      s.Spike(0.03f, 0.14f, k.suit, {0.07f, 0.07f, -0.08f}, {-75.0f, 0.0f, -15.0f});  // heel fin
      break;
    case SuperAttackType::IronMan:
      s.Block({0.15f, 0.025f, 0.24f}, 0.01f, k.accent, {0.0f, ground + 0.005f, 0.05f});  // glowing sole
      break;
    case SuperAttackType::CaptainAmerica:
    case SuperAttackType::SuperMan:
      s.Drum(0.1f * t, 0.04f, k.accent, {0.0f, 0.13f, 0.0f}, {}, 16);
      break;
    case SuperAttackType::SpiderMan:
      s.Block({0.175f, 0.025f, 0.28f}, 0.01f, kEyeWhite, {0.0f, ground + 0.01f, 0.05f});
      break;
    case SuperAttackType::Tanos:
      s.Block({0.1f, 0.05f, 0.08f}, 0.02f, k.accent, {0.0f, ground + 0.07f, 0.17f});  // toe cap
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- assembling

using PartPieces = std::vector<HeroPiece>;

PartPieces BuildPart(SuperAttackType set, CharacterPartConfig::PartType type) {
  const Look& k = Looks()[static_cast<size_t>(set)];
  using Type = CharacterPartConfig::PartType;
  auto one = [&](HumanBone bone, void (*build)(Sculpt&, SuperAttackType, const Look&)) {
    Sculpt s;
    build(s, set, k);
    return HeroPiece{bone, s.Done()};
  };
  // A limb is sculpted on the right and seen in a mirror for the left.
  auto limb = [&](bool left, std::array<HumanBone, 3> leftBones, std::array<HumanBone, 3> rightBones,
                  std::array<void (*)(Sculpt&, SuperAttackType, const Look&), 3> builds) {
    PartPieces pieces;
    for (int i = 0; i < 3; ++i) {
      Sculpt s;
      builds[static_cast<size_t>(i)](s, set, k);
      pieces.push_back({left ? leftBones[static_cast<size_t>(i)] : rightBones[static_cast<size_t>(i)],
                        left ? s.Mirrored() : s.Done()});
    }
    return pieces;
  };
  const std::array<HumanBone, 3> leftArm{HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
  const std::array<HumanBone, 3> rightArm{HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};
  const std::array<HumanBone, 3> leftLeg{HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
  const std::array<HumanBone, 3> rightLeg{HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot};
  switch (type) {
    case Type::Head:
      return {one(HumanBone::Head, Head)};
    case Type::Body:
      return {one(HumanBone::Hips, Pelvis), one(HumanBone::Spine, Belly), one(HumanBone::Chest, Chest)};
    case Type::HandLeft:
    case Type::HandRight:
      return limb(type == Type::HandLeft, leftArm, rightArm, {UpperArm, LowerArm, Fist});
    case Type::LegLeft:
    case Type::LegRight:
      return limb(type == Type::LegLeft, leftLeg, rightLeg, {Thigh, Shin, Boot});
  }
  return {};
}

struct HeroPartMeshes {
  std::array<std::array<PartPieces, CharacterPartConfig::kPartTypeCount>, Client::Characters::kSuperAttackTypeCount>
      parts;
  std::array<std::array<bool, CharacterPartConfig::kPartTypeCount>, Client::Characters::kSuperAttackTypeCount> built{};
};

HeroPartMeshes& Cache() { return platform::Local<HeroPartMeshes>(); }

}  // namespace

const std::vector<HeroPiece>& HeroPartPieces(SuperAttackType set, CharacterPartConfig::PartType type) {
  HeroPartMeshes& cache = Cache();
  auto s = static_cast<size_t>(set);
  auto t = static_cast<size_t>(type);
  if (!cache.built[s][t]) {
    cache.parts[s][t] = BuildPart(set, type);
    cache.built[s][t] = true;
  }
  return cache.parts[s][t];
}

}  // namespace content
