#pragma once
// Sprites painted by code at start-up into one texture atlas (no image files). The engine's
// own:
//   "white"                   a solid white square (plain coloured quads)
//   "button", "panel"         rounded shapes, white so a tint colours them; nine-slice borders set
//   "button-pill"             fully rounded button, nine-slice
//   "bar"                     rounded white bar for fills (nine-slice)
//   "circle", "ring"          white antialiased disc and ring
//   "star"                    a white five-pointed star
//   "soft-dot"                radial falloff, for particles
//   "blob-shadow"             soft dark ellipse, for shadows under characters
// The game adds its own with AddSprites before the kit is first used.
//
// Looking sprites up is cheap and needs no pixels; the pixels are painted on the first call
// of texture(), which only drawing back ends make, or ahead of it on another thread.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

struct SpriteRecipe {
  std::string name;
  glm::ivec2 size;
  glm::vec4 border;  // nine-slice borders in pixels, or none
  std::function<void(Painter&)> paint;
};

class ArtKit {
 public:
  // Room for the game's sprites with some to spare: every row is fresh memory to fill at start-up
  // and to upload at the first frame.
  static constexpr int kAtlasWidth = 1024;
  static constexpr int kAtlasHeight = 512;

  // The process-wide kit, packed on first use.
  static const ArtKit& Get();
  // Adds sprites to the process-wide kit. Only before its first use: the packed layout never
  // changes under sprites already handed out, so a late call is refused with an error. A sprite
  // the atlas has no room for is left out with an error (Get gives "white" in its place).
  static bool AddSprites(std::vector<SpriteRecipe> recipes);

  // The sprite of that name, or null.
  const Sprite* Find(std::string_view name) const;
  // Like Find, but never null: an unknown name gives "white" (and logs a warning once).
  const Sprite& Get(std::string_view name) const;
  const Sprite& white() const { return *_white; }
  const std::vector<Sprite>& sprites() const { return _sprites; }

  // Packs and paints the process-wide kit on another thread, so a window can open meanwhile:
  // the atlas is megabytes of fresh memory, slow to touch the first time. Get() waits for the
  // packing, texture() for the painting. Call it from the thread that draws.
  static void PaintAhead();
  // The atlas image, painted on first use.
  const Texture& texture() const;
  std::shared_ptr<const Texture> sharedTexture() const;

  explicit ArtKit(std::vector<SpriteRecipe> added);

 private:
  void Paint() const;

  std::vector<SpriteRecipe> _recipes;
  std::vector<Sprite> _sprites;
  const Sprite* _white = nullptr;
  std::shared_ptr<Texture> _texture;
  mutable bool _painted = false;
  // Unknown names already warned about: draw code asks for its sprite every frame.
  mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace platform
