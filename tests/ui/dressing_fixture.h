/*
 * Starts an in-memory engine from a chosen set of stored values, opens the dressing scene or the
 * first level, and finds the tab controller, the hero and the drop zone in it. Lookups then walk
 * from tab to slot to card to the element attached to that card. The pointer helpers queue
 * scripted events for coming frames and run those frames themselves, so a test can check results
 * as soon as a call returns. DragTo leaves the pointer held down, and Release ends the drag at the
 * point DragTo remembered.
 */
#pragma once
// The dressing popup loaded in-process, on its own ("Dressing") or in a level's lobby, driven
// with the scripted pointer like a player.
#include <string>

#include "battle/fighters/player_character.h"
#include "content/dressing/dressing_popup.h"
#include "content/game_assets.h"
#include "content/game_content.h"
#include "content/dressing/dressing_scene.h"
#include "framework/scene_link_registrator.h"
#include "model/player_model.h"
#include "tools/engine_host.h"
#include "platform/render/mesh_view.h"
#include "platform/render/screen.h"
#include "platform/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "services/money.h"
#include "test_support.h"
#include "ui/dressing/ui_character_part_slot_view.h"
#include "ui/dressing/ui_character_parts_tab.h"
#include "ui/dressing/ui_model_dragger.h"
#include "platform/ui/image.h"
#include "ui/tab_bar/ui_tap_button.h"
#include "ui/tab_bar/ui_tap_cnotroller.h"

namespace test {

class DressingFixture {
 public:
  // An aggregate, so a test names just the fields it changes, in declaration order, as in {.level
  // = 3, .money = 99}.
  struct Start {
    int level = 1;  // the level number shown to the player
    int money = 0;
    int experience = 0;  // element experience: 2 opens two more heads
    glm::ivec2 window{1080, 1920};
    bool inLevel = false;  // the level's scene with its lobby, instead of the popup alone
    int tutorialFlag = -1;  // the stored "tutorial1.is-complete"; -1 leaves it absent
  };
  explicit DressingFixture(Start start) : engine(MemoryEngine()) {
    platform::Screen::SetSize(start.window);
    content::RegisterScenes(engine);
    // The store holds a zero-based index: level 3 is written as 2. These writes come before the
    // scene opens, so that loading code reads them.
    platform::Settings::WriteInt("level", start.level - 1);
    platform::Settings::WriteInt("money", start.money);
    platform::Settings::WriteInt(Client::Players::PlayerModel::kExperienceKey, start.experience);
    if (start.tutorialFlag >= 0) platform::Settings::WriteInt("tutorial1.is-complete", start.tutorialFlag);
    engine.OpenSceneNow(start.inLevel ? content::Assets().levelNames.at(0) : std::string(content::kDressingScene));
    engine.Step();
    // The links are looked up after the scene has opened and run one frame. The pointers belong to
    // that scene and are dereferenced without null checks.
    tabs = Vantel::SceneLinkRegistrator::GetNamedLink<platform::SceneObject>(content::kChoosePartPopupTabsLink)
               ->Get<Client::Ui::UiTapCnotroller>();
    hero = Vantel::SceneLinkRegistrator::GetLink<Client::Characters::PlayerCharacter>();
    zone = tabs->sceneObject()->Find(content::kModelRectName);
  }

  Client::Players::PlayerModel& playerModel() const {
    return *Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  }
  Client::Money& money() const { return *Vantel::SceneLinkRegistrator::GetLink<Client::Money>(); }
  Client::Controllers::UiCharacterPartsTab* tab(int i) const {
    return tabs->GetTab(i)->Get<Client::Controllers::UiCharacterPartsTab>();
  }
  // The slot must exist already: a tab that has not been shown yet has no slots, so select it
  // first.
  Client::Ui::UiCharacterPartSlotView* slotView(int tabIndex, int slot) const {
    return tab(tabIndex)->GetSlot(slot)->Get<Client::Ui::UiCharacterPartSlotView>();
  }
  Client::Controllers::UiModelDragger* dragger(int tabIndex, int slot) const {
    return slotView(tabIndex, slot)->card()->Get<Client::Controllers::UiModelDragger>();
  }
  Client::Players::CharacterPartModel* cardElement(int tabIndex, int slot) const {
    return dragger(tabIndex, slot)->attachedObject();
  }
  // Whether the hero's part of that type shows the outline.
  bool Outlined(Client::CharacterPartConfig::PartType type) const {
    Client::Characters::CharacterView* view = hero->GetCharacterView();
    std::vector<platform::MeshView*> renderers;
    view->GetPart(type)->FindComponentsDownward(renderers, true);
    for (auto* r : renderers)
      if (r->sharedMaterial != view->_outlineMaterial) return false;
    // A part without renderers counts as not outlined; otherwise the loop above would pass on an
    // empty list.
    return !renderers.empty();
  }

  glm::vec2 WindowPointOf(const platform::SceneObject* object) const {
    // Layouts are brought up to date first, so the point is right even just after a card moved or
    // the window changed size.
    platform::ui::Canvas::UpdateAllLayouts();
    return platform::ui::WindowPointFromInterface(object->Get<platform::ui::RectLayout>()->position());
  }
  // Events are queued for the frame that the next Step runs, not the one already finished.
  int64_t nextFrame() { return engine.clock().frameCount + 1; }
  void Tap(const platform::SceneObject* object) {
    engine.scriptedInput()->TapAt(nextFrame(), WindowPointOf(object));
    engine.RunFrames(3);
  }
  void SelectTab(int i) { Tap(tabs->GetButton(i)->sceneObject()); }
  int selectedTab() const {
    for (int i = 0; i < tabs->buttonCount(); ++i)
      if (tabs->GetButton(i) == tabs->selectedButton()) return i;
    return -1;
  }
  // Presses at `from`, moves to `to` in `steps` frames and holds there; Release lets go.
  void DragTo(glm::vec2 from, glm::vec2 to, int steps = 12) {
    platform::ScriptedInput& input = *engine.scriptedInput();
    int64_t frame = nextFrame();
    input.PressAt(frame, from);
    // Evenly spaced moves: with 12 steps, move 3 is a quarter of the way and move 12 is at `to`.
    // `steps` must be at least 1, or no move is queued.
    for (int i = 1; i <= steps; ++i) input.MoveAt(frame + i, from + (to - from) * (static_cast<float>(i) / steps));
    // One frame for the press and one for each move, 13 by default.
    engine.RunFrames(steps + 1);
    _held = to;
  }
  void Release() {
    // Lets go where the last DragTo ended, so it belongs after one; before that the point is (0,
    // 0).
    engine.scriptedInput()->ReleaseAt(nextFrame(), _held);
    engine.RunFrames(2);
  }
  void DragCardToHero(int tabIndex, int slot) {
    DragTo(WindowPointOf(tab(tabIndex)->GetSlot(slot)), WindowPointOf(zone));
    Release();
  }

  tools::EngineHost engine;
  Client::Ui::UiTapCnotroller* tabs = nullptr;
  Client::Characters::PlayerCharacter* hero = nullptr;
  platform::SceneObject* zone = nullptr;

 private:
  glm::vec2 _held{0.0f};
};

}  // namespace test
