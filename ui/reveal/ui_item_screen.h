#pragma once
// The progress toward the next element after a win: the bars fill from `start` to `end` over
// 1.5 s with "{0} %" under them, the title and the next element's model show, and the screen
// closes itself 2 s after Show (or earlier through OnClick, e.g. from a button).
//
// onComplete is raised once per Show, right after the screen hid itself. Each Show places a
// new model instance under `_modelParent` (the level scene is rebuilt after a win).
#include <string>
#include <vector>

#include "framework/event.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Client::Controllers {

class UiItemScreen : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _itemNameLabel;
  platform::Ref<platform::ui::Text> _progressLabel;
  std::vector<platform::Ref<platform::ui::Image>> _progressImages;  // each filled to the progress
  platform::Ref<platform::SceneObject> _modelParent;
  // What the next element is: its name and the health and damage it adds (all optional).
  platform::Ref<platform::ui::Text> _partLabel;
  platform::Ref<platform::ui::Text> _healthLabel;
  platform::Ref<platform::ui::Text> _damageLabel;

  static constexpr float kBarSeconds = 1.5f;
  static constexpr float kShowSeconds = 2.0f;

  Vantel::Event<> onComplete;

  // `model` may be null (nothing is shown in the model's place).
  void Show(float start, float end, const std::string& itemName, const platform::Template* model);
  // Names the element shown and its figures, after Show.
  void ShowPart(const std::string& name, int health, int damage);
  // Hides the screen and raises onComplete; does nothing while the screen is hidden.
  void OnClick();

  // One step a frame for 1.5 s: fills the images and writes the percentage, ending on `endValue`.
  static platform::Routine BarProcess(const std::vector<platform::Ref<platform::ui::Image>>& images,
                                      platform::ui::Text* label, float startValue, float endValue);
  // "{0} %" with the percentage rounded up (0.505 shows 51 %).
  static void WritePercent(platform::ui::Text& label, float value);
};

}  // namespace Client::Controllers
