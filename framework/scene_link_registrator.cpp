/*
 * Keeps two process-wide tables of shared objects, an ordered list searched by type and a map
 * searched by name. A registrator component enters its configured links on creation and withdraws
 * them on teardown. Additions and removals in the ordered list advance a counter that GetLink
 * compares before trusting its remembered index; the map needs none, being searched afresh on each
 * request.
 */
#include "framework/scene_link_registrator.h"

#include <stdexcept>

#include "platform/engine_calls.h"

namespace Vantel {

SceneLinkRegistrator::State::State() {
  // A new registry could reuse an old one's address, so the pointer alone would not expire
  // GetLink's memo.
  ++s_listChanges;
  dependencies.reserve(16);
  namedLinks.reserve(4);
}

// Lives as long as the engine, which is the process in the game.
SceneLinkRegistrator::State& SceneLinkRegistrator::Registry() { return platform::Local<State>(); }

void SceneLinkRegistrator::AddLink(platform::Object* value) {
  Registry().dependencies.push_back({value, platform::Ref<platform::Object>(value)});
  ++s_listChanges;
}

void SceneLinkRegistrator::DelLink(platform::Object* value) {
  auto& list = Registry().dependencies;
  // One call drops one registration: after adding A, B, A, deleting A leaves B, A.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->key != value) continue;
    list.erase(it);
    ++s_listChanges;
    return;
  }
}

platform::Object* SceneLinkRegistrator::FindNamed(const std::string& name) {
  auto& links = Registry().namedLinks;
  auto it = links.find(name);
  if (it == links.end()) throw std::out_of_range("SceneLinkRegistrator.GetNamedLink(NotFoundName, Name=" + name + ")");
  return it->second.ref.get();
}

void SceneLinkRegistrator::AddNamedLink(const std::string& name, platform::Object* link) {
  // On a duplicate, emplace leaves the existing entry untouched, so the first holder keeps the
  // name.
  auto [it, added] = Registry().namedLinks.emplace(name, Entry{link, platform::Ref<platform::Object>(link)});
  if (!added) throw std::invalid_argument("SceneLinkRegistrator.AddNamedLink(DuplicateName, Name=" + name + ")");
}

void SceneLinkRegistrator::DelNamedLink(const std::string& name) { Registry().namedLinks.erase(name); }

void SceneLinkRegistrator::OnCreate() {
  for (platform::Object* link : _typeLinks) AddLink(link);
  for (const NamedLink& named : _namedLinks) AddNamedLink(named.name, named.link);
}

void SceneLinkRegistrator::OnTeardown() {
  for (platform::Object* link : _typeLinks) DelLink(link);
  // Only names that still point at this registrator's object: a name that another
  // registrator holds (after a duplicate failed here) stays with it.
  auto& links = Registry().namedLinks;
  for (const NamedLink& named : _namedLinks) {
    auto it = links.find(named.name);
    if (it != links.end() && it->second.key == named.link) links.erase(it);
  }
}

}  // namespace Vantel
