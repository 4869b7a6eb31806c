#pragma once
// The process-wide registry of shared links, and the scene component that fills it.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace Vantel {

struct NamedLink {
  std::string name;
  platform::Object* link = nullptr;
};

class SceneLinkRegistrator : public platform::Component {
 public:
  int creationPriority() const override { return -10000; }

  // Registry operations.
  template <class T>
  static T* GetLink() {
    for (auto& entry : Registry().dependencies)
      if (auto* match = dynamic_cast<T*>(entry.ref.get())) return match;
    return nullptr;
  }
  static void AddLink(platform::Object* value);
  static void DelLink(platform::Object* value);
  // A name that is not registered is an error; a registered object of another type gives null.
  template <class T>
  static T* GetNamedLink(const std::string& name) {
    return dynamic_cast<T*>(FindNamed(name));
  }
  static void AddNamedLink(const std::string& name, platform::Object* link);
  static void DelNamedLink(const std::string& name);

  // Configured per scene.
  std::vector<platform::Object*> _typeLinks;
  std::vector<NamedLink> _namedLinks;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    platform::Object* key;  // identity, for removal even after the object is gone
    platform::Ref<platform::Object> ref;
  };
  struct State {
    State();
    std::vector<Entry> dependencies;
    std::unordered_map<std::string, Entry> namedLinks;
  };
  static State& Registry();
  static platform::Object* FindNamed(const std::string& name);
};

}  // namespace Vantel
