/*
 * Builds both super-attack buttons from one shared tree of images and wires the parts into the
 * view that shows them. The two public functions differ in parent and caption, and only the
 * player's button also gets a Button to press. ButtonBurst then animates one ring of that tree in
 * Update, taking its progress from a particle system used purely as a clock. The root is left
 * switched off, so nothing is seen until something turns it on.
 */
#include "content/super_attack_buttons.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::SuperAttackButtonView;

constexpr float kButtonSize = 250.0f;
// From the bottom right corner, clear of the fighters' feet, with room for the caption below.
const glm::vec2 kOffset{-170.0f, 230.0f};
constexpr int kCanvasOrder = 5;  // above the world's labels, below screens that cover the fight
const glm::vec4 kGaugeColour{1.0f, 0.78f, 0.15f, 1.0f};

Image* AddImage(SceneObject* parent, const char* name, const RectPlacement& placement, const char* sprite,
                const glm::vec4& colour) {
  auto* image = CreateRect(name, parent, placement)->sceneObject()->Attach<Image>();
  image->SetSprite(sprite);
  image->color = colour;
  // Images take no hits unless the caller says otherwise, so the decorations cannot swallow a
  // press meant for the dial.
  image->hittable = false;
  return image;
}

// Children by position: 0 the waiting glow, 1 the firing burst (the automatic button reads
// these two), then the dial, its gauge, the icon and the lines of a full gauge.
SuperAttackButtonView* BuildButton(SceneObject* parent, const char* name, const char* caption) {
  SceneObject* root = CreateRect(name, parent, RectPlacement::At({1.0f, 0.0f}, kOffset, {kButtonSize, kButtonSize}))->sceneObject();
  AddImage(root, "Waiting", RectPlacement::Fill(-18), "ring", {1.0f, 1.0f, 1.0f, 0.35f});

  // Alpha starts at zero, so the ring stays unseen until ButtonBurst raises it.
  Image* ring = AddImage(root, "Burst", RectPlacement::Fill(), "ring", {1.0f, 0.9f, 0.4f, 0.0f});
  auto* clock = ring->sceneObject()->Attach<ParticleSystem>();
  clock->burstCount = 0;
  // The same length that ButtonBurst divides by, so one play of the clock takes its progress from
  // 0 to 1.
  clock->duration = ButtonBurst::kLength;
  auto* burst = ring->sceneObject()->Attach<ButtonBurst>();
  burst->_clock.reset(clock);
  burst->_ring.reset(ring);
  burst->_size = kButtonSize;

  Image* dial = AddImage(root, "Dial", RectPlacement::Fill(), "circle", {0.12f, 0.13f, 0.22f, 0.9f});
  dial->hittable = true;
  Image* fill = AddImage(root, "Gauge", RectPlacement::Fill(10), "ring", kGaugeColour);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Radial360;
  fill->setFillAmount(0.0f);
  Image* icon = AddImage(root, "Icon", RectPlacement::Fill(48), "emblem-0", glm::vec4(1.0f));
  icon->preserveAspect = true;

  SceneObject* lines = CreateRect(kSuperAttackLines, root, RectPlacement::Fill(-30))->sceneObject();
  AddImage(lines, "Shine", RectPlacement::Fill(), "ring", {1.0f, 0.95f, 0.55f, 0.9f});
  for (int i = 0; i < 4; ++i) {
    // One star near each corner: i = 0 gives (0.08, 0.08), 1 gives (0.92, 0.08), 2 gives (0.08,
    // 0.92) and 3 gives (0.92, 0.92).
    glm::vec2 corner{i % 2 == 0 ? 0.08f : 0.92f, i < 2 ? 0.08f : 0.92f};
    AddImage(lines, "Star", RectPlacement::At(corner, {0, 0}, {64, 64}), "star", {1.0f, 0.95f, 0.6f, 1.0f});
  }
  // Switched apart from the root, so showing the button does not light the lines with it.
  lines->SetOn(false);

  // Under the dial, clear of it.
  auto* label = CreateRect("Caption", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -8}, {360, 60}})
                    ->sceneObject()
                    ->Attach<Text>();
  label->text = caption;
  label->fontSize = 44;
  label->shadow = true;
  label->hittable = false;

  auto* view = root->Attach<SuperAttackButtonView>();
  view->_iconImage.reset(icon);
  view->_filledImage.reset(fill);
  view->_linesObject.reset(lines);
  root->SetOn(false);
  return view;
}

}  // namespace

SuperAttackButtonView* AddSuperAttackButton(SceneObject* screen) {
  SuperAttackButtonView* view = BuildButton(screen, kSuperAttackButton, "SUPER!");
  auto* button = view->sceneObject()->Attach<Button>();
  button->optional = true;  // the fight goes on without it
  // The name must stay the one BuildButton gives the dial, since the result of the lookup is used
  // directly.
  button->targetGraphic.reset(view->sceneObject()->Find("Dial")->Get<Graphic>());
  view->_button.reset(button);
  return view;
}

SuperAttackButtonView* AddSuperAttackAutoButton() {
  Canvas* canvas = CreateCanvas("SuperAttackCanvas");
  canvas->drawOrder = kCanvasOrder;
  return BuildButton(canvas->sceneObject(), "SuperAttackAutoButton", "AUTO");
}

void ButtonBurst::Update() {
  Image* ring = _ring.get();
  ParticleSystem* clock = _clock.get();
  if (!ring || !clock) return;
  // A clock that has not played yet counts as finished, which keeps the ring hidden. At 0.125 s t
  // is 0.25: alpha 0.75 and, for a size of 250, a ring 100 across on its way to 400.
  float t = clock->playCount() > 0 ? clock->time() / kLength : 1.0f;
  if (t >= 1.0f) {
    ring->color.a = 0.0f;
    return;
  }
  ring->color.a = 1.0f - t;
  if (auto* rect = ring->sceneObject()->Get<RectLayout>()) rect->size = glm::vec2(_size * 1.6f * t);
}

}  // namespace content
