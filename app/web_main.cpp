// The browser build's entry point: the same game as the desktop program, on the page's canvas,
// driven by the page's frame callback instead of a loop of our own.
#include <cstdio>
#include <exception>
#include <memory>

#include "content/game_content.h"
#include "samples/samples.h"
#include "content/sounds.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/font.h"
#include "platform/render/screen.h"
#include "platform/renderer.h"
#include "platform/web/page.h"
#include "platform/window.h"

namespace {

constexpr const char* kReloadHint = "Reload the page to start it again.";

// The page runs on the display's clock, not a fixed step.
platform::EngineConfig PageEngineConfig() {
  platform::EngineConfig config;
  config.organisation = content::kOrganisation;
  config.application = content::kApplication;
  config.fixedStep = false;
  config.canQuit = false;
  return config;
}

// Everything the page keeps between frames; it lives as long as the page.
struct Game {
  platform::Engine engine{PageEngineConfig()};
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  platform::EventInput* input = nullptr;
  long long frames = 0;

  void Frame() {
    window->PumpEvents(engine, input);
    platform::Screen::SetSize(window->drawableSize());
    platform::Screen::SetSafeInsets(window->safeInsets());
    const platform::Scene* shown = engine.activeScene();
    engine.Step(window->TakeRealDelta());
    // A step that built a new scene has done its share of the page's time: the scene is drawn
    // by the next one, so neither task holds the page up long. The old picture stays meanwhile.
    if (engine.activeScene() != shown && frames > 0) return;
    renderer->RenderFrame(engine, window->drawableSize());
    window->Present();
    // The browser test waits for this title to know the game is drawing.
    if (++frames == 1) {
      platform::SetPageTitle("Kitbash Heroes");
      platform::ShowFirstFrame();
      platform::Log::Info("First frame drawn");
    }
  }
};

int Start() {
  platform::KeepFilesInPage();
  std::string error;
  if (!platform::Fonts::CheckDefault(&error)) {
    std::fprintf(stderr, "kitbash: %s (the page's data file lacks the font)\n", error.c_str());
    platform::ShowPageProblem("The game's files are damaged.", kReloadHint);
    return 1;
  }
  auto* game = new Game();  // never freed: the page ends the program
  platform::Engine& engine = game->engine;
  platform::Log::SetFrameSource([&engine] { return static_cast<long long>(engine.clock().frameCount); });
  // The page keeps no log file; its console is the developer tools', where the browser test
  // also reads the info lines.
  platform::Log::SetPrintLevel(platform::LogLevel::Info);
  content::RegisterScenes(engine);
  samples::RegisterScenes(engine);
  game->window = platform::Window::Open(platform::WindowConfig{}, &error);
  if (!game->window) {
    std::fprintf(stderr, "kitbash: %s\n", error.c_str());
    platform::ShowPageProblem("This browser cannot draw the game: it could not start WebGL 2.",
                              "Try an up-to-date Chrome, Safari or Firefox, with hardware acceleration switched on.");
    return 1;
  }
  platform::Screen::SetSize(game->window->drawableSize());
  platform::Screen::SetSafeInsets(game->window->safeInsets());
  game->renderer = platform::CreateGlRenderer();
  auto input = std::make_unique<platform::EventInput>();
  game->input = input.get();
  engine.SetInput(std::move(input));
  if (!platform::Audio::Get().OpenDevice(&error)) platform::Log::Info(error);
  content::InstallSounds(platform::Audio::Get());
  engine.OpenSceneNow(content::kFirstScene);
  platform::RunInPage([game] {
    try {
      game->Frame();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kitbash: %s\n", e.what());
      platform::ShowPageProblem("The game stopped with an error.", kReloadHint);
      throw;
    }
  });
  return 0;
}

}  // namespace

int main() {
  try {
    return Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kitbash: %s\n", e.what());
    platform::ShowPageProblem("The game stopped with an error while starting.", kReloadHint);
    return 1;
  }
}
