#pragma once
// The game's art, painted by code at start-up into one texture atlas (no image files).
//
// Sprite names:
//   "emblem-0" .. "emblem-8"  one emblem per hero set, in the order of the hero sets
//                             (told apart by outline shape and colour)
//   "flag-0" .. "flag-11"     invented flags
//   "coin", "hand-pointer"
//   "button", "panel"         rounded shapes, white so a tint colours them; nine-slice borders set
//   "button-pill"             fully rounded button, nine-slice
//   "badge-health", "badge-damage"
//   "bar"                     rounded white bar for fills (nine-slice)
//   "white"                   a solid white square (plain coloured quads)
//   "circle", "ring"          white antialiased disc and ring
//   "soft-dot"                radial falloff, for particles
//   "blob-shadow"             soft dark ellipse, for shadows under characters
//   "star"                    a white five-pointed star
//
// Looking sprites up is cheap and needs no pixels; the pixels are painted on the first call
// of texture(), which only drawing back ends make.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

class ArtKit {
 public:
  static constexpr int kEmblemCount = 9;
  static constexpr int kFlagCount = 12;
  static constexpr int kAtlasSize = 1024;

  // The process-wide kit.
  static const ArtKit& Get();

  // The sprite of that name, or null.
  const Sprite* Find(std::string_view name) const;
  // Like Find, but never null: an unknown name gives "white" (and logs a warning once).
  const Sprite& Get(std::string_view name) const;
  const Sprite& white() const { return *_white; }
  const std::vector<Sprite>& sprites() const { return _sprites; }

  static std::string EmblemName(int heroSet) { return "emblem-" + std::to_string(heroSet); }
  static std::string FlagName(int index) { return "flag-" + std::to_string(index); }

  // The atlas image, painted on first use.
  const Texture& texture() const;
  std::shared_ptr<const Texture> sharedTexture() const;

  ArtKit();

 private:
  void Paint() const;

  std::vector<Sprite> _sprites;
  const Sprite* _white = nullptr;
  std::shared_ptr<Texture> _texture;
  mutable bool _painted = false;
  // Unknown names already warned about: draw code asks for its sprite every frame.
  mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace platform
