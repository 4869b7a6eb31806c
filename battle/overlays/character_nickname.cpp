#include "battle/overlays/character_nickname.h"

#include "battle/fighters/fighter_interfaces.h"
#include "framework/shared_object.h"

namespace Client::Characters {

void CharacterNickname::Awake() {
  _characterStateProvider = SharedObject::Own(*this).GetInternalLink<ICharacterStateProvider>();
}

void CharacterNickname::OnEnable() {
  if (platform::SceneObject* nickname = _nickname.get()) nickname->SetActive(false);
}

void CharacterNickname::Update() {
  platform::SceneObject* nickname = _nickname.get();
  if (!nickname || !_characterStateProvider) return;
  bool battle = _characterStateProvider->isBattle();
  if (nickname->activeSelf() != battle) nickname->SetActive(battle);
}

}  // namespace Client::Characters
