#include "content/super_attack_assets.h"

#include "battle/super_attacks/batman_sa.h"
#include "battle/super_attacks/captain_america_sa.h"
#include "battle/super_attacks/flash_sa.h"
#include "battle/super_attacks/hulk_sa.h"
#include "battle/super_attacks/iron_man_sa.h"
#include "battle/super_attacks/spider_man_sa.h"
#include "battle/super_attacks/super_man_sa.h"
#include "battle/super_attacks/tanos_sa.h"
#include "battle/super_attacks/tor_sa.h"
#include "content/sounds.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

using namespace Client::Characters::SuperAttacks;

// A super attack comes to about eight of a first level's strikes, more than the strikes the
// hero gives up while it plays and the walk back to an enemy it knocked away.
template <class T>
std::shared_ptr<const SuperAttack> Asset(const char* name, int damage) {
  auto asset = std::make_shared<T>();
  asset->setName(name);
  asset->_damage = damage;
  asset->sound = Sound::SuperAttack(std::string(ToString(asset->GetSuperAttackType())));
  return asset;
}

struct SuperAttackAssetList {
  std::vector<std::shared_ptr<const SuperAttack>> list{
      Asset<Batman_SA>("Batman_SA", 60),       Asset<CaptainAmerica_SA>("CaptainAmerica_SA", 240),
      Asset<Flash_SA>("Flash_SA", 30),         Asset<Hulk_SA>("Hulk_SA", 50),
      Asset<IronMan_SA>("IronMan_SA", 80),     Asset<SpiderMan_SA>("SpiderMan_SA", 120),
      Asset<SuperMan_SA>("SuperMan_SA", 240),  Asset<Tanos_SA>("Tanos_SA", 240),
      Asset<Tor_SA>("Tor_SA", 80)};
};

}  // namespace

const std::vector<std::shared_ptr<const SuperAttack>>& SuperAttackAssets() {
  return platform::Local<SuperAttackAssetList>().list;
}

}  // namespace content
