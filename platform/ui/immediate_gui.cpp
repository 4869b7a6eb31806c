/*
 * Runs components' drawing callbacks inside one full-screen ImGui window and renders the result
 * through OpenGL. Step builds the frame in the Render phase, and DrawDebugGui later submits it,
 * setting up the backends on first use. The static widget calls reach the instance through Active,
 * so they act only while Step is running passes. They share a font size, a minimum button size, an
 * id counter and a stack of open containers.
 */
#include "platform/ui/immediate_gui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine_calls.h"
#include "platform/input.h"
#include "platform/guarded_call.h"
#include "platform/log.h"
#include "platform/render/font.h"
#include "platform/time.h"
#include "platform/window.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

namespace {
constexpr float kDefaultFontSize = 24.0f;
}  // namespace

ImmediateGui::ImmediateGui() {
  // The context that was current is put back at the end, so constructing this object does not
  // disturb other ImGui use.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  // Without file names ImGui neither loads nor saves window settings, and has no default log file.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // With an error code the existence check does not throw; a failed check counts as a missing file
  // and the built-in font is used.
  std::error_code error;
  const std::string& fontPath = Fonts::DefaultPath();
  if (std::filesystem::exists(fontPath, error))
    io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kBaseFontSize);
  else
    io.Fonts->AddFontDefault();
  // Step can run before DrawDebugGui has set up the renderer, and NewFrame and text measuring need
  // a built font atlas.
  io.Fonts->Build();
  ImGui::StyleColorsDark();
  ImGui::GetStyle().FrameRounding = 6.0f;
  ImGui::SetCurrentContext(previous);
  _engine = &AddSystem(FramePhase::Render, this);
  DebugGui::SetLayer(this);
  SetWindowEventHook([this](const SDL_Event& event) { ProcessWindowEvent(&event); });
}

ImmediateGui::~ImmediateGui() {
  // The system, the layer and the event hook all refer to this object, so they are detached before
  // the context goes.
  RemoveSystem(*_engine, this);
  SetWindowEventHook({});
  if (DebugGui::Layer() == this) DebugGui::SetLayer(nullptr);
  ImGui::SetCurrentContext(_context);
  if (_backendReady) {
    if (SDL_GL_GetCurrentContext()) {
      ImGui_ImplOpenGL3_Shutdown();
      ImGui_ImplSDL2_Shutdown();
    } else {
      // The window and its context are gone already; their objects went with them.
      ImGuiIO& io = ImGui::GetIO();
      // Cleared so that DestroyContext does not find data of a backend that seems to be still
      // running.
      io.BackendRendererUserData = nullptr;
      io.BackendPlatformUserData = nullptr;
    }
  }
  ImGui::DestroyContext(_context);
}

ImmediateGui& ImmediateGui::Get() { return Local<ImmediateGui>(); }

void ImmediateGui::AddPass(Component* owner, std::function<void()> draw) {
  // Holding the owner by reference lets Step drop the pass once the owner is gone. One owner may
  // add several passes, and RemovePass takes them all.
  _passes.push_back({Ref<Component>(owner), std::move(draw)});
}

void ImmediateGui::RemovePass(Component* owner) {
  std::erase_if(_passes, [owner](const Pass& p) { return !p.owner || p.owner.get() == owner; });
}

ImmediateGui* ImmediateGui::Active() {
  // Asked first so that Get is not reached without an engine. A null result makes widget calls
  // outside a pass do nothing.
  if (!HasEngine()) return nullptr;
  ImmediateGui& gui = Get();
  return gui._inFrame ? &gui : nullptr;
}

void ImmediateGui::Step(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  // Must come before the search below, which uses each owner without checking it.
  std::erase_if(_passes, [](const Pass& p) { return !p.owner; });
  // Cleared before the early return, so DrawDebugGui does not repeat an old frame once nothing is
  // shown.
  _hasDrawData = false;
  bool anyShown = std::any_of(_passes.begin(), _passes.end(),
                              [](const Pass& p) { return p.owner->isRunning(); });
  if (!anyShown) return;

  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  glm::vec2 screen = ScreenSize();
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // ImGui needs a positive time step, so a frame with zero delta counts as a sixtieth of a second.
  io.DeltaTime = GameTime::delta() > 0.0f ? GameTime::delta() : 1.0f / 60.0f;
  const PointerState& pointer = Input::Pointer();
  io.MousePos = ImVec2(pointer.position.x, pointer.position.y);
  // A tap shorter than a frame may no longer be down, so pressed counts too. ImGui then sees the
  // button held for this frame and released in a later one.
  io.MouseDown[0] = pointer.down || pointer.pressed;

  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##immediate-gui", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus);
  _inFrame = true;
  // A callback may add or remove passes, which would upset a loop over the member itself. The
  // owner is checked again in the loop because an earlier callback may have stopped or destroyed
  // it.
  std::vector<Pass> passes = _passes;
  for (size_t i = 0; i < passes.size(); ++i) {
    if (!passes[i].owner || !passes[i].owner->isRunning()) continue;
    // Widget numbers restart in each pass, so the pass index keeps equal numbers apart.
    ImGui::PushID(static_cast<int>(i));
    RunPass(passes[i]);
    ImGui::PopID();
  }
  _inFrame = false;
  ImGui::End();
  ImGui::Render();
  _hasDrawData = true;
}

void ImmediateGui::RunPass(Pass& pass) {
  // Numbering from zero gives a widget the same id every frame, provided the callback makes its
  // calls in the same order.
  _nextId = 0;
  _minButtonSize = 0.0f;
  setFontSize(kDefaultFontSize);
  // A callback that throws or forgets an End call leaves containers open. Closing down to this
  // depth keeps ImGui's Begin and End calls paired for the next pass.
  size_t depth = _containers.size();
  GuardedCall([&] { return ShortTypeName(typeid(*pass.owner.get())) + ".OnGui failed"; }, [&] { pass.draw(); });
  CloseContainers(depth);
}

void ImmediateGui::CloseContainers(size_t depth) {
  while (_containers.size() > depth) {
    if (_containers.back() == Container::Area) {
      ImGui::EndChild();
    } else {
      ImGui::EndGroup();
      // Only rows have an entry in _rowStarted, so closing an area leaves it alone.
      _rowStarted.pop_back();
    }
    _containers.pop_back();
  }
}

void ImmediateGui::BeginWidget() {
  // Only the innermost container counts: widgets in an area inside a row stack downwards. The
  // first widget of a row skips SameLine, which would otherwise join it to whatever came before
  // the row.
  if (!_containers.empty() && _containers.back() == Container::Row) {
    if (_rowStarted.back()) ImGui::SameLine();
    _rowStarted.back() = true;
  }
}

void ImmediateGui::Box(glm::vec2 position, glm::vec2 size) {
  if (!Active()) return;
  // Paints straight into the window's draw list, so the box takes no layout space and does not
  // move the next widget.
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddRectFilled(ImVec2(position.x, position.y), ImVec2(position.x + size.x, position.y + size.y),
                      IM_COL32(0, 0, 0, 110), 6.0f);
}

void ImmediateGui::BeginArea(glm::vec2 position, glm::vec2 size) {
  ImmediateGui* gui = Active();
  if (!gui) return;
  ImGui::SetCursorScreenPos(ImVec2(position.x, position.y));
  ImGui::BeginChild(++gui->_nextId, ImVec2(size.x, size.y), false, ImGuiWindowFlags_NoBackground);
  gui->_containers.push_back(Container::Area);
  // The child window has its own font scale, so the current size is applied again inside it.
  setFontSize(gui->_fontSize);
}

void ImmediateGui::EndArea() {
  ImmediateGui* gui = Active();
  // An End call that does not match the innermost container is ignored, which keeps the stack in
  // step with ImGui's own.
  if (!gui || gui->_containers.empty() || gui->_containers.back() != Container::Area) return;
  ImGui::EndChild();
  gui->_containers.pop_back();
}

void ImmediateGui::BeginHorizontal() {
  ImmediateGui* gui = Active();
  if (!gui) return;
  // A nested row is itself a widget of the outer row, so it takes its place there before being
  // pushed.
  gui->BeginWidget();
  ImGui::BeginGroup();
  gui->_containers.push_back(Container::Row);
  gui->_rowStarted.push_back(false);
}

void ImmediateGui::EndHorizontal() {
  ImmediateGui* gui = Active();
  if (!gui || gui->_containers.empty() || gui->_containers.back() != Container::Row) return;
  ImGui::EndGroup();
  gui->_containers.pop_back();
  gui->_rowStarted.pop_back();
}

void ImmediateGui::Space(float pixels) {
  ImmediateGui* gui = Active();
  if (!gui) return;
  bool inRow = !gui->_containers.empty() && gui->_containers.back() == Container::Row;
  gui->BeginWidget();
  // The gap runs along the layout direction: sideways in a row, downwards elsewhere.
  ImGui::Dummy(inRow ? ImVec2(pixels, 1.0f) : ImVec2(1.0f, pixels));
}

void ImmediateGui::Label(std::string_view text) {
  ImmediateGui* gui = Active();
  if (!gui) return;
  gui->BeginWidget();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool ImmediateGui::Button(std::string_view text) {
  ImmediateGui* gui = Active();
  if (!gui) return false;
  gui->BeginWidget();
  // The number keeps buttons with equal text apart and lets a button change its text without
  // losing its id.
  ImGui::PushID(++gui->_nextId);
  // "###" keeps the text whole as the label; the id comes from the pushed number.
  std::string label = std::string(text) + "###b";
  ImVec2 fits = ImGui::CalcTextSize(text.data(), text.data() + text.size());
  ImVec2 padding = ImGui::GetStyle().FramePadding;
  float least = gui->_minButtonSize;
  // The minimum applies to both sides: text 30 wide with padding 4 needs 38, but a minimum of 60
  // makes it 60.
  ImVec2 size(std::max(fits.x + padding.x * 2.0f, least), std::max(fits.y + padding.y * 2.0f, least));
  bool clicked = ImGui::Button(label.c_str(), size);
  ImGui::PopID();
  return clicked;
}

bool ImmediateGui::TextField(std::string& text, float minWidth) {
  ImmediateGui* gui = Active();
  if (!gui) return false;
  gui->BeginWidget();
  ImGui::PushID(++gui->_nextId);
  // The field grows with its text, with one font size to spare for the next character.
  float width = ImGui::CalcTextSize(text.c_str()).x + ImGui::GetStyle().FramePadding.x * 2.0f + ImGui::GetFontSize();
  ImGui::SetNextItemWidth(std::max(minWidth, width));
  bool changed = ImGui::InputText("##field", &text);
  ImGui::PopID();
  return changed;
}

void ImmediateGui::setFontSize(float pixels) {
  ImmediateGui* gui = Active();
  if (!gui || pixels <= 0.0f) return;
  gui->_fontSize = pixels;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // ImGui multiplies a child window's scale by its parent's, so the parent's is divided out. A
  // wanted scale of 1.5 under a parent at 1.5 sets 1.
  float inherited = window->ParentWindow ? window->ParentWindow->FontWindowScale : 1.0f;
  ImGui::SetWindowFontScale(pixels / kBaseFontSize / inherited);
}

void ImmediateGui::setMinButtonSize(float pixels) {
  if (ImmediateGui* gui = Active()) gui->_minButtonSize = std::max(pixels, 0.0f);
}

float ImmediateGui::fontSize() {
  ImmediateGui* gui = Active();
  return gui ? gui->_fontSize : kDefaultFontSize;
}

glm::vec2 ImmediateGui::lastItemPosition() {
  if (!Active()) return glm::vec2(0.0f);
  ImVec2 p = ImGui::GetItemRectMin();
  return {p.x, p.y};
}

glm::vec2 ImmediateGui::lastItemSize() {
  if (!Active()) return glm::vec2(0.0f);
  ImVec2 s = ImGui::GetItemRectSize();
  return {s.x, s.y};
}

void ImmediateGui::DrawDebugGui(glm::ivec2) {
  if (!_hasDrawData) return;
  ImGui::SetCurrentContext(_context);
  if (!_backendReady) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    // Without a current window and context nothing is set up, and the next draw tries again.
    if (!window || !context) return;
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    _backendReady = true;
  }
  // Only the renderer starts a frame here, since Step has already supplied the display size, time
  // step and pointer.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImmediateGui::ProcessWindowEvent(const void* sdlEvent) {
  // The SDL backend can take events only after its setup in DrawDebugGui, so earlier ones are
  // dropped.
  if (!_backendReady) return;
  ImGui::SetCurrentContext(_context);
  ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
}

}  // namespace platform::ui
