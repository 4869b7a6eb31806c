#pragma once
// The super attack assets a hero can run, one per type the lobby can choose; an internal
// link of the hero's object.
#include <memory>
#include <vector>

#include "battle/super_attacks/super_attack.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

class SuperAttackList : public platform::Object, public SharedVariableAttribute {
 public:
  std::vector<std::shared_ptr<const SuperAttack>> _list;

  // The first asset of that type, in list order, or null.
  const SuperAttack* Find(SuperAttackType type) const {
    for (auto& asset : _list)
      if (asset && asset->GetSuperAttackType() == type) return asset.get();
    return nullptr;
  }
};

}  // namespace Client::Characters::SuperAttacks
