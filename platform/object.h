#pragma once
// Base of everything that can be named, registered and looked up, and the weak
// handle that reads as null once its object is gone.
#include <array>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include <string>
#include <string_view>

#include "platform/shared_text.h"

namespace platform {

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

 private:
  template <class T> friend class Ref;
  struct Lifeline { bool alive = true; };

  SharedText _name;  // copies share it: a long name costs no heap per copy
  int _instanceId;
  std::shared_ptr<Lifeline> _life;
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
    _life = object ? static_cast<const Object*>(object)->_life : nullptr;
  }
  T* get() const { return _life && _life->alive ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* _ptr = nullptr;
  std::shared_ptr<Object::Lifeline> _life;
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
