/*
 * Turns drawing requests into UiCommand records appended to one list in call order. The rectangle,
 * frame and sprite helpers end in AddQuad, while a radial fill ends in AddTriangles; text, models
 * and clips get commands of their own. Commands hold raw texture and font pointers, so those
 * objects must live until the list has been read.
 */
#include "platform/render/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/art_kit.h"
#include "platform/render/sprite.h"

namespace platform {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::array<glm::vec2, 4> Corners(const UiRect& r) {
  return {r.min(), glm::vec2(r.max().x, r.min().y), r.max(), glm::vec2(r.min().x, r.max().y)};
}
// Takes (left, top, right, bottom) and keeps the corner order of Corners, so each uv lands on its
// matching corner.
std::array<glm::vec2, 4> UvCorners(glm::vec4 uv) {
  return {glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.y), glm::vec2(uv.z, uv.w), glm::vec2(uv.x, uv.w)};
}
}  // namespace

void UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                         const glm::vec4& tint, UiMaterial material, const Texture* texture) {
  UiCommand c;
  c.kind = UiCommand::Kind::Quad;
  c.corners = corners;
  c.uvs = uvs;
  c.color = tint;
  c.material = material;
  c.texture = texture;
  _commands.push_back(std::move(c));
}

void UiDrawList::AddRect(const UiRect& rect, const glm::vec4& color) {
  AddSprite(rect, ArtKit::Get().white(), color);
}

void UiDrawList::AddFrame(const UiRect& rect, const glm::vec4& color, float thickness) {
  // At most half the smaller side, so opposite strips never overlap: a 10 x 4 rect with thickness
  // 3 gets t = 2. The side strips leave out the corners, which a translucent colour would
  // otherwise cover twice.
  float t = std::min({thickness, rect.size.x * 0.5f, rect.size.y * 0.5f});
  AddRect({rect.position, {rect.size.x, t}}, color);
  AddRect({{rect.position.x, rect.max().y - t}, {rect.size.x, t}}, color);
  AddRect({{rect.position.x, rect.position.y + t}, {t, rect.size.y - 2 * t}}, color);
  AddRect({{rect.max().x - t, rect.position.y + t}, {t, rect.size.y - 2 * t}}, color);
}

void UiDrawList::AddSprite(const UiRect& rect, const Sprite& sprite, const glm::vec4& tint, UiMaterial material) {
  AddQuad(Corners(rect), UvCorners(sprite.uv), tint, material, sprite.texture);
}

void UiDrawList::AddSpriteQuad(const std::array<glm::vec2, 4>& corners, const Sprite& sprite, const glm::vec4& tint,
                               UiMaterial material) {
  AddQuad(corners, UvCorners(sprite.uv), tint, material, sprite.texture);
}

void UiDrawList::AddSlicedSprite(const UiRect& rect, const Sprite& sprite, const glm::vec4& tint, UiMaterial material,
                                 float borderScale) {
  if (!sprite.sliced()) {
    AddSprite(rect, sprite, tint, material);
    return;
  }
  glm::vec4 b = sprite.FittedBorder(rect.size, borderScale);
  float xs[4] = {rect.min().x, rect.min().x + b.x, rect.max().x - b.z, rect.max().x};
  float ys[4] = {rect.min().y, rect.min().y + b.y, rect.max().y - b.w, rect.max().y};
  glm::vec2 size = sprite.size();
  // The cuts in the image use the sprite's own border, not the fitted one: a border of 8 in a 32
  // pixel wide sprite gives 0, 0.25, 0.75, 1 whatever the rect's size.
  float us[4] = {0, sprite.border.x / size.x, 1 - sprite.border.z / size.x, 1};
  float vs[4] = {0, sprite.border.y / size.y, 1 - sprite.border.w / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Borders that take up the whole width or height leave the middle cells empty.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      glm::vec2 uv0 = sprite.UvAt({us[col], vs[row]}), uv1 = sprite.UvAt({us[col + 1], vs[row + 1]});
      AddQuad(Corners(UiRect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]})),
              UvCorners(glm::vec4(uv0, uv1)), tint, material, sprite.texture);
    }
  }
}

void UiDrawList::AddFilledSprite(const UiRect& rect, const Sprite& sprite, FillMethod method, float amount,
                                 const glm::vec4& tint, UiMaterial material) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (method == FillMethod::Horizontal) {
    // The image is cut, not squeezed: at 0.25 a 200 pixel wide rect gets a 50 pixel quad showing
    // the left quarter.
    UiRect part{rect.position, {rect.size.x * amount, rect.size.y}};
    glm::vec2 uv1 = sprite.UvAt({amount, 1});
    AddQuad(Corners(part), UvCorners(glm::vec4(sprite.UvAt({0, 0}), uv1)), tint, material, sprite.texture);
    return;
  }
  if (method == FillMethod::Vertical) {
    // At 0.25 an 80 pixel high rect gets its lowest 20 pixels, showing the lowest quarter of the
    // image.
    UiRect part{{rect.position.x, rect.max().y - rect.size.y * amount}, {rect.size.x, rect.size.y * amount}};
    AddQuad(Corners(part), UvCorners(glm::vec4(sprite.UvAt({0, 1 - amount}), sprite.UvAt({1, 1}))), tint, material,
            sprite.texture);
    return;
  }
  // Radial: a fan from the centre along the rect's edge, clockwise from 12 o'clock.
  glm::vec2 c = rect.centre(), h = rect.size * 0.5f;
  // Angle 0 points up, since y runs down. The ray stops at the nearer of the side edges (tx) and
  // the top or bottom (ty); 1e30 stands in for an edge it runs parallel to, avoiding a division by
  // zero.
  auto edgePoint = [&](float angle) {
    glm::vec2 d(std::sin(angle), -std::cos(angle));
    float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // Angle from 12 o'clock to the top right corner. Each corner the fill passes needs a vertex, or
  // a triangle would cut across it. A 200 x 100 rect has corners at about 63, 117, 243 and 297
  // degrees, so amount 0.5 gives the angles 0, 63, 117, 180 and three triangles.
  float corner = std::atan2(h.x, h.y);
  float end = amount * kTwoPi;
  std::vector<float> angles = {0.0f};
  for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner, kTwoPi - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  auto vertex = [&](glm::vec2 p) {
    // Position within the rect as 0..1, so the image stays put as the fill grows; the floor avoids
    // dividing by a zero size.
    glm::vec2 local = (p - rect.position) / glm::max(rect.size, glm::vec2(1e-6f));
    return UiVertex{p, sprite.UvAt(local), tint};
  };
  std::vector<UiVertex> triangles;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    triangles.push_back(vertex(c));
    triangles.push_back(vertex(edgePoint(angles[i])));
    triangles.push_back(vertex(edgePoint(angles[i + 1])));
  }
  AddTriangles(triangles, material, sprite.texture);
}

void UiDrawList::AddTriangles(std::span<const UiVertex> vertices, UiMaterial material, const Texture* texture) {
  size_t usable = vertices.size() - vertices.size() % 3;
  if (usable == 0) return;
  UiCommand c;
  c.kind = UiCommand::Kind::Triangles;
  c.vertices.assign(vertices.begin(), vertices.begin() + static_cast<long>(usable));
  c.material = material;
  c.texture = texture;
  _commands.push_back(std::move(c));
}

void UiDrawList::AddText(std::string_view text, const UiRect& rect, const TextStyle& style) {
  // Text with alpha 0 is dropped together with its outline, whatever the outline's alpha.
  if (text.empty() || style.color.a <= 0.0f) return;
  UiCommand c;
  c.kind = UiCommand::Kind::Text;
  // Copied, as the view may point to text gone by the time the list is drawn.
  c.text = std::string(text);
  c.rect = rect;
  c.style = style;
  _commands.push_back(std::move(c));
}

void UiDrawList::AddModel(SceneObject* root, const UiRect& rect, const UiModelView& view) {
  if (!root) return;
  UiCommand c;
  c.kind = UiCommand::Kind::Model;
  c.model.reset(root);
  c.rect = rect;
  c.view = view;
  _commands.push_back(std::move(c));
}

// The rect is stored as given; intersecting it with the enclosing clip falls to the reader of the
// commands.
void UiDrawList::PushClip(const UiRect& rect) {
  UiCommand c;
  c.kind = UiCommand::Kind::PushClip;
  c.rect = rect;
  _commands.push_back(std::move(c));
}

void UiDrawList::PopClip() {
  UiCommand c;
  c.kind = UiCommand::Kind::PopClip;
  _commands.push_back(std::move(c));
}

}  // namespace platform
