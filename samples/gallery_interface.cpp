/*
 * Draws the gallery's flat layer over the 3D scene: while turned on, the component is registered
 * as an overlay provider, and BuildUi fills the draw list it is handed. Nothing is kept between
 * calls; positions are constants in a 540 x 960 space, brought to the window's size by one scale
 * factor. Items are added back to front, so a panel comes before what lies on it.
 */
#include "samples/gallery_interface.h"

#include <algorithm>
#include <string>

#include "model/sprite_names.h"
#include "model/super_attack_type.h"
#include "platform/render/art_kit.h"
#include "platform/time.h"

namespace samples {

using platform::ArtKit;
using platform::TextAlign;
using platform::TextStyle;
using platform::TextVerticalAlign;
using platform::UiDrawList;
using platform::UiMaterial;
using platform::UiRect;

// Adding here and removing in OnTurnOff must stay a pair, or the list of overlays and the
// component's state drift apart.
void GalleryInterface::OnTurnOn() { platform::UiOverlays::Add(this); }
void GalleryInterface::OnTurnOff() { platform::UiOverlays::Remove(this); }

void GalleryInterface::BuildUi(UiDrawList& list, glm::vec2 screen) {
  const ArtKit& art = ArtKit::Get();
  // Laid out for a portrait reference of 540 x 960 and scaled to the window.
  float s = std::min(screen.x / 540.0f, screen.y / 960.0f);
  // Takes reference units and gives screen ones. The smaller ratio wins, so both sides fit: a 1080
  // x 1200 screen gives min(2, 1.25) = 1.25. Layout starts at the origin, so spare room is left at
  // the far side, not shared out.
  auto r = [s](float x, float y, float w, float h) { return UiRect{{x * s, y * s}, {w * s, h * s}}; };

  TextStyle title;
  // Sizes that do not pass through r, such as fonts and outlines, must be multiplied by s by hand.
  title.fontSize = 34 * s;
  title.align = TextAlign::Center;
  title.outlineWidth = 3 * s;
  title.outlineColor = {0.1f, 0.1f, 0.2f, 1};
  list.AddText("Kitbash Gallery", r(0, 12, 540, 44), title);

  list.AddSlicedSprite(r(8, 560, 524, 392), art.Get("panel"), {0.16f, 0.18f, 0.26f, 0.92f});

  // One emblem per hero set, closer together when more sets would run off the panel.
  const int emblems = Client::Characters::kSuperAttackTypeCount;
  // Nine sets keep the full step of 57; twelve get 522 / 12 = 43.5, less than an emblem's width of
  // 52, so neighbours then overlap.
  const float emblemStep = std::min(57.0f, 522.0f / static_cast<float>(emblems));
  for (int i = 0; i < emblems; ++i)
    list.AddSprite(r(18 + static_cast<float>(i) * emblemStep, 572, 52, 52), art.Get(Client::Sprites::EmblemName(i)));
  for (int i = 0; i < Client::Sprites::kFlagCount; ++i)
    list.AddSprite(r(18 + i * 43.0f, 634, 38, 26), art.Get(Client::Sprites::FlagName(i)));

  list.AddSlicedSprite(r(18, 674, 150, 56), art.Get("button"), {0.25f, 0.75f, 0.3f, 1});
  TextStyle button;
  button.fontSize = 26 * s;
  button.align = TextAlign::Center;
  button.verticalAlign = TextVerticalAlign::Middle;
  // The label's box starts 4 units above the button's, which lifts the centred text off the
  // sprite's middle.
  list.AddText("Play", r(18, 670, 150, 56), button);
  list.AddSlicedSprite(r(178, 674, 150, 56), art.Get("button-pill"), {0.95f, 0.6f, 0.15f, 1}, UiMaterial::Greyscale);
  list.AddText("Locked", r(178, 670, 150, 56), button);

  list.AddSprite(r(340, 672, 56, 56), art.Get("coin"));
  TextStyle amount;
  amount.fontSize = 24 * s;
  amount.verticalAlign = TextVerticalAlign::Middle;
  amount.color = {1, 0.9f, 0.4f, 1};
  list.AddText("1250", r(400, 672, 120, 56), amount);

  list.AddSprite(r(18, 742, 48, 48), art.Get("badge-health"));
  list.AddSprite(r(70, 742, 48, 48), art.Get("badge-damage"));
  // The white tint is spelled out only to reach the material argument after it.
  list.AddSprite(r(122, 742, 48, 48), art.Get(Client::Sprites::EmblemName(3)), glm::vec4(1), UiMaterial::Greyscale);
  list.AddFilledSprite(r(180, 742, 48, 48), art.Get("circle"), platform::FillMethod::Radial360, 0.7f,
                       {0.3f, 0.8f, 1.0f, 1});
  // The dark track goes in first, then the fill on the same rectangle, covering 0.6 of its 150
  // units.
  list.AddSlicedSprite(r(240, 756, 150, 20), art.Get("bar"), {0.1f, 0.1f, 0.12f, 1});
  list.AddFilledSprite(r(240, 756, 150, 20), art.Get("bar"), platform::FillMethod::Horizontal, 0.6f,
                       {0.95f, 0.8f, 0.2f, 1});

  // A sprite on four turned corners: rotation needs nothing special.
  glm::vec2 c = glm::vec2(428, 766) * s;
  float angle = 0.5f;
  // Two perpendicular half-sides of 24 units, turned by half a radian (about 29 degrees). Adding
  // and subtracting them from the centre gives a square of side 48, its corners listed in order
  // around the edge.
  glm::vec2 ax = glm::vec2(std::cos(angle), std::sin(angle)) * 24.0f * s;
  glm::vec2 ay = glm::vec2(-std::sin(angle), std::cos(angle)) * 24.0f * s;
  list.AddSpriteQuad({c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}, art.Get("star"), {1, 0.85f, 0.2f, 1});

  // A part card: panel, a model drawn by its own camera, a caption.
  list.AddSlicedSprite(r(18, 802, 120, 140), art.Get("panel"), {0.9f, 0.92f, 1.0f, 1});
  if (_cardModel) list.AddModel(_cardModel.get(), r(24, 808, 108, 104), {.yawDegrees = 25, .pitchDegrees = 10});
  TextStyle caption;
  caption.fontSize = 16 * s;
  caption.color = {0.15f, 0.15f, 0.25f, 1};
  caption.align = TextAlign::Center;
  list.AddText("Head", r(18, 914, 120, 24), caption);

  TextStyle body;
  body.fontSize = 17 * s;
  body.wrap = true;
  body.color = {0.85f, 0.88f, 1.0f, 1};
  // Both texts below lie inside this box. The pop must come before the hand pointer, which ends at
  // 798, above the clip's edge at 802, and would otherwise be cut away.
  list.PushClip(r(150, 802, 372, 140));
  list.AddText("Wrapped text fills the width of its rectangle and breaks between words; "
               "a clip rectangle keeps it inside its box. Right below: right-aligned.",
               r(150, 802, 372, 110), body);
  body.align = TextAlign::Right;
  body.wrap = false;
  list.AddText("frame " + std::to_string(platform::GameTime::frame()), r(150, 912, 372, 24), body);
  list.PopClip();
  list.AddSprite(r(470, 740, 44, 58), art.Get("hand-pointer"));
}

}  // namespace samples
