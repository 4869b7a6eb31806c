/*
 * Each function assembles a pill or a bare text, sets its look and then attaches the component
 * that keeps the text up to date. The component gets its text by reference, so the "0" or "LEVEL"
 * given here is only a placeholder until it writes its own. The pointers returned point into the
 * object tree and are not the caller's to delete.
 */
#include "ui/counters/counter_builders.h"

#include "platform/engine_calls.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

namespace {

constexpr glm::vec4 kPillColor{0.07f, 0.08f, 0.14f, 0.82f};
constexpr glm::vec4 kOutline{0.05f, 0.05f, 0.12f, 1.0f};

}  // namespace

// The sizes inside follow placement.size.y, so the placement has to give a real height and not a
// stretch relative to the parent. At the default height of 120 the icon is 104 units square and
// the text size is 66.
MoneyCounter BuildMoneyCounter(platform::SceneObject* parent, const RectPlacement& placement) {
  platform::BuildScope build;  // fields are set before the counters' creation steps run
  Image* pill = AddImage(parent, "MoneyCounter", placement, "button-pill", kPillColor, ImageType::Sliced);
  pill->hittable = false;
  platform::SceneObject* root = pill->sceneObject();
  float height = placement.size.y;
  Image* coin = AddImage(root, "CoinIcon", RectPlacement::At({0.0f, 0.5f}, {10, 0}, {height - 16, height - 16}), "coin",
                         glm::vec4(1.0f));
  coin->hittable = false;
  coin->preserveAspect = true;
  // Anchored to the whole pill, so the size is a difference from the pill's own: at 400x120 the
  // text is 400 - 150 = 250 wide, and its middle sits 60 to the right, clear of the icon.
  RectPlacement labelPlace{{0, 0}, {1, 1}, {0.5f, 0.5f}, {height * 0.5f, 0}, {-height - 30, 0}};
  Text* label = AddLabel(root, "Amount", labelPlace, "0", height * 0.55f);
  label->shadow = true;
  auto* money = root->Attach<Controllers::UiMoney>();
  money->_label.reset(label);
  return {money, coin->sceneObject()};
}

Controllers::LevelLabel* BuildLevelLabel(platform::SceneObject* parent, const RectPlacement& placement) {
  platform::BuildScope build;  // fields are set before the counters' creation steps run
  Text* label = AddLabel(parent, "LevelLabel", placement, "LEVEL", placement.size.y * 0.7f);
  label->outlineWidth = 5.0f;
  label->outlineColor = kOutline;
  label->shadow = true;
  auto* level = label->sceneObject()->Attach<Controllers::LevelLabel>();
  level->_label.reset(label);
  return level;
}

Controllers::UiPlayerParameter* BuildPlayerParameter(platform::SceneObject* parent, Players::CharacterParameter parameter,
                                                     const RectPlacement& placement) {
  platform::BuildScope build;  // fields are set before the counters' creation steps run
  // A parameter other than Health gets the damage badge and object name.
  bool health = parameter == Players::CharacterParameter::Health;
  Image* pill = AddImage(parent, health ? "HealthParameter" : "DamageParameter", placement, "button-pill", kPillColor,
                         ImageType::Sliced);
  pill->hittable = false;
  platform::SceneObject* root = pill->sceneObject();
  float height = placement.size.y;
  Image* badge = AddImage(root, "Badge", RectPlacement::At({0.0f, 0.5f}, {8, 0}, {height - 12, height - 12}),
                          health ? "badge-health" : "badge-damage", glm::vec4(1.0f));
  badge->hittable = false;
  badge->preserveAspect = true;
  RectPlacement labelPlace{{0, 0}, {1, 1}, {0.5f, 0.5f}, {height * 0.5f, 0}, {-height - 20, 0}};
  Text* label = AddLabel(root, "Value", labelPlace, "0", height * 0.55f);
  label->shadow = true;
  // The difference a drop makes rises from above the badge.
  Text* change = AddLabel(root, "Change", RectPlacement::At({0.5f, 1.0f}, {0, 10}, {placement.size.x, height * 0.8f}), "",
                          height * 0.55f);
  change->outlineWidth = 4.0f;
  change->outlineColor = kOutline;
  // Off until ShowChange has a difference to write into it; AfterUpdate turns it off again when
  // the rise is over.
  change->sceneObject()->SetOn(false);
  auto* shown = root->Attach<Controllers::UiPlayerParameter>();
  shown->_parameter = parameter;
  shown->_label.reset(label);
  shown->_change.reset(change);
  return shown;
}

}  // namespace Client::Ui
