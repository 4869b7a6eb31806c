/*
 * Creates rect objects under a parent and attaches the components that draw on them or take
 * touches. The label and image builders are the base: titles and buttons are made through them, so
 * the font floor and the untouchable text apply there too. Most builders return the new component,
 * which the caller can go on adjusting.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "platform/ui/landscape_placement.h"
#include "platform/ui/rect_layout.h"

namespace Client::Ui {

using namespace platform::ui;
using platform::SceneObject;

Text* AddLabel(SceneObject* parent, const std::string& name, const RectPlacement& placement,
               const std::string& text, float size, Alignment alignment) {
  auto* label = CreateRect(name, parent, placement)->sceneObject()->Attach<Text>();
  label->text = text;
  // Raises small requests to the floor: 20 becomes 36, while 64 stays 64.
  label->fontSize = std::max(size, kSmallestFontSize);
  label->alignment = alignment;
  // Text must not take touches, since a button's label fills the whole pill it lies on.
  label->hittable = false;
  return label;
}

Image* AddImageOn(SceneObject* object, const char* sprite, glm::vec4 color, ImageType type) {
  auto* image = object->Attach<Image>();
  image->SetSprite(sprite);
  image->color = color;
  image->type = type;
  return image;
}

Image* AddImage(SceneObject* parent, const std::string& name, const RectPlacement& placement,
                const char* sprite, glm::vec4 color, ImageType type) {
  return AddImageOn(CreateRect(name, parent, placement)->sceneObject(), sprite, color, type);
}

SceneObject* AddBackdrop(SceneObject* parent, const std::string& name) {
  SceneObject* screen = CreateRect(name, parent, RectPlacement::Fill())->sceneObject();
  Image* shade = AddImage(screen, "Shade", RectPlacement::Fill(), "white", {0.04f, 0.05f, 0.10f, 0.86f});
  // The screen's rect fills only its parent, so the shade needs screen anchors to reach past the
  // safe area.
  shade->sceneObject()->Get<RectLayout>()->anchorsToScreen = true;
  return screen;
}

void PlaceInLandscape(SceneObject* object, const RectPlacement& placement, float scale) {
  // Only stores the values; the object's present rect is not changed here.
  auto* landscape = object->Attach<LandscapePlacement>();
  landscape->landscape = placement;
  landscape->landscapeScale = scale;
}

void AddTouchArea(SceneObject* control, glm::vec2 size) {
  CreateRect("TouchArea", control, RectPlacement::At({0.5f, 0.5f}, {0, 0}, size))->sceneObject()->Attach<Graphic>();
}

Text* AddTitle(SceneObject* parent, const std::string& text, float y) {
  // On the 1080-wide canvas, a centred width of 1000 leaves 40 units each side.
  Text* title = AddLabel(parent, "Title", RectPlacement::At({0.5f, 0.5f}, {0, y}, {1000, 140}), text, 96);
  title->outlineWidth = 5.0f;
  title->shadow = true;
  return title;
}

Button* AddButton(SceneObject* parent, const std::string& name, const RectPlacement& placement,
                  const std::string& caption, glm::vec4 color, float fontSize) {
  Image* image = AddImage(parent, name, placement, "button-pill", color, ImageType::Sliced);
  SceneObject* object = image->sceneObject();
  // Shares the pill's object, while the caption is a child.
  auto* button = object->Attach<Button>();
  Text* label = AddLabel(object, "Label", RectPlacement::Fill(), caption, fontSize);
  label->shadow = true;
  label->outlineWidth = 3.0f;
  label->outlineColor = {0.05f, 0.05f, 0.12f, 0.9f};
  return button;
}

}  // namespace Client::Ui
