#pragma once
// The injector: every component finds its collaborators through the SharedObject on its
// own scene object or on the nearest ancestor. Internal links come from the injector's
// own lists; external links from the process-wide registry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/orderable_event.h"
#include "framework/scene_link_registrator.h"
#include "platform/component.h"

// Marks the classes meant to be placed in an injector's value list. No effect at run time.
struct SharedVariableAttribute {};

struct ReferenceVar {
  std::string name;
  platform::Ref<platform::Object> var;
};

struct ValueVar {
  std::string name;
  std::shared_ptr<platform::Object> var;
};

class IInjector {
 public:
  virtual ~IInjector() = default;

  template <class T>
  T* GetExternalLink() {
    return Vantel::SceneLinkRegistrator::GetLink<T>();
  }
  template <class T>
  T* GetExternalLink(const std::string& name) {
    return Vantel::SceneLinkRegistrator::GetNamedLink<T>(name);
  }
  // The first internal link that is a T (and has that name, unless the name is empty);
  // throws "SharedObject.GetInternalLink(NotFoundLink, Type=T, Name=name)" when none is.
  template <class T>
  T* GetInternalLink(std::string_view name = {}) {
    platform::Object* found = FindInternalLink([](platform::Object* o) { return dynamic_cast<T*>(o) != nullptr; }, name);
    if (!found) ThrowNotFound(platform::ShortTypeName<T>(), name);
    return dynamic_cast<T*>(found);
  }
  // One event per data type shared by every injector of the process, created on first request.
  template <class T>
  Vantel::CustomEvent::OrderableEvent<T>& GetExternalEvent() {
    return FindOrAddEvent<T>(ExternalEvents());
  }
  // This injector's own event of a data type, created on first request.
  template <class T>
  Vantel::CustomEvent::OrderableEvent<T>& GetInternalEvent() {
    return FindOrAddEvent<T>(InternalEvents());
  }

 protected:
  using Matcher = bool (*)(platform::Object*);
  using EventList = std::vector<std::unique_ptr<Vantel::CustomEvent::IOrderableEvent>>;
  virtual platform::Object* FindInternalLink(Matcher matches, std::string_view name) = 0;
  virtual EventList& InternalEvents() = 0;
  static EventList& ExternalEvents();
  [[noreturn]] static void ThrowNotFound(const std::string& type, std::string_view name);

 private:
  template <class T>
  static Vantel::CustomEvent::OrderableEvent<T>& FindOrAddEvent(EventList& events) {
    for (auto& event : events)
      if (auto* match = dynamic_cast<Vantel::CustomEvent::OrderableEvent<T>*>(event.get())) return *match;
    auto created = std::make_unique<Vantel::CustomEvent::OrderableEvent<T>>();
    auto& result = *created;
    events.push_back(std::move(created));
    return result;
  }
};

class SharedObject : public platform::Component, public IInjector {
 public:
  int creationPriority() const override { return -100; }

  // Obsolete; always throws "SharedObject.AddInterLink(NotImplemention)".
  [[noreturn]] void AddInterLink(platform::Object* obj);

  // The injector on this component's own object, or on the nearest ancestor that has one.
  static SharedObject& Own(const platform::Component& component);
  static SharedObject& Nearest(const platform::Component& component);

  std::vector<ReferenceVar> _referenceVars;
  std::vector<ValueVar> _valueVars;

  // Adds a plain value of this injector and returns it (for scene builders).
  template <class T>
  T* AddValue(std::string name, std::shared_ptr<T> value) {
    T* raw = value.get();
    _valueVars.push_back({std::move(name), std::move(value)});
    return raw;
  }
  void AddReference(std::string name, platform::Object* object) {
    _referenceVars.push_back({std::move(name), platform::Ref<platform::Object>(object)});
  }

 protected:
  platform::Object* FindInternalLink(Matcher matches, std::string_view name) override;
  EventList& InternalEvents() override { return _cachedEvents; }

 private:
  EventList _cachedEvents;
};
