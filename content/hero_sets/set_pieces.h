#pragma once
// What the sets' sculpts share: the head's size and eyes, a cape, and the plain pieces of the
// body that most sets start from before adding their own details.
#include "content/hero_sets/hero_set.h"
#include "platform/render/colour.h"

namespace content {

inline const glm::vec4 kEyeDark = platform::Hex(0x1a1a22);
inline const glm::vec4 kEyeWhite = platform::Hex(0xfafafa);

// The head: a sphere centred above the head bone, big for a toy-like figure.
inline constexpr glm::vec3 kHeadCentre{0.0f, 0.13f, 0.01f};
inline constexpr float kHeadRadius = 0.18f;

void Eyes(Sculpt& s, const glm::vec4& colour, float y = 0.14f, float size = 0.024f, float z = 0.172f);
// A cloth sheet from the shoulders, `length` long, with its collar.
void Cape(Sculpt& s, const glm::vec4& colour, float length);

void PelvisBase(Sculpt& s, const Look& k);
// A belt in the accent colour with a buckle at the front.
void Belt(Sculpt& s, const Look& k, const glm::vec4& buckle);
void SilverBelt(Sculpt& s, const Look& k);
void BellyBase(Sculpt& s, const Look& k, const glm::vec4& colour);

// The torso's block and neck; its size, for the details on it.
struct Torso {
  float width;  // the look's chest
  float depth;
  float front;  // how far its front stands ahead of the bone
};
Torso ChestBase(Sculpt& s, const Look& k);

void UpperArmBase(Sculpt& s, const Look& k, const glm::vec4& sleeve);
void LowerArmBase(Sculpt& s, const Look& k, const glm::vec4& sleeve);
void FistBase(Sculpt& s, const Look& k);
void ThighBase(Sculpt& s, const Look& k);
void ShinBase(Sculpt& s, const Look& k, const glm::vec4& colour);
// The boot; returns the ground's height in the foot bone's space.
float BootBase(Sculpt& s, const Look& k);

}  // namespace content
