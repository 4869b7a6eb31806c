/*
 * Builds four small scenes that each play one screen's show without a level around it. A builder
 * first adds the services and the camera, then the canvas and the screen, and last hands a
 * function to a ShowDriver, which calls it after a delay and, if asked, over and over. The
 * functions hold plain pointers to objects of their own scene, so they must not outlive it.
 * RegisterScreenScenes ties each builder to its scene name.
 */
#include "content/screens/screens_scenes.h"

#include "content/game_assets.h"
#include "content/level_scene.h"
#include "content/part_texts.h"
#include "content/hero_parts.h"
#include "framework/shared_object.h"
#include "model/sprite_names.h"
#include "platform/engine.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "ui/animations/bounce_animation.h"
#include "ui/animations/rotate_animation.h"
#include "ui/coins/coin_layer.h"
#include "ui/counters/counter_builders.h"
#include "ui/rating/rating_screen.h"
#include "ui/reveal/reveal_screens.h"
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
  root->Attach<SharedObject>();
  AddInitService(root);
  CreateObject("Camera")->Attach<Camera>();
  return root;
}

Canvas* AddCanvas() {
  Canvas* canvas = CreateCanvas("Canvas");
  canvas->sceneObject()->Attach<SharedObject>();
  CreatePointerRouter();
  return canvas;
}

// Runs the scene's show once it has started, and again every `repeat` seconds (0: once).
class ShowDriver : public Component {
 public:
  // The builders set these fields after Attach has returned, so they are read no earlier than
  // Start. An empty show is skipped without ending the repeats.
  std::function<void()> show;
  float delay = 0.5f;
  float repeat = 0.0f;

 protected:
  void Start() override { CallLater("Show", delay, [this] { Run(); }); }

 private:
  void Run() {
    if (show) show();
    // The next run is booked only after this one has been called, so a show can change `repeat`
    // for the run that follows, and setting it to 0 ends the series.
    if (repeat > 0.0f) CallLater("Show", repeat, [this] { Run(); });
  }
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
  reward->hittable = false;
  reward->sceneObject()->Attach<Client::Animations::RotateAnimation>()->_speed = {0, 120, 0};
  Client::Ui::AddLabel(root, "Reward", RectPlacement::At({0.5f, 0.5f}, {0, -220}, {600, 100}), "+99", 80)->shadow = true;

  Button* next = Client::Ui::AddButton(root, "NextButton", RectPlacement::At({0.5f, 0}, {0, 200}, {560, 170}), "NEXT",
                                       {0.25f, 0.75f, 0.3f, 1});
  auto* bounce = next->sceneObject()->Attach<Client::Animations::BounceAnimation>();
  // Swings the button six per cent either way: its width of 560 goes between about 526 and 594.
  bounce->_minScale = {0.94f, 0.94f, 1};
  bounce->_maxScale = {1.06f, 1.06f, 1};
  bounce->_speed = 5.0f;

  CoinPartilces* coins = Client::Ui::BuildCoinLayer(root, {counter.coinIcon});
  auto* rewardPlace = reward->sceneObject()->Get<RectLayout>();
  // The reward's position is read when the coins are played, not here, so they start from wherever
  // the layout has put it by then. The 99 matches the "+99" label and has to be changed along with
  // it.
  auto pay = [coins, rewardPlace] {
    coins->Play(CoinPartilces::Space::CameraCanvas, glm::vec3(rewardPlace->position(), 0), 99, 8, 0);
  };
  // `repeat` stays 0, so the driver pays once after half a second; from then on each click on NEXT
  // runs the same function.
  root->Attach<ShowDriver>()->show = pay;
  next->onClick.Subscribe(pay);
}

void BuildRatingScene(Scene& scene) {
  AddServices(scene, "Screens", {0.20f, 0.32f, 0.52f, 1.0f});
  Canvas* canvas = AddCanvas();
  Client::Rating* rating = Client::Ui::BuildRatingScreen(canvas->sceneObject());
  auto* driver = canvas->sceneObject()->Attach<ShowDriver>();
  driver->delay = 0.0f;
  // Every climb goes through here, so what the last one left behind is reset first: `next` is
  // cleared and the screen turned on again before the move starts.
  driver->show = [rating] {
    rating->next = false;
    rating->sceneObject()->SetOn(true);
    rating->StartMove(120);
  };
  // Continue starts another climb, so the screen can be watched again and again.
  rating->onComplete.Add([driver] { driver->CallLater("Show", 0.5f, driver->show); });
}

void BuildRevealScene(Scene& scene) {
  AddServices(scene, "Screens", {0.20f, 0.32f, 0.52f, 1.0f});
  Canvas* canvas = AddCanvas();
  auto* choose = Client::Ui::BuildChooseElementScreen(canvas->sceneObject());
  choose->_captionOf = SuperAttackCaption;
  auto* driver = canvas->sceneObject()->Attach<ShowDriver>();
  // With the default delay, the shows start about 0.5, 5.5 and 10.5 seconds into the scene.
  driver->repeat = 5.0f;
  driver->show = [choose] {
    std::vector<const Sprite*> icons;
    // The list is made afresh for each show, but it points at sprites owned by the art kit; Get
    // has to return a reference for these addresses to stay good.
    for (int set : {0, 3, 5}) icons.push_back(&ArtKit::Get().Get(Client::Sprites::EmblemName(set)));
    choose->Show(icons, nullptr);
  };
}

void BuildItemScene(Scene& scene) {
  AddServices(scene, "Screens", {0.20f, 0.32f, 0.52f, 1.0f});
  Canvas* canvas = AddCanvas();
  auto* item = Client::Ui::BuildItemScreen(canvas->sceneObject());
  auto* driver = canvas->sceneObject()->Attach<ShowDriver>();
  driver->repeat = 3.0f;
  driver->show = [item] {
    // The part is looked up again on each run and used at once, so its name must exist in the
    // assets.
    const Client::CharacterPartConfig* part = Assets().FindPart("Hulk_Head");
    item->Show(0.2f, 0.6f, "NEW ITEM", CardModelTemplate(part->uiModel()));
    item->ShowPart(PartName(*part), part->healthBuff(), part->damageBuff());
  };
}

}  // namespace

// Only the builders are handed over here; no screen is built by registering it.
void RegisterScreenScenes(Engine& engine) {
  engine.RegisterScene(kScreensCoinsScene, BuildCoinsScene);
  engine.RegisterScene(kScreensRatingScene, BuildRatingScene);
  engine.RegisterScene(kScreensRevealScene, BuildRevealScene);
  engine.RegisterScene(kScreensItemScene, BuildItemScene);
}

}  // namespace content
