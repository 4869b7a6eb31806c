#include "ui/reveal/ui_item_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_calls.h"
#include "platform/time.h"

namespace Client::Controllers {

void UiItemScreen::Show(float start, float end, const std::string& itemName, const platform::Template* model) {
  sceneObject()->SetOn(true);
  // Shown again while open: the new run replaces the old one.
  StopAllRoutines();
  CancelCallLater("OnClick");
  StartRoutine(BarProcess(_progressImages, _progressLabel.get(), start, end));
  if (_itemNameLabel) _itemNameLabel->text = itemName;
  // Spawned under the parent, the instance keeps the template's own local placement.
  if (model && _modelParent) platform::Spawn(*model, _modelParent.get());
  CallLater("OnClick", kShowSeconds, [this] { OnClick(); });
}

void UiItemScreen::ShowPart(const std::string& name, int health, int damage) {
  if (_partLabel) _partLabel->text = name;
  if (_healthLabel) _healthLabel->text = "+" + std::to_string(health);
  if (_damageLabel) _damageLabel->text = "+" + std::to_string(damage);
}

void UiItemScreen::OnClick() {
  if (!sceneObject()->isOn()) return;
  sceneObject()->SetOn(false);  // also drops the pending "OnClick"
  onComplete.Invoke();
}

platform::Routine UiItemScreen::BarProcess(const std::vector<platform::Ref<platform::ui::Image>>& images,
                                           platform::ui::Text* label, float startValue, float endValue) {
  float t = 0.0f;
  while (t < 1.0f) {
    t += platform::GameTime::delta() / kBarSeconds;
    float value = startValue + (endValue - startValue) * std::min(t, 1.0f);
    for (const auto& image : images)
      if (image) image->setFillAmount(value);
    if (label) WritePercent(*label, value);
    co_await platform::Wait::NextFrame();
  }
}

void UiItemScreen::WritePercent(platform::ui::Text& label, float value) {
  // The float product of a round fraction lands a hair above the whole number (0.3f * 100 is
  // 30.000002): rounding that up would show one percent too many.
  int percent = static_cast<int>(std::ceil(value * 100.0f - 1e-3f));
  label.text = std::to_string(percent);
  label.text += " %";
}

}  // namespace Client::Controllers
