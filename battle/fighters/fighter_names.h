#pragma once
// The names the fighters share with their animator, their clips and their injector, declared
// once: a misspelt name fails to compile instead of silently matching nothing at run time.
#include <string>

namespace Client::Anim {

// States of the fighters' animator.
inline constexpr const char* kFightingIdle = "FightingIdle";
inline constexpr const char* kShuffling = "Shuffling";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kDie = "Die";
// The fall that ends a super attack's hurt clip when the blows beat the fighter: the pose its
// release leaves, on the ground (after the laser the death cross-fade does the falling).
inline constexpr const char* kKnockedDown = "KnockedDown";
inline constexpr int kAttackCount = 3;  // Attack0, Attack1, Attack2
inline std::string AttackState(int index) { return "Attack" + std::to_string(index); }
inline constexpr const char* kFirstAttack = "Attack0";

// Animator parameters.
inline constexpr const char* kAttackSpeed = "attackSpeed";
inline constexpr const char* kAttackId = "attackId";

// The clip event at every blow; the fighter's root object receives it as a message.
inline constexpr const char* kOnAnimAttack = "OnAnimAttack";

}  // namespace Client::Anim

namespace Client::Links {

// Shared variables of the fighters' injectors.
inline constexpr const char* kIdleAnim = "idle-anim";
inline constexpr const char* kAiCanAttack = "ai-can-attack";
inline constexpr const char* kAiAutoAttack = "ai-auto-attack";
inline constexpr const char* kSuperAttackEnergy = "super-attack-energy";
inline constexpr const char* kSuperAttackEnergyMax = "super-attack-energy-max";
inline constexpr const char* kSuperAttackEnergyStep = "super-attack-energy-step";

}  // namespace Client::Links
