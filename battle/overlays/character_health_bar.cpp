/*
 * Links a fighter's Health and battle state to its bar: Update switches the bar with isBattle and
 * passes on the normalized health.
 */
#include "battle/overlays/character_health_bar.h"

#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/health.h"
#include "framework/shared_object.h"

namespace Client::Characters {

void CharacterHealthBar::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _health = injector.GetInternalLink<Health>();
  _characterStateProvider = injector.GetInternalLink<ICharacterStateProvider>();
}

void CharacterHealthBar::Update() {
  HealthBar_InstanceCanvas* bar = _healthBar.get();
  if (!bar || !_characterStateProvider) return;
  platform::SceneObject* barObject = bar->sceneObject();
  bool battle = _characterStateProvider->isBattle();
  if (barObject->isOn() != battle) barObject->SetOn(battle);
  // Asked again after the switch, so the bar is already filled in the frame it appears.
  if (barObject->isOn()) bar->setFillAmount(_health->normalized());
}

}  // namespace Client::Characters
