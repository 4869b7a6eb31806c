#include "content/debug_tools.h"

#include "content/game_assets.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/input.h"
#include "services/game_debug_window.h"

namespace content {

namespace {

bool gOpenAtStart = false;

// F4 shows or hides the panel object; the back key hides it.
class DebugPanelKey : public platform::Component, public platform::BackHandler {
 public:
  platform::Ref<platform::SceneObject> _panel;

  bool OnBack() override {
    if (!_panel || !_panel->isOn()) return false;
    _panel->SetOn(false);
    return true;
  }

 protected:
  void Update() override {
    if (_panel && platform::Input::KeyPressed(platform::Key::F4)) _panel->SetOn(!_panel->isOn());
  }
};

struct DebugToolsOfProcess {
  platform::Ref<platform::SceneObject> root;
};

}  // namespace

void SetDebugPanelOpenAtStart(bool open) { gOpenAtStart = open; }

platform::SceneObject* AddDebugTools() {
  auto& made = platform::Local<DebugToolsOfProcess>();
  if (made.root) return made.root.get();
  platform::SceneObject* root = platform::CreateObject(kDebugToolsName);
  root->Attach<SharedObject>();
  root->Attach<Client::DebugBehaviour>();
  // Closed, the panel has not even looked up its links: it is made when first opened.
  platform::SceneObject* panel = platform::CreateObject(kDebugPanelName, root);
  panel->SetOn(gOpenAtStart);
  panel->Attach<SharedObject>();
  auto* window = panel->Attach<Client::GameDebugWindow>();
  for (const auto& tab : Assets().tabModels) window->_tabModels.push_back(tab.get());
  root->Attach<DebugPanelKey>()->_panel.reset(panel);
  platform::KeepAcrossScenes(root);
  made.root.reset(root);
  return root;
}

}  // namespace content
