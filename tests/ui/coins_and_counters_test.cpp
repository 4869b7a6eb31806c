// Reward coins flying into the wallet, the counters and the two idle animations, driven
// headless frame by frame.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "model/model_fixture.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "test_support.h"
#include "ui/animations/bounce_animation.h"
#include "ui/animations/rotate_animation.h"
#include "ui/coins/coin_layer.h"
#include "ui/coins/coin_particles_collector.h"
#include "ui/counters/counter_builders.h"

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::CoinPartilces;
using Space = CoinPartilces::Space;

EngineConfig Step(float dt) {
  EngineConfig config = test::MemoryEngine();
  config.fixedDeltaTime = dt;
  return config;
}

// A canvas with an injector, the wallet registered, a money counter at the top and the coin
// layer over everything, flying to the counter's coin icon.
struct CoinScreen {
  explicit CoinScreen(float dt = 1.0f / 60.0f) : engine(Step(dt)) {
    Screen::SetSize({1080, 1920});
    Vantel::SceneLinkRegistrator::AddLink(&wallet);
    canvas = CreateCanvas("Canvas");
    canvas->sceneObject()->Attach<SharedObject>();
    counter = Client::Ui::BuildMoneyCounter(canvas->sceneObject());
    reward = CreateRect("Reward", canvas->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {0, -200}, {200, 200}));
    coins = Client::Ui::BuildCoinLayer(canvas->sceneObject(), {counter.coinIcon});
    coins->_moveCurve = Curve::Linear(0, 0, 1, 1);
    coins->onCoinsAdd.Add([this](int amount) { landings.push_back(amount); });
    engine.Step();
  }
  void PlayReward(int amount, int count, int id = 0) {
    coins->Play(Space::CameraCanvas, glm::vec3(reward->position(), 0.0f), amount, count, id);
  }
  // Frames until no coin is in flight, at most `limit`.
  int RunUntilLanded(int limit = 600) {
    int frames = 0;
    while (coins->coinsInFlight() > 0 && frames < limit) {
      engine.Step();
      ++frames;
    }
    return frames;
  }
  glm::vec2 LayerPointOf(SceneObject* object) const {
    return canvas->InterfaceToCanvas(object->Get<RectLayout>()->position());
  }

  // Before the engine, so they outlive it: coins still flying land as its scene goes.
  Client::Money wallet{0};
  std::vector<int> landings;
  tools::EngineHost engine;
  Canvas* canvas = nullptr;
  Client::Ui::MoneyCounter counter;
  RectLayout* reward = nullptr;
  CoinPartilces* coins = nullptr;
};

struct RewardCase {
  const char* name;
  int amount;
  int count;
  float dt;
  std::vector<int> landings;  // one entry per frame in which coins landed
  int wallet;
};

TEST(CoinPartilcesTest, TheRewardReachesTheWalletCoinByCoin) {
  const std::vector<RewardCase> cases = {
      {"win reward, one coin a frame", 99, 8, 1.0f / 60.0f, {15, 12, 12, 12, 12, 12, 12, 12}, 99},
      // Slow frames: two coins land in one frame and are raised as one sum.
      {"win reward, slow frames", 99, 8, 0.0437f, {15, 12, 24, 24, 24}, 99},
      // The first coin carries all of it; the empty coins raise nothing.
      {"fewer coins of money than coins", 5, 8, 1.0f / 60.0f, {5}, 5},
      {"no coins asked: one coin", 40, 0, 1.0f / 60.0f, {40}, 40},
      {"negative amount", -10, 8, 1.0f / 60.0f, {}, 0},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    CoinScreen screen(c.dt);
    screen.PlayReward(c.amount, c.count);
    EXPECT_EQ(screen.coins->coinsInFlight(), std::max(1, c.count));
    EXPECT_EQ(screen.wallet.amount(), 0) << "nothing is credited before a coin lands";
    screen.RunUntilLanded();
    EXPECT_EQ(screen.landings, c.landings);
    EXPECT_EQ(screen.wallet.amount(), c.wallet);
  }
}

TEST(CoinPartilcesTest, CoinsFlyOneSecondEachAndLeaveAQuarterTenthApart) {
  CoinScreen screen;
  screen.PlayReward(99, 8);
  double start = screen.engine.clock().time;
  std::vector<double> landedAt;
  screen.coins->onCoinsAdd.Add([&](int) { landedAt.push_back(screen.engine.clock().time - start); });
  screen.RunUntilLanded();
  ASSERT_EQ(landedAt.size(), 8u);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(landedAt.front(), 1.0, frame + 1e-6);
  EXPECT_NEAR(landedAt.back(), 1.175, frame + 1e-6);
  screen.engine.Step();  // the landed coins' objects go at the end of their frame
  EXPECT_EQ(screen.coins->sceneObject()->childCount(), 0);
}

TEST(CoinPartilcesTest, ACoinFollowsTheCurveFromItsDiscToTheCounter) {
  CoinScreen screen;
  glm::vec2 from = screen.LayerPointOf(screen.reward->sceneObject());
  glm::vec2 target = screen.LayerPointOf(screen.counter.coinIcon);
  screen.PlayReward(99, 8);
  const auto& coins = screen.coins->coins();
  for (const auto& coin : coins) {
    EXPECT_LE(glm::distance(coin.startPosition, from), screen.coins->_startSpread + 1e-3f);
    EXPECT_EQ(coin.targetPosition, target);
  }
  SceneObject* first = coins.front().transform.get();
  glm::vec2 start = coins.front().startPosition;
  screen.engine.RunFrames(30);  // half a second along a straight curve
  screen.canvas->UpdateLayout();
  glm::vec2 halfway = start + (target - start) * 0.5f;
  EXPECT_LT(glm::distance(screen.LayerPointOf(first), halfway), 2.0f);
}

TEST(CoinPartilcesTest, ASceneStartSeenByTheMainCameraStartsWhereItIsOnScreen) {
  CoinScreen screen;
  auto* camera = CreateObject("Camera")->Attach<Camera>();
  screen.coins->_mainCamera.reset(camera);
  // Straight ahead of the camera: the middle of the screen, the canvas origin.
  screen.coins->Play(Space::World, {0, 0, 10}, 30, 3, 0);
  for (const auto& coin : screen.coins->coins())
    EXPECT_LE(glm::length(coin.startPosition), screen.coins->_startSpread + 1e-3f);
}

TEST(CoinPartilcesTest, APlayThatCannotFlyCreditsEverythingAtOnceWithOneError) {
  struct Case {
    const char* name;
    Space space;
    int id;
  };
  for (const Case& c : std::vector<Case>{{"no such kind", Space::CameraCanvas, 1},
                                          {"negative kind", Space::CameraCanvas, -1},
                                          {"scene position without a main camera", Space::World, 0}}) {
    SCOPED_TRACE(c.name);
    CoinScreen screen;
    screen.coins->_mainCamera.reset();
    LogCapture log;
    screen.coins->Play(c.space, {0, 0, 5}, 99, 8, c.id);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(screen.wallet.amount(), 99);
    EXPECT_EQ(screen.coins->coinsInFlight(), 0);
    screen.engine.RunFrames(90);
    EXPECT_EQ(screen.wallet.amount(), 99) << "credited once only";
  }
}

TEST(CoinPartilcesTest, CoinsInFlightCanBeLandedAtOnceBeforeASave) {
  CoinScreen screen;
  screen.PlayReward(99, 8);
  screen.engine.RunFrames(63);  // the first coins have landed
  int before = screen.wallet.amount();
  ASSERT_GT(before, 0);
  ASSERT_LT(before, 99);
  EXPECT_EQ(screen.coins->LandAllCoins(), 99 - before);
  EXPECT_EQ(screen.wallet.amount(), 99);
  EXPECT_EQ(screen.coins->coinsInFlight(), 0);
  screen.engine.RunFrames(60);
  EXPECT_EQ(screen.wallet.amount(), 99);
  EXPECT_EQ(screen.coins->sceneObject()->childCount(), 0);
}

TEST(CoinPartilcesTest, AnOffCollectorCreditsNothing) {
  CoinScreen screen;
  screen.coins->sceneObject()->Get<Client::CoinParticlesCollector>()->setEnabled(false);
  screen.PlayReward(99, 8);
  screen.RunUntilLanded();
  EXPECT_EQ(screen.landings.size(), 8u);
  EXPECT_EQ(screen.wallet.amount(), 0);
}

TEST(UiMoneyTest, TheCounterShowsTheWalletAndRewritesOnlyOnAChange) {
  CoinScreen screen;
  Text* label = screen.counter.money->_label.get();
  EXPECT_EQ(label->text, "0");
  screen.wallet.Add(250);
  screen.engine.Step();
  EXPECT_EQ(label->text, "250");
  label->text = "stale";
  screen.engine.RunFrames(3);
  EXPECT_EQ(label->text, "stale") << "same amount, label left alone";
  // Enabled again: shown afresh even though the amount did not change.
  screen.counter.money->setEnabled(false);
  screen.counter.money->setEnabled(true);
  screen.engine.Step();
  EXPECT_EQ(label->text, "250");
}

// A level counter without the level loop's scenes.
class FixedLevel : public Object, public Client::Services::IGameLevel {
 public:
  explicit FixedLevel(int index) : _index(index) {}
  int currentIndex() const override { return _index; }
  int currentNumber() const override { return _index + 1; }

 private:
  int _index;
};

TEST(LevelLabelTest, ShowsTheNumberThePlayerSees) {
  for (int index : {0, 4, 99}) {
    tools::EngineHost engine(test::MemoryEngine());
    FixedLevel level(index);
    Vantel::SceneLinkRegistrator::AddLink(&level);
    Canvas* canvas = CreateCanvas();
    canvas->sceneObject()->Attach<SharedObject>();
    auto* label = Client::Ui::BuildLevelLabel(canvas->sceneObject());
    EXPECT_EQ(label->_label->text, "LEVEL " + std::to_string(index + 1));
  }
}

TEST(UiPlayerParameterTest, HealthAndDamageFollowTheWornParts) {
  // The model outlives the engine: the labels stop listening to it when the engine goes.
  test::Catalogue catalogue;
  tools::EngineHost engine(test::MemoryEngine());
  catalogue.AddStartingOutfit();
  auto* strongHead = catalogue.AddPart(test::PartType::Head, test::SuperAttackType::Hulk, 100, 50);
  catalogue.AddElement(strongHead, 0);
  catalogue.model.Load();
  Vantel::SceneLinkRegistrator::AddLink(&catalogue.model);
  Canvas* canvas = CreateCanvas();
  canvas->sceneObject()->Attach<SharedObject>();
  using Client::Players::CharacterParameter;
  auto* health = Client::Ui::BuildPlayerParameter(canvas->sceneObject(), CharacterParameter::Health,
                                                  RectPlacement::At({0, 0.5f}, {40, 0}, {300, 100}));
  auto* damage = Client::Ui::BuildPlayerParameter(canvas->sceneObject(), CharacterParameter::Damage,
                                                  RectPlacement::At({1, 0.5f}, {-40, 0}, {300, 100}));
  EXPECT_EQ(health->_label->text, "75");  // 10 + 11 + ... + 15
  EXPECT_EQ(damage->_label->text, "21");  // 1 + 2 + ... + 6

  catalogue.model.dressedParts().Set(catalogue.model.GetElement(6));  // the strong head for the first
  EXPECT_EQ(health->_label->text, std::to_string(75 - 10 + 100));
  EXPECT_EQ(damage->_label->text, std::to_string(21 - 1 + 50));

  // Off screen it stops listening; back on, it catches up.
  damage->sceneObject()->SetOn(false);
  catalogue.model.dressedParts().Set(catalogue.model.GetElement(0));
  EXPECT_EQ(damage->_label->text, "70");
  damage->sceneObject()->SetOn(true);
  EXPECT_EQ(damage->_label->text, "21");
}

TEST(BounceAnimationTest, ThePulseSwingsBetweenItsScales) {
  struct Case {
    glm::vec3 minScale, maxScale;
    float seconds;
    glm::vec3 expected;
  };
  const float quarter = 1.0f;  // speed π/2: a quarter turn a second
  const std::vector<Case> cases = {
      {{1, 1, 1}, {1, 1, 1}, 2.3f, {1, 1, 1}},              // defaults leave the scale alone
      {{0.8f, 0.8f, 1}, {1.2f, 1.2f, 1}, 2 * quarter, {1, 1, 1}},  // half a turn: back in the middle
      {{0.8f, 0.8f, 1}, {1.2f, 1.2f, 1}, quarter, {1.2f, 1.2f, 1}},
      {{0.8f, 0.8f, 1}, {1.2f, 1.2f, 1}, 3 * quarter, {0.8f, 0.8f, 1}},
      {{0.8f, 0.8f, 1}, {1.2f, 1.2f, 1}, 5 * quarter, {1.2f, 1.2f, 1}},  // past one full turn
  };
  for (const Case& c : cases) {
    tools::EngineHost engine(Step(0.05f));
    auto* bounce = CreateObject("Button")->Attach<Client::Animations::BounceAnimation>();
    bounce->_minScale = c.minScale;
    bounce->_maxScale = c.maxScale;
    bounce->_speed = 3.14159265f / 2.0f;
    engine.RunFrames(static_cast<int>(std::lround(c.seconds / 0.05f)));
    glm::vec3 scale = bounce->sceneObject()->localScale();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], c.expected[axis], 1e-3f) << c.seconds;
    EXPECT_LT(bounce->_time, Client::Animations::BounceAnimation::_timeRound);
  }
}

TEST(RotateAnimationTest, SpinsAboutItsOwnAxes) {
  tools::EngineHost engine(Step(0.05f));
  SceneObject* coin = CreateObject("Coin");
  coin->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // lying on its back
  coin->Attach<Client::Animations::RotateAnimation>()->_speed = {0, 45, 0};
  engine.RunFrames(40);  // two seconds: a quarter turn about its own up axis
  glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                       glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(coin->localRotation(), expected)), 1.0f, 1e-4f);
}

}  // namespace
