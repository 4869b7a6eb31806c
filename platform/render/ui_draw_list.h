#pragma once
// The interface layer's drawing commands for one frame, in window pixels (origin top left,
// y down, the same space as pointer positions).
//
// Contract:
// - Commands are drawn in the order they were added (painter's order); later ones cover
//   earlier ones. There is no depth test in the interface layer.
// - Colours are straight-alpha RGBA in 0..1; a tint multiplies the texture's colour.
// - A null texture means the art kit's atlas (ArtKit::Get().texture()); sprite uvs come from
//   Sprite::uv. Quads and triangles that share texture, material and clip are drawn together,
//   so keep sprites in the atlas and avoid needless clip changes.
// - Quads take four arbitrary corners (top-left, top-right, bottom-right, bottom-left of the
//   image), so rotated and skewed images need nothing extra.
// - UiMaterial::Greyscale shows an image in grey (for unavailable items); the tint still applies.
// - Text is laid out with LayoutText (text_layout.h) inside `rect` when drawn: the same
//   function the toolkit can call to measure.
// - A model command draws the active part of a scene object's subtree with its own small
//   camera into `rect` (part cards). The subtree is usually kept on RenderLayer::UiModel so
//   the main camera does not also draw it in the world; the command draws it on any layer.
// - PushClip limits everything after it to a rectangle (intersected with the enclosing
//   clip) until the matching PopClip.
// The list is plain data: tests can read commands() without any drawing back end.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/render/text_layout.h"
#include "platform/render/ui_rect.h"
#include "platform/scene_object.h"

namespace platform {

class Font;
class SceneObject;
class Texture;
struct Sprite;

enum class UiMaterial : uint8_t { Default, Greyscale };

enum class FillMethod : uint8_t {
  Horizontal,  // fills from the left edge
  Vertical,    // fills from the bottom edge
  Radial360,   // fills clockwise from 12 o'clock
};

struct UiVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

struct TextStyle {
  float fontSize = 32.0f;  // pixels per em
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = false;           // break lines at the rect's width
  float lineSpacing = 1.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;   // pixels; 0: no outline
  Font* font = nullptr;        // null: the default font
};

// The small camera of a model command, placed around the subtree's bounds.
struct UiModelView {
  float yawDegrees = 0.0f;     // 0 looks at the model's front (its +z side), from in front
  float pitchDegrees = 10.0f;  // positive looks down at it
  float fieldOfView = 30.0f;
  float padding = 1.1f;        // the bounds fill 1/padding of the rect
  glm::vec4 background{0.0f};  // alpha 0: no background fill, the interface shows through
};

struct UiCommand {
  enum class Kind : uint8_t { Quad, Triangles, Text, Model, PushClip, PopClip };
  Kind kind = Kind::Quad;
  UiMaterial material = UiMaterial::Default;
  const Texture* texture = nullptr;   // Quad, Triangles
  glm::vec4 color{1.0f};              // Quad tint
  std::array<glm::vec2, 4> corners{}; // Quad: TL, TR, BR, BL
  std::array<glm::vec2, 4> uvs{};     // Quad
  std::vector<UiVertex> vertices;     // Triangles: three per triangle
  UiRect rect;                        // Text, Model, PushClip
  std::string text;                   // Text
  TextStyle style;                    // Text
  Ref<SceneObject> model;             // Model
  UiModelView view;                   // Model
};

class UiDrawList {
 public:
  // A plain coloured rectangle.
  void AddRect(const UiRect& rect, const glm::vec4& color);
  // A rectangle outline of `thickness` pixels inside the rect.
  void AddFrame(const UiRect& rect, const glm::vec4& color, float thickness);
  // A sprite stretched over the rect.
  void AddSprite(const UiRect& rect, const Sprite& sprite, const glm::vec4& tint = glm::vec4(1.0f),
                 UiMaterial material = UiMaterial::Default);
  // A sprite with nine-slice borders: corners keep their size (times borderScale), edges and
  // centre stretch. Sprites without borders are stretched as by AddSprite.
  void AddSlicedSprite(const UiRect& rect, const Sprite& sprite, const glm::vec4& tint = glm::vec4(1.0f),
                       UiMaterial material = UiMaterial::Default, float borderScale = 1.0f);
  // A sprite showing only `amount` (0..1) of itself, as a progress or cooldown fill.
  void AddFilledSprite(const UiRect& rect, const Sprite& sprite, FillMethod method, float amount,
                       const glm::vec4& tint = glm::vec4(1.0f), UiMaterial material = UiMaterial::Default);
  // A sprite over four arbitrary corners (TL, TR, BR, BL).
  void AddSpriteQuad(const std::array<glm::vec2, 4>& corners, const Sprite& sprite,
                     const glm::vec4& tint = glm::vec4(1.0f), UiMaterial material = UiMaterial::Default);
  // The general quad: corners and their uvs in `texture` (null: the art atlas).
  void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, const glm::vec4& tint,
               UiMaterial material = UiMaterial::Default, const Texture* texture = nullptr);
  // Triangles, three vertices each (a count not divisible by three drops the rest).
  void AddTriangles(std::span<const UiVertex> vertices, UiMaterial material = UiMaterial::Default,
                    const Texture* texture = nullptr);
  void AddText(std::string_view text, const UiRect& rect, const TextStyle& style);
  void AddModel(SceneObject* root, const UiRect& rect, const UiModelView& view = {});
  void PushClip(const UiRect& rect);
  void PopClip();

  void Clear() { _commands.clear(); }
  bool empty() const { return _commands.empty(); }
  const std::vector<UiCommand>& commands() const { return _commands; }

 private:
  std::vector<UiCommand> _commands;
};

}  // namespace platform
