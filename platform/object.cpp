#include "platform/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/block_pool.h"

namespace platform {

namespace handle_slots {
namespace {

// The table grows and never shrinks, and its last arrays are never freed: objects dropped
// while the process ends still find it. Freed slots are taken again newest first.
constexpr uint32_t kFirstRoom = 4096;
constinit uint32_t g_room = 1;  // slots the arrays hold, slot 0 included
constinit uint32_t g_made = 1;  // slots given out so far, slot 0 included
constinit uint32_t* g_free = nullptr;  // slots given back, room for every slot
constinit uint32_t g_freeCount = 0;

void Grow() {
  uint32_t room = std::max(kFirstRoom, g_room * 2);
  auto* generations = new uint32_t[room]();
  auto* free = new uint32_t[room];
  std::copy(g_generations, g_generations + g_made, generations);
  std::copy(g_free, g_free + g_freeCount, free);
  if (g_generations != g_unused) delete[] g_generations;
  delete[] g_free;
  g_generations = generations;
  g_free = free;
  g_room = room;
}

}  // namespace

uint32_t Take() {
  if (g_freeCount > 0) return g_free[--g_freeCount];
  if (g_made == g_room) Grow();
  return g_made++;
}

void Give(uint32_t slot) noexcept {
  ++g_generations[slot];
  g_free[g_freeCount++] = slot;
}

}  // namespace handle_slots

namespace {
int g_nextInstanceId = 1;
}

void* Object::operator new(std::size_t size) { return BlockPool::Take(size); }
void Object::operator delete(void* object, std::size_t size) noexcept { BlockPool::Give(object, size); }

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() = default;

// A copy is a new object: same name, its own identity and slot.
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
