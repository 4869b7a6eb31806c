#include "platform/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/block_pool.h"

namespace platform {

namespace {
int g_nextInstanceId = 1;
}

// Lifelines come and go with every object: kept blocks, not the heap.
Object::Object()
    : _instanceId(g_nextInstanceId++), _life(std::allocate_shared<Lifeline>(BlockPool::Allocator<Lifeline>())) {}

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() { _life->alive = false; }

// A copy is a new object: same name, its own identity and lifeline.
Object::Object(const Object& other) : Object() { _name = other._name; }

Object& Object::operator=(const Object& other) {
  _name = other._name;
  return *this;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments' namespaces last; strip the leading qualifiers of the class itself.
  size_t templateStart = full.find('<');
  std::string head = full.substr(0, templateStart);
  size_t colon = head.rfind("::");
  if (colon != std::string::npos) head = head.substr(colon + 2);
  return templateStart == std::string::npos ? head : head + full.substr(templateStart);
}

}  // namespace platform
