#pragma once
// "Progress can't be saved on this device": a banner over the screens while the last save of
// the stored settings failed (a full disk, a browser's storage quota). The store tries again at
// every save; the banner goes once one succeeds.
#include "platform/component.h"
#include "platform/scene.h"

namespace Client::Ui {

class SaveNotice : public platform::Component {
 public:
  static constexpr const char* kText = "Progress can't be saved on this device";

  platform::Ref<platform::SceneObject> _banner;  // shown while saving fails

 protected:
  void Update() override;
};

// The notice as an object tree ("SaveNotice"), a banner across the upper screen of the 1080x1920 reference
// canvas; build it after the screens so it shows over them.
SaveNotice* BuildSaveNotice(platform::SceneObject* parent);

}  // namespace Client::Ui
