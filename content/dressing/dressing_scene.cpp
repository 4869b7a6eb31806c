/*
 * Builds the dressing popup with just enough around it to run alone: the save and level set-up, a
 * battle set for the hero, and a canvas. Both scenes come from BuildScene. The drag scene adds a
 * component whose routine taps a tab button and then drags a card through the scripted pointer,
 * taking the same path as real input.
 */
#include "content/dressing/dressing_scene.h"

#include "content/battle_set.h"
#include "content/dressing/dressing_popup.h"
#include "content/game_assets.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "services/init_service.h"
#include "ui/tab_bar/ui_tap_button.h"

namespace content {

namespace {

using namespace platform;

// The registrator comes first because the battle set and the popup both register with it. The
// popup is returned so that the drag scene can reach its buttons, tabs and drop zone.
DressingPopup BuildScene(Scene& scene) {
  scene.backgroundColor = {0.52f, 0.68f, 0.86f, 1.0f};
  SceneObject* root = CreateObject("Dressing");
  auto* registrator = root->Attach<Vantel::SceneLinkRegistrator>();
  registrator->_typeLinks.push_back(&Assets().enemyModel);
  root->Attach<SharedObject>();
  GameAssets& assets = Assets();
  auto* init = root->Attach<Client::InitService>();
  init->_playerModelSo = &assets.playerModel;
  init->_saveObjects = assets.SaveObjects();
  init->_levelSystemTemplate = &assets.levelSystemTemplate;
  BattleSet set = BuildBattleSet(*registrator, SuperAttackFiring::Button);
  set.enemy.root->SetOn(false);
  ui::Canvas* canvas = ui::CreateCanvas("LobbyCanvas");
  DressingPopup popup = BuildDressingPopup(canvas->sceneObject(), set, *registrator);
  return popup;
}

// Presses on the first card of a tab and drags it onto the drop zone, then holds it there.
class ScriptedCardDrag : public Component {
 public:
  Ref<Client::Ui::UiTapButton> _tabButton;
  Ref<Client::Controllers::UiCharacterPartsTab> _tab;
  Ref<SceneObject> _zone;

 protected:
  void Start() override { StartRoutine(Drag()); }

 private:
  static glm::vec2 WindowPointOf(SceneObject* object) {
    // Brings the layouts up to date first; otherwise the position could be that of an earlier
    // layout, and the press would miss.
    ui::Canvas::UpdateAllLayouts();
    return ui::WindowPointFromInterface(object->Get<ui::RectLayout>()->position());
  }

  Routine Drag() {
    ScriptedInput* input = platform::Input::Scripted();
    // Without a scripted pointer the routine ends here and the scene stays as the plain one.
    if (!input || !_tabButton || !_zone) co_return;
    co_await Wait::Seconds(0.3f);
    glm::vec2 tabPoint = WindowPointOf(_tabButton->sceneObject());
    input->live().PointerDown(tabPoint);
    // Press and release fall in different frames, so the game sees the pointer down for at least
    // one frame.
    co_await Wait::NextFrame();
    input->live().PointerUp(tabPoint);
    co_await Wait::Seconds(0.5f);
    SceneObject* slot = _tab ? _tab->GetSlot(0) : nullptr;
    if (!slot) co_return;
    glm::vec2 from = WindowPointOf(slot);
    glm::vec2 to = WindowPointOf(_zone.get());
    input->live().PointerDown(from);
    co_await Wait::NextFrame();
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      // Step i covers i/20 of the way: step 10 is half way, step 20 is on the zone. The cast keeps
      // the division from being done in whole numbers. No release follows, so the card stays held.
      input->live().PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
      co_await Wait::NextFrame();
    }
  }
};

}  // namespace

void BuildDressingScene(Scene& scene) { BuildScene(scene); }

void BuildDressingDragScene(Scene& scene) {
  DressingPopup popup = BuildScene(scene);
  auto* drag = popup.root->Attach<ScriptedCardDrag>();
  // Indexes the buttons and the part tabs alike, so the tab data must hold at least three tabs
  // with the hands third.
  const int handsTab = 2;
  drag->_tabButton.reset(popup.tabs->_tapButtons[handsTab].get());
  drag->_tab.reset(popup.partTabs[handsTab]);
  drag->_zone.reset(popup.modelRect);
}

}  // namespace content
