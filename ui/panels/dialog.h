#pragma once
// A dialog over the current screen: a shade that takes every touch meant for what lies behind,
// a box with a title and the dialog's buttons. Open shows it, Close (or the back key while it
// is the newest one open) hides it. It stays touchable while an outer input group blocks the
// canvas, as the first level's lesson does.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace Client::Ui {

class Dialog : public platform::Component, public platform::BackHandler {
 public:
  std::function<void()> onClosed;  // after a close by a button or the back key

  void Open() { sceneObject()->SetOn(true); }
  void Close();
  bool isOpen() const { return sceneObject()->activeInTree(); }
  bool OnBack() override;

  // The box the dialog's contents go in, centred in the safe area.
  platform::SceneObject* box() const { return _box.get(); }

  // Builds a closed dialog named `name` under `parent` (a screen over the canvas) with a box
  // of `size` and `title` at its top.
  static Dialog* Build(platform::SceneObject* parent, const std::string& name, const std::string& title,
                       glm::vec2 size);
  // A button across the box (less `inset` on each side), its middle `y` above the box's middle;
  // the bot leaves every dialog button alone.
  platform::ui::Button* AddButton(const std::string& name, const std::string& caption, float y, glm::vec4 colour,
                                  float inset = 60.0f);
  // A label across the box, its middle `y` above the box's middle.
  platform::ui::Text* AddText(const std::string& name, const std::string& text, float y, float height,
                              float fontSize);

 private:
  platform::Ref<platform::SceneObject> _box;
};

// What dialogs are drawn in.
namespace DialogColours {
inline constexpr glm::vec4 kGo{0.25f, 0.78f, 0.32f, 1.0f};
inline constexpr glm::vec4 kPlain{0.3f, 0.35f, 0.5f, 1.0f};
inline constexpr glm::vec4 kDanger{0.86f, 0.28f, 0.24f, 1.0f};
}  // namespace DialogColours

}  // namespace Client::Ui
