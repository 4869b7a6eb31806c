#pragma once
// Bit masks of up to 32 states; the state number is taken modulo 32.
#include <cstdint>

namespace Vantel {

struct FlagsHelper {
  static int32_t GetFlag(int id) { return static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(id) & 31u)); }
  static bool IsSet(int32_t flags, int32_t flag) { return (flags & flag) != 0; }
  static void Set(int32_t& mask, int32_t flag) { mask |= flag; }
  static void Unset(int32_t& mask, int32_t flag) { mask &= ~flag; }
};

}  // namespace Vantel
