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
#include "platform/engine.h"

namespace content {

namespace {

using namespace Client::Characters::SuperAttacks;

template <class T>
std::shared_ptr<const SuperAttack> Asset(const char* name) {
  auto asset = std::make_shared<T>();
  asset->setName(name);
  asset->sound = Sound::SuperAttack(std::string(ToString(asset->GetSuperAttackType())));
  return asset;
}

struct SuperAttackAssetList {
  std::vector<std::shared_ptr<const SuperAttack>> list{
      Asset<Batman_SA>("Batman_SA"),   Asset<CaptainAmerica_SA>("CaptainAmerica_SA"),
      Asset<Flash_SA>("Flash_SA"),     Asset<Hulk_SA>("Hulk_SA"),
      Asset<IronMan_SA>("IronMan_SA"), Asset<SpiderMan_SA>("SpiderMan_SA"),
      Asset<SuperMan_SA>("SuperMan_SA"), Asset<Tanos_SA>("Tanos_SA"),
      Asset<Tor_SA>("Tor_SA")};
};

}  // namespace

const std::vector<std::shared_ptr<const SuperAttack>>& SuperAttackAssets() {
  return platform::Engine::Current().Local<SuperAttackAssetList>().list;
}

}  // namespace content
