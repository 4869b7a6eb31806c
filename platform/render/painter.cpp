/*
 * Rasterises shapes given as distance functions into one sprite's part of an atlas. Fill hands a
 * constant colour to FillWith, which turns each pixel's distance into coverage and sends the
 * result through Blend, with At finding the bytes. Later fills go over earlier ones, so call order
 * is layer order. BleedEdges reads the finished alpha, so it belongs after the last fill.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

namespace Shape {

float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

float RoundedBox(vec2 p, vec2 c, vec2 half, float r) {
  // q is measured from the corner of the box shrunk by r, and taking r off at the end rounds the
  // corners. With half (10, 6), r 2 and p 13 right of c, q is (5, -4) and the distance 5 - 2 = 3.
  vec2 q = glm::abs(p - c) - half + vec2(r);
  return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a, ba = b - a;
  // The nearest point is held between the ends, which gives round caps. a and b must differ, as
  // this divides by their squared distance.
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

float Polygon(vec2 p, const std::vector<vec2>& v) {
  // Needs at least one vertex. Squared distances are compared throughout, leaving a single square
  // root for the end.
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    vec2 e = v[j] - v[i], w = p - v[i];
    vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // The half-open test on y counts a vertex level with p for just one of two edges passing
    // through it, so the parity stays right.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

std::vector<vec2> RegularPolygon(vec2 c, float radius, int sides, float rotationDegrees) {
  std::vector<vec2> v;
  for (int i = 0; i < sides; ++i) {
    float a = rotationDegrees * kPi / 180.0f + 2.0f * kPi * i / sides;
    // Angle 0 points to -y, the top of the sprite, and the angle grows clockwise on screen: 4
    // sides of radius 10 start (0, -10), (10, 0).
    v.push_back(c + radius * vec2(std::sin(a), -std::cos(a)));
  }
  return v;
}

std::vector<vec2> StarPolygon(vec2 c, float outer, float inner, int points, float rotationDegrees) {
  std::vector<vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Steps are half a point wide, so tips and notches alternate: 5 points give 10 vertices 36
    // degrees apart, even ones on the outer radius.
    float a = rotationDegrees * kPi / 180.0f + kPi * i / points;
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + r * vec2(std::sin(a), -std::cos(a)));
  }
  return v;
}

}  // namespace Shape

void Painter::Fill(const Sdf& sdf, vec4 colour) {
  FillWith(sdf, [colour](vec2) { return colour; });
}

void Painter::FillWith(const Sdf& sdf, const std::function<vec4(vec2)>& shade) {
  // A distance changes by at most one per pixel, so the distance at a block's middle tells
  // when the shape misses the whole block or covers all of it: most pixels of a sprite are
  // one or the other, and the shapes are costly to measure.
  constexpr int kBlock = 8;
  constexpr float kSlack = 0.01f;  // for rounding in the distance functions
  for (int by = 0; by < _size.y; by += kBlock) {
    for (int bx = 0; bx < _size.x; bx += kBlock) {
      glm::ivec2 end = glm::min(glm::ivec2(bx, by) + kBlock, _size);
      vec2 first(bx + 0.5f, by + 0.5f), last(end.x - 0.5f, end.y - 0.5f);
      // From the block's middle to its corner pixel centres: about 4.96 for a full 8x8 block, so a
      // middle distance of 5.46 or more skips it.
      float reach = glm::length(last - first) * 0.5f + kSlack;
      float middle = sdf((first + last) * 0.5f);
      if (middle - reach >= 0.5f) continue;
      bool covered = middle + reach <= -0.5f;
      for (int y = by; y < end.y; ++y) {
        for (int x = bx; x < end.x; ++x) {
          vec2 p(x + 0.5f, y + 0.5f);
          // The edge ramp is one pixel wide: distance 0 gives half coverage, 0.5 outside gives
          // none.
          float coverage = covered ? 1.0f : std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
          if (coverage <= 0.0f) continue;
          vec4 c = shade(p);
          Blend(x, y, vec4(vec3(c), c.a * coverage));
        }
      }
    }
  }
}

void Painter::BleedEdges() {
  // Each pass carries colour one pixel further, so two reach two pixels out. Reading from a copy
  // stops colour running on along the scan within a pass.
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
          // Colour with zero alpha still counts as a source: that is how the second pass extends
          // the first.
          if (n[3] == 0 && n[0] == 0 && n[1] == 0 && n[2] == 0) continue;
          uint8_t* out = At(y, x);
          // Alpha stays 0, so the shape itself does not grow.
          out[0] = n[0], out[1] = n[1], out[2] = n[2];
          break;
        }
      }
    }
  }
}

uint8_t* Painter::At(int y, int x) {
  return &_atlas.mutablePixels()[(static_cast<size_t>(_origin.y + y) * _atlas.width() + _origin.x + x) * 4];
}

void Painter::Blend(int x, int y, vec4 src) {
  uint8_t* px = At(y, x);
  // Half rounds up, as lround does for these non-negative values; in double, adding the half
  // is exact.
  auto byte = [](float v) { return static_cast<uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5); };
  if (src.a == 1.0f) {  // what the blend below gives for an opaque colour, without the sums
    px[0] = byte(src.r);
    px[1] = byte(src.g);
    px[2] = byte(src.b);
    px[3] = 255;
    return;
  }
  vec4 dst(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
  // Source over destination in straight alpha, hence the division by the combined alpha. White at
  // 0.5 over opaque black gives alpha 1 and grey 0.5, stored as 128.
  float a = src.a + dst.a * (1.0f - src.a);
  vec3 rgb = a > 0.0f ? (vec3(src) * src.a + vec3(dst) * dst.a * (1.0f - src.a)) / a : vec3(src);
  px[0] = byte(rgb.r);
  px[1] = byte(rgb.g);
  px[2] = byte(rgb.b);
  px[3] = byte(a);
}

}  // namespace platform
