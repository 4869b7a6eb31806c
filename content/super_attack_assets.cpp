/*
 * Makes one super attack for each entry of kHeroSets, fills in its name, damage and sound, and
 * keeps the finished list in a platform::Local for SuperAttackAssets to hand out.
 */
#include "content/super_attack_assets.h"

#include <stdexcept>
#include <string>

#include "battle/super_attacks/hero_super_attack.h"
#include "content/game_assets.h"
#include "content/hero_sets/hero_set.h"
#include "content/sounds.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

using namespace Client::Characters::SuperAttacks;
using Client::Characters::HeroSetName;

// Each set's asset, named after its type ("<Set>_SA"), with its damage from the data.
std::shared_ptr<const SuperAttack> Asset(const HeroSetName& set) {
  std::shared_ptr<HeroSuperAttack> asset = HeroSetOf(set.type).MakeSuperAttack();
  std::string name = std::string(set.name) + "_SA";
  // The damage below is looked up by set.type, so an asset of another type would carry the wrong
  // set's numbers; throwing stops the list from being built.
  if (asset->GetSuperAttackType() != set.type)
    throw std::logic_error("The hero set " + std::string(set.name) + " makes the super attack of another set");
  asset->setName(name);
  asset->_damage = Assets().HeroSet(set.type).superAttackDamage;
  asset->sound = Sound::SuperAttack(std::string(set.name));
  return asset;
}

// Building happens in the constructor, so the list is complete, in kHeroSets order, before anyone
// can read it.
struct SuperAttackAssetList {
  std::vector<std::shared_ptr<const SuperAttack>> list;
  SuperAttackAssetList() {
    for (const HeroSetName& set : Client::Characters::kHeroSets) list.push_back(Asset(set));
  }
};

}  // namespace

const std::vector<std::shared_ptr<const SuperAttack>>& SuperAttackAssets() {
  return platform::Local<SuperAttackAssetList>().list;
}

}  // namespace content
