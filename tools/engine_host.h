#pragma once
// An engine owned by a test or a benchmark, behind a small header: what they do with one,
// without the Engine class, so that a change to the engine's own header rebuilds few of them.
// It stands in wherever an Engine& is asked for.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine_calls.h"
#include "platform/engine_config.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace platform {
class Engine;
}

namespace tools {

class EngineHost {
 public:
  explicit EngineHost(platform::EngineConfig config = {});
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  operator platform::Engine&() { return *_engine; }  // NOLINT: it stands in for its engine
  platform::Engine& engine() { return *_engine; }

  void Step(float realDeltaTime = 0.0f);
  void RunFrames(int count);
  void RegisterScene(const std::string& name, platform::SceneBuilder builder);
  std::vector<std::string> SceneNames() const;
  void OpenScene(const std::string& name);
  void OpenSceneNow(const std::string& name);
  platform::Scene* activeScene() const;
  platform::Scene& persistentScene();
  platform::SceneObject* CreateObject(std::string name, platform::SceneObject* parent = nullptr);
  void Destroy(platform::SceneObject* object, float delay = 0.0f);
  void Destroy(platform::Component* component);

  platform::Clock& clock();
  platform::RandomSource& random();
  platform::SettingsStore& settings();
  platform::ScriptedInput* scriptedInput();
  const platform::EngineConfig& config() const;
  const std::string& dataDir() const;
  bool quitRequested() const;
  void SetFocus(bool hasFocus);
  bool Shutdown();

 private:
  std::unique_ptr<platform::Engine> _engine;
};

}  // namespace tools
