/*
 * Forwards each call to an engine it creates and owns, adding no checks or state of its own, so
 * results and failures are the engine's. The header only forward-declares Engine; the full class
 * is seen here, which is why even the one-line forwards are defined in this file and not inline.
 */
#include "tools/engine_host.h"

#include "platform/engine.h"

namespace tools {

// Takes the config by value and moves it on. The engine is made before the body runs and lives
// until destruction, so no forward meets a null pointer.
EngineHost::EngineHost(platform::EngineConfig config) : _engine(std::make_unique<platform::Engine>(std::move(config))) {}
// Defaulted here and not in the header, because unique_ptr needs the complete Engine type to
// delete it.
EngineHost::~EngineHost() = default;

void EngineHost::Step(float realDeltaTime) { _engine->Step(realDeltaTime); }
void EngineHost::RunFrames(int count) { _engine->RunFrames(count); }
void EngineHost::RegisterScene(const std::string& name, platform::SceneBuilder builder) {
  _engine->RegisterScene(name, std::move(builder));
}
std::vector<std::string> EngineHost::SceneNames() const { return _engine->SceneNames(); }
void EngineHost::OpenScene(const std::string& name) { _engine->OpenScene(name); }
void EngineHost::OpenSceneNow(const std::string& name) { _engine->OpenSceneNow(name); }
platform::Scene* EngineHost::activeScene() const { return _engine->activeScene(); }
platform::Scene& EngineHost::persistentScene() { return _engine->persistentScene(); }
platform::SceneObject* EngineHost::CreateObject(std::string name, platform::SceneObject* parent) {
  return _engine->CreateObject(std::move(name), parent);
}
void EngineHost::Destroy(platform::SceneObject* object, float delay) { _engine->Destroy(object, delay); }
void EngineHost::Destroy(platform::Component* component) { _engine->Destroy(component); }

platform::Clock& EngineHost::clock() { return _engine->clock(); }
platform::RandomSource& EngineHost::random() { return _engine->random(); }
platform::SettingsStore& EngineHost::settings() { return _engine->settings(); }
platform::ScriptedInput* EngineHost::scriptedInput() { return _engine->scriptedInput(); }
const platform::EngineConfig& EngineHost::config() const { return _engine->config(); }
const std::string& EngineHost::dataDir() const { return _engine->dataDir(); }
bool EngineHost::quitRequested() const { return _engine->quitRequested(); }
void EngineHost::SetFocus(bool hasFocus) { _engine->SetFocus(hasFocus); }
bool EngineHost::Shutdown() { return _engine->Shutdown(); }

}  // namespace tools
