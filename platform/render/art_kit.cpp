#include "platform/render/art_kit.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "platform/log.h"
#include "platform/thread_priority.h"

namespace platform {

namespace {

using glm::vec2;
using glm::vec4;
using namespace Shape;

constexpr int kPadding = 2;

void PaintRounded(Painter& paint, float radius, bool shaded) {
  vec2 c = paint.centre(), half = paint.size() * 0.5f - vec2(1.0f);
  if (shaded) {
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, half, radius); }, Hex(0xb8b8b8));
    paint.Fill([&](vec2 p) { return RoundedBox(p, c - vec2(0, 3), half - vec2(0, 3), radius); }, Hex(0xffffff));
  } else {
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, half, radius); }, Hex(0xd8d8d8));
    paint.Fill([&](vec2 p) { return RoundedBox(p, c, half - vec2(3), radius - 3); }, Hex(0xffffff));
  }
}

std::vector<SpriteRecipe> EngineSprites() {
  std::vector<SpriteRecipe> list;
  // First, so that the packing places it before anything else.
  list.push_back({"white", {8, 8}, {}, [](Painter& p) { p.Fill([](vec2) { return -10.0f; }, vec4(1)); }});
  list.push_back({"button", {96, 96}, {32, 32, 32, 32}, [](Painter& p) { PaintRounded(p, 26, true); }});
  list.push_back({"button-pill", {128, 64}, {32, 31, 32, 31}, [](Painter& p) { PaintRounded(p, 31, true); }});
  list.push_back({"panel", {96, 96}, {32, 32, 32, 32}, [](Painter& p) { PaintRounded(p, 22, false); }});
  list.push_back({"bar", {64, 32}, {15, 15, 15, 15}, [](Painter& p) {
                    p.Fill([&](vec2 q) { return RoundedBox(q, p.centre(), p.size() * 0.5f - vec2(1), 14.0f); }, vec4(1));
                  }});
  list.push_back({"circle", {128, 128}, {}, [](Painter& p) { p.Fill([&](vec2 q) { return Circle(q, p.centre(), 62); }, vec4(1)); }});
  list.push_back({"ring", {128, 128}, {}, [](Painter& p) {
                    p.Fill([&](vec2 q) { return std::abs(Circle(q, p.centre(), 55)) - 7; }, vec4(1));
                  }});
  list.push_back({"star", {128, 128}, {}, [](Painter& p) {
                    auto v = StarPolygon(p.centre() + vec2(0, 4), 62, 26, 5);
                    p.Fill([&](vec2 q) { return Polygon(q, v); }, vec4(1));
                  }});
  list.push_back({"soft-dot", {64, 64}, {}, [](Painter& p) {
                    p.FillWith([&](vec2 q) { return Circle(q, p.centre(), 31); }, [&](vec2 q) {
                      float t = std::clamp(glm::length(q - p.centre()) / 31.0f, 0.0f, 1.0f);
                      return vec4(1, 1, 1, (1 - t) * (1 - t));
                    });
                  }});
  list.push_back({"blob-shadow", {128, 128}, {}, [](Painter& p) {
                    p.FillWith([&](vec2 q) { return Circle(q, p.centre(), 63); }, [&](vec2 q) {
                      float t = std::clamp(glm::length(q - p.centre()) / 63.0f, 0.0f, 1.0f);
                      return vec4(0, 0, 0, std::clamp(1.15f - t * t * 1.15f, 0.0f, 1.0f) * (1 - t));
                    });
                  }});
  return list;
}

// Sprites added before the process-wide kit is packed; null once it is.
std::vector<SpriteRecipe>*& Pending() {
  static std::vector<SpriteRecipe> pending;
  static std::vector<SpriteRecipe>* open = &pending;
  return open;
}

// The process-wide kit's packing and painting on another thread, until texture() waits for it.
std::future<void>& PaintingAhead() {
  static std::future<void> painting;
  return painting;
}

}  // namespace

const ArtKit& ArtKit::Get() {
  // Never destroyed: a program that returns early may still be painting it on another thread.
  static const ArtKit* kit = [] {
    std::vector<SpriteRecipe> added = std::move(*Pending());
    Pending() = nullptr;
    return new ArtKit(std::move(added));
  }();
  return *kit;
}

bool ArtKit::AddSprites(std::vector<SpriteRecipe> recipes) {
  if (!Pending()) {
    Log::Error("ArtKit.AddSprites(AlreadyPacked, First=" + (recipes.empty() ? std::string() : recipes[0].name) + ")");
    return false;
  }
  for (SpriteRecipe& recipe : recipes) Pending()->push_back(std::move(recipe));
  return true;
}

ArtKit::ArtKit(std::vector<SpriteRecipe> added)
    : _texture(std::make_shared<Texture>(kAtlasWidth, kAtlasHeight, TextureFormat::Rgba8)) {
  std::vector<SpriteRecipe> recipes = EngineSprites();
  for (SpriteRecipe& recipe : added) recipes.push_back(std::move(recipe));
  // Shelf packing, "white" first (plain quads always have it), then the tallest first and ties
  // in the order added: the same layout on every run, and shelves of like heights leave little
  // of the atlas empty.
  std::vector<size_t> order(recipes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin() + 1, order.end(), [&](size_t a, size_t b) { return recipes[a].size.y > recipes[b].size.y; });
  std::vector<std::optional<Sprite>> placed(recipes.size());
  glm::ivec2 cursor(kPadding);
  int shelfHeight = 0;
  for (size_t i : order) {
    const SpriteRecipe& recipe = recipes[i];
    if (cursor.x + recipe.size.x + kPadding > kAtlasWidth) {
      cursor = {kPadding, cursor.y + shelfHeight + kPadding * 2};
      shelfHeight = 0;
    }
    // Painting past the atlas would write past its pixels.
    if (cursor.x + recipe.size.x + kPadding > kAtlasWidth || cursor.y + recipe.size.y + kPadding > kAtlasHeight) {
      Log::Error("ArtKit(AtlasFull, Sprite=" + recipe.name + ")");
      continue;
    }
    Sprite sprite;
    sprite.name = recipe.name;
    sprite.texture = _texture.get();
    sprite.pixelPosition = cursor;
    sprite.pixelSize = recipe.size;
    sprite.border = recipe.border;
    glm::vec2 a(cursor), b(cursor + recipe.size);
    if (recipe.name == "white") a += glm::vec2(2), b -= glm::vec2(2);  // sample well inside: never an edge
    sprite.uv = glm::vec4(a, b) / glm::vec4(kAtlasWidth, kAtlasHeight, kAtlasWidth, kAtlasHeight);
    placed[i] = sprite;
    cursor.x += recipe.size.x + kPadding * 2;
    shelfHeight = std::max(shelfHeight, recipe.size.y);
  }
  // Kept in the order added, each with its recipe.
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (!placed[i]) continue;
    _sprites.push_back(*placed[i]);
    _recipes.push_back(std::move(recipes[i]));
  }
  _white = Find("white");
}

const Sprite* ArtKit::Find(std::string_view name) const {
  for (const Sprite& s : _sprites)
    if (s.name == name) return &s;
  return nullptr;
}

const Sprite& ArtKit::Get(std::string_view name) const {
  if (const Sprite* s = Find(name)) return *s;
  if (_warned.emplace(name).second) Log::Warning("ArtKit.Get(unknown sprite \"" + std::string(name) + "\")");
  return *_white;
}

void ArtKit::Paint() const {
  for (size_t i = 0; i < _recipes.size(); ++i) {
    Painter painter(*_texture, _sprites[i]);
    _recipes[i].paint(painter);
    painter.BleedEdges();
  }
  _texture->MarkChanged();
  _texture->mipLevels();  // here, on the painting thread, rather than at the first draw
  _painted = true;
}

void ArtKit::PaintAhead() {
  if (PaintingAhead().valid()) return;
  PaintingAhead() = std::async(std::launch::async, [] {
    const ArtKit& kit = Get();  // at the normal priority: the scene being built may wait for it
    if (kit._painted) return;
    LowerThreadPriority();
    kit.Paint();
  });
}

const Texture& ArtKit::texture() const {
  // Only the process-wide kit is painted ahead; asking Get() before would pack it too soon.
  if (PaintingAhead().valid() && this == &Get()) PaintingAhead().get();
  if (!_painted) Paint();
  return *_texture;
}

std::shared_ptr<const Texture> ArtKit::sharedTexture() const {
  texture();
  return _texture;
}

}  // namespace platform
