#pragma once
// Small builders shared by the screens: labels, images and buttons on rect objects, sized in
// units of the 1080x1920 reference canvas.
#include <glm/vec4.hpp>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace Client::Ui {

// Text below this size cannot be read on a 540x960 phone screen.
inline constexpr float kSmallestFontSize = 36.0f;
// The least a thumb must hit, across its smaller side (44 CSS pixels on a small phone).
inline constexpr float kMinTouchSize = platform::ui::Canvas::kThumbSize;
// Between the safe area's edges and what stands along them.
inline constexpr float kEdgeMargin = 24.0f;

platform::ui::Text* AddLabel(platform::SceneObject* parent, const std::string& name,
                             const platform::ui::RectPlacement& placement, const std::string& text, float size,
                             platform::ui::Alignment alignment = platform::ui::Alignment::MiddleCenter);
platform::ui::Image* AddImage(platform::SceneObject* parent, const std::string& name,
                              const platform::ui::RectPlacement& placement, const char* sprite, glm::vec4 color,
                              platform::ui::ImageType type = platform::ui::ImageType::Simple);
// An image on an object whose rect is already placed.
platform::ui::Image* AddImageOn(platform::SceneObject* object, const char* sprite, glm::vec4 color,
                                platform::ui::ImageType type = platform::ui::ImageType::Sliced);
// A screen over the safe area standing on a dimmed shade that covers the whole screen (its
// first child, which also takes the touches meant for what lies behind); the screen's object.
platform::SceneObject* AddBackdrop(platform::SceneObject* parent, const std::string& name);
// Where `object` stands while the screen is wider than tall (its own placement is portrait's);
// `scale` multiplies its size there.
void PlaceInLandscape(platform::SceneObject* object, const platform::ui::RectPlacement& placement, float scale = 1.0f);
// An invisible touch area round a control drawn smaller than a thumb needs, `size` across,
// centred on it; touches on it go to the control.
void AddTouchArea(platform::SceneObject* control, glm::vec2 size);
// A big outlined title, centred `y` units above the middle.
platform::ui::Text* AddTitle(platform::SceneObject* parent, const std::string& text, float y);
// A tinted pill with a caption; the button is on the returned object.
platform::ui::Button* AddButton(platform::SceneObject* parent, const std::string& name,
                                const platform::ui::RectPlacement& placement, const std::string& caption,
                                glm::vec4 color, float fontSize = 64.0f);

}  // namespace Client::Ui
