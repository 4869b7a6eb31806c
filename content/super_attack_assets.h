#pragma once
// The heroes' super attack assets, one per type, as the hero's list holds them.
#include <memory>
#include <vector>

#include "battle/super_attacks/super_attack.h"

namespace content {

// Built once per engine, in the order of the super attack types.
const std::vector<std::shared_ptr<const Client::Characters::SuperAttacks::SuperAttack>>& SuperAttackAssets();

}  // namespace content
