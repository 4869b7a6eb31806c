#include "ui/notices/save_notice.h"

#include "platform/engine_calls.h"
#include "platform/settings.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

// Shows or hides a banner by polling, at each update, whether the settings store's last write
// failed. The builder puts the component on a root that stays on and toggles only the child
// banner, so hiding the banner doesn't turn off the object that has to show it again.
void SaveNotice::Update() {
  platform::SceneObject* banner = _banner.get();
  bool failing = platform::Settings::Store().lastWriteFailed();
  if (banner && banner->isOn() != failing) banner->SetOn(failing);
}

SaveNotice* BuildSaveNotice(platform::SceneObject* parent) {
  platform::BuildScope build;
  platform::SceneObject* root = CreateRect("SaveNotice", parent, RectPlacement::Fill())->sceneObject();
  Image* banner = AddImage(root, "SaveProblem", RectPlacement::At({0.5f, 0.5f}, {0, 450}, {1000, 100}), "button-pill",
                           {0.55f, 0.08f, 0.08f, 0.92f}, ImageType::Sliced);
  // Touches pass through the banner to the screen it covers.
  banner->hittable = false;
  Text* label = AddLabel(banner->sceneObject(), "Text", RectPlacement::Fill(), SaveNotice::kText, 46);
  label->shadow = true;
  banner->sceneObject()->SetOn(false);
  auto* notice = root->Attach<SaveNotice>();
  notice->_banner.reset(banner->sceneObject());
  return notice;
}

}  // namespace Client::Ui
