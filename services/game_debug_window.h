#pragma once
// The full-screen debug panel: adds or takes money, opens every part or every slot and
// reloads the level. While it is shown the game's own widgets get no input.
#include <vector>

#include "platform/component.h"
#include "services/sample_gui_window.h"

namespace platform::ui {
class PointerRouter;
}

namespace Client {

class Money;
class TabModel;
namespace Players {
class PlayerModel;
}
namespace Services {
class ILevelLoader;
}

class GameDebugWindow : public platform::Component {
 public:
  static constexpr int kOpenAllPartsSteps = 1000;

  // Authored: the slot tabs "Open All Slots" opens.
  std::vector<TabModel*> _tabModels;

  void Show() {}
  bool moneyOperation() const { return _moneyOperation; }
  const SampleGuiWindow& window() const { return _window; }

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void Update() override;
  void OnTurnOff() override;
  void OnTeardown() override;

 private:
  void Draw();
  void DrawMoneyRow();
  void OpenAllParts();
  void OpenAllSlots();
  // Switches off the game's event system, also the one a newly loaded scene brings.
  void HoldPointerRouter();

  SampleGuiWindow _window;
  Services::ILevelLoader* _levelLoader = nullptr;
  Money* _money = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  platform::Ref<platform::ui::PointerRouter> _router;
  bool _moneyOperation = true;
};

// Adds money every frame in which F3 is held.
class DebugBehaviour : public platform::Component {
 public:
  static constexpr int kMoneyPerFrame = 10;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Money* _money = nullptr;
};

}  // namespace Client
