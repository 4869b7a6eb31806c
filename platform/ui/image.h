#pragma once
// A sprite of the art kit (or plain colour when none is set) over the object's rectangle,
// times `color`. Sliced images keep the sprite's nine-slice borders at their size; filled
// images show only `fillAmount` of themselves, horizontally, vertically or as a clockwise (or
// counter-clockwise) sweep around the centre.
#include "platform/render/sprite.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Filled };

// Where a fill starts: the left or right edge (horizontal), bottom or top (vertical), or the
// middle of that edge for a radial sweep.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;  // null: plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float borderScale = 1.0f;      // sliced: canvas units per sprite pixel of the borders
  bool preserveAspect = false;   // simple: fit the sprite's proportions inside the rectangle

  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float amount);  // clamped to 0..1

  // Default, or Greyscale for things that are unavailable.
  UiMaterial material() const { return _material; }
  void setMaterial(UiMaterial material);

  // Named sprite of the art kit (unknown names give the plain white sprite).
  void SetSprite(std::string_view name);

  void Draw(UiDrawList& list) const override;

 private:
  const Sprite& shownSprite() const;
  void DrawSimple(UiDrawList& list, const Sprite& s) const;
  void DrawSliced(UiDrawList& list, const Sprite& s) const;
  void DrawLinearFill(UiDrawList& list, const Sprite& s) const;
  void DrawRadialFill(UiDrawList& list, const Sprite& s) const;
  // A part of the rectangle (own space) with the matching part of the sprite (0..1 of the
  // sprite, top-left origin).
  void AddPart(UiDrawList& list, const Sprite& s, const Rect& part, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight) const;

  float _fillAmount = 1.0f;
  UiMaterial _material = UiMaterial::Default;
};

}  // namespace platform::ui
