/*
 * Follows the fighter's battle state each Update and switches the nickname object only when the
 * two differ.
 */
#include "battle/overlays/character_nickname.h"

#include "battle/fighters/fighter_interfaces.h"
#include "framework/shared_object.h"

namespace Client::Characters {

void CharacterNickname::OnCreate() {
  _characterStateProvider = SharedObject::Own(*this).GetInternalLink<ICharacterStateProvider>();
}

void CharacterNickname::OnTurnOn() {
  // Hidden right at turn-on, so a name left on in the scene does not wait for the first Update.
  if (platform::SceneObject* nickname = _nickname.get()) nickname->SetOn(false);
}

void CharacterNickname::Update() {
  platform::SceneObject* nickname = _nickname.get();
  if (!nickname || !_characterStateProvider) return;
  bool battle = _characterStateProvider->isBattle();
  if (nickname->isOn() != battle) nickname->SetOn(battle);
}

}  // namespace Client::Characters
