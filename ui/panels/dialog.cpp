/*
 * Builds a titled box on a backdrop and handles its opening, closing and back key. The dialog is
 * its root object's on state: there is no separate flag, so one under a hidden parent counts as
 * closed. Build has to come first, because AddButton and AddText size their widgets from the box
 * it stores.
 */
#include "ui/panels/dialog.h"

#include "platform/engine_calls.h"
#include "platform/ui/input_group.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

namespace {
constexpr glm::vec4 kBox{0.13f, 0.15f, 0.24f, 0.98f};
constexpr float kTitleHeight = 150.0f;
}  // namespace

// Does nothing on a closed dialog, so onClosed runs once per closing. The object goes off before
// the callback, which may therefore call Close again without looping.
void Dialog::Close() {
  if (!isOpen()) return;
  sceneObject()->SetOn(false);
  if (onClosed) onClosed();
}

bool Dialog::OnBack() {
  // A closed dialog leaves the key for others to handle.
  if (!isOpen()) return false;
  Close();
  return true;
}

Dialog* Dialog::Build(platform::SceneObject* parent, const std::string& name, const std::string& title,
                      glm::vec2 size) {
  platform::SceneObject* root = AddBackdrop(parent, name);
  auto* group = root->Attach<InputGroup>();
  group->ignoreOuterGroups = true;
  auto* dialog = root->Attach<Dialog>();
  Image* box = AddImage(root, "Box", RectPlacement::At({0.5f, 0.5f}, {0, 0}, size), "panel", kBox, ImageType::Sliced);
  dialog->_box.reset(box->sceneObject());
  Text* heading = AddLabel(box->sceneObject(), "Title", RectPlacement::At({0.5f, 1.0f}, {0, -20}, {size.x - 40, kTitleHeight}),
                           title, 84);
  heading->color = {1.0f, 0.85f, 0.25f, 1.0f};
  heading->outlineWidth = 4.0f;
  heading->outlineColor = {0.05f, 0.05f, 0.12f, 1.0f};
  root->SetOn(false);
  return dialog;
}

Button* Dialog::AddButton(const std::string& name, const std::string& caption, float y, glm::vec4 colour, float inset) {
  // The inset counts on both sides: in a box 760 wide the default 60 gives a button 640 wide.
  float width = _box->Get<RectLayout>()->size.x - 2.0f * inset;
  Button* button = Ui::AddButton(_box.get(), name, RectPlacement::At({0.5f, 0.5f}, {0, y}, {width, kMinTouchSize}),
                                 caption, colour, 60);
  button->optional = true;
  return button;
}

Text* Dialog::AddText(const std::string& name, const std::string& text, float y, float height, float fontSize) {
  float width = _box->Get<RectLayout>()->size.x - 80.0f;
  Text* label = AddLabel(_box.get(), name, RectPlacement::At({0.5f, 0.5f}, {0, y}, {width, height}), text, fontSize);
  label->wrap = true;
  return label;
}

}  // namespace Client::Ui
