/*
 * Assembles the layer on which reward coins fly, wiring the coins, their targets and the collector
 * together on one object.
 */
#include "ui/coins/coin_layer.h"

#include "framework/shared_object.h"
#include "model/sound_names.h"
#include "platform/engine_calls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "ui/coins/coin_particles_collector.h"

namespace Client::Ui {

using namespace platform::ui;

// Built on the first call and then shared. Layers keep its address, so it has to outlive them, as
// a function-local static does.
const platform::Template& CoinTemplate() {
  static const platform::Template coin("Coin", [](platform::SceneObject& root) {
    root.Attach<RectLayout>()->AnchorAt({0.5f, 0.5f}, {0, 0}, {110, 110});
    auto* image = root.Attach<Image>();
    image->SetSprite("coin");
    // Coins pass over the screens, so they must not catch taps meant for what lies beneath.
    image->hittable = false;
  });
  return coin;
}

Curve CoinFlightCurve() { return Curve{{0.0f, 0.0f, 0.2f, 0.2f}, {1.0f, 1.0f, 2.0f, 2.0f}}; }

CoinPartilces* BuildCoinLayer(platform::SceneObject* parent, const std::vector<platform::SceneObject*>& targets) {
  platform::BuildScope build;  // the targets and curve are set before the layer's creation step
  platform::SceneObject* layer = CreateRect("Coins", parent, RectPlacement::Fill())->sceneObject();
  layer->Attach<SharedObject>();
  auto* coins = layer->Attach<CoinPartilces>();
  // Both lists grow in step, so one index gives a coin kind its template and its target.
  for (platform::SceneObject* target : targets) {
    coins->_coinTemplates.push_back(&CoinTemplate());
    coins->_targetPositions.emplace_back(target);
  }
  coins->_moveCurve = CoinFlightCurve();
  coins->_landSound = Client::Sounds::kCoin;
  layer->Attach<CoinParticlesCollector>();
  return coins;
}

}  // namespace Client::Ui
