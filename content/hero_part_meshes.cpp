/*
 * Turns a hero set's sculpting methods into meshes, once for each set and part type, and keeps the
 * result. A lookup checks a table of flags; on a miss the builder picks the bones and sculpting
 * methods the part covers, runs each on a Sculpt of its own and stores the pieces. Arms and legs
 * share one path, so a set only describes the right side.
 */
#include "content/hero_part_meshes.h"

#include <array>

#include "content/hero_sets/hero_set.h"
#include "content/sculpt.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

using Client::CharacterPartConfig;
using Client::Characters::SuperAttackType;
using platform::HumanBone;

using PartPieces = std::vector<HeroPiece>;

PartPieces BuildPart(SuperAttackType type, CharacterPartConfig::PartType part) {
  const HeroSet& set = HeroSetOf(type);
  const Look k = set.look();
  using Piece = void (HeroSet::*)(Sculpt&, const Look&) const;
  using Type = CharacterPartConfig::PartType;
  auto one = [&](HumanBone bone, Piece build) {
    Sculpt s;
    (set.*build)(s, k);
    return HeroPiece{bone, s.Done()};
  };
  // A limb is sculpted on the right and seen in a mirror for the left.
  auto limb = [&](bool left, std::array<HumanBone, 3> leftBones, std::array<HumanBone, 3> rightBones,
                  std::array<Piece, 3> builds) {
    PartPieces pieces;
    // Index i ties a bone to its sculptor across the arrays, so their orders must agree: for an
    // arm, 1 is the lower arm bone and LowerArm.
    for (size_t i = 0; i < 3; ++i) {
      Sculpt s;
      (set.*builds[i])(s, k);
      pieces.push_back({left ? leftBones[i] : rightBones[i], left ? s.Mirrored() : s.Done()});
    }
    return pieces;
  };
  const std::array<HumanBone, 3> leftArm{HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
  const std::array<HumanBone, 3> rightArm{HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};
  const std::array<HumanBone, 3> leftLeg{HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
  const std::array<HumanBone, 3> rightLeg{HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot};
  switch (part) {
    case Type::Head:
      return {one(HumanBone::Head, &HeroSet::Head)};
    case Type::Body:
      return {one(HumanBone::Hips, &HeroSet::Pelvis), one(HumanBone::Spine, &HeroSet::Belly),
              one(HumanBone::Chest, &HeroSet::Chest)};
    case Type::HandLeft:
    case Type::HandRight:
      return limb(part == Type::HandLeft, leftArm, rightArm, {&HeroSet::UpperArm, &HeroSet::LowerArm, &HeroSet::Fist});
    case Type::LegLeft:
    case Type::LegRight:
      return limb(part == Type::LegLeft, leftLeg, rightLeg, {&HeroSet::Thigh, &HeroSet::Shin, &HeroSet::Boot});
  }
  // A value without a case above gets no pieces, and the loops over its pieces then do nothing.
  return {};
}

struct HeroPartMeshes {
  std::array<std::array<PartPieces, CharacterPartConfig::kPartTypeCount>, Client::Characters::kSuperAttackTypeCount>
      parts;
  // Kept apart from the lists because an empty list is a possible result and could not tell
  // "built" from "not yet".
  std::array<std::array<bool, CharacterPartConfig::kPartTypeCount>, Client::Characters::kSuperAttackTypeCount> built{};
};

HeroPartMeshes& Cache() { return platform::Local<HeroPartMeshes>(); }

}  // namespace

// Both arguments index the tables unchecked, so they must lie below the two counts. The reference
// points into the cache, where an entry is filled once and then left alone.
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
