#pragma once
// The process-wide registry of shared links, and the scene component that fills it.
#include <cstddef>
#include <cstdint>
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
    // Asked every frame by whoever watches the fight: remember where the answer stood until
    // the list changes, and that it still lives, instead of casting every entry again.
    static Memo<T> memo;
    State& registry = Registry();
    auto& list = registry.dependencies;
    if (memo.registry == &registry && memo.listChanges == s_listChanges) {
      if (memo.index == kNone) return nullptr;
      if (list[memo.index].ref.get()) return memo.link;
    }
    memo = {&registry, s_listChanges, kNone, nullptr};
    for (size_t i = 0; i < list.size(); ++i) {
      if (auto* match = dynamic_cast<T*>(list[i].ref.get())) {
        memo.index = i;
        memo.link = match;
        return match;
      }
    }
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
  void OnCreate() override;
  void OnTeardown() override;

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

  // Where GetLink<T> last found its answer (kNone: nowhere). Entries only die in place
  // between changes of the list, so a miss stays a miss and a live hit stays the first.
  static constexpr size_t kNone = ~size_t{0};
  template <class T>
  struct Memo {
    const State* registry = nullptr;
    uint64_t listChanges = 0;
    size_t index = kNone;
    T* link = nullptr;
  };
  static inline uint64_t s_listChanges = 0;  // bumped by every add, removal and new registry
  static platform::Object* FindNamed(const std::string& name);
};

}  // namespace Vantel
