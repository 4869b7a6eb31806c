/*
 * Turns the registered world bars and labels into 2D draw commands for one camera.
 * BuildWorldOverlays projects each to a screen point and a pixels-per-unit scale, sorts them far
 * to near so that nearer ones are painted over farther ones, slides those marked keepOnScreen
 * inward, then has DrawBar or DrawLabel add the commands.
 */
#include "platform/render/world_overlays.h"

#include <algorithm>
#include <vector>

#include "platform/render/art_kit.h"
#include "platform/render/font.h"
#include "platform/render/text_layout.h"
#include "platform/render/render_registry.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"

namespace platform {

namespace {

// One projected bar or label: exactly one of the two pointers is set.
struct Overlay {
  float depth;
  glm::vec2 point;
  float pixelsPerUnit;
  const WorldLabel* label;
  const WorldBar* bar;
};

void DrawBar(const WorldBar& bar, const Overlay& o, UiDrawList& out) {
  glm::vec2 scale(bar.sceneObject()->worldScale());
  glm::vec2 size = bar.size * glm::abs(scale) * o.pixelsPerUnit;
  // The y scale serves both axes, so the border is equally thick on all sides.
  float border = bar.border * std::abs(scale.y) * o.pixelsPerUnit;
  UiRect back{o.point - size * 0.5f, size};
  const Sprite& shape = ArtKit::Get().Get("bar");
  // Corners shrink with a bar lower than its sprite but never grow: 10 pixels against a 40 pixel
  // sprite gives 0.25.
  float corners = std::min(1.0f, size.y / shape.size().y);
  out.AddSlicedSprite(back, shape, bar.backColor, UiMaterial::Default, corners);
  UiRect inner{back.position + glm::vec2(border), glm::max(size - glm::vec2(2 * border), glm::vec2(0))};
  if (bar.fillAmount() <= 0.0f || inner.size.x <= 0.0f) return;
  UiRect fill{inner.position, {inner.size.x * bar.fillAmount(), inner.size.y}};
  out.AddSlicedSprite(fill, shape, bar.fillColor, UiMaterial::Default, std::min(1.0f, inner.size.y / shape.size().y));
}

void DrawLabel(const WorldLabel& label, const Overlay& o, UiDrawList& out) {
  float scale = std::abs(label.sceneObject()->worldScale().y);
  TextStyle style;
  style.fontSize = label.fontSize * scale * o.pixelsPerUnit;
  if (style.fontSize < 1.0f) return;
  style.color = label.color;
  style.align = label.align;
  style.verticalAlign = TextVerticalAlign::Middle;
  style.outlineColor = label.outlineColor;
  style.outlineWidth = label.outlineWidth * style.fontSize;
  // A rect centred on the point, wide enough for any single line; text never wraps.
  glm::vec2 box(style.fontSize * 64.0f, style.fontSize * 8.0f);
  out.AddText(label.text, {o.point - box * 0.5f, box}, style);
}

// How big the overlay is drawn, in pixels.
glm::vec2 DrawnSize(const Overlay& o) {
  // Must use the same scale as DrawBar and DrawLabel, or KeepInside would hold the wrong extent on
  // screen.
  if (o.bar) return o.bar->size * glm::abs(glm::vec2(o.bar->sceneObject()->worldScale())) * o.pixelsPerUnit;
  Font* font = Fonts::Default();
  if (!font) return glm::vec2(0.0f);
  float fontSize = o.label->fontSize * std::abs(o.label->sceneObject()->worldScale().y) * o.pixelsPerUnit;
  return MeasureText(*font, o.label->text, fontSize);
}

}  // namespace

// The centre may come no nearer to an edge than half the size plus the margin: on a 1000 pixel
// axis, size 200 and margin 20 allow 120 to 880. If it can't fit, low exceeds high, where
// std::clamp is undefined, so it is centred instead.
glm::vec2 KeepInside(glm::vec2 centre, glm::vec2 size, glm::vec2 screenSize, float margin) {
  glm::vec2 low = size * 0.5f + glm::vec2(margin);
  glm::vec2 high = screenSize - low;
  for (int axis = 0; axis < 2; ++axis)
    centre[axis] = low[axis] > high[axis] ? screenSize[axis] * 0.5f : std::clamp(centre[axis], low[axis], high[axis]);
  return centre;
}

void BuildWorldOverlays(const CameraPose& camera, glm::vec2 screenSize, UiDrawList& out) {
  const RenderRegistry& registry = RenderRegistry::Current();
  std::vector<Overlay> overlays;
  auto place = [&](const Component* c, glm::vec3 offset, const WorldLabel* label, const WorldBar* bar) {
    glm::vec3 s = CameraMath::WorldToScreen(camera, screenSize, c->sceneObject()->position() + offset);
    if (s.z <= 0.05f) return;  // behind or at the camera
    float pixelsPerUnit = CameraMath::PixelsPerUnit(camera.fieldOfView, screenSize.y, s.z);
    // Close to the camera an overlay would fill the screen: hold it at its tallest.
    float tallest = label ? label->tallestOnScreen : bar->tallestOnScreen;
    // A label counts as one em high here, however many lines it has. With a height of 0.5, tallest
    // 0.1 and a 1000 pixel high screen, the scale is held to 200, which draws 100 pixels.
    float height = (label ? label->fontSize : bar->size.y) * std::abs(c->sceneObject()->worldScale().y);
    if (tallest > 0.0f && height > 0.0f) pixelsPerUnit = std::min(pixelsPerUnit, tallest * screenSize.y / height);
    overlays.push_back({s.z, glm::vec2(s), pixelsPerUnit, label, bar});
  };
  for (const WorldBar* bar : registry.bars) place(bar, bar->offset, nullptr, bar);
  for (const WorldLabel* label : registry.labels)
    if (!label->text.empty() && label->color.a > 0.0f) place(label, label->offset, label, nullptr);
  // Stable, so at equal depth bars stay below labels, as they were placed first.
  std::stable_sort(overlays.begin(), overlays.end(), [](const Overlay& a, const Overlay& b) { return a.depth > b.depth; });
  float margin = kScreenEdgeMargin * screenSize.y;
  for (Overlay& o : overlays)
    if ((o.bar && o.bar->keepOnScreen) || (o.label && o.label->keepOnScreen))
      o.point = KeepInside(o.point, DrawnSize(o), screenSize, margin);
  for (const Overlay& o : overlays) {
    if (o.bar) DrawBar(*o.bar, o, out);
    if (o.label) DrawLabel(*o.label, o, out);
  }
}

}  // namespace platform
