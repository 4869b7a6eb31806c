/*
 * Draws the debug panel as an immediate GUI pass and applies its buttons directly to the wallet,
 * the player model and the slot tabs. The pass is registered from OnCreate to OnTeardown, while
 * the pointer router is held only from OnTurnOn to OnTurnOff. DebugBehaviour is a separate
 * shortcut that shares only the wallet.
 */
#include "services/game_debug_window.h"

#include <array>

#include "framework/shared_object.h"
#include "model/player_model.h"
#include "model/tab_model.h"
#include "platform/input.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/immediate_gui.h"
#include "services/level_loop_system.h"
#include "services/money.h"

namespace Client {

void GameDebugWindow::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _levelLoader = injector.GetExternalLink<Services::ILevelLoader>();
  _money = injector.GetExternalLink<Money>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  // The callback captures this, so OnTeardown has to remove the pass before the component is gone.
  platform::ui::ImmediateGui::Get().AddPass(this, [this] { _window.DrawWindow([this] { Draw(); }); });
}

void GameDebugWindow::OnTurnOn() { HoldPointerRouter(); }

void GameDebugWindow::Update() { HoldPointerRouter(); }

// Repeated in every Update because a reload started from this panel can bring in another router.
// With no current router, the one already held stays held.
void GameDebugWindow::HoldPointerRouter() {
  platform::ui::PointerRouter* current = platform::ui::PointerRouter::current();
  if (!current) return;
  current->setEnabled(false);
  _router.reset(current);
}

void GameDebugWindow::OnTurnOff() {
  // Empty if the window closes without having found a router.
  if (_router) _router->setEnabled(true);
  _router.reset(nullptr);
}

void GameDebugWindow::OnTeardown() { platform::ui::ImmediateGui::Get().RemovePass(this); }

void GameDebugWindow::Draw() {
  platform::ui::ImmediateGui::Space(100);
  DrawMoneyRow();
  if (_window.Button("Open All Parts")) OpenAllParts();
  if (_window.Button("Open All Slots")) OpenAllSlots();
  if (_window.Button("Close")) sceneObject()->SetOn(false);
}

void GameDebugWindow::DrawMoneyRow() {
  // The three arrays share one index, and amounts stay positive because Money::Take ignores
  // anything else: the third button reads "-100" and takes 100.
  static constexpr std::array<int, 4> kAmounts = {1, 10, 100, 1000};
  static constexpr std::array<const char*, 4> kAddLabels = {" 1", " 10", " 100", " 1000"};
  static constexpr std::array<const char*, 4> kTakeLabels = {"-1", "-10", "-100", "-1000"};
  // The label over the buttons, so the row fits a narrow phone.
  _window.Label("Add Money");
  platform::ui::ImmediateGui::BeginHorizontal();
  if (_window.Button(_moneyOperation ? "+" : "-")) _moneyOperation = !_moneyOperation;
  for (size_t i = 0; i < kAmounts.size(); ++i) {
    // The button comes first in the condition, so the row is drawn in full even without a wallet.
    if (!_window.Button(_moneyOperation ? kAddLabels[i] : kTakeLabels[i]) || !_money) continue;
    if (_moneyOperation)
      _money->Add(kAmounts[i]);
    else
      _money->Take(kAmounts[i]);
  }
  platform::ui::ImmediateGui::EndHorizontal();
}

void GameDebugWindow::OpenAllParts() {
  if (_playerModel)
    for (int i = 0; i < kOpenAllPartsSteps; ++i) _playerModel->AddSkillsExperience();
  if (_levelLoader) _levelLoader->Reload();
}

void GameDebugWindow::OpenAllSlots() {
  for (TabModel* tab : _tabModels) {
    if (!tab) continue;
    for (int i = 0; i < tab->GetSlotModelsCount(); ++i) tab->GetSlotModel(i).isOpen = true;
  }
  if (_levelLoader) _levelLoader->Reload();
}

void DebugBehaviour::OnCreate() { _money = SharedObject::Own(*this).GetExternalLink<Money>(); }

void DebugBehaviour::Update() {
  // The amount is per frame, so 60 frames a second give 600 a second.
  if (_money && platform::Input::KeyHeld(platform::Key::F3)) _money->Add(kMoneyPerFrame);
}

}  // namespace Client
