/*
 * Paints the game's sprites in code and hands them to the art kit as a list of recipes, each
 * giving a name, a pixel size, borders and a painter. The painters describe shapes as signed
 * distances, negative inside, and lay fills over one another from back to front. Subtracting from
 * a distance therefore grows a shape and adding shrinks it, min joins shapes and max intersects
 * them, and subtracting an offset from the sampled point moves the shape by that offset.
 */
#include "content/game_sprites.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/hero_sets/hero_set.h"
#include "model/sprite_names.h"
#include "platform/render/art_kit.h"

namespace content {

namespace {

using glm::vec2;
using glm::vec4;
using platform::Hex;
using platform::Painter;
using platform::Sdf;
using platform::SpriteRecipe;
using namespace platform::Shape;

// ---------------------------------------------------------------- emblems

// The set's outline with a drop shadow and a rim, a field lit from above, and its mark.
void PaintEmblem(Painter& paint, const HeroSet& set) {
  const EmblemColours look = set.emblemColours();
  vec2 c = paint.centre();
  // On a 128 pixel sprite this gives 53.8, leaving about 10 pixels round the outline for the rim
  // and the shadow.
  float r = paint.size().x * 0.42f;
  Sdf outline = set.EmblemOutline(c, r);
  // Moved down 3 pixels and grown by 3, the shadow reaches about 6 pixels below the outline, where
  // the rim covers only 2; at the top the rim hides it.
  paint.Fill([&](vec2 p) { return outline(p - vec2(0, 3)) - 3.0f; }, vec4(0, 0, 0, 0.35f));
  paint.Fill([&](vec2 p) { return outline(p) - 2.0f; }, Hex(look.rim));
  vec4 field = Hex(look.field);
  paint.FillWith([&](vec2 p) { return outline(p) + 4.0f; }, [&](vec2 p) {
    // Runs from 1.12 at the top through 1 in the middle to 0.88 at the bottom; the min below caps
    // channels that the brightening pushes past 1.
    float light = 1.12f - 0.24f * (p.y / paint.size().y);
    return vec4(glm::min(glm::vec3(field) * light, glm::vec3(1)), 1.0f);
  });
  Sdf mark = set.EmblemMark(c, r);
  paint.Fill([&](vec2 p) { return mark(p - vec2(0, 2)) - 1.0f; }, vec4(0, 0, 0, 0.3f));
  paint.Fill(mark, Hex(look.mark));
}

// ---------------------------------------------------------------- flags

void PaintFlag(Painter& paint, int index) {
  vec2 s = paint.size();
  // Takes edges as fractions of the sprite: at 96 by 64, rect(0, 1/3, 1, 2/3) is centred on (48,
  // 32) with half sizes 48 and 10.7.
  auto rect = [&](float x0, float y0, float x1, float y1) {
    return [=](vec2 p) { return RoundedBox(p, vec2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f) * s, vec2((x1 - x0) * 0.5f, (y1 - y0) * 0.5f) * s, 0.0f); };
  };
  // The flag's body, inset 1.5 pixels to leave room for the edge line drawn last.
  auto whole = [&](vec2 p) { return RoundedBox(p, s * 0.5f, s * 0.5f - vec2(1.5f), 4.0f); };
  // The larger distance is the overlap of the two, so no design spills past the rounded corners.
  auto clipped = [&](Sdf shape) { return [=](vec2 p) { return std::max(shape(p), whole(p)); }; };
  auto fill = [&](Sdf shape, uint32_t colour) { paint.Fill(clipped(std::move(shape)), Hex(colour)); };

  // Order matters within a case: the field goes down first and later shapes cover it. An index
  // outside 0 to 10 gets the default design.
  switch (index) {
    case 0:  // three bands across
      fill(rect(0, 0, 1, 1), 0x2a9d8f);
      fill(rect(0, 1.0f / 3, 1, 2.0f / 3), 0xf4e3b2);
      fill(rect(0, 2.0f / 3, 1, 1), 0xe76f51);
      break;
    case 1:  // three bands down
      fill(rect(0, 0, 1, 1), 0x6d597a);
      fill(rect(1.0f / 3, 0, 2.0f / 3, 1), 0xffcdb2);
      fill(rect(2.0f / 3, 0, 1, 1), 0x355070);
      break;
    case 2:  // off-centre cross
      fill(rect(0, 0, 1, 1), 0x90be6d);
      fill(rect(0.28f, 0, 0.4f, 1), 0x277da1);
      fill(rect(0, 0.42f, 1, 0.58f), 0x277da1);
      break;
    case 3:  // centred cross
      fill(rect(0, 0, 1, 1), 0xf9844a);
      // The arms differ as fractions but match in pixels: 0.12 of 96 and 0.18 of 64 are both
      // 11.52.
      fill(rect(0.44f, 0, 0.56f, 1), 0x43aa8b);
      fill(rect(0, 0.41f, 1, 0.59f), 0x43aa8b);
      break;
    case 4:  // diagonal halves
      fill(rect(0, 0, 1, 1), 0xb5838d);
      fill([=](vec2 p) { return Polygon(p, {vec2(s.x, 0), s, vec2(0, s.y)}); }, 0x4d908e);
      break;
    case 5:  // disc on a field
      fill(rect(0, 0, 1, 1), 0x577590);
      fill([=](vec2 p) { return Circle(p, s * 0.5f, s.y * 0.28f); }, 0xf9c74f);
      break;
    case 6:  // triangle at the hoist over two bands
      fill(rect(0, 0, 1, 0.5f), 0xf8961e);
      fill(rect(0, 0.5f, 1, 1), 0x9b5de5);
      fill([=](vec2 p) { return Polygon(p, {vec2(0, 0), vec2(s.x * 0.45f, s.y * 0.5f), vec2(0, s.y)}); }, 0xf1faee);
      break;
    case 7:  // chevron
      fill(rect(0, 0, 1, 1), 0x00bbf9);
      // The last point, at 0.35 of the width, cuts a notch behind the tip at 0.55; without it the
      // shape would be a solid arrowhead.
      fill([=](vec2 p) {
        return Polygon(p, {vec2(0, 0), vec2(s.x * 0.2f, 0), vec2(s.x * 0.55f, s.y * 0.5f), vec2(s.x * 0.2f, s.y),
                           vec2(0, s.y), vec2(s.x * 0.35f, s.y * 0.5f)});
      }, 0xfee440);
      break;
    case 8:  // two bands with a star
      fill(rect(0, 0, 1, 0.55f), 0xc9ada7);
      fill(rect(0, 0.55f, 1, 1), 0x22223b);
      fill([=](vec2 p) { return Polygon(p, StarPolygon(vec2(s.x * 0.3f, s.y * 0.3f), s.y * 0.2f, s.y * 0.08f, 5)); }, 0xf2e9e4);
      break;
    case 9:  // quarters
      fill(rect(0, 0, 1, 1), 0x06d6a0);
      fill(rect(0, 0, 0.5f, 0.5f), 0x118ab2);
      fill(rect(0.5f, 0.5f, 1, 1), 0x118ab2);
      break;
    case 10:  // diagonal cross
      fill(rect(0, 0, 1, 1), 0xef476f);
      fill([=](vec2 p) { return std::min(Segment(p, vec2(0), s, s.y * 0.09f), Segment(p, vec2(0, s.y), vec2(s.x, 0), s.y * 0.09f)); }, 0xffd6a5);
      break;
    default:  // framed field with a bar
      fill(rect(0, 0, 1, 1), 0x3d405b);
      fill(rect(0.1f, 0.15f, 0.9f, 0.85f), 0x81b29a);
      fill(rect(0.1f, 0.43f, 0.9f, 0.57f), 0xf2cc8f);
      break;
  }
  paint.Fill([&](vec2 p) { return std::abs(whole(p)) - 0.8f; }, vec4(0, 0, 0, 0.35f));
}

// ---------------------------------------------------------------- the other sprites

void PaintCoin(Painter& paint) {
  vec2 c = paint.centre();
  float r = paint.size().x * 0.45f;
  paint.Fill([&](vec2 p) { return Circle(p, c, r); }, Hex(0xb07a10));
  // Raised 2 pixels and 4 smaller in radius, the face leaves 2 pixels of dark rim at the top and 6
  // at the bottom, which gives the coin its thickness.
  paint.FillWith([&](vec2 p) { return Circle(p, c - vec2(0, 2), r - 4); }, [&](vec2 p) {
    float t = (p.y - (c.y - r)) / (2 * r);
    return glm::mix(Hex(0xffe680), Hex(0xf0a820), t);
  });
  paint.Fill([&](vec2 p) { return std::abs(Circle(p, c, r * 0.68f)) - 2.0f; }, Hex(0xc88a18));
  auto star = StarPolygon(c, r * 0.45f, r * 0.2f, 5);
  paint.Fill([&](vec2 p) { return Polygon(p, star); }, Hex(0xfff3b0));
}

void PaintHand(Painter& paint) {
  vec2 s = paint.size();
  // The fingers and thumb end inside the palm, so the joined shape has no gaps. Growing this
  // union, not each piece, gives the hand a single outline.
  auto hand = [&](vec2 p) {
    float palm = RoundedBox(p, vec2(s.x * 0.52f, s.y * 0.7f), vec2(s.x * 0.28f, s.y * 0.2f), s.x * 0.14f);
    float index = Segment(p, vec2(s.x * 0.38f, s.y * 0.1f), vec2(s.x * 0.38f, s.y * 0.62f), s.x * 0.09f);
    float f2 = Segment(p, vec2(s.x * 0.54f, s.y * 0.47f), vec2(s.x * 0.54f, s.y * 0.62f), s.x * 0.085f);
    float f3 = Segment(p, vec2(s.x * 0.68f, s.y * 0.5f), vec2(s.x * 0.68f, s.y * 0.64f), s.x * 0.08f);
    float thumb = Segment(p, vec2(s.x * 0.2f, s.y * 0.58f), vec2(s.x * 0.3f, s.y * 0.74f), s.x * 0.075f);
    return std::min({palm, index, f2, f3, thumb});
  };
  paint.Fill([&](vec2 p) { return hand(p - vec2(3, 4)) - 3.0f; }, vec4(0, 0, 0, 0.3f));
  paint.Fill([&](vec2 p) { return hand(p) - 3.0f; }, Hex(0x2a2a38));
  paint.Fill(hand, Hex(0xffffff));
  paint.Fill([&](vec2 p) { return RoundedBox(p, vec2(s.x * 0.52f, s.y * 0.9f), vec2(s.x * 0.24f, s.y * 0.03f), 2.0f); }, Hex(0x4a7bd0));
}

void PaintBadge(Painter& paint, bool health) {
  vec2 c = paint.centre();
  float r = paint.size().x * 0.44f;
  paint.Fill([&](vec2 p) { return Circle(p, c, r + 2); }, Hex(0xffffff));
  // With a radius 4 less than the white disc's, this leaves a white rim 4 pixels wide.
  paint.Fill([&](vec2 p) { return Circle(p, c, r - 2); }, health ? Hex(0x3cb44b) : Hex(0xe8542a));
  if (health) {
    auto heart = [&](vec2 p) {
      float lobes = std::min(Circle(p, c + vec2(-r * 0.26f, -r * 0.12f), r * 0.28f), Circle(p, c + vec2(r * 0.26f, -r * 0.12f), r * 0.28f));
      float point = Polygon(p, {c + vec2(-r * 0.52f, -r * 0.02f), c + vec2(r * 0.52f, -r * 0.02f), c + vec2(0, r * 0.56f)});
      return std::min(lobes, point);
    };
    paint.Fill(heart, Hex(0xffffff));
  } else {
    auto sword = [&](vec2 p) {
      // The blade points up and ends at 0.2 r, just inside the guard, which starts at 0.19 r; the
      // grip overlaps the guard in turn, so the three read as one sword.
      float blade = Polygon(p, {c + vec2(0, -r * 0.62f), c + vec2(r * 0.12f, -r * 0.42f), c + vec2(r * 0.12f, r * 0.2f),
                                c + vec2(-r * 0.12f, r * 0.2f), c + vec2(-r * 0.12f, -r * 0.42f)});
      float guard = RoundedBox(p, c + vec2(0, r * 0.26f), vec2(r * 0.34f, r * 0.07f), r * 0.05f);
      float grip = RoundedBox(p, c + vec2(0, r * 0.46f), vec2(r * 0.07f, r * 0.16f), r * 0.05f);
      return std::min({blade, guard, grip});
    };
    paint.Fill(sword, Hex(0xffffff));
  }
}

// The dressing popup's tabs: the selected one full size, raised and bright; the others drawn
// smaller inside the same box, flat and dim, so the one shown reads at a glance.
void PaintTab(Painter& paint, bool selected) {
  vec2 c = paint.centre(), half = paint.size() * 0.5f - vec2(1.0f);
  if (selected) {
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, half, 14); }, Hex(0xb85e08));
    // Centre and half height both change by 2, so the top edge stays put while the bottom rises 4
    // pixels, baring a darker lip that makes the tab look raised.
    paint.Fill([&](vec2 p) { return RoundedBox(p, c - vec2(0, 2), half - vec2(0, 2), 14); }, Hex(0xffa126));
    paint.Fill([&](vec2 p) { return RoundedBox(p, c - vec2(0, 7), half - vec2(5, 9), 9); }, Hex(0xffb54d));
  } else {
    // On the 48 pixel sprite this tab is 36 pixels across, against 46 for the selected one.
    vec2 inset = half - vec2(5.0f);
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, inset, 10); }, Hex(0x2c3350));
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, inset - vec2(2), 8); }, Hex(0x4a5478));
  }
}

std::vector<SpriteRecipe> GameSprites() {
  std::vector<SpriteRecipe> list;
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets) {
    // The painter keeps this pointer, so the set must outlive the recipe; the loop variable itself
    // is not captured.
    const HeroSet* look = &HeroSetOf(set.type);
    list.push_back({Client::Sprites::EmblemName(static_cast<int>(set.type)), {128, 128}, {},
                    [look](Painter& p) { PaintEmblem(p, *look); }});
  }
  for (int i = 0; i < Client::Sprites::kFlagCount; ++i)
    list.push_back({Client::Sprites::FlagName(i), {96, 64}, {}, [i](Painter& p) { PaintFlag(p, i); }});
  list.push_back({"coin", {96, 96}, {}, PaintCoin});
  list.push_back({"hand-pointer", {96, 128}, {}, PaintHand});
  list.push_back({"badge-health", {96, 96}, {}, [](Painter& p) { PaintBadge(p, true); }});
  list.push_back({"badge-damage", {96, 96}, {}, [](Painter& p) { PaintBadge(p, false); }});
  // Small: sliced, they stretch to any tab, and the atlas has little room left.
  list.push_back({"tab-selected", {48, 48}, {17, 17, 17, 17}, [](Painter& p) { PaintTab(p, true); }});
  // The 17 pixel borders contain the outer corners, which end 16 pixels in here (6 of inset plus a
  // radius of 10) and 15 on the selected tab (1 plus 14), so stretching the 14 pixel middle leaves
  // them undistorted.
  list.push_back({"tab-unselected", {48, 48}, {17, 17, 17, 17}, [](Painter& p) { PaintTab(p, false); }});
  return list;
}

}  // namespace

void AddGameSprites() {
  // A static local is initialised once, so repeated calls do not add the sprites again; the value
  // itself is not needed.
  static const bool added = platform::ArtKit::AddSprites(GameSprites());
  (void)added;
}

}  // namespace content
