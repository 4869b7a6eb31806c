#pragma once
// The interface toolkit's sample screen, over the gallery's world in the scene "GalleryUi":
// a panel with buttons that grey out while they cannot be used, a label counting taps, a
// radial fill that charges with them, and a part card that can be dragged onto a drop zone,
// which lights up while the card is over it.
#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace samples {

inline constexpr const char* kGalleryUiScene = "GalleryUi";

void BuildGalleryUiScene(platform::Scene& scene);

class SampleScreen : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _tapsLabel;
  platform::Ref<platform::ui::Text> _chargeLabel;
  platform::Ref<platform::ui::Text> _dropLabel;
  platform::Ref<platform::ui::Image> _spendImage;
  platform::Ref<platform::ui::Image> _resetImage;
  platform::Ref<platform::ui::Image> _charge;
  platform::Ref<platform::ui::Image> _spendBar;
  platform::Ref<platform::ui::Image> _dropZone;
  int _spendPrice = 5;
  int _chargeSteps = 10;

  // Builds the screen on a new canvas and returns its controller.
  static SampleScreen* Build();

  int taps() const { return _taps; }
  int drops() const { return _drops; }
  bool zoneLit() const { return _zoneLit; }

  void Tap() { ++_taps; }
  // Only does something while the price can be paid (the button stays pressable when grey).
  void Spend();
  void Reset() { _taps = 0; }
  void SetZoneLit(bool lit) { _zoneLit = lit; }
  void CardDropped() { ++_drops; }

 protected:
  void AfterUpdate() override { Refresh(); }

 private:
  void Refresh();

  int _taps = 0;
  int _drops = 0;
  bool _zoneLit = false;
};

}  // namespace samples
