/*
 * Runs a game one Step at a time and carries components from attachment to teardown. An attached
 * component waits for an open build to close, then gets OnCreate and OnTurnOn, then sits in the
 * start queue until the next Step puts it into the sorted lists that the Update and AfterUpdate
 * walks follow. Destroy and OpenScene only leave requests, which Step carries out after the walks,
 * so objects last through the frame that drops them. Many moments can call back into the engine,
 * which is why flags are set before the calls they guard and lists are swapped out or walked by
 * index. The free functions act on the engine made last.
 */
#include "platform/engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/animation/character_mover.h"
#include "platform/block_pool.h"
#include "platform/guarded_call.h"
#include "platform/log.h"
#include "platform/render/render_registry.h"
#include "platform/window.h"

namespace platform {

namespace {
// Set by the constructor and put back to the former engine by the destructor, so engines may nest
// but must go in reverse order of their making.
Engine* g_current = nullptr;
// Lets a delayed destroy fall due slightly early, so rounding in summed frame times doesn't cost
// it a frame: due at 0.5, it goes at 0.4999995 already.
constexpr double kTimeEpsilon = 1e-6;
// Free blocks of every size kept once a level is built, and again after a frame that left
// fewer than half: more than a super attack, the strikes and their effects hold at once.
constexpr int kSpareBlocks = 32;
// With 32 spares this is 16: a size left with 15 free blocks is filled up again, one with 16 is
// not.
constexpr int kFewestSpareBlocks = kSpareBlocks / 2;

// Picks the configured folder, else the working directory when no application is named, else the
// per-user folder, else the current path. An empty result means nothing is persisted, and the
// constructor then loads no settings.
std::string ResolveDataDir(const EngineConfig& config) {
  if (!config.persistSettings) return "";
  std::filesystem::path dir = config.dataDir;
  if (dir.empty() && config.application.empty()) {
    Log::Warning("Engine(NoApplicationName; settings are kept in the working directory)");
    dir = ".";
  }
  if (dir.empty()) {
    dir = DefaultDataDir(config.organisation, config.application);
    if (dir.empty()) {
      dir = std::filesystem::current_path();
      Log::Warning("No per-user data folder; settings and logs are kept in " + dir.string());
    }
  }
  // The error_code form reports failure instead of throwing; a folder that exists already is no
  // error. After a failure the path is still returned, so the engine starts anyway.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) Log::Error("Could not create the data directory " + dir.string() + ": " + error.message());
  return dir.string();
}
}  // namespace

// ---------------------------------------------------------------- engine lifetime

Engine::Engine(EngineConfig config)
    : _config(std::move(config)),
      _random(_config.seed),
      _input(std::make_unique<ScriptedInput>()),
      _previous(g_current) {
  // _previous took the old value in the initializer list, before this line overwrites it. From
  // here on Current() gives this engine.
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
}

// Objects go first, while the scheduler, scenes and locals their OnTeardown may use still exist.
// g_current is put back last, so destructors run here can still call Current().
Engine::~Engine() {
  for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
    while (scene->rootCount() > 0) DestroyNow(scene->root(scene->rootCount() - 1));
  }
  _scheduler.Clear();
  _activeScene.reset();
  _persistentScene.reset();
  // Newest first, so a local goes before those that were there when it was made. Its slot is
  // cleared before it is destroyed, so a Find from its own destructor gets null and not a
  // half-destroyed value. The loop also takes locals added meanwhile.
  while (!_locals.empty()) {
    std::unique_ptr<local_detail::Base> last = std::move(_locals.back());
    _locals.pop_back();
    std::replace(_localSlots.begin(), _localSlots.end(), last.get(), static_cast<local_detail::Base*>(nullptr));
    last.reset();
  }
  g_current = _previous;
}

// Throws when no engine exists; HasCurrent is the way to ask first.
Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("Engine.Current(NoEngine)");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- short forms on the current engine

SceneObject* CreateObject(std::string name, SceneObject* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}
SceneObject* CreateObject(std::string name, const glm::vec3& localPosition, SceneObject* parent) {
  SceneObject* object = Engine::Current().CreateObject(std::move(name), parent);
  object->setLocalPosition(localPosition);
  return object;
}
SceneObject* Spawn(const Template& source, SceneObject* parent) { return Engine::Current().Spawn(source, parent); }
SceneObject* Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation, SceneObject* parent) {
  return Engine::Current().Spawn(source, position, rotation, parent);
}
SceneObject* SpawnCopy(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation) {
  return Engine::Current().SpawnCopy(original, position, rotation);
}
void Destroy(SceneObject* object, float delay) { Engine::Current().Destroy(object, delay); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
void Quit() { Engine::Current().Quit(); }
void KeepAcrossScenes(SceneObject* object) { Engine::Current().KeepAcrossScenes(object); }
void OpenScene(const std::string& name) { Engine::Current().OpenScene(name); }
const std::string& DataDir() { return Engine::Current().dataDir(); }
bool FramesDrawn() { return Engine::Current().config().framesDrawn; }
bool CanQuit() { return Engine::Current().config().canQuit; }
bool HasEngine() { return Engine::HasCurrent(); }
Clock& EngineClock() { return Engine::Current().clock(); }
RandomSource& EngineRandom() { return Engine::Current().random(); }
InputSource& EngineInput() { return Engine::Current().input(); }
ScriptedInput* EngineScriptedInput() { return Engine::Current().scriptedInput(); }
Scene* ActiveScene() { return Engine::Current().activeScene(); }
std::vector<Scene*> LoadedScenes() { return Engine::Current().loadedScenes(); }
// Returns the engine it registered with, for handing to RemoveSystem later: the removal then
// reaches that engine even if another has become current.
Engine& AddSystem(FramePhase phase, FrameSystem* system) {
  Engine& engine = Engine::Current();
  engine.AddSystem(phase, system);
  return engine;
}
void RemoveSystem(Engine& engine, FrameSystem* system) { engine.RemoveSystem(system); }
SettingsStore& Settings::Store() { return Engine::Current().settings(); }

void AfterBuild(std::function<void()> call) { Engine::Current().AfterBuild(std::move(call)); }
// Both ends look up the current engine, so the same one must be current when the scope closes, or
// the build depths no longer match.
BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }

// Numbers are shared by the whole process while values belong to one engine: slot 3 means the same
// local in every engine, each holding its own value or none.
size_t local_detail::NewSlot() {
  static size_t next = 0;
  return next++;
}

// A slot past the end was never filled in this engine, so it reads as null like an empty one.
local_detail::Base* local_detail::Find(size_t slot) {
  const std::vector<Base*>& slots = Engine::Current()._localSlots;
  return slot < slots.size() ? slots[slot] : nullptr;
}

// _localSlots serves lookup by number, _locals owns the values in the order they were made, which
// the destructor undoes. Keeping slot 5 in a table of 3 grows it to 6, with 3 and 4 left null.
local_detail::Base& local_detail::Keep(size_t slot, std::unique_ptr<Base> value) {
  Engine& engine = Engine::Current();
  if (slot >= engine._localSlots.size()) engine._localSlots.resize(slot + 1, nullptr);
  engine._localSlots[slot] = value.get();
  engine._locals.push_back(std::move(value));
  return *engine._locals.back();
}

// ---------------------------------------------------------------- the frame

bool Engine::AskBeforeQuit() {
  // The list is in attach order, so counting down asks the newest first. Forgotten components
  // leave null entries; dynamic_cast turns null into null, and the test of `guard` passes over
  // them.
  for (size_t i = _components.size(); i-- > 0;) {
    Component* c = _components[i];
    auto* guard = dynamic_cast<QuitGuard*>(c);
    if (guard && c->isRunning() && guard->OnQuitAsked()) return true;
  }
  return false;
}

// Stops at the first handler that closes something, so one key press closes one thing at most. A
// false from here lets Step go on to quitting.
bool Engine::GoBack() {
  for (size_t i = _components.size(); i-- > 0;) {
    Component* c = _components[i];
    if (!c) continue;
    auto* handler = dynamic_cast<BackHandler*>(c);
    if (handler && c->isRunning() && handler->OnBack()) return true;
  }
  return false;
}

// The position lives in the list, not in a local iterator, because a moment may add or remove
// components, which shifts or reallocates the items. Add and Remove correct `next` as they do so.
template <class Moment>
void Engine::WalkRunning(RunList& list, const char* name, uint8_t emptyMoment, Moment moment) {
  // Components started or stopped meanwhile move `next` with them: one placed before it
  // waits for the next frame, one placed after it is visited in this one.
  for (list.next = 0; list.next < list.items.size();) {
    // Moves past c before calling it: if c removes itself, Remove steps `next` back onto its
    // successor, and none is skipped. c is read again after its moment, which relies on Destroy
    // only queueing.
    Component* c = list.items[list.next++];
    GuardedMoment(*c, name, [&] { moment(c); });
    // The base moment ran: the component has none, and leaves this walk for good.
    if (c->_emptyMoments & emptyMoment) list.Remove(c);
  }
  // At 0 nothing lies before the position, so Remove leaves it alone between walks and Add cannot
  // move it.
  list.next = 0;
}

// Destroys wait until both walks, the scheduler and the animation systems are done, and rendering
// comes last, so it draws what is left. A scene opened this frame is rendered once before its
// components get Start, which comes in the next Step.
void Engine::Step(float realDeltaTime) {
  ++_clock.frameCount;
  // Stopped wins over a fixed step. With fixedStep and a fixedDeltaTime of 0.02, a real frame of
  // 0.05 still advances time by 0.02; stopped, time stands still while frameCount goes on.
  _clock.deltaTime = _clock.stopped ? 0.0f : _config.fixedStep ? _clock.fixedDeltaTime : realDeltaTime;
  _clock.time += _clock.deltaTime;

  _input->BeginFrame(_clock.frameCount, _clock.time);
  // The order of the tests matters: a back handler has the first say, and quit guards are asked
  // only when nothing closed and quitting is allowed.
  if (_input->keyPressed(Key::Escape) && !GoBack() && _config.canQuit && !AskBeforeQuit()) Quit();

  // Counted beforehand, so what a Start turns on waits for the next frame. Indexing survives the
  // queue growing during the loop.
  size_t startCount = _startQueue.size();
  for (size_t i = 0; i < startCount; ++i) {
    Component* c = _startQueue[i].get();
    // Cleared before the tests, so a component switched off before its Start can be queued again
    // when it is turned on.
    if (c) c->_startQueued = false;
    if (!c || !c->_callbacksOn || c->_started) continue;
    // Both this and joining the walks come before Start: the component gets its first Update this
    // same frame, and a RestUpdate called within Start finds it in the list and takes it out.
    c->_started = true;
    StartRunning(c);
    GuardedMoment(*c, "Start", [&] { c->Start(); });
  }
  // Drops only the entries handled above; those queued meanwhile move to the front for the next
  // frame.
  _startQueue.erase(_startQueue.begin(), _startQueue.begin() + static_cast<long>(startCount));

  WalkRunning(_updating, "Update", Component::kEmptyUpdate, [](Component* c) { c->Update(); });

  _scheduler.TickRoutines();
  _scheduler.TickDelayedCalls();

  // Indexed because a system's step may add systems; one added for this phase is still reached in
  // the same frame.
  for (size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].first == FramePhase::Animation) _systems[i].second->Step(FramePhase::Animation);

  WalkRunning(_afterUpdating, "AfterUpdate", Component::kEmptyAfterUpdate, [](Component* c) { c->AfterUpdate(); });

  ProcessDestroys();
  ProcessSceneLoad();

  for (size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].first == FramePhase::Render) _systems[i].second->Step(FramePhase::Render);
  // Once what went has given its blocks back.
  BlockPool::TopUp(kFewestSpareBlocks, kSpareBlocks);
}

// A quit asked for during a frame lets that frame finish and stops before the next.
void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !_quitRequested; ++i) Step();
}

void Engine::SetFocus(bool hasFocus) {
  // Components attached by a handler are not told, since they lie past this count. The size is
  // tested again because forgetting components can shorten the list.
  size_t count = _components.size();
  for (size_t i = 0; i < count && i < _components.size(); ++i) {
    Component* c = _components[i];
    if (c && c->_callbacksOn) GuardedMoment(*c, "OnFocusChanged", [&] { c->OnFocusChanged(hasFocus); });
  }
}

// Returns false when the settings could not be written.
bool Engine::Shutdown() {
  // The focus-loss save usually flushes already; then this one has nothing to write.
  SetFocus(false);
  _settings.Save();
  return !_settings.lastWriteFailed();
}

// The system is not owned: it must be removed before it is destroyed. Within a phase, systems run
// in the order they were added.
void Engine::AddSystem(FramePhase phase, FrameSystem* system) { _systems.emplace_back(phase, system); }

void Engine::RemoveSystem(FrameSystem* system) {
  // Takes it out of every phase it was added to.
  std::erase_if(_systems, [system](auto& entry) { return entry.second == system; });
}

// ---------------------------------------------------------------- scenes

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (auto& entry : _sceneBuilders) names.push_back(entry.first);
  return names;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

// Only notes the name, so the caller's scene lives on until the end of the frame. The last known
// name asked for wins; an unknown one leaves an earlier request standing.
void Engine::OpenScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Engine.OpenScene(unknown scene \"" + name + "\")");
    return;
  }
  _pendingScene = name;
}

// Replaces the scene before returning, so objects of the active scene are gone when the caller
// gets control back. The pending name is dropped, or the next Step would load that scene over this
// one.
void Engine::OpenSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Engine.OpenScene(unknown scene \"" + name + "\")");
    return;
  }
  _pendingScene.clear();
  ReplaceScene(name);
}

void Engine::ProcessSceneLoad() {
  if (_pendingScene.empty()) return;
  // Emptied before the change, so a scene that opens another while it is built has that request
  // kept for the next frame.
  std::string name = std::exchange(_pendingScene, {});
  ReplaceScene(name);
}

// Destroys the old scene's roots with their full teardown and leaves the persistent scene alone.
// The new scene takes its place before the builder runs, because CreateObject puts roots into the
// active scene. If the builder throws, what it made so far stays.
void Engine::ReplaceScene(const std::string& name) {
  while (_activeScene->rootCount() > 0) DestroyNow(_activeScene->root(_activeScene->rootCount() - 1));
  _activeScene = std::make_unique<Scene>(name);
  Log::Info("Scene \"" + name + "\" loaded");
  // Held open over the whole builder, so components get OnCreate once all objects exist, in
  // priority order across the scene.
  BeginBuild();
  GuardedCall([&] { return "Scene \"" + name + "\" failed to build"; }, [&] { _sceneBuilders[name](*_activeScene); });
  EndBuild();
  // The lists of what is drawn and moved keep room for all the level holds, and, once its
  // objects have taken theirs, every block size has spares: what play switches on, makes and
  // drops (super attack copies, routines) then takes no heap.
  RenderRegistry::Current().KeepRoom(_components);
  CharacterMover::KeepRoom(_components);
  BlockPool::KeepSpare(kSpareBlocks);
}

std::vector<Scene*> Engine::loadedScenes() const { return {_activeScene.get(), _persistentScene.get()}; }

// ---------------------------------------------------------------- objects

void Engine::AddRoot(Scene& scene, std::unique_ptr<SceneObject> object) {
  object->SetSceneRecursive(&scene);
  object->_parent = nullptr;
  scene._roots.push_back(std::move(object));
}

// The parent or the active scene owns the object; the pointer returned does not. A child takes its
// parent's tree state, while a root has nothing above it and is given true.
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

// The build holds back OnCreate until the template has added all its parts. A template that throws
// is logged and the half-built object is still returned. Only the template's address is kept, so
// it must outlive the object if SpawnCopy is to be used.
SceneObject* Engine::Spawn(const Template& source, SceneObject* parent) {
  BeginBuild();
  SceneObject* object = CreateObject(source.name(), parent);
  object->_spawnedFrom = &source;
  GuardedCall([&] { return "Template \"" + source.name() + "\" failed to build"; }, [&] { source.Build(*object); });
  EndBuild();
  return object;
}

// The outer build keeps the inner Spawn from closing it: the depth goes 1, 2, 1, and reaches 0
// only after the pose is set. So OnCreate and OnTurnOn already see the final position.
SceneObject* Engine::Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                                 SceneObject* parent) {
  BeginBuild();
  SceneObject* object = Spawn(source, parent);
  object->SetPose(position, rotation);
  EndBuild();
  return object;
}

// Builds anew from the template, so changes made to the original since its spawn are not copied.
// Returns null for an object that Spawn did not make.
SceneObject* Engine::SpawnCopy(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation) {
  if (!original._spawnedFrom) {
    Log::Warning("Engine.SpawnCopy(NotSpawned, Name=" + original.name() + ")");
    return nullptr;
  }
  return Spawn(*original._spawnedFrom, position, rotation);
}

// Asking twice queues once. With a delay the object is not yet marked, so a later call without one
// can still overtake it. A queued object's components keep getting their moments until
// ProcessDestroys in the same Step.
void Engine::Destroy(SceneObject* object, float delay) {
  if (!object || object->_destroyPending) return;
  if (delay > 0.0f) {
    _timedDestroys.push_back({Ref<SceneObject>(object), _clock.time + delay});
    return;
  }
  object->_destroyPending = true;
  _destroyQueue.emplace_back(object);
}

// The mark also keeps RunCreationSteps from creating or turning on the component while it waits.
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
  // Detaching hands over ownership, so `self` alone keeps the object alive until the persistent
  // scene takes it.
  std::unique_ptr<SceneObject> self = object->DetachFromParent();
  if (self) AddRoot(*_persistentScene, std::move(self));
}

// Delayed destroys that have come due join the queue first, then single components go, then whole
// objects. Components come first because removing one needs its owner alive.
void Engine::ProcessDestroys() {
  for (auto& timed : _timedDestroys) {
    if (timed.object && _clock.time >= timed.dueTime - kTimeEpsilon) {
      Destroy(timed.object.get());
      // An emptied entry is erased below, as is one whose object was destroyed earlier by another
      // way.
      timed.object.reset();
    }
  }
  std::erase_if(_timedDestroys, [](const TimedDestroy& t) { return !t.object; });

  // Destroying can queue more destroys (OnTeardown of a component); drain until empty. The
  // queues swap with kept buffers, so retiring objects in a steady game allocates nothing.
  while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
    std::vector<Ref<Component>> components = std::move(_destroyingComponents);
    components.clear();
    // After the swap, destroys asked for by OnTeardown land in the emptied queue and wait for the
    // next pass, so the list being walked never changes.
    components.swap(_componentDestroyQueue);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      DisableComponent(c);
      if (c->_created) GuardedMoment(*c, "OnTeardown", [&] { c->OnTeardown(); });
      // DisableComponent stopped the routines already, but OnTeardown may have started new ones.
      _scheduler.StopRoutinesOf(c);
      ForgetComponent(c);
      std::erase_if(_startQueue, [c](const Ref<Component>& r) { return r.get() == c; });
      auto& owned = c->_owner->_components;
      // This frees the component, so it comes after the lists holding its plain pointer have let
      // go.
      std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    components.clear();
    _destroyingComponents = std::move(components);
    std::vector<Ref<SceneObject>> objects = std::move(_destroyingObjects);
    objects.clear();
    objects.swap(_destroyQueue);
    // An object queued together with its parent may have gone with it; its Ref is then empty.
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) DestroyNow(o);
    objects.clear();
    _destroyingObjects = std::move(objects);
  }
}

// Works in two passes: every component of the subtree is turned off before the first OnTeardown,
// so none is torn down while another still runs. Freed without waiting for the end of the frame,
// so callers must not use the object afterwards.
void Engine::DestroyNow(SceneObject* object) {
  // A kept buffer, taken out while in use (a nested call simply makes its own).
  std::vector<SceneObject*> subtree = std::move(_subtreeScratch);
  subtree.clear();
  object->CollectSubtree(subtree);
  for (SceneObject* o : subtree) {
    // Keeps a Destroy called from the moments below from queueing an object already on its way
    // out.
    o->_destroyPending = true;
    for (auto& c : o->_components) DisableComponent(c.get());
  }
  for (SceneObject* o : subtree) {
    for (auto& owned : o->_components) {
      Component* c = owned.get();
      // A component that never got as far as OnCreate has nothing to tear down; one whose OnCreate
      // threw still gets this.
      if (c->_created) GuardedMoment(*c, "OnTeardown", [&] { c->OnTeardown(); });
      _scheduler.StopRoutinesOf(c);
      ForgetComponent(c);
    }
  }
  std::unique_ptr<SceneObject> owned = object->DetachFromParent();
  // Frees the object with its children, now that the engine's component list no longer points into
  // it.
  owned.reset();
  _subtreeScratch = std::move(subtree);
}

// Blanks the entry instead of erasing it, so loops over the list keep their positions, and closes
// the gaps once more than half is blank. Of 10 entries, forgetting the fifth does nothing more (5
// * 2 is not above 10); the sixth leaves 4, which are numbered anew. A second call for the same
// component fails the slot test.
void Engine::ForgetComponent(Component* component) {
  size_t slot = component->_slot;
  if (slot >= _components.size() || _components[slot] != component) return;
  _components[slot] = nullptr;
  if (++_forgottenComponents * 2 <= _components.size()) return;
  std::erase(_components, nullptr);
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->_slot = i;
  _forgottenComponents = 0;
}

// ---------------------------------------------------------------- component moments

void Engine::OnComponentAttached(Component* component) {
  // The attach order stays for life and sorts the walks; the slot is only a place in the list and
  // changes when ForgetComponent closes gaps.
  component->_attachOrder = _attachCount++;
  component->_slot = _components.size();
  _components.push_back(component);
  // Any attached component may come to start and run, a parked one woken mid-fight too: the
  // lists that hold them keep room for all, so switching objects on never allocates.
  if (_startQueue.capacity() < _components.capacity()) {
    for (auto* list : {&_startQueue, &_creationRefs}) list->reserve(_components.capacity());
    for (auto* list : {&_updating.items, &_afterUpdating.items, &_activationComponents})
      list->reserve(_components.capacity());
  }
  if (_buildDepth > 0) {
    _pendingCreation.emplace_back(component);
    return;
  }
  // On an inactive object nothing runs yet: ActivateSubtree brings the component to its creation
  // steps later.
  if (!component->_owner->activeInTree()) return;
  Component* one[] = {component};
  RunCreationSteps(one);
}

// Only the outermost close does the work. The depth is 0 by then, so a component attached by an
// OnCreate is created at once instead of being queued. Components destroyed during the build show
// up as empty Refs and drop out, and the AfterBuild calls follow once all creation steps are done.
void Engine::EndBuild() {
  if (--_buildDepth > 0) return;
  std::vector<Component*> pending;
  for (auto& ref : std::exchange(_pendingCreation, {}))
    if (Component* c = ref.get()) pending.push_back(c);
  RunCreationSteps(pending);
  if (_afterBuild.empty()) return;
  // A call may open builds of its own: what they queue runs as they close.
  for (auto& call : std::exchange(_afterBuild, {}))
    GuardedCall([] { return std::string("A call after a build failed"); }, call);
}

// Without an open build the call runs right here and its exceptions reach the caller; a queued one
// runs guarded, so a failure doesn't stop the others.
void Engine::AfterBuild(std::function<void()> call) {
  if (_buildDepth == 0) {
    call();
    return;
  }
  _afterBuild.push_back(std::move(call));
}

// Takes each component through OnCreate and straight on to OnTurnOn before the next one's
// OnCreate, so an OnTurnOn cannot count on later components being created. Calling it again for
// the same component is harmless: what is created or on already is skipped.
void Engine::RunCreationSteps(std::span<Component*> components) {
  // Most components share the default priority: sorting then changes nothing.
  auto byPriority = [](Component* a, Component* b) { return a->creationPriority() < b->creationPriority(); };
  // Stable and in place (std::stable_sort takes a heap buffer): an object woken in play must
  // cost no heap, and the few components of another priority move only past their neighbours.
  for (size_t i = 1; i < components.size(); ++i) {
    Component* c = components[i];
    size_t j = i;
    // Stops at an equal priority, which keeps the given order among equals: 0, 0, -1 becomes -1,
    // 0, 0 with the two zeros as they were.
    for (; j > 0 && byPriority(c, components[j - 1]); --j) components[j] = components[j - 1];
    components[j] = c;
  }
  // A kept buffer, taken out while in use (a nested call simply makes its own).
  std::vector<Ref<Component>> refs = std::move(_creationRefs);
  // Refs rather than pointers, because one component's moments may destroy another further down
  // the list.
  refs.assign(components.begin(), components.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (!c || c->_destroyPending || !c->_owner->activeInTree()) continue;
    if (!c->_created) {
      // Set before the call, so an OnCreate that switches its own component off and on doesn't run
      // a second time.
      c->_created = true;
      // A component whose creation stopped half-way (a missing link) is left switched off:
      // its other moments would work on what it never found.
      c->_failed = !GuardedMoment(*c, "OnCreate", [&] { c->OnCreate(); });
    }
    // Looked up and tested afresh, since OnCreate may have disabled the component, deactivated its
    // object or turned it on already.
    c = ref.get();
    if (c && c->_enabled && c->_owner->activeInTree() && !c->_callbacksOn && !c->_destroyPending)
      EnableComponent(c);
  }
  refs.clear();
  _creationRefs = std::move(refs);
}

// Gathers all components before any moment runs, as moments may add objects or components. In a
// build they are queued, perhaps a second time after their attachment, which RunCreationSteps
// tolerates.
void Engine::ActivateSubtree(SceneObject* root) {
  // Kept buffers, as in DestroyNow: waking a pooled object allocates nothing.
  std::vector<SceneObject*> subtree = std::move(_activationSubtree);
  std::vector<Component*> components = std::move(_activationComponents);
  subtree.clear();
  components.clear();
  root->CollectSubtree(subtree);
  for (SceneObject* o : subtree)
    for (auto& c : o->_components) components.push_back(c.get());
  if (_buildDepth > 0)
    for (Component* c : components) _pendingCreation.emplace_back(c);
  else
    RunCreationSteps(components);
  _activationSubtree = std::move(subtree);
  _activationComponents = std::move(components);
}

// The components are walked by index with the size read each time, because an OnTurnOff may attach
// more.
void Engine::DeactivateSubtree(SceneObject* root) {
  std::vector<SceneObject*> subtree = std::move(_activationSubtree);
  subtree.clear();
  root->CollectSubtree(subtree);
  for (SceneObject* o : subtree)
    for (size_t i = 0; i < o->_components.size(); ++i) DisableComponent(o->_components[i].get());
  _activationSubtree = std::move(subtree);
}

void Engine::EnableComponent(Component* c) {
  if (c->_failed) return;
  // Set before OnTurnOn, so that switching the component off inside it gets past
  // DisableComponent's first test and runs OnTurnOff.
  c->_callbacksOn = true;
  // An enable step that fails leaves the component off until it is enabled again.
  if (!GuardedMoment(*c, "OnTurnOn", [&] { c->OnTurnOn(); })) {
    // OnTurnOff is not called after a failed OnTurnOn, so the subscriptions made so far are ended
    // here.
    c->_callbacksOn = false;
    c->_whileOn.clear();
    return;
  }
  // OnTurnOn may have switched it off again.
  if (!c->_callbacksOn) return;
  // One that had its Start before rejoins the walks at once. A new one waits in the queue, and the
  // flag keeps it there once however often it is switched before the next Step.
  if (c->_started) {
    StartRunning(c);
  } else if (!c->_startQueued) {
    c->_startQueued = true;
    _startQueue.emplace_back(c);
  }
}

// Does nothing for a component that is not on, so the destroy paths call it without asking. The
// flag falls first, which also stops a nested call from OnTurnOff; the walks, routines and delayed
// calls are ended before that moment.
void Engine::DisableComponent(Component* c) {
  if (!c->_callbacksOn) return;
  c->_callbacksOn = false;
  if (c->_started) StopRunning(c);
  _scheduler.StopRoutinesOf(c);
  _scheduler.CancelCallsOf(c);
  GuardedMoment(*c, "OnTurnOff", [&] { c->OnTurnOff(); });
  c->_whileOn.clear();
}

// Leaves out walks whose moment proved empty, and Update while resting; RestUpdate brings the
// latter back.
void Engine::StartRunning(Component* c) {
  if (!(c->_emptyMoments & Component::kEmptyUpdate) && !c->_restingUpdate) _updating.Add(c);
  if (!(c->_emptyMoments & Component::kEmptyAfterUpdate)) _afterUpdating.Add(c);
}

void Engine::StopRunning(Component* c) {
  _updating.Remove(c);
  _afterUpdating.Remove(c);
}

// The walk keeps attach order whenever a component leaves or joins it, so resting changes
// nothing but the calls it saves.
void Engine::UpdateRestingChanged(Component* c) {
  // RestUpdate calls this only for a component that is started and on, so nothing idle gets into
  // the walk.
  if (c->_restingUpdate)
    _updating.Remove(c);
  else if (!(c->_emptyMoments & Component::kEmptyUpdate))
    _updating.Add(c);
}

namespace {
// Attach numbers are not repeated within an engine, so the binary searches below find one exact
// place.
bool ByAttachOrder(const Component* a, const Component* b) { return a->attachOrder() < b->attachOrder(); }
}  // namespace

// Adding twice changes nothing. Take orders 2, 5, 9 with 5 being visited, so `next` is 2: adding 3
// lands at index 1 and moves `next` to 3, still on 9, while adding 7 lands at index 2 and is
// visited next.
void Engine::RunList::Add(Component* c) {
  auto at = std::lower_bound(items.begin(), items.end(), c, ByAttachOrder);
  if (at != items.end() && *at == c) return;
  if (static_cast<size_t>(at - items.begin()) < next) ++next;
  items.insert(at, c);
}

// Ignores a component that isn't listed. In the same 2, 5, 9 with `next` at 2, removing 5 pulls
// `next` back to 1, where 9 now stands; removing 9 leaves it unchanged.
void Engine::RunList::Remove(Component* c) {
  auto at = std::lower_bound(items.begin(), items.end(), c, ByAttachOrder);
  if (at == items.end() || *at != c) return;
  if (static_cast<size_t>(at - items.begin()) < next) --next;
  items.erase(at);
}

}  // namespace platform
