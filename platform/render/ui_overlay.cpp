#include "platform/render/ui_overlay.h"

#include <algorithm>
#include <vector>

#include "platform/engine_calls.h"

namespace platform {

namespace {
struct OverlayRegistry {
  struct Entry {
    UiOverlayProvider* provider;
    int order;
  };
  std::vector<Entry> providers;  // sorted by order, stable
  std::vector<Entry> walking;    // Collect's copy of them, kept so frames allocate nothing
  DebugGuiLayer* debugGui = nullptr;
};
OverlayRegistry& Registry() { return Local<OverlayRegistry>(); }
}  // namespace

namespace UiOverlays {

void Add(UiOverlayProvider* provider, int order) {
  if (!provider) return;
  Remove(provider);
  auto& list = Registry().providers;
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const OverlayRegistry::Entry& e) { return o < e.order; });
  list.insert(at, {provider, order});
}

void Remove(UiOverlayProvider* provider) {
  if (!HasEngine()) return;
  std::erase_if(Registry().providers, [provider](const OverlayRegistry::Entry& e) { return e.provider == provider; });
}

void Collect(UiDrawList& list, glm::vec2 screenSize) {
  list.Clear();
  // A provider may add or remove providers while building; walk a copy.
  OverlayRegistry& registry = Registry();
  registry.walking = registry.providers;
  for (const auto& entry : registry.walking) {
    const auto& live = registry.providers;
    bool stillThere = std::any_of(live.begin(), live.end(), [&](const auto& e) { return e.provider == entry.provider; });
    if (stillThere) entry.provider->BuildUi(list, screenSize);
  }
}

}  // namespace UiOverlays

namespace DebugGui {
void SetLayer(DebugGuiLayer* layer) { Registry().debugGui = layer; }
DebugGuiLayer* Layer() { return Registry().debugGui; }
}  // namespace DebugGui

}  // namespace platform
