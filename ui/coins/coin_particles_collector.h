#pragma once
// Puts the money of landed coins into the wallet, paying off the reward the win owes (the
// coins are the reward). Listens to the CoinPartilces on its own object only while enabled, so
// coins that land while it is off credit nothing; coins still in flight when it is switched
// off (a screen hides the coin layer) or when the game is about to save (focus lost,
// quitting) are landed first, so a reward the player earned is never lost.
#include "platform/component.h"

namespace Client {

class Money;
namespace Ui {
class CoinPartilces;
}

class CoinParticlesCollector : public platform::Component {
 public:
  void OnCoinsAdd(int amount);
  void LandCoinsInFlight();

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  Money* _money = nullptr;
  platform::Ref<Ui::CoinPartilces> _coins;
};

}  // namespace Client
