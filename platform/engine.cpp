#include "platform/engine.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;

std::string ResolveDataDir(const EngineConfig& config) {
  if (!config.persistSettings) return "";
  std::filesystem::path dir = config.dataDir;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Kitbash", "KitbashHeroes");
    if (pref) {
      dir = pref;
      SDL_free(pref);
    } else {
      dir = std::filesystem::current_path();
      Log::Warning("No per-user data folder (" + std::string(SDL_GetError()) + "); settings and logs are kept in " +
                   dir.string());
    }
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) Log::Error("Could not create the data directory " + dir.string() + ": " + error.message());
  return dir.string();
}
}  // namespace

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& root : _roots) {
    if (root->name() != head) continue;
    return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// ---------------------------------------------------------------- engine lifetime

Engine::Engine(EngineConfig config)
    : _config(std::move(config)),
      _random(_config.seed),
      _input(std::make_unique<ScriptedInput>()),
      _previous(g_current) {
  g_current = this;
  _clock.fixedDeltaTime = _config.fixedDeltaTime;
  _dataDir = ResolveDataDir(_config);
  if (!_dataDir.empty()) {
    _settings = SettingsStore(std::filesystem::path(_dataDir) / "settings.json");
    _settings.Load();
  }
  _activeScene = std::make_unique<Scene>("");
  _persistentScene = std::make_unique<Scene>("Persistent");
  // Room for a busy frame's destroys up front, so steady frames never grow these queues.
  constexpr size_t kDestroyRoom = 32;
  _destroyQueue.reserve(kDestroyRoom);
  _componentDestroyQueue.reserve(kDestroyRoom);
  _timedDestroys.reserve(kDestroyRoom);
  _destroyingComponents.reserve(kDestroyRoom);
  _destroyingObjects.reserve(kDestroyRoom);
  _subtreeScratch.reserve(kDestroyRoom);
  _dyingScratch.reserve(kDestroyRoom);
}

Engine::~Engine() {
  for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
    while (scene->rootCount() > 0) DestroyNow(scene->root(scene->rootCount() - 1));
  }
  for (auto& running : _routines) DestroyRoutineFrames(*running);
  _routines.clear();
  _delayedCalls.clear();
  _activeScene.reset();
  _persistentScene.reset();
  for (auto it = _localOrder.rbegin(); it != _localOrder.rend(); ++it) _locals.erase(*it);
  g_current = _previous;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("Engine.Current(NoEngine)");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- the frame

void Engine::Step(float realDeltaTime) {
  ++_clock.frameCount;
  _clock.deltaTime = _config.fixedStep ? _clock.fixedDeltaTime : realDeltaTime;
  _clock.time += _clock.deltaTime;

  _input->BeginFrame(_clock.frameCount, _clock.time);

  size_t startCount = _startQueue.size();
  for (size_t i = 0; i < startCount; ++i) {
    Component* c = _startQueue[i].get();
    if (!c || !c->_callbacksOn || c->_started) continue;
    c->_started = true;
    GuardedCall(c, "Start", &Component::Start);
  }
  _startQueue.erase(_startQueue.begin(), _startQueue.begin() + static_cast<long>(startCount));

  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c->_callbacksOn && c->_started) GuardedCall(c, "Update", &Component::Update);
  }

  TickRoutines();
  TickDelayedCalls();

  for (size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].first == FramePhase::Animation) _systems[i].second->Step(FramePhase::Animation);

  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c->_callbacksOn && c->_started) GuardedCall(c, "AfterUpdate", &Component::AfterUpdate);
  }

  ProcessDestroys();
  ProcessSceneLoad();

  for (size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].first == FramePhase::Render) _systems[i].second->Step(FramePhase::Render);
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !_quitRequested; ++i) Step();
}

void Engine::SetFocus(bool hasFocus) {
  size_t count = _components.size();
  for (size_t i = 0; i < count && i < _components.size(); ++i) {
    Component* c = _components[i];
    if (!c->_callbacksOn) continue;
    try {
      c->OnFocusChanged(hasFocus);
    } catch (const std::exception& e) {
      Log::Error(ShortTypeName(typeid(*c)) + ".OnFocusChanged failed: " + e.what());
    }
  }
}

bool Engine::Shutdown() {
  // The focus-loss save usually flushes already; then this one has nothing to write.
  SetFocus(false);
  _settings.Save();
  return !_settings.lastWriteFailed();
}

bool Engine::GuardedCall(Component* c, const char* moment, void (Component::*method)()) {
  try {
    (c->*method)();
    return true;
  } catch (const std::exception& e) {
    Log::Error(ShortTypeName(typeid(*c)) + "." + moment + " failed: " + e.what());
    return false;
  }
}

void Engine::AddSystem(FramePhase phase, FrameSystem* system) { _systems.emplace_back(phase, system); }

void Engine::RemoveSystem(FrameSystem* system) {
  std::erase_if(_systems, [system](auto& entry) { return entry.second == system; });
}

// ---------------------------------------------------------------- scenes

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (auto& entry : _sceneBuilders) names.push_back(entry.first);
  return names;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Engine.LoadScene(unknown scene \"" + name + "\")");
    return;
  }
  _pendingScene = name;
}

void Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Engine.LoadScene(unknown scene \"" + name + "\")");
    return;
  }
  _pendingScene.clear();
  ReplaceScene(name);
}

void Engine::ProcessSceneLoad() {
  if (_pendingScene.empty()) return;
  std::string name = std::exchange(_pendingScene, {});
  ReplaceScene(name);
}

void Engine::ReplaceScene(const std::string& name) {
  while (_activeScene->rootCount() > 0) DestroyNow(_activeScene->root(_activeScene->rootCount() - 1));
  _activeScene = std::make_unique<Scene>(name);
  Log::Info("Scene \"" + name + "\" loaded");
  BeginBuild();
  try {
    _sceneBuilders[name](*_activeScene);
  } catch (const std::exception& e) {
    Log::Error("Scene \"" + name + "\" failed to build: " + e.what());
  }
  EndBuild();
}

std::vector<Scene*> Engine::loadedScenes() const { return {_activeScene.get(), _persistentScene.get()}; }

// ---------------------------------------------------------------- objects

void Engine::AddRoot(Scene& scene, std::unique_ptr<SceneObject> object) {
  object->SetSceneRecursive(&scene);
  object->_parent = nullptr;
  scene._roots.push_back(std::move(object));
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject* raw = object.get();
  if (parent) {
    parent->AdoptChild(std::move(object));
    raw->RefreshActiveInHierarchy(parent->_activeInTree);
  } else {
    AddRoot(*_activeScene, std::move(object));
    raw->RefreshActiveInHierarchy(true);
  }
  return raw;
}

SceneObject* Engine::Spawn(const Template& source, SceneObject* parent) {
  BeginBuild();
  SceneObject* object = CreateObject(source.name(), parent);
  object->_spawnedFrom = &source;
  try {
    source.Build(*object);
  } catch (const std::exception& e) {
    Log::Error("Template \"" + source.name() + "\" failed to build: " + e.what());
  }
  EndBuild();
  return object;
}

SceneObject* Engine::Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                                 SceneObject* parent) {
  BeginBuild();
  SceneObject* object = Spawn(source, parent);
  object->SetPositionAndRotation(position, rotation);
  EndBuild();
  return object;
}

SceneObject* Engine::SpawnCopy(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation) {
  if (!original._spawnedFrom) {
    Log::Warning("Engine.SpawnCopy(NotSpawned, Name=" + original.name() + ")");
    return nullptr;
  }
  return Spawn(*original._spawnedFrom, position, rotation);
}

void Engine::Destroy(SceneObject* object, float delay) {
  if (!object || object->_destroyPending) return;
  if (delay > 0.0f) {
    _timedDestroys.push_back({Ref<SceneObject>(object), _clock.time + delay});
    return;
  }
  object->_destroyPending = true;
  _destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->_destroyPending) return;
  component->_destroyPending = true;
  _componentDestroyQueue.emplace_back(component);
}

void Engine::KeepAcrossScenes(SceneObject* object) {
  if (!object) return;
  if (object->_parent) {
    Log::Warning("KeepAcrossScenes only works on root objects (\"" + object->name() + "\" has a parent)");
    return;
  }
  if (object->_scene == _persistentScene.get()) return;
  std::unique_ptr<SceneObject> self = object->DetachFromParent();
  if (self) AddRoot(*_persistentScene, std::move(self));
}

void Engine::ProcessDestroys() {
  for (auto& timed : _timedDestroys) {
    if (timed.object && _clock.time >= timed.dueTime - kTimeEpsilon) {
      Destroy(timed.object.get());
      timed.object.reset();
    }
  }
  std::erase_if(_timedDestroys, [](const TimedDestroy& t) { return !t.object; });

  // Destroying can queue more destroys (OnDestroy of a component); drain until empty. The
  // queues swap with kept buffers, so retiring objects in a steady game allocates nothing.
  while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
    std::vector<Ref<Component>> components = std::move(_destroyingComponents);
    components.clear();
    components.swap(_componentDestroyQueue);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      DisableComponent(c);
      if (c->_awake) GuardedCall(c, "OnDestroy", &Component::OnDestroy);
      StopRoutinesOf(c);
      std::erase(_components, c);
      std::erase_if(_startQueue, [c](const Ref<Component>& r) { return r.get() == c; });
      auto& owned = c->_owner->_components;
      std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    components.clear();
    _destroyingComponents = std::move(components);
    std::vector<Ref<SceneObject>> objects = std::move(_destroyingObjects);
    objects.clear();
    objects.swap(_destroyQueue);
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) DestroyNow(o);
    objects.clear();
    _destroyingObjects = std::move(objects);
  }
}

void Engine::DestroyNow(SceneObject* object) {
  // Kept buffers, taken out while in use (a nested call simply makes its own).
  std::vector<SceneObject*> subtree = std::move(_subtreeScratch);
  std::vector<Component*> dying = std::move(_dyingScratch);
  subtree.clear();
  dying.clear();
  object->CollectSubtree(subtree);
  for (SceneObject* o : subtree) {
    o->_destroyPending = true;
    for (auto& c : o->_components) DisableComponent(c.get());
  }
  for (SceneObject* o : subtree) {
    for (auto& c : o->_components) {
      if (c->_awake) GuardedCall(c.get(), "OnDestroy", &Component::OnDestroy);
      StopRoutinesOf(c.get());
      dying.push_back(c.get());
    }
  }
  std::sort(dying.begin(), dying.end());
  std::erase_if(_components, [&](Component* c) { return std::binary_search(dying.begin(), dying.end(), c); });
  std::unique_ptr<SceneObject> owned = object->DetachFromParent();
  owned.reset();
  _subtreeScratch = std::move(subtree);
  _dyingScratch = std::move(dying);
}

// ---------------------------------------------------------------- component moments

void Engine::OnComponentAttached(Component* component) {
  _components.push_back(component);
  if (_buildDepth > 0) {
    _pendingCreation.emplace_back(component);
    return;
  }
  if (!component->_owner->activeInTree()) return;
  std::vector<Component*> one{component};
  RunCreationSteps(one);
}

void Engine::EndBuild() {
  if (--_buildDepth > 0) return;
  std::vector<Component*> pending;
  for (auto& ref : std::exchange(_pendingCreation, {}))
    if (Component* c = ref.get()) pending.push_back(c);
  RunCreationSteps(pending);
}

void Engine::RunCreationSteps(std::vector<Component*>& components) {
  std::stable_sort(components.begin(), components.end(),
                   [](Component* a, Component* b) { return a->creationPriority() < b->creationPriority(); });
  std::vector<Ref<Component>> refs(components.begin(), components.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (!c || c->_destroyPending || !c->_owner->activeInTree()) continue;
    if (!c->_awake) {
      c->_awake = true;
      // A component whose creation stopped half-way (a missing link) is left switched off:
      // its other moments would work on what it never found.
      c->_failed = !GuardedCall(c, "Awake", &Component::Awake);
    }
    c = ref.get();
    if (c && c->_enabled && c->_owner->activeInTree() && !c->_callbacksOn && !c->_destroyPending)
      EnableComponent(c);
  }
}

void Engine::ActivateSubtree(SceneObject* root) {
  std::vector<SceneObject*> subtree;
  root->CollectSubtree(subtree);
  std::vector<Component*> components;
  for (SceneObject* o : subtree)
    for (auto& c : o->_components) components.push_back(c.get());
  if (_buildDepth > 0) {
    for (Component* c : components) _pendingCreation.emplace_back(c);
    return;
  }
  RunCreationSteps(components);
}

void Engine::DeactivateSubtree(SceneObject* root) {
  std::vector<SceneObject*> subtree;
  root->CollectSubtree(subtree);
  for (SceneObject* o : subtree)
    for (size_t i = 0; i < o->_components.size(); ++i) DisableComponent(o->_components[i].get());
}

void Engine::EnableComponent(Component* c) {
  if (c->_failed) return;
  c->_callbacksOn = true;
  // An enable step that fails leaves the component off until it is enabled again.
  if (!GuardedCall(c, "OnEnable", &Component::OnEnable)) {
    c->_callbacksOn = false;
    return;
  }
  if (!c->_started) _startQueue.emplace_back(c);
}

void Engine::DisableComponent(Component* c) {
  if (!c->_callbacksOn) return;
  c->_callbacksOn = false;
  StopRoutinesOf(c);
  for (auto& d : _delayedCalls)
    if (d.ownerKey == c) d.cancelled = true;
  GuardedCall(c, "OnDisable", &Component::OnDisable);
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  if (!routine) {
    state->done = true;
    return RoutineHandle(state);
  }
  if (!owner->_callbacksOn) {
    Log::Warning(ShortTypeName(typeid(*owner)) + ".StartRoutine(inactive component; routine not started)");
    state->done = true;
    return RoutineHandle(state);
  }
  auto running = std::make_unique<RunningRoutine>();
  running->owner.reset(owner);
  running->ownerKey = owner;
  running->stack.push_back(routine.Release());
  running->state = state;
  RunningRoutine* raw = running.get();
  _routines.push_back(std::move(running));
  AdvanceRoutine(*raw);
  return RoutineHandle(state);
}

void Engine::AdvanceRoutine(RunningRoutine& running) {
  while (!running.stopped && !running.stack.empty()) {
    Routine::Handle h = running.stack.back();
    h.promise().wait = Routine::WaitKind::None;
    h.resume();
    if (running.stopped) return;  // stopped from inside; frames go at the next sweep
    if (h.done()) {
      std::exception_ptr error = h.promise().error;
      h.destroy();
      running.stack.pop_back();
      if (error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          Log::Error("Routine of " + (running.owner ? ShortTypeName(typeid(*running.owner.get())) : std::string("?")) +
                     " failed: " + e.what());
        } catch (...) {
          Log::Error("Routine failed with an unknown error");
        }
        DestroyRoutineFrames(running);
        break;
      }
      continue;  // the caller of a nested routine goes on at once
    }
    if (h.promise().wait == Routine::WaitKind::Child) {
      running.stack.push_back(std::exchange(h.promise().child, {}));
      continue;  // a nested routine starts at once
    }
    return;  // waiting
  }
  running.stopped = true;
  running.state->done = true;
}

bool Engine::RoutineReady(const Routine::promise_type& p) const {
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Seconds:
      return _clock.frameCount >= p.resumeFrame && _clock.time >= p.resumeTime - kTimeEpsilon;
    case Routine::WaitKind::Frame: return _clock.frameCount >= p.resumeFrame;
    case Routine::WaitKind::Other: return !p.other || p.other->done;
    case Routine::WaitKind::Child: return false;
  }
  return false;
}

void Engine::StopRoutine(const RoutineHandle& handle) {
  for (auto& running : _routines) {
    if (running->state != handle.state()) continue;
    running->stopped = true;
    running->state->done = true;
  }
}

void Engine::StopRoutinesOf(Component* owner) {
  for (auto& running : _routines) {
    if (running->ownerKey != owner || running->stopped) continue;
    running->stopped = true;
    running->state->done = true;
  }
}

void Engine::DestroyRoutineFrames(RunningRoutine& running) {
  while (!running.stack.empty()) {
    running.stack.back().destroy();
    running.stack.pop_back();
  }
  running.stopped = true;
  running.state->done = true;
}

void Engine::TickRoutines() {
  size_t count = _routines.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& running = *_routines[i];
    if (running.stopped || running.stack.empty()) continue;
    if (RoutineReady(running.stack.back().promise())) AdvanceRoutine(running);
  }
  std::erase_if(_routines, [this](std::unique_ptr<RunningRoutine>& running) {
    if (!running->stopped) return false;
    DestroyRoutineFrames(*running);
    return true;
  });
}

void Engine::TickDelayedCalls() {
  size_t count = _delayedCalls.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& d = _delayedCalls[i];
    if (d.cancelled || _clock.time < d.dueTime - kTimeEpsilon) continue;
    d.cancelled = true;
    Component* owner = d.owner.get();
    if (!owner || !owner->_callbacksOn) continue;
    std::function<void()> call = std::move(d.call);
    try {
      call();
    } catch (const std::exception& e) {
      // The call may have taken its owner down with it (a scene loaded at once).
      Component* still = _delayedCalls[i].owner.get();
      Log::Error((still ? ShortTypeName(typeid(*still)) : std::string("?")) + ".Invoke(" + _delayedCalls[i].name +
                 ") failed: " + e.what());
    }
  }
  std::erase_if(_delayedCalls, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace platform
