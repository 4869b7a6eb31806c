#pragma once
// Short ways for the authored screens to add images and labels to interface objects.
#include <glm/vec4.hpp>

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace content {

platform::ui::Image* AddImage(platform::SceneObject* object, const char* sprite, glm::vec4 colour,
                              platform::ui::ImageType type = platform::ui::ImageType::Sliced);
// A centred label on a new rect that lets touches through.
platform::ui::Text* AddLabel(platform::SceneObject* parent, const std::string& name,
                             const platform::ui::RectPlacement& placement, const std::string& text, float size,
                             glm::vec4 colour = glm::vec4(1.0f));

}  // namespace content
