#pragma once
// The slot machine that picks this fight's super attack: a highlight runs left to right over
// the hero icons, wrapping, 20 to 29 steps that slow down along `_speedCurve`, stops on one
// icon and reports it. The icons are shuffled first, so any of them can win.
//
// Each child of `_slotParent` is a slot with three children: 0 the plain frame, 1 the
// highlighted frame, 2 the Image that shows the icon. Slots beyond the icons are hidden; with
// more icons than slots only the first (after shuffling) can be chosen.
//
// Show activates the screen's object; onComplete is called once, after the screen hid itself.
// With a single icon it is highlighted at once and reported after 1.5 s. With no icon or no
// slot there is nothing to spin: an error is logged and the first icon (or null) is reported
// at once, so the lobby never sticks here.
//
// Under the slots a caption names the icon the highlight is on, so when the machine stops it
// names the super attack it chose.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/routine.h"
#include "platform/ui/curve.h"
#include "platform/ui/text.h"

namespace Client::Controllers {

class UiChooseElementScreen : public platform::Component {
 public:
  using Completion = std::function<void(const platform::Sprite*)>;

  platform::Ref<platform::SceneObject> _slotParent;
  // The wait between highlight steps in seconds, over the steps' progress 0..1.
  platform::ui::Curve _speedCurve;
  std::vector<const platform::Sprite*> _sprites;  // this run's icons, shuffled
  Completion _onComplete;
  std::string _tickSound;  // heard at every highlight step
  // The caption and what it says of an icon (both optional).
  platform::Ref<platform::ui::Text> _caption;
  std::function<std::string(const platform::Sprite*)> _captionOf;

  static constexpr float kSingleIconSeconds = 1.5f;
  static constexpr float kFinalPause = 0.4f;

  void Show(const std::vector<const platform::Sprite*>& sprites, Completion onComplete);

  // Runs the highlight over the first `slotsCount` slots and calls back with the slot it
  // stopped on: (steps - 1) mod slotsCount for steps drawn from 20..29.
  static platform::Routine SlotMachineProcess(platform::SceneObject* slotParent, const platform::ui::Curve& speed,
                                              int slotsCount, std::function<void(int)> callback,
                                              std::string tickSound = {});
  // Plain frame on every slot but `slotId`, highlighted frame on it.
  static void Highlight(platform::SceneObject* slotParent, int slotsCount, int slotId);

 protected:
  // After the frame's routines, which move the highlight.
  void AfterUpdate() override;

 private:
  void Finish(int slotId);
  int _captioned = -1;  // the slot the caption names
};

}  // namespace Client::Controllers
