#pragma once
// Base of everything that can be named, registered and looked up, and the weak
// handle that reads as null once its object is gone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include <string>
#include <string_view>

#include "platform/shared_text.h"

namespace platform {

// Every object holds a slot of one process-wide table; the slot's generation rises when its
// object goes, so a handle keeps the slot and the generation it saw, and reads as null once
// they differ. No heap block per object and no count per copy: a handle is three plain words.
// Objects are made and dropped, and handles read, on one thread at a time (the engine's).
namespace handle_slots {
// Slot 0 is never given out and its generation stays 0: the slot of every null handle.
inline constinit uint32_t g_unused[1] = {};
inline constinit uint32_t* g_generations = g_unused;
// A free slot for a new object, and the slot back when it goes (its generation risen).
uint32_t Take();
void Give(uint32_t slot) noexcept;
}  // namespace handle_slots

// A slot of the table held for the life of its holder: an Object's, or an event's that its
// subscriptions read to know it is still there. A copy is another holder with a slot of its own.
class HandleSlot {
 public:
  // Where the holder is now; `Holds` tells later whether it still exists.
  struct Seen {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool Holds() const { return handle_slots::g_generations[slot] == generation; }
  };

  HandleSlot() : _slot(handle_slots::Take()) {}
  HandleSlot(const HandleSlot&) : HandleSlot() {}
  HandleSlot& operator=(const HandleSlot&) { return *this; }
  ~HandleSlot() { handle_slots::Give(_slot); }

  Seen seen() const { return {_slot, handle_slots::g_generations[_slot]}; }

 private:
  uint32_t _slot;
};

class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object& other);
  Object& operator=(const Object& other);

  const std::string& name() const { return _name.str(); }
  void setName(std::string name) { _name = std::move(name); }
  int instanceId() const { return _instanceId; }

  // Objects made with new take kept blocks: one made and dropped in play (a super attack's
  // copy for every run) costs no heap once the blocks exist.
  static void* operator new(std::size_t size);
  static void operator delete(void* object, std::size_t size) noexcept;

 private:
  template <class T> friend class Ref;

  SharedText _name;  // copies share it: a long name costs no heap per copy
  int _instanceId;
  HandleSlot _handle;
};

// A weak reference to an Object: get() returns nullptr after the object was destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { reset(object); }

  void reset(T* object = nullptr) {
    _ptr = object;
    _seen = object ? static_cast<const Object*>(object)->_handle.seen() : HandleSlot::Seen{};
  }
  T* get() const { return _seen.Holds() ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* _ptr = nullptr;
  HandleSlot::Seen _seen;
};

// dynamic_cast<T*>, answered from memory after the first time per pair of types: type checks
// through the hierarchy compare type names, and look-ups of components run thousands of times
// a level. A miss is always remembered; a hit below From is a plain downcast, one across to an
// interface still asks dynamic_cast (its offset is the compiler's business).
template <class T, class From>
T* FastCast(From* object) {
  if constexpr (std::is_polymorphic_v<From> && !std::is_base_of_v<T, From>) {
    if (!object) return nullptr;
    struct Known {
      const std::type_info* type;
      bool isT;
    };
    // The game's types are few: a short list is quicker than a hash. A fixed one, so a type
    // first met mid-fight costs no heap; types past its end are cast every time.
    static std::array<Known, 64> known;
    static size_t count = 0;
    const std::type_info* type = &typeid(*object);
    for (size_t i = 0; i < count; ++i) {
      if (known[i].type != type) continue;
      if (!known[i].isT) return nullptr;
      if constexpr (std::is_base_of_v<From, T>)
        return static_cast<T*>(object);
      else
        return dynamic_cast<T*>(object);
    }
    T* cast = dynamic_cast<T*>(object);
    if (count < known.size()) known[count++] = {type, cast != nullptr};
    return cast;
  } else {
    return dynamic_cast<T*>(object);
  }
}

// The short class name of a type, without namespaces ("IntVariable").
std::string ShortTypeName(const std::type_info& type);
template <class T>
std::string ShortTypeName() { return ShortTypeName(typeid(T)); }

}  // namespace platform
