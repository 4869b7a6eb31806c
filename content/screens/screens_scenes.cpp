#include "content/screens/screens_scenes.h"

#include "content/game_assets.h"
#include "framework/shared_object.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "services/init_service.h"
#include "ui/animations/bounce_animation.h"
#include "ui/animations/rotate_animation.h"
#include "ui/coins/coin_layer.h"
#include "ui/counters/counter_builders.h"
#include "ui/widgets.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::CoinPartilces;

// The services the screens read (wallet, player model, level counter), as in every level.
SceneObject* AddServices(Scene& scene, const char* name, glm::vec4 background) {
  scene.backgroundColor = background;
  SceneObject* root = CreateObject(name);
  root->AddComponent<SharedObject>();
  GameAssets& assets = Assets();
  auto* init = root->AddComponent<Client::InitService>();
  init->_playerModelSo = &assets.playerModel;
  init->_saveObjects = assets.SaveObjects();
  init->_levelSystemTemplate = &assets.levelSystemTemplate;
  init->_analyticsClientTemplate = &assets.analyticsClientTemplate;
  return root;
}

Canvas* AddCanvas() {
  Canvas* canvas = CreateCanvas("Canvas");
  canvas->sceneObject()->AddComponent<SharedObject>();
  CreateEventSystem();
  return canvas;
}

// Pays the shown reward shortly after the scene starts, and again at every press of the button.
class CoinsShowcase : public Component {
 public:
  Ref<CoinPartilces> coins;
  Ref<RectTransform> reward;
  void Pay() {
    if (coins && reward) coins->Play(CoinPartilces::Space::CameraCanvas, glm::vec3(reward->position(), 0), 99, 8, 0);
  }

 protected:
  void Start() override { CallLater("Pay", 0.5f, [this] { Pay(); }); }
};

void BuildCoinsScene(Scene& scene) {
  AddServices(scene, "Screens", {0.20f, 0.32f, 0.52f, 1.0f});
  Canvas* canvas = AddCanvas();
  SceneObject* root = canvas->sceneObject();
  Client::Ui::MoneyCounter counter = Client::Ui::BuildMoneyCounter(root);
  Client::Ui::BuildLevelLabel(root);
  using Client::Players::CharacterParameter;
  Client::Ui::BuildPlayerParameter(root, CharacterParameter::Health, RectPlacement::At({0, 1}, {40, -330}, {300, 100}));
  Client::Ui::BuildPlayerParameter(root, CharacterParameter::Damage, RectPlacement::At({1, 1}, {-40, -330}, {300, 100}));

  Image* reward = Client::Ui::AddImage(root, "RewardCoin", RectPlacement::At({0.5f, 0.5f}, {0, 0}, {260, 260}), "coin",
                                       glm::vec4(1.0f));
  reward->raycastTarget = false;
  reward->sceneObject()->AddComponent<Client::Animations::RotateAnimation>()->_speed = {0, 120, 0};
  Client::Ui::AddLabel(root, "Reward", RectPlacement::At({0.5f, 0.5f}, {0, -220}, {600, 100}), "+99", 80)->shadow = true;

  Button* next = Client::Ui::AddButton(root, "NextButton", RectPlacement::At({0.5f, 0}, {0, 200}, {560, 170}), "NEXT",
                                       {0.25f, 0.75f, 0.3f, 1});
  auto* bounce = next->sceneObject()->AddComponent<Client::Animations::BounceAnimation>();
  bounce->_minScale = {0.94f, 0.94f, 1};
  bounce->_maxScale = {1.06f, 1.06f, 1};
  bounce->_speed = 5.0f;

  auto* showcase = root->AddComponent<CoinsShowcase>();
  showcase->coins.reset(Client::Ui::BuildCoinLayer(root, {counter.coinIcon}));
  showcase->reward.reset(reward->sceneObject()->GetComponent<RectTransform>());
  next->onClick.AddListener(showcase, &CoinsShowcase::Pay);
}

}  // namespace

void RegisterScreenScenes(Engine& engine) { engine.RegisterScene(kScreensCoinsScene, BuildCoinsScene); }

}  // namespace content
