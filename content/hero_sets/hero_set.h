#pragma once
// What one hero set brings to the game, in one file per set in this folder: its look, the
// sculpts of its parts, the clips of its super attack, its super attack asset (the class in
// battle/super_attacks/ that plays its choreography), its sound and its emblem. Its numbers
// (super-attack damage, the parts' health and damage) are data: assets/hero_sets.json and
// assets/parts.json. Everything a set must bring is pure virtual, so a set that leaves one
// out does not build; a set missing from the table (HeroSets) does not link.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/presentation/camera_shots.h"
#include "content/hero_parts.h"
#include "content/sculpt.h"
#include "model/super_attack_type.h"
#include "platform/audio/synth.h"
#include "platform/render/painter.h"

namespace platform {
class AnimationController;
}
namespace Client::Characters::SuperAttacks {
class HeroSuperAttack;
}

namespace content {

// The colours and proportions of a set's parts.
struct Look {
  glm::vec4 suit;    // torso and arms
  glm::vec4 legs;    // thighs and shins
  glm::vec4 trim;    // pelvis and details
  glm::vec4 accent;  // the set's bright colour
  glm::vec4 skin;    // the face where it shows, or the mask
  glm::vec4 neck;
  glm::vec4 glove;
  glm::vec4 boot;
  float limb = 1.0f;   // thickness of arms and legs
  float fist = 1.0f;
  float chest = 1.0f;  // width of the torso
};

// The super attack's sound: a charge rising from `fromHz` to `toHz`, then a blow at `boomHz`.
struct SuperAttackSound {
  platform::Wave charge;
  float fromHz;
  float toHz;
  float boomHz;
};

// The emblem's colours (0xRRGGBB): its field, the mark on it, and the rim round it.
struct EmblemColours {
  uint32_t field;
  uint32_t mark;
  uint32_t rim;
};

class HeroSet {
 public:
  virtual ~HeroSet() = default;

  virtual Look look() const = 0;

  // The pieces of the parts, each in its bone's space (x right, y up, z forward). Arms and legs
  // are sculpted on the right and mirrored for the left. Most start from a shared piece
  // (hero_sets/set_pieces.h) and add the set's details.
  virtual void Head(Sculpt& s, const Look& k) const = 0;
  virtual void Pelvis(Sculpt& s, const Look& k) const = 0;
  virtual void Belly(Sculpt& s, const Look& k) const = 0;
  virtual void Chest(Sculpt& s, const Look& k) const = 0;
  virtual void UpperArm(Sculpt& s, const Look& k) const = 0;
  virtual void LowerArm(Sculpt& s, const Look& k) const = 0;
  virtual void Fist(Sculpt& s, const Look& k) const = 0;
  virtual void Thigh(Sculpt& s, const Look& k) const = 0;
  virtual void Shin(Sculpt& s, const Look& k) const = 0;
  virtual void Boot(Sculpt& s, const Look& k) const = 0;

  // The clips of its super attack, the hero's and the enemy's, under the state names its
  // choreography plays.
  virtual void AddClips(platform::AnimationController& controller) const = 0;
  // A new asset of its super attack; the content sets its name, damage and sound.
  virtual std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const = 0;
  virtual SuperAttackSound sound() const = 0;
  // How the camera frames its super attack, so its blows are seen.
  virtual Client::Presentation::CameraShot superAttackShot() const = 0;

  // The emblem: an outline and a mark on it, as signed distances round `centre`.
  virtual EmblemColours emblemColours() const = 0;
  virtual platform::Sdf EmblemOutline(glm::vec2 centre, float radius) const = 0;
  virtual platform::Sdf EmblemMark(glm::vec2 centre, float radius) const = 0;

  // Objects of a fighter's model that its super attack switches by name (a shield, a laser):
  // added to every model, hidden, and given to the view as optional objects. None by default.
  virtual std::vector<platform::SceneObject*> AddExtras(platform::SceneObject& /*model*/,
                                                        const HeroBones& /*bones*/) const {
    return {};
  }
  // In the Heroes showcase: its turn from the camera, given the one of its place in the rows,
  // and what it shows off there (its extras, say).
  virtual float ShowcaseYaw(float placed) const { return placed; }
  virtual void ShowOff(platform::SceneObject& /*model*/) const {}
};

// The set of a type. Each set's file defines its own specialisation; the table below asks for
// one per type, so a set without one fails to link.
template <Client::Characters::SuperAttackType type>
const HeroSet& SetOf();

// Every set, in the order of the types (model/super_attack_type.h).
const HeroSet& HeroSetOf(Client::Characters::SuperAttackType type);

}  // namespace content
