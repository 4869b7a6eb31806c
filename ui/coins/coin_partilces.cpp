/*
 * Turns a reward into coins that fly to a target, and reports their money through onCoinsAdd as
 * they land. Play splits an amount over new coins, CoinsUpdate moves them and raises one event for
 * a frame's landings, and LandAllCoins ends the flights early. When Play cannot find the target,
 * template or camera it needs, it credits the amount at once.
 */
#include "ui/coins/coin_partilces.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio.h"
#include "platform/engine_calls.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"

namespace Client::Ui {

namespace {

const glm::quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void CoinPartilces::OnCreate() {
  // References set beforehand are kept; these lookups only fill the gaps.
  if (!_uiCanvas) _uiCanvas.reset(sceneObject()->FindComponentUpward<platform::ui::Canvas>());
  if (!_mainCamera) _mainCamera.reset(platform::Camera::main());
  CoinsInit();
}

void CoinPartilces::CoinsInit() {
  _coins.clear();
  _coins.reserve(kCoinCapacity);
}

void CoinPartilces::Play(Space space, glm::vec3 position, int amount, int countCoins, int id) {
  // A count of zero or less still gives one coin, so the amount has a carrier.
  int n = std::max(1, countCoins);
  bool known = id >= 0 && id < static_cast<int>(_coinTemplates.size()) && id < static_cast<int>(_targetPositions.size()) &&
               _coinTemplates[id] && _targetPositions[id];
  if (!known) {
    platform::Log::Error("CoinPartilces.Play(NotFoundId, Id=" + std::to_string(id) + ")");
    CreditAtOnce(amount);
    return;
  }

  glm::vec2 interfacePoint(position);
  if (space == Space::World) {
    platform::Camera* camera = _mainCamera.get();
    if (!camera) {
      platform::Log::Error("CoinPartilces.Play(NotFoundMainCamera)");
      CreditAtOnce(amount);
      return;
    }
    interfacePoint = platform::ui::InterfacePointFromWindow(glm::vec2(camera->ProjectToScreen(position)));
  }
  glm::vec2 start = LayerPoint(interfacePoint);

  // Truncating division: the first coin takes the remainder, so together they carry `amount`.
  int share = amount / n;
  // 10 over 3 coins gives a share of 3 and a first coin of 10 - 6 = 4; 2 over 5 coins gives a
  // share of 0, and the first carries both.
  int first = std::max(0, amount - share * (n - 1));
  // Read once for the whole batch: the coins fly to where the target stood at this moment, even if
  // it moves later.
  glm::vec2 target = LayerPoint(InterfacePointOf(*_targetPositions[id]));
  glm::vec2 centre = LayerCentre();

  for (int i = 0; i < n; ++i) {
    Coin coin;
    coin.startPosition = start + platform::Random::InsideUnitCircle() * _startSpread;
    coin.targetPosition = target;
    platform::SceneObject* object =
        platform::Spawn(*_coinTemplates[id], glm::vec3(coin.startPosition, 0.0f), kIdentityRotation, sceneObject());
    coin.transform.reset(object);
    // A negative start time is the launch delay: coin 2 starts two intervals below zero and so
    // lands two intervals after coin 0.
    coin.time = -kLaunchInterval * static_cast<float>(i);
    coin.amount = i == 0 ? first : share;
    coin.id = id;
    Place(coin, coin.startPosition, centre);
    CoinsAdd(coin);
  }
}

void CoinPartilces::CoinsAdd(const Coin& coin) { _coins.push_back(coin); }

void CoinPartilces::CoinsUpdate() {
  int landed = 0;
  CoinsMoveUpdate(landed);
  // Coins that carry 0 land without a sound or an event.
  if (landed <= 0) return;
  if (!_landSound.empty()) platform::Audio::Get().PlayVaried(_landSound, 0.7f, 0.1f);
  // Raised after the move loop has ended, so a listener that calls Play does not change the list
  // while it is being walked.
  onCoinsAdd.Invoke(landed);
}

void CoinPartilces::CoinsMoveUpdate(int& coinsAmount) {
  if (_coins.empty()) return;
  float dt = platform::GameTime::delta();
  glm::vec2 centre = LayerCentre();
  size_t i = 0;
  while (i < _coins.size()) {
    Coin& coin = _coins[i];
    coin.time += dt;
    float progress = std::clamp(_moveCurve.Evaluate(coin.time), 0.0f, 1.0f);
    Place(coin, coin.startPosition + (coin.targetPosition - coin.startPosition) * progress, centre);
    // A flight ends when the coin's own time reaches 1, one second after its launch delay has run
    // out.
    if (coin.time < 1.0f) {
      ++i;
      continue;
    }
    coinsAmount += coin.amount;
    if (platform::SceneObject* object = coin.transform.get()) platform::Destroy(object);
    // The last coin takes this slot and is handled at the same index in this frame.
    coin = _coins.back();
    // If the landed coin is itself the last, it is copied onto itself and removed, and the loop
    // ends.
    _coins.pop_back();
  }
}

int CoinPartilces::LandAllCoins() {
  int total = 0;
  for (Coin& coin : _coins) {
    total += coin.amount;
    if (platform::SceneObject* object = coin.transform.get()) platform::Destroy(object);
  }
  // Emptied before the event, so a listener that lands the coins again finds none and nothing is
  // counted twice.
  _coins.clear();
  if (total > 0) onCoinsAdd.Invoke(total);
  return total;
}

void CoinPartilces::CreditAtOnce(int amount) {
  if (amount > 0) onCoinsAdd.Invoke(amount);
}

glm::vec2 CoinPartilces::LayerPoint(glm::vec2 interfacePoint) const {
  // The frame maps layer points to the interface, so its inverse brings an interface point into
  // the layer.
  return platform::ui::SolveFrame(*sceneObject()).toInterface.Inverse().Apply(interfacePoint);
}

glm::vec2 CoinPartilces::InterfacePointOf(const platform::SceneObject& target) {
  // An interface object's placement is worked out from the layout as it stands now: its scene
  // object is only moved when a frame is drawn, which a headless run never does.
  if (auto* rect = target.Get<platform::ui::RectLayout>()) return rect->position();
  return glm::vec2(target.position());
}

glm::vec2 CoinPartilces::LayerCentre() const { return platform::ui::SolveFrame(*sceneObject()).rect.center(); }

void CoinPartilces::Place(const Coin& coin, glm::vec2 layerPoint, glm::vec2 layerCentre) const {
  platform::SceneObject* object = coin.transform.get();
  if (!object) return;
  object->setLocalPosition(glm::vec3(layerPoint, 0.0f));
  // A coin with a rect placement is placed by the layout: centred anchors put its pivot at
  // the layer's centre plus the anchored position.
  if (auto* rect = object->Get<platform::ui::RectLayout>()) {
    rect->anchorBottomLeft = rect->anchorTopRight = glm::vec2(0.5f);
    // With the layer's centre at (100, 200), the point (130, 180) becomes an offset of (30, -20).
    rect->anchorOffset = layerPoint - layerCentre;
  }
}

}  // namespace Client::Ui
