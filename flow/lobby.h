#pragma once
// The lobby: the player dresses the hero and presses start. The distinct super attacks of the
// worn sets go to the reveal screen, which picks the one the hero fights with; then the run
// state takes over.
#include <vector>

#include "model/super_attack_type.h"
#include "platform/component.h"
#include "platform/render/sprite.h"
#include "ui/flow/flow_screens.h"
#include "ui/reveal/ui_choose_element_screen.h"

namespace Client::Characters {
class PlayerCharacter;
}
namespace Client::Players {
class PlayerModel;
}

namespace Client::Game {

class Lobby : public platform::Component {
 public:
  platform::Ref<Ui::LobbyScreen> _lobbyScreen;
  platform::Ref<Controllers::UiChooseElementScreen> _chooseElementScreen;
  platform::Ref<platform::SceneObject> _runState;

  // Start button.
  void OnClick();
  // The reveal screen's pick.
  void OnChooseElementScreenComplete(const platform::Sprite* sprite);

  const std::vector<Characters::SuperAttackType>& superAttackTypes() const { return _superAttackTypes; }
  const std::vector<const platform::Sprite*>& superAttackSprites() const { return _superAttackSprites; }

 protected:
  void OnCreate() override;
  void OnTurnOn() override;

 private:
  void CollectSuperAttacks();

  Characters::PlayerCharacter* _playerCharacter = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  std::vector<Characters::SuperAttackType> _superAttackTypes;
  std::vector<const platform::Sprite*> _superAttackSprites;
};

}  // namespace Client::Game
