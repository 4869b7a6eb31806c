#pragma once
// The identity of an event handler, for removing exactly the handler that was added.
#include <array>
#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace Vantel {

// Who a handler is, so that Del removes exactly the one that was added: the bound object
// and member function, the free function, or the callable object an Action was made from
// (copies of that Action share its identity).
struct HandlerIdentity {
  const void* object = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> code{};

  bool operator==(const HandlerIdentity& other) const {
    if (object != other.object || code != other.code) return false;
    if (type == other.type) return true;
    return type && other.type && *type == *other.type;
  }

  template <class P>
  static HandlerIdentity Of(const void* object, const std::type_info& type, P pointer) {
    static_assert(sizeof(P) <= sizeof(code), "pointer does not fit the handler identity");
    HandlerIdentity identity;
    identity.object = object;
    identity.type = &type;
    std::memcpy(identity.code.data(), &pointer, sizeof(P));
    return identity;
  }

  static HandlerIdentity Fresh() { return Serial(NextSerial()); }
  // The identity of a callable handler by its serial number, one of NextSerial's.
  static HandlerIdentity Serial(uint64_t serial) { return Of(nullptr, typeid(HandlerIdentity), serial); }
  static uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
  }
};

}  // namespace Vantel
