/*
 * Joins the coin layer to the wallet: landed amounts arrive through an event and are added to the
 * money, and turning off or saving lands the rest first.
 */
#include "ui/coins/coin_particles_collector.h"

#include "framework/shared_object.h"
#include "services/init_service.h"
#include "services/money.h"
#include "ui/coins/coin_partilces.h"

namespace Client {

void CoinParticlesCollector::OnCreate() {
  _money = SharedObject::Own(*this).GetExternalLink<Money>();
  _coins.reset(sceneObject()->Get<Ui::CoinPartilces>());
}

void CoinParticlesCollector::OnTurnOn() {
  if (Ui::CoinPartilces* coins = _coins.get()) WhileOn(coins->onCoinsAdd.Listen(this, &CoinParticlesCollector::OnCoinsAdd));
  WhileOn(InitService::onBeforeSave().Listen(this, &CoinParticlesCollector::LandCoinsInFlight));
}

void CoinParticlesCollector::OnTurnOff() {
  // A screen that hides the coin layer mid-flight must not cost the player the coins.
  LandCoinsInFlight();
}

// Adds no money itself: LandAllCoins raises onCoinsAdd, which brings the sum to OnCoinsAdd.
void CoinParticlesCollector::LandCoinsInFlight() {
  if (Ui::CoinPartilces* coins = _coins.get()) coins->LandAllCoins();
}

void CoinParticlesCollector::OnCoinsAdd(int amount) {
  // Without a wallet, the reward is not reported as landed either.
  if (!_money) return;
  _money->Add(amount);
  InitService::RewardLanded(amount);
}

}  // namespace Client
