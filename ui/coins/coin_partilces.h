#pragma once
// Reward coins that fly across the interface into a counter. Play launches a handful of coin
// pictures from a point; after every frame's updates each coin moves along the flight curve,
// and the money of the coins that landed in that frame is raised in one onCoinsAdd.
//
// The coins live on this component's object (the coin layer), placed in its own space. Points
// given to Play and the targets are interface points (an interface object's world position),
// or scene positions seen by the main camera. The coin layer is an interface object, so the
// canvas above it takes the place of an interface camera.
//
// A reward is never lost: a Play that cannot fly (an id with no template or target, a scene
// position without a main camera) logs one error and raises the whole amount at once, and
// LandAllCoins credits the coins still in flight (call it before saving on quit or focus loss).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "framework/event.h"
#include "platform/component.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/curve.h"

namespace Client::Ui {

class CoinPartilces : public platform::Component {
 public:
  enum class Space : int {
    CameraCanvas = 0,  // the position is an interface point
    World = 1,         // the position is a scene position
  };

  struct Coin {
    glm::vec2 targetPosition{0.0f};
    platform::Ref<platform::SceneObject> transform;
    int amount = 0;
    float time = 0.0f;  // seconds of flight; at or below 0 until it leaves, lands at 1
    glm::vec2 startPosition{0.0f};
    int id = 0;
  };

  static constexpr int kCoinCapacity = 64;
  static constexpr float kLaunchInterval = 0.025f;

  // One template and one target per coin kind id.
  std::vector<const platform::Template*> _coinTemplates;
  std::vector<platform::Ref<platform::SceneObject>> _targetPositions;
  platform::ui::Curve _moveCurve = platform::ui::Curve::Linear(0, 0, 1, 1);  // flight time -> progress
  // Null: the canvas above the coin layer, and the scene's main camera, taken at creation.
  platform::Ref<platform::ui::Canvas> _uiCanvas;
  platform::Ref<platform::Camera> _mainCamera;
  // Coins leave from a disc of this radius around the start point, in coin-layer units.
  float _startSpread = 40.0f;

  // Raised with the money of the coins that landed in one frame, always above 0.
  Vantel::Event<int> onCoinsAdd;
  std::string _landSound;  // heard in each frame that coins land

  void Play(Space space, glm::vec3 position, int amount, int countCoins, int id);
  // Credits every coin still in flight in one onCoinsAdd and removes them. Returns that sum.
  int LandAllCoins();

  int coinsInFlight() const { return static_cast<int>(_coins.size()); }
  const std::vector<Coin>& coins() const { return _coins; }

  // The steps of a frame, public for the screens that drive them.
  void CoinsInit();
  void CoinsAdd(const Coin& coin);
  void CoinsUpdate();
  void CoinsMoveUpdate(int& coinsAmount);

 protected:
  void OnCreate() override;
  void AfterUpdate() override { CoinsUpdate(); }

 private:
  // The point in the coin layer's own space of an interface point.
  glm::vec2 LayerPoint(glm::vec2 interfacePoint) const;
  void Place(const Coin& coin, glm::vec2 layerPoint, glm::vec2 layerCentre) const;
  glm::vec2 LayerCentre() const;
  static glm::vec2 InterfacePointOf(const platform::SceneObject& target);
  void CreditAtOnce(int amount);

  std::vector<Coin> _coins;
};

}  // namespace Client::Ui
