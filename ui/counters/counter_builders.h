#pragma once
// The lobby's counters as object trees for the 1080x1920 reference canvas. Each takes its
// collaborator from the nearest injector above it, so place them below an object with one.
#include "model/character_parameter.h"
#include "platform/ui/ui_factory.h"
#include "ui/counters/level_label.h"
#include "ui/counters/ui_money.h"
#include "ui/counters/ui_player_parameter.h"

namespace Client::Ui {

struct MoneyCounter {
  Controllers::UiMoney* money = nullptr;
  platform::SceneObject* coinIcon = nullptr;  // where reward coins land
};

// A dark pill with a coin icon and the wallet's amount ("MoneyCounter"); 400x120 by default,
// hanging from the top centre.
MoneyCounter BuildMoneyCounter(platform::SceneObject* parent,
                               const platform::ui::RectPlacement& placement =
                                   platform::ui::RectPlacement::At({0.5f, 1.0f}, {0, -40}, {400, 120}));
// "LEVEL n" in large outlined letters ("LevelLabel").
Controllers::LevelLabel* BuildLevelLabel(platform::SceneObject* parent,
                                         const platform::ui::RectPlacement& placement =
                                             platform::ui::RectPlacement::At({0.5f, 1.0f}, {0, -180}, {700, 110}));
// A badge (heart for health, sword for damage) with the worn parts' sum next to it.
Controllers::UiPlayerParameter* BuildPlayerParameter(platform::SceneObject* parent, Players::CharacterParameter parameter,
                                                     const platform::ui::RectPlacement& placement);

}  // namespace Client::Ui
