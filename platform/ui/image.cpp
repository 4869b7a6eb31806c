/*
 * Draws a sprite over the layout rectangle whole, in nine slices or partly filled. Draw picks one
 * path by type; the quad paths meet in AddPart, which pairs a piece of the rectangle with a piece
 * of the sprite, while the radial fill builds its own triangles. Placement comes from the canvas's
 * last layout pass, so that must have run first.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/art_kit.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Sprite space: 0..1 with the origin at the top-left; own space has y up.
glm::vec2 SpriteFraction(const Rect& rect, glm::vec2 p) {
  // The lower bound on the size avoids dividing by zero. In a 100 by 50 rectangle at the origin,
  // point (25, 50) gives (0.25, 0).
  glm::vec2 f = (p - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
  return {f.x, 1.0f - f.y};
}
}  // namespace

void Image::setFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::setMaterial(UiMaterial material) { _material = material; }

// Keeps a pointer to the art kit's sprite, not a copy, so that sprite must stay in place while the
// image uses it.
void Image::SetSprite(std::string_view name) { sprite = &ArtKit::Get().Get(name); }

const Sprite& Image::shownSprite() const { return sprite ? *sprite : ArtKit::Get().white(); }

void Image::Draw(UiDrawList& list) const {
  const Sprite& s = shownSprite();
  if (type == ImageType::Sliced) {
    DrawSliced(list, s);
  } else if (type == ImageType::Filled) {
    if (fillMethod == FillMethod::Radial360)
      DrawRadialFill(list, s);
    else
      DrawLinearFill(list, s);
  } else {
    DrawSimple(list, s);
  }
}

void Image::AddPart(UiDrawList& list, const Sprite& s, const Rect& part, glm::vec2 uvTopLeft,
                    glm::vec2 uvBottomRight) const {
  // These must follow the corner order of WindowCorners: top-left, top-right, bottom-right,
  // bottom-left.
  std::array<glm::vec2, 4> uvs = {s.UvAt(uvTopLeft), s.UvAt({uvBottomRight.x, uvTopLeft.y}), s.UvAt(uvBottomRight),
                                  s.UvAt({uvTopLeft.x, uvBottomRight.y})};
  list.AddQuad(WindowCorners(part), uvs, drawColor(), _material, s.texture);
}

void Image::DrawSimple(UiDrawList& list, const Sprite& s) const {
  Rect rect = layoutRect();
  if (preserveAspect && s.pixelSize.x > 0 && s.pixelSize.y > 0 && rect.size.x > 0 && rect.size.y > 0) {
    float aspect = s.size().x / s.size().y;
    // The tighter side decides. A sprite of aspect 2 in a 100 by 100 rectangle becomes 100 by 50,
    // centred.
    glm::vec2 fitted = rect.size.x / rect.size.y > aspect ? glm::vec2(rect.size.y * aspect, rect.size.y)
                                                          : glm::vec2(rect.size.x, rect.size.x / aspect);
    rect = {rect.center() - fitted * 0.5f, fitted};
  }
  AddPart(list, s, rect, {0, 0}, {1, 1});
}

void Image::DrawSliced(UiDrawList& list, const Sprite& s) const {
  Rect rect = layoutRect();
  if (!s.sliced() || s.pixelSize.x <= 0 || s.pixelSize.y <= 0) {
    AddPart(list, s, rect, {0, 0}, {1, 1});
    return;
  }
  // Border order is left, top, right, bottom.
  glm::vec4 b = s.FittedBorder(rect.size, borderScale);
  glm::vec2 lo = rect.min, hi = rect.max();
  // Four lines each way bound the nine parts. A rectangle from 0 to 100 with side borders of 10
  // gives 0, 10, 90, 100.
  float xs[4] = {lo.x, lo.x + b.x, hi.x - b.z, hi.x};
  float ys[4] = {hi.y, hi.y - b.y, lo.y + b.w, lo.y};  // top row first
  glm::vec2 size = s.size();
  // Sprite cuts use the unscaled border, so a corner shows the same sprite pixels whatever size it
  // is drawn at. A border of 10 on a width of 40 cuts at 0.25 and 0.75.
  float us[4] = {0, s.border.x / size.x, 1 - s.border.z / size.x, 1};
  float vs[4] = {0, s.border.y / size.y, 1 - s.border.w / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips parts without area, as when a border is zero or two borders meet.
      if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row]) continue;
      Rect part{{xs[col], ys[row + 1]}, {xs[col + 1] - xs[col], ys[row] - ys[row + 1]}};
      AddPart(list, s, part, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
    }
  }
}

void Image::DrawLinearFill(UiDrawList& list, const Sprite& s) const {
  if (_fillAmount <= 0.0f) return;
  Rect rect = layoutRect();
  Rect part = rect;
  float a = _fillAmount;
  bool horizontal = fillMethod == FillMethod::Horizontal;
  if (horizontal) {
    part.size.x *= a;
    if (fillOrigin == FillOrigin::Right) part.min.x = rect.max().x - part.size.x;
  } else {
    part.size.y *= a;
    if (fillOrigin == FillOrigin::Top) part.min.y = rect.max().y - part.size.y;
  }
  // The sprite is cut, not squeezed: a quarter fill from the right of 0..100 covers 75..100 and
  // samples 0.75..1 across.
  AddPart(list, s, part, SpriteFraction(rect, {part.min.x, part.max().y}), SpriteFraction(rect, {part.max().x, part.min.y}));
}

void Image::DrawRadialFill(UiDrawList& list, const Sprite& s) const {
  if (_fillAmount <= 0.0f) return;
  Rect rect = layoutRect();
  glm::vec2 centre = rect.center();
  glm::vec2 half = rect.size * 0.5f;
  if (half.x <= 0.0f || half.y <= 0.0f) return;

  // Angles are measured clockwise from 12 o'clock; the sweep runs from the origin's edge.
  float start = fillOrigin == FillOrigin::Top ? 0.0f
                : fillOrigin == FillOrigin::Right ? kPi * 0.5f
                : fillOrigin == FillOrigin::Bottom ? kPi
                                                  : kPi * 1.5f;
  float direction = fillClockwise ? 1.0f : -1.0f;
  float end = _fillAmount * kTwoPi;
  // Follows a ray from the centre to the rectangle's edge, taking the nearer of the side and the
  // top or bottom. A ray nearly parallel to an edge gets a huge distance, so the other one wins.
  auto edgePoint = [&](float sweep) {
    float angle = start + direction * sweep;
    glm::vec2 d(std::sin(angle), std::cos(angle));
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  // Break the sweep at the rectangle's corners so every triangle lies along one edge.
  // At most the two ends and four corners: fixed arrays, so a gauge redrawn every frame
  // allocates nothing.
  float corner = std::atan2(half.x, half.y);
  std::array<float, 6> sweeps{0.0f, end};
  size_t count = 2;
  for (float c : {corner, kPi - corner, kPi + corner, kTwoPi - corner}) {
    // Turns a corner's angle into its distance along the sweep. The two added turns keep the value
    // from going negative: from the left edge clockwise, the corner at 45 degrees gives 45 - 270 +
    // 720 = 495, so 135.
    float sweep = std::fmod(direction * (c - start) + 2.0f * kTwoPi, kTwoPi);
    if (sweep > 0.0f && sweep < end) sweeps[count++] = sweep;
  }
  // The end was stored second, ahead of the corners, so the points are sorted before neighbours
  // are joined.
  for (size_t i = 1; i < count; ++i)
    for (size_t j = i; j > 0 && sweeps[j - 1] > sweeps[j]; --j) std::swap(sweeps[j - 1], sweeps[j]);

  glm::vec4 tint = drawColor();
  auto vertex = [&](glm::vec2 local) {
    glm::vec2 window = WindowPointFromInterface(layoutToInterface().Apply(local));
    return UiVertex{window, s.UvAt(SpriteFraction(rect, local)), tint};
  };
  // Six sweep points bound at most five triangles, hence 15 vertices.
  std::array<UiVertex, 15> triangles;
  size_t vertices = 0;
  for (size_t i = 0; i + 1 < count; ++i) {
    triangles[vertices++] = vertex(centre);
    triangles[vertices++] = vertex(edgePoint(sweeps[i]));
    triangles[vertices++] = vertex(edgePoint(sweeps[i + 1]));
  }
  list.AddTriangles(std::span<const UiVertex>(triangles.data(), vertices), _material, s.texture);
}

}  // namespace platform::ui
