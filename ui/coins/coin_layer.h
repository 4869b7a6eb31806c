#pragma once
// The reward coins' layer as an object tree: a rect over its whole parent with the coins, the
// collector that credits them and the injector the collector takes the wallet from. Build it
// as the last child of a canvas (or on a canvas of its own in front) so coins fly over the
// screens. Coin kind 0 flies to targets[0], and so on.
#include <vector>

#include "platform/scene.h"
#include "platform/ui/curve.h"
#include "ui/coins/coin_partilces.h"

namespace Client::Ui {

// A coin picture, 110x110 reference units.
const platform::Template& CoinTemplate();
// Slow to leave, quick to land.
platform::ui::Curve CoinFlightCurve();

CoinPartilces* BuildCoinLayer(platform::SceneObject* parent, const std::vector<platform::SceneObject*>& targets);

}  // namespace Client::Ui
