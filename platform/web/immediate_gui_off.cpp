// The debug panels' toolkit in the browser build: its drawing library is not built for the
// browser, so passes are kept but never run and every widget is inert.
#include "platform/ui/immediate_gui.h"

#include "platform/engine.h"

namespace platform::ui {

ImmediateGui::ImmediateGui() : _engine(&Engine::Current()) {}
ImmediateGui::~ImmediateGui() = default;

ImmediateGui& ImmediateGui::Get() { return Local<ImmediateGui>(); }

void ImmediateGui::AddPass(Component* owner, std::function<void()> draw) {
  _passes.push_back({Ref<Component>(owner), std::move(draw)});
}

void ImmediateGui::RemovePass(Component* owner) {
  std::erase_if(_passes, [owner](const Pass& p) { return !p.owner || p.owner.get() == owner; });
}

void ImmediateGui::Box(glm::vec2, glm::vec2) {}
void ImmediateGui::BeginArea(glm::vec2, glm::vec2) {}
void ImmediateGui::EndArea() {}
void ImmediateGui::BeginHorizontal() {}
void ImmediateGui::EndHorizontal() {}
void ImmediateGui::Space(float) {}
void ImmediateGui::Label(std::string_view) {}
bool ImmediateGui::Button(std::string_view) { return false; }
bool ImmediateGui::TextField(std::string&, float) { return false; }
void ImmediateGui::setMinButtonSize(float) {}
void ImmediateGui::setFontSize(float) {}
float ImmediateGui::fontSize() { return kBaseFontSize; }
glm::vec2 ImmediateGui::lastItemPosition() { return glm::vec2(0.0f); }
glm::vec2 ImmediateGui::lastItemSize() { return glm::vec2(0.0f); }
void ImmediateGui::Step(FramePhase) {}
void ImmediateGui::DrawDebugGui(glm::ivec2) {}
void ImmediateGui::ProcessWindowEvent(const void*) {}

}  // namespace platform::ui
