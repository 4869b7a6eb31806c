/*
 * Leads from the lobby screen to the fight. A press on start gathers the super attacks of the worn
 * parts and hands their emblems to the reveal screen, whose answer is turned back into a type for
 * the hero. Two vectors carry this, types and sprites, matched by index, so they must be cleared
 * and filled together.
 */
#include "flow/lobby.h"

#include <algorithm>

#include "battle/fighters/player_character.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "model/sprite_names.h"
#include "platform/render/art_kit.h"

namespace Client::Game {

void Lobby::OnCreate() {
  IInjector& injector = SharedObject::Nearest(*this);
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _playerCharacter = injector.GetExternalLink<Characters::PlayerCharacter>();
  _superAttackTypes.reserve(8);
  _superAttackSprites.reserve(8);
}

void Lobby::OnTurnOn() {
  Ui::LobbyScreen* screen = _lobbyScreen.get();
  if (!screen) return;
  screen->Show();
  if (auto* button = screen->startButton()) WhileOn(button->onClick.Listen(this, &Lobby::OnClick));
}

void Lobby::OnClick() {
  if (auto* screen = _lobbyScreen.get()) screen->Hide();
  CollectSuperAttacks();
  // The fighting idle plays while the reveal screen runs; it is started first so that a
  // screen reporting at once cannot start the battle before it.
  if (_playerCharacter) _playerCharacter->BeginFightingIdle();
  if (auto* reveal = _chooseElementScreen.get())
    reveal->Show(_superAttackSprites, [this](const platform::Sprite* sprite) { OnChooseElementScreenComplete(sprite); });
}

void Lobby::CollectSuperAttacks() {
  _superAttackTypes.clear();
  _superAttackSprites.clear();
  if (!_playerModel) return;
  const Players::DressedParts& worn = _playerModel->dressedParts();
  for (int i = 0; i < worn.GetCount(); ++i) {
    Players::CharacterPartModel* part = worn.Get(i);
    const CharacterPartConfig* config = part ? part->GetPartConfig() : nullptr;
    if (!config) continue;
    // Parts that share a type give one entry, with the emblem of the first one worn: types A, B, A
    // leave A and B.
    if (std::find(_superAttackTypes.begin(), _superAttackTypes.end(), config->superAttackType()) !=
        _superAttackTypes.end())
      continue;
    _superAttackTypes.push_back(config->superAttackType());
    _superAttackSprites.push_back(&platform::ArtKit::Get().Get(Client::Sprites::EmblemName(config->heroSprite())));
  }
}

void Lobby::OnChooseElementScreenComplete(const platform::Sprite* sprite) {
  auto found = std::find(_superAttackSprites.begin(), _superAttackSprites.end(), sprite);
  // The sprite is matched by address, and its position picks the type. A null or unknown sprite
  // leaves the hero's type as it was, and the run still starts.
  if (found != _superAttackSprites.end() && _playerCharacter)
    _playerCharacter->setSuperAttackType(_superAttackTypes[static_cast<size_t>(found - _superAttackSprites.begin())]);
  sceneObject()->SetOn(false);
  if (auto* run = _runState.get()) run->SetOn(true);
}

}  // namespace Client::Game
