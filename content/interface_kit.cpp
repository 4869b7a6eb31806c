/*
 * Wraps the usual steps for an image or a label, and returns the new component so that callers can
 * adjust it further.
 */
#include "content/interface_kit.h"

#include "platform/ui/rect_transform.h"

namespace content {

using namespace platform::ui;

// The object's rect is left as it is, so the caller places it.
Image* AddImage(platform::SceneObject* object, const char* sprite, glm::vec4 colour, ImageType type) {
  auto* image = object->AddComponent<Image>();
  image->SetSprite(sprite);
  image->color = colour;
  image->type = type;
  return image;
}

Text* AddLabel(platform::SceneObject* parent, const std::string& name, const RectPlacement& placement,
               const std::string& text, float size, glm::vec4 colour) {
  auto* label = CreateRect(name, parent, placement)->sceneObject()->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = Alignment::MiddleCenter;
  label->color = colour;
  // A label lying on a button would otherwise take the touches meant for it.
  label->raycastTarget = false;
  return label;
}

}  // namespace content
