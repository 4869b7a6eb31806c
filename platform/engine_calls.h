#pragma once
// What most game code asks of the current engine, without the Engine class: making, spawning
// and destroying objects, loading a scene, build scopes and process-wide state of a type. Only
// the code that drives the engine includes engine.h, so changing it rebuilds little.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Clock;
class Component;
class InputSource;
class RandomSource;
class Scene;
class SceneObject;
class ScriptedInput;
class Template;

SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
SceneObject* Spawn(const Template& source, SceneObject* parent = nullptr);
SceneObject* Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                   SceneObject* parent = nullptr);
// A free-standing copy of an object spawned from a template, built from that template
// (null, with a warning, for an object that was not spawned).
SceneObject* SpawnCopy(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation);
void Destroy(SceneObject* object, float delay = 0.0f);
// Takes one component off its object at the end of this frame.
void Destroy(Component* component);
void KeepAcrossScenes(SceneObject* object);
// Replaces the current scene at the end of this frame. Unknown names log an error.
void OpenScene(const std::string& name);
// Ends the run after this frame: settings are flushed as on any clean quit.
void Quit();
// Where settings and logs are kept; "" when settings stay in memory.
const std::string& DataDir();
// False in headless runs, where no frame is drawn: see EngineConfig::framesDrawn.
bool FramesDrawn();
// False where the program cannot close itself (the page): see EngineConfig::canQuit.
bool CanQuit();

// Whether an engine is running; the current one's clock, randomness, input and scenes, for
// what needs one of them rather than the Engine.
bool HasEngine();
Clock& EngineClock();
RandomSource& EngineRandom();
InputSource& EngineInput();
ScriptedInput* EngineScriptedInput();
Scene* ActiveScene();
std::vector<Scene*> LoadedScenes();

// Runs `call` once the open build (a scene's, a template's) has closed and its creation steps
// have run; at once when no build is open. What a level readies for play goes here.
void AfterBuild(std::function<void()> call);

// RAII build scope: components added inside get their creation steps when it closes.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

namespace local_detail {
struct Base {
  virtual ~Base() = default;
};
template <class T>
struct Holder : Base {
  T value;
};
size_t NewSlot();
// The current engine's value in `slot`, null when not made yet.
Base* Find(size_t slot);
Base& Keep(size_t slot, std::unique_ptr<Base> value);
}  // namespace local_detail

// Process-wide state of a type on the current engine, created on first use and destroyed
// with the engine.
template <class T>
T& Local() {
  // Each type has its slot for the process: no type look-up, which compares type names.
  static const size_t slot = local_detail::NewSlot();
  if (local_detail::Base* found = local_detail::Find(slot)) return static_cast<local_detail::Holder<T>*>(found)->value;
  auto& kept = local_detail::Keep(slot, std::make_unique<local_detail::Holder<T>>());
  return static_cast<local_detail::Holder<T>&>(kept).value;
}

}  // namespace platform
