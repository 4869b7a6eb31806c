#include "platform/render/art_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <glm/glm.hpp>

#include "platform/log.h"

namespace platform {

namespace {

using glm::vec2;
using glm::vec4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPadding = 2;

vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Signed distances in pixels: negative inside.
using Sdf = std::function<float(vec2)>;

float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

float RoundedBox(vec2 p, vec2 c, vec2 half, float r) {
  vec2 q = glm::abs(p - c) - half + vec2(r);
  return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// Exact distance to a closed polygon (any winding), sign by crossing count.
float Polygon(vec2 p, const std::vector<vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    vec2 e = v[j] - v[i], w = p - v[i];
    vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

std::vector<vec2> RegularPolygon(vec2 c, float radius, int sides, float rotationDegrees) {
  std::vector<vec2> v;
  for (int i = 0; i < sides; ++i) {
    float a = rotationDegrees * kPi / 180.0f + 2.0f * kPi * i / sides;
    v.push_back(c + radius * vec2(std::sin(a), -std::cos(a)));
  }
  return v;
}

std::vector<vec2> StarPolygon(vec2 c, float outer, float inner, int points, float rotationDegrees = 0) {
  std::vector<vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    float a = rotationDegrees * kPi / 180.0f + kPi * i / points;
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + r * vec2(std::sin(a), -std::cos(a)));
  }
  return v;
}

// Paints antialiased shapes into one sprite's region of the atlas (straight alpha).
class Painter {
 public:
  Painter(Texture& atlas, const Sprite& sprite) : _atlas(atlas), _origin(sprite.pixelPosition), _size(sprite.pixelSize) {}

  vec2 size() const { return vec2(_size); }
  vec2 centre() const { return vec2(_size) * 0.5f; }

  void Fill(const Sdf& sdf, vec4 colour) {
    FillWith(sdf, [colour](vec2) { return colour; });
  }

  // `shade` gives the colour at a pixel centre, for gradients.
  void FillWith(const Sdf& sdf, const std::function<vec4(vec2)>& shade) {
    for (int y = 0; y < _size.y; ++y) {
      for (int x = 0; x < _size.x; ++x) {
        vec2 p(x + 0.5f, y + 0.5f);
        float coverage = std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
        if (coverage <= 0.0f) continue;
        vec4 c = shade(p);
        Blend(x, y, vec4(vec3(c), c.a * coverage));
      }
    }
  }

  // Pixels that stayed transparent take the colour of a painted neighbour, so linear
  // filtering at shape edges does not pull in black.
  void BleedEdges() {
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<uint8_t> copy(static_cast<size_t>(_size.x) * _size.y * 4);
      for (int y = 0; y < _size.y; ++y)
        std::copy_n(At(y, 0), _size.x * 4, &copy[static_cast<size_t>(y) * _size.x * 4]);
      auto local = [&](int x, int y) { return &copy[(static_cast<size_t>(y) * _size.x + x) * 4]; };
      for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
          if (local(x, y)[3] != 0) continue;
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= _size.x || ny >= _size.y) continue;
            const uint8_t* n = local(nx, ny);
            if (n[3] == 0 && n[0] == 0 && n[1] == 0 && n[2] == 0) continue;
            uint8_t* out = At(y, x);
            out[0] = n[0], out[1] = n[1], out[2] = n[2];
            break;
          }
        }
      }
    }
  }

 private:
  using vec3 = glm::vec3;

  uint8_t* At(int y, int x) {
    return &_atlas.mutablePixels()[(static_cast<size_t>(_origin.y + y) * _atlas.width() + _origin.x + x) * 4];
  }

  void Blend(int x, int y, vec4 src) {
    uint8_t* px = At(y, x);
    vec4 dst(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
    float a = src.a + dst.a * (1.0f - src.a);
    vec3 rgb = a > 0.0f ? (vec3(src) * src.a + vec3(dst) * dst.a * (1.0f - src.a)) / a : vec3(src);
    px[0] = static_cast<uint8_t>(std::lround(std::clamp(rgb.r, 0.0f, 1.0f) * 255.0f));
    px[1] = static_cast<uint8_t>(std::lround(std::clamp(rgb.g, 0.0f, 1.0f) * 255.0f));
    px[2] = static_cast<uint8_t>(std::lround(std::clamp(rgb.b, 0.0f, 1.0f) * 255.0f));
    px[3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
  }

  Texture& _atlas;
  glm::ivec2 _origin;
  glm::ivec2 _size;
};

// ---------------------------------------------------------------- emblems

struct EmblemLook {
  uint32_t field;
  uint32_t mark;
  uint32_t rim;
};

// One outline shape and colour pair per hero set; marks are plain geometry.
const EmblemLook kEmblems[ArtKit::kEmblemCount] = {
    {0x30343f, 0xf2c230, 0xf2c230}, {0x2e5cc8, 0xffffff, 0xffffff}, {0xd02a2a, 0xffd83a, 0xffd83a},
    {0x3aa845, 0x6a3da0, 0xe8f5e0}, {0xe07a22, 0xffe9a0, 0x5a2a08}, {0xd0307a, 0x1e2a60, 0xffffff},
    {0x4fb8f0, 0xe03040, 0xffffff}, {0x7a3ac8, 0xf0c040, 0xf0c040}, {0x8a94a6, 0x50e0f0, 0x2a3040},
};

Sdf EmblemOutline(int index, vec2 c, float r) {
  switch (index) {
    case 0: return [=](vec2 p) { return Circle(p, c, r); };
    case 1: { auto v = RegularPolygon(c, r * 1.04f, 6, 0); return [=](vec2 p) { return Polygon(p, v); }; }
    case 2: { auto v = RegularPolygon(c, r * 1.08f, 4, 0); return [=](vec2 p) { return Polygon(p, v); }; }
    case 3: return [=](vec2 p) { return RoundedBox(p, c, vec2(r * 0.86f), r * 0.3f); };
    case 4: { auto v = RegularPolygon(c, r * 1.04f, 5, 0); return [=](vec2 p) { return Polygon(p, v); }; }
    case 5: { auto v = RegularPolygon(c, r, 8, 22.5f); return [=](vec2 p) { return Polygon(p, v); }; }
    case 6: { auto v = StarPolygon(c, r * 1.02f, r * 0.84f, 12); return [=](vec2 p) { return Polygon(p, v); }; }
    case 7: { auto v = RegularPolygon(c + vec2(0, r * 0.18f), r * 1.18f, 3, 0); return [=](vec2 p) { return Polygon(p, v); }; }
    default: return [=](vec2 p) {
      float bar = r * 0.36f;
      return std::min(RoundedBox(p, c, vec2(r * 0.95f, bar), bar * 0.6f), RoundedBox(p, c, vec2(bar, r * 0.95f), bar * 0.6f));
    };
  }
}

Sdf EmblemMark(int index, vec2 c, float r) {
  switch (index) {
    case 0: return [=](vec2 p) { return std::max(Circle(p, c, r * 0.5f), -Circle(p, c + vec2(r * 0.22f, -r * 0.1f), r * 0.42f)); };
    case 1: {
      std::vector<vec2> v = {c + vec2(0, -r * 0.5f), c + vec2(r * 0.5f, r * 0.05f), c + vec2(r * 0.5f, r * 0.38f),
                             c + vec2(0, -r * 0.12f), c + vec2(-r * 0.5f, r * 0.38f), c + vec2(-r * 0.5f, r * 0.05f)};
      return [=](vec2 p) { return Polygon(p, v); };
    }
    case 2: return [=](vec2 p) {
      float d = 1e9f;
      for (int i = 0; i < 3; ++i) {
        float y = (i - 1) * r * 0.3f;
        float shift = (i - 1) * r * 0.12f;
        d = std::min(d, RoundedBox(p, c + vec2(shift, y), vec2(r * 0.4f, r * 0.08f), r * 0.08f));
      }
      return d;
    };
    case 3: { auto v = RegularPolygon(c + vec2(0, r * 0.05f), r * 0.52f, 3, 180); return [=](vec2 p) { return Polygon(p, v) - r * 0.04f; }; }
    case 4: return [=](vec2 p) {
      float visor = RoundedBox(p, c + vec2(0, r * 0.05f), vec2(r * 0.52f, r * 0.2f), r * 0.12f);
      float slots = std::min(RoundedBox(p, c + vec2(-r * 0.24f, r * 0.05f), vec2(r * 0.14f, r * 0.05f), r * 0.04f),
                             RoundedBox(p, c + vec2(r * 0.24f, r * 0.05f), vec2(r * 0.14f, r * 0.05f), r * 0.04f));
      return std::max(visor, -slots);
    };
    case 5: { auto v = StarPolygon(c, r * 0.6f, r * 0.2f, 4); return [=](vec2 p) { return Polygon(p, v); }; }
    case 6: return [=](vec2 p) { return std::max(Circle(p, c, r * 0.5f), -Circle(p, c, r * 0.26f)); };
    case 7: {
      std::vector<vec2> v = {c + vec2(0, -r * 0.2f), c + vec2(r * 0.3f, r * 0.12f), c + vec2(0, r * 0.5f), c + vec2(-r * 0.3f, r * 0.12f)};
      return [=](vec2 p) { return Polygon(p, v); };
    }
    default: return [=](vec2 p) { return Circle(p, c, r * 0.3f); };
  }
}

void PaintEmblem(Painter& paint, int index) {
  const EmblemLook& look = kEmblems[index];
  vec2 c = paint.centre();
  float r = paint.size().x * 0.42f;
  Sdf outline = EmblemOutline(index, c, r);
  paint.Fill([&](vec2 p) { return outline(p - vec2(0, 3)) - 3.0f; }, vec4(0, 0, 0, 0.35f));
  paint.Fill([&](vec2 p) { return outline(p) - 2.0f; }, Hex(look.rim));
  vec4 field = Hex(look.field);
  paint.FillWith([&](vec2 p) { return outline(p) + 4.0f; }, [&](vec2 p) {
    float light = 1.12f - 0.24f * (p.y / paint.size().y);
    return vec4(glm::min(glm::vec3(field) * light, glm::vec3(1)), 1.0f);
  });
  Sdf mark = EmblemMark(index, c, r);
  paint.Fill([&](vec2 p) { return mark(p - vec2(0, 2)) - 1.0f; }, vec4(0, 0, 0, 0.3f));
  paint.Fill(mark, Hex(look.mark));
}

// ---------------------------------------------------------------- flags

void PaintFlag(Painter& paint, int index) {
  vec2 s = paint.size();
  auto rect = [&](float x0, float y0, float x1, float y1) {
    return [=](vec2 p) { return RoundedBox(p, vec2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f) * s, vec2((x1 - x0) * 0.5f, (y1 - y0) * 0.5f) * s, 0.0f); };
  };
  auto whole = [&](vec2 p) { return RoundedBox(p, s * 0.5f, s * 0.5f - vec2(1.5f), 4.0f); };
  auto clipped = [&](Sdf shape) { return [=](vec2 p) { return std::max(shape(p), whole(p)); }; };
  auto fill = [&](Sdf shape, uint32_t colour) { paint.Fill(clipped(std::move(shape)), Hex(colour)); };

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

void PaintBadge(Painter& paint, bool health) {
  vec2 c = paint.centre();
  float r = paint.size().x * 0.44f;
  paint.Fill([&](vec2 p) { return Circle(p, c, r + 2); }, Hex(0xffffff));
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
      float blade = Polygon(p, {c + vec2(0, -r * 0.62f), c + vec2(r * 0.12f, -r * 0.42f), c + vec2(r * 0.12f, r * 0.2f),
                                c + vec2(-r * 0.12f, r * 0.2f), c + vec2(-r * 0.12f, -r * 0.42f)});
      float guard = RoundedBox(p, c + vec2(0, r * 0.26f), vec2(r * 0.34f, r * 0.07f), r * 0.05f);
      float grip = RoundedBox(p, c + vec2(0, r * 0.46f), vec2(r * 0.07f, r * 0.16f), r * 0.05f);
      return std::min({blade, guard, grip});
    };
    paint.Fill(sword, Hex(0xffffff));
  }
}

struct SpriteRecipe {
  std::string name;
  glm::ivec2 size;
  glm::vec4 border;
  std::function<void(Painter&)> paint;
};

std::vector<SpriteRecipe> Recipes() {
  std::vector<SpriteRecipe> list;
  list.push_back({"white", {8, 8}, {}, [](Painter& p) { p.Fill([](vec2) { return -10.0f; }, vec4(1)); }});
  for (int i = 0; i < ArtKit::kEmblemCount; ++i)
    list.push_back({ArtKit::EmblemName(i), {128, 128}, {}, [i](Painter& p) { PaintEmblem(p, i); }});
  for (int i = 0; i < ArtKit::kFlagCount; ++i)
    list.push_back({ArtKit::FlagName(i), {96, 64}, {}, [i](Painter& p) { PaintFlag(p, i); }});
  list.push_back({"coin", {96, 96}, {}, PaintCoin});
  list.push_back({"hand-pointer", {96, 128}, {}, PaintHand});
  list.push_back({"button", {96, 96}, {32, 32, 32, 32}, [](Painter& p) { PaintRounded(p, 26, true); }});
  list.push_back({"button-pill", {128, 64}, {32, 31, 32, 31}, [](Painter& p) { PaintRounded(p, 31, true); }});
  list.push_back({"panel", {96, 96}, {32, 32, 32, 32}, [](Painter& p) { PaintRounded(p, 22, false); }});
  list.push_back({"badge-health", {96, 96}, {}, [](Painter& p) { PaintBadge(p, true); }});
  list.push_back({"badge-damage", {96, 96}, {}, [](Painter& p) { PaintBadge(p, false); }});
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

}  // namespace

const ArtKit& ArtKit::Get() {
  static const ArtKit kit;
  return kit;
}

ArtKit::ArtKit() : _texture(std::make_shared<Texture>(kAtlasSize, kAtlasSize, TextureFormat::Rgba8)) {
  // Shelf packing in recipe order: the same layout on every run.
  glm::ivec2 cursor(kPadding);
  int shelfHeight = 0;
  for (const SpriteRecipe& recipe : Recipes()) {
    if (cursor.x + recipe.size.x + kPadding > kAtlasSize) {
      cursor = {kPadding, cursor.y + shelfHeight + kPadding * 2};
      shelfHeight = 0;
    }
    Sprite sprite;
    sprite.name = recipe.name;
    sprite.texture = _texture.get();
    sprite.pixelPosition = cursor;
    sprite.pixelSize = recipe.size;
    sprite.border = recipe.border;
    glm::vec2 a(cursor), b(cursor + recipe.size);
    if (recipe.name == "white") a += glm::vec2(2), b -= glm::vec2(2);  // sample well inside: never an edge
    sprite.uv = glm::vec4(a, b) / static_cast<float>(kAtlasSize);
    _sprites.push_back(sprite);
    cursor.x += recipe.size.x + kPadding * 2;
    shelfHeight = std::max(shelfHeight, recipe.size.y);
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
  std::vector<SpriteRecipe> recipes = Recipes();
  for (size_t i = 0; i < recipes.size(); ++i) {
    Painter painter(*_texture, _sprites[i]);
    recipes[i].paint(painter);
    painter.BleedEdges();
  }
  _texture->MarkChanged();
  _painted = true;
}

const Texture& ArtKit::texture() const {
  if (!_painted) Paint();
  return *_texture;
}

std::shared_ptr<const Texture> ArtKit::sharedTexture() const {
  texture();
  return _texture;
}

}  // namespace platform
