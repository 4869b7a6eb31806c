#pragma once
// The engine: owns scenes, time, randomness, stored settings and input, and runs the frame.
//
// One frame, in this order (tests depend on it):
//   1. input: the input source takes this frame's events; the back key (Escape, a phone's
//      back button) goes to the newest running BackHandler, and with none asks to quit (where
//      the program can: a running QuitGuard may ask the player first)
//   2. creation steps (OnCreate) of new components, then Start of components enabled since the
//      last frame
//   3. Update of every running component (active in the tree, enabled, and created: one
//      whose creation step failed is also left out of look-ups and messages)
//   4. timed routines, then delayed calls (CallLater), both run by the Scheduler
//   5. registered systems of the Animation phase (state updates, events, root motion)
//   6. AfterUpdate: what must see every frame's updates
//   7. deferred destroys, then a pending scene load (old scene out, new scene built)
//   8. registered systems of the Render phase
//
// The engine's words: Spawn makes an object from a template; KeepAcrossScenes moves it to the
// persistent scene; Notify delivers a message by name; OnFocusChanged tells components the
// window gained or lost focus; FindComponentUpward / FindComponentDownward search the parents
// or the subtree; an animator CrossFades to a state over seconds, reports a PlaybackState
// (`progress` counts passes of the clip) and runs the StateHooks attached to its states.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine_calls.h"
#include "platform/engine_config.h"
#include "platform/frame_system.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace platform {

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the newest one alive).
  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame. `realDeltaTime` is used when the config has no fixed step.
  void Step(float realDeltaTime = 0.0f);
  void RunFrames(int count);
  void Quit() { _quitRequested = true; }
  // What the back key does: the newest running BackHandler that takes it closes what it
  // shows; true when one did. Without one the caller quits.
  bool GoBack();
  // True when a QuitGuard asks the player instead of quitting.
  bool AskBeforeQuit();
  bool quitRequested() const { return _quitRequested; }
  // Focus change of the application; every active component hears it.
  void SetFocus(bool hasFocus);
  // What a clean exit does: focus lost, then the stored settings flushed (once). False when
  // the last write of the settings failed.
  bool Shutdown();

  const EngineConfig& config() const { return _config; }
  const std::string& dataDir() const { return _dataDir; }
  Clock& clock() { return _clock; }
  Scheduler& scheduler() { return _scheduler; }
  RandomSource& random() { return _random; }
  SettingsStore& settings() { return _settings; }
  InputSource& input() { return *_input; }
  ScriptedInput* scriptedInput() { return dynamic_cast<ScriptedInput*>(_input.get()); }
  void SetInput(std::unique_ptr<InputSource> input) { _input = std::move(input); }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) != 0; }
  std::vector<std::string> SceneNames() const;
  // Replaces the current scene at the end of this frame. Unknown names log an error.
  void OpenScene(const std::string& name);
  // Builds a scene now (tests and start-up), replacing the current one.
  void OpenSceneNow(const std::string& name);
  Scene* activeScene() const { return _activeScene.get(); }
  Scene& persistentScene() { return *_persistentScene; }
  std::vector<Scene*> loadedScenes() const;

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject* Spawn(const Template& source, SceneObject* parent = nullptr);
  SceneObject* Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                           SceneObject* parent = nullptr);
  // A free-standing copy of an object spawned from a template, built from that template
  // (null, with a warning, for an object that was not spawned).
  SceneObject* SpawnCopy(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation);
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  void KeepAcrossScenes(SceneObject* object);

  // While a build scope is open, creation and enable steps wait; they run in ascending
  // creation priority when the outermost scope closes.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  // See platform::AfterBuild.
  void AfterBuild(std::function<void()> call);

  // Back-end systems (animation, rendering) stepped in their frame phase.
  void AddSystem(FramePhase phase, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

 private:
  friend class SceneObject;
  friend class Component;
  friend local_detail::Base* local_detail::Find(size_t slot);
  friend local_detail::Base& local_detail::Keep(size_t slot, std::unique_ptr<local_detail::Base> value);

  struct TimedDestroy {
    Ref<SceneObject> object;
    double dueTime;
  };

  // Lifecycle plumbing used by SceneObject and Component.
  void OnComponentAttached(Component* component);
  void ActivateSubtree(SceneObject* root);
  void DeactivateSubtree(SceneObject* root);
  void RunCreationSteps(std::span<Component*> components);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  // The frame walks visit only running components (enabled, active and started) that have
  // the walk's moment, kept in attach order as they start and stop, instead of every
  // attached one.
  struct RunList {
    std::vector<Component*> items;  // in attach order
    size_t next = 0;                // the next index of a walk; 0 between walks
    void Add(Component* component);
    void Remove(Component* component);
  };
  void StartRunning(Component* component);
  void StopRunning(Component* component);
  void UpdateRestingChanged(Component* component);
  template <class Moment>
  void WalkRunning(RunList& list, const char* name, uint8_t emptyMoment, Moment moment);
  void DestroyNow(SceneObject* object);
  // Takes a component off the list of every attached one, in constant time: its place is
  // left empty, and the list closes up once half of it is empty.
  void ForgetComponent(Component* component);
  void ProcessDestroys();
  void ProcessSceneLoad();
  void ReplaceScene(const std::string& name);
  void AddRoot(Scene& scene, std::unique_ptr<SceneObject> object);

  EngineConfig _config;
  std::string _dataDir;
  Clock _clock;
  Scheduler _scheduler{_clock};
  RandomSource _random;
  SettingsStore _settings;
  std::unique_ptr<InputSource> _input;
  bool _quitRequested = false;
  Engine* _previous = nullptr;

  std::map<std::string, SceneBuilder> _sceneBuilders;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _persistentScene;
  std::string _pendingScene;

  int _buildDepth = 0;
  std::vector<Ref<Component>> _pendingCreation;
  std::vector<std::function<void()>> _afterBuild;
  std::vector<Component*> _components;  // every attached component, in attach order; null: gone
  size_t _forgottenComponents = 0;      // the nulls in it
  uint64_t _attachCount = 0;
  RunList _updating;       // running, with an Update
  RunList _afterUpdating;  // running, with an AfterUpdate
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<SceneObject>> _destroyQueue;
  std::vector<Ref<Component>> _componentDestroyQueue;
  std::vector<TimedDestroy> _timedDestroys;
  std::vector<Ref<Component>> _destroyingComponents;  // kept buffers of ProcessDestroys
  std::vector<Ref<SceneObject>> _destroyingObjects;
  std::vector<SceneObject*> _subtreeScratch;  // kept buffer of DestroyNow
  std::vector<SceneObject*> _activationSubtree;  // kept buffers of (de)activating a subtree
  std::vector<Component*> _activationComponents;
  std::vector<Ref<Component>> _creationRefs;

  std::vector<std::pair<FramePhase, FrameSystem*>> _systems;

  std::vector<std::unique_ptr<local_detail::Base>> _locals;  // in creation order, destroyed in reverse
  std::vector<local_detail::Base*> _localSlots;             // by slot, null where not made yet
};

}  // namespace platform
