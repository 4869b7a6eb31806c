#pragma once
// Colours written as the art tools write them.
#include <glm/vec4.hpp>

#include <cstdint>

namespace platform {

// A colour from 0xRRGGBB and an alpha.
inline glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace platform
