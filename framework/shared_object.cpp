/*
 * Implements the parts of the injector that need no template: the search behind GetInternalLink,
 * the shared event list behind GetExternalEvent, and the lookup of a component's injector. The
 * header passes its type test as a function pointer, so one search serves every requested type. A
 * search without a match returns null, which GetInternalLink turns into the not-found error.
 */
#include "framework/shared_object.h"

#include <stdexcept>

#include "platform/engine_calls.h"

namespace {
struct ExternalEventCache {
  // Growth past 12 moves only the owning pointers, so event references already handed out stay
  // valid.
  ExternalEventCache() { events.reserve(12); }
  std::vector<std::unique_ptr<Vantel::CustomEvent::IOrderableEvent>> events;
};
}  // namespace

// Lives as long as the engine, which is the process in the game; never cleared.
IInjector::EventList& IInjector::ExternalEvents() { return platform::Local<ExternalEventCache>().events; }

void IInjector::ThrowNotFound(const std::string& type, std::string_view name) {
  throw std::runtime_error("SharedObject.GetInternalLink(NotFoundLink, Type=" + type + ", Name=" + std::string(name) + ")");
}

void SharedObject::AddInterLink(platform::Object*) {
  throw std::logic_error("SharedObject.AddInterLink(NotImplemention)");
}

platform::Object* SharedObject::FindInternalLink(Matcher matches, std::string_view name) {
  bool anyName = name.empty();
  // Engine references first, then plain values; array order decides among equals.
  for (auto& ref : _referenceVars) {
    platform::Object* var = ref.var.get();
    // With live references a, b and value c of one type, no name gives a, while "c" passes both
    // references.
    if (var && matches(var) && (anyName || ref.name == name)) return var;
  }
  for (auto& value : _valueVars) {
    platform::Object* var = value.var.get();
    if (var && matches(var) && (anyName || value.name == name)) return var;
  }
  return nullptr;
}

SharedObject& SharedObject::Own(const platform::Component& component) {
  auto* injector = component.sceneObject()->Get<SharedObject>();
  if (!injector)
    throw std::runtime_error("SharedObject.Own(NotFoundInjector, Object=" + component.sceneObject()->name() + ")");
  return *injector;
}

SharedObject& SharedObject::Nearest(const platform::Component& component) {
  auto* injector = component.sceneObject()->FindComponentUpward<SharedObject>();
  if (!injector)
    throw std::runtime_error("SharedObject.Nearest(NotFoundInjector, Object=" + component.sceneObject()->name() + ")");
  return *injector;
}
