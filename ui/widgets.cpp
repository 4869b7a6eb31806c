#include "ui/widgets.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace Client::Ui {

using namespace platform::ui;

Text* AddLabel(platform::SceneObject* parent, const std::string& name, const RectPlacement& placement,
               const std::string& text, float size, Alignment alignment) {
  auto* label = CreateRect(name, parent, placement)->sceneObject()->AddComponent<Text>();
  label->text = text;
  label->fontSize = std::max(size, kSmallestFontSize);
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

Image* AddImage(platform::SceneObject* parent, const std::string& name, const RectPlacement& placement,
                const char* sprite, glm::vec4 color, ImageType type) {
  auto* image = CreateRect(name, parent, placement)->sceneObject()->AddComponent<Image>();
  image->SetSprite(sprite);
  image->color = color;
  image->type = type;
  return image;
}

Button* AddButton(platform::SceneObject* parent, const std::string& name, const RectPlacement& placement,
                  const std::string& caption, glm::vec4 color, float fontSize) {
  Image* image = AddImage(parent, name, placement, "button-pill", color, ImageType::Sliced);
  platform::SceneObject* object = image->sceneObject();
  auto* button = object->AddComponent<Button>();
  Text* label = AddLabel(object, "Label", RectPlacement::Fill(), caption, fontSize);
  label->shadow = true;
  label->outlineWidth = 3.0f;
  label->outlineColor = {0.05f, 0.05f, 0.12f, 0.9f};
  return button;
}

}  // namespace Client::Ui
