#include "content/dressing/lobby_dressing.h"

#include "content/dressing/dressing_popup.h"
#include "content/dressing/hero_guide.h"
#include "content/game_assets.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_layout.h"
#include "ui/flow/flow_screens.h"
#include "ui/tutorial/hand_on_screen.h"
#include "ui/tutorial/tutorial1.h"
#include "ui/tutorial/ui_help_pointer.h"
#include "ui/widgets.h"

namespace content {

using namespace platform;
using namespace platform::ui;

// The fingertip is the hand's pivot. Its bounce stays between 0.88 and 1.12 of its size, so
// the hand never turns inside out, and it walks a path in about a second and a half.
Client::View::UiHelpPointer* BuildPointingHand(SceneObject* parent, const char* name) {
  Image* hand = Client::Ui::AddImage(parent, name, RectPlacement::At({0.5f, 0.5f}, {0, 0}, {150, 200}), "hand-pointer",
                                     glm::vec4(1.0f));
  hand->hittable = false;
  hand->sceneObject()->Get<RectLayout>()->pivot = {0.38f, 0.98f};
  auto* pointer = hand->sceneObject()->Attach<Client::View::UiHelpPointer>();
  pointer->bounceScaleDefault = 1.0f;
  pointer->bounceScaleRange = 0.12f;
  pointer->bounceSpeed = 6.0f;
  pointer->tweenMoveSpeed = 0.7f;
  hand->sceneObject()->Attach<Client::View::HandOnScreen>()->largestScale =
      pointer->bounceScaleDefault + pointer->bounceScaleRange;
  hand->sceneObject()->SetOn(false);
  return pointer;
}

void AddLobbyDressing(SceneObject* root, SceneObject* canvas, SceneObject* lobbyScreen, const BattleSet& set,
                      Vantel::SceneLinkRegistrator& registrator) {
  BuildDressingPopup(lobbyScreen, set, registrator);
  BuildHeroGuide(lobbyScreen);

  registrator._typeLinks.push_back(BuildPointingHand(canvas, kHelpPointerName));
  registrator._typeLinks.push_back(canvas->Get<Canvas>());
  registrator._typeLinks.push_back(lobbyScreen->Get<Client::Ui::LobbyScreen>());
  SceneObject* tutorial = CreateObject(kTutorialName, root);
  tutorial->Attach<SharedObject>();
  // A leg of another set than the starting one stays on the hero until the player drags the
  // legs card onto it, so the drop visibly changes the hero.
  tutorial->Attach<Client::Tutorials::Tutorial1>()->_part = Assets().FindPart("Batman_LegLeft");
}

}  // namespace content
