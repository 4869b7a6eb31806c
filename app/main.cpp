// The game's entry point: reads the command line, opens a window or runs headless, and
// runs the frame loop until the game quits or the frame budget is spent.
#include <locale.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/balance_report.h"
#include "app/options.h"
#include "app/replay_session.h"
#include "tools/autoplay.h"
#include "content/battle_referee.h"
#include "content/debug_tools.h"
#include "content/game_content.h"
#include "samples/samples.h"
#include "content/sounds.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/log.h"
#include "platform/quit_signals.h"
#include "platform/render/art_kit.h"
#include "platform/render/font.h"
#include "platform/render/image_file.h"
#include "platform/render/screen.h"
#include "platform/renderer.h"
#include "platform/thread_priority.h"
#include "platform/window.h"

namespace {

// Taken as the program starts, for the log's note on how long the first frame took.
const auto kProgramStart = std::chrono::steady_clock::now();

// Keeps this thread on the plain "C" locale whatever the process's is meanwhile: an X11
// window's start sets the process's locale for a moment (for its input methods), and numbers
// formatted then by another thread would take the player's decimal comma.
class PlainLocale {
 public:
  PlainLocale() : _locale(newlocale(LC_ALL_MASK, "C", locale_t{})) {
    if (_locale) _previous = uselocale(_locale);
  }
  ~PlainLocale() {
    if (!_locale) return;
    uselocale(_previous);
    freelocale(_locale);
  }
  PlainLocale(const PlainLocale&) = delete;
  PlainLocale& operator=(const PlainLocale&) = delete;

 private:
  locale_t _locale;
  locale_t _previous = locale_t{};
};

// Reads back what the renderer drew last and writes it as a PNG.
bool WriteScreenshot(platform::Renderer& renderer, glm::ivec2 size, const std::string& path) {
  platform::Image image;
  image.width = size.x;
  image.height = size.y;
  std::string error;
  if (!renderer.ReadPixels(size, &image.rgba) || !platform::WritePng(path, image, &error)) {
    std::fprintf(stderr, "kitbash: could not write the screenshot %s%s%s\n", path.c_str(), error.empty() ? "" : ": ",
                 error.c_str());
    return false;
  }
  std::printf("kitbash: wrote %s (%dx%d)\n", path.c_str(), size.x, size.y);
  return true;
}

// A run of the game: the engine and, in a window, what shows it. The members go in reverse
// order: the renderer and the window before the engine they show.
struct Game {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  platform::EventInput* liveInput = nullptr;  // the player's input, when the player plays
  std::optional<platform::FramePacer> pacer;
};

// Makes the engine, its first scene, the window and the sound for `options`. Returns the exit
// code when the game cannot start, else 0.
int SetUp(const app::Options& options, app::ReplaySession& session, Game& game) {
  bool windowed = !options.headless && (platform::DisplayAvailable() || !options.screenshot.empty());
  bool offscreen = windowed && (!platform::DisplayAvailable() || !options.screenshot.empty());
  // Before the first thread below: the driver's settings are environment variables.
  if (windowed) platform::Window::PrepareDriver();
  if (!options.font.empty()) platform::Fonts::SetDefaultPath(options.font);
  // The font file is checked through while the engine and its scenes are set up: it takes
  // milliseconds of the start, and nothing below reads fonts before the answer is in.
  std::string fontError;
  std::future<bool> fontChecked = std::async(std::launch::async, [&fontError] {
    return platform::Fonts::CheckDefault(&fontError);
  });

  platform::EngineConfig config;
  config.organisation = content::kOrganisation;
  config.application = content::kApplication;
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.fixedStep = !windowed || options.fixedDt.has_value() || !options.screenshot.empty();
  if (session.replaying()) config.fixedStep = session.recordedFixedStep();
  if (options.fixedDt) config.fixedDeltaTime = *options.fixedDt;
  config.framesDrawn = windowed;
  game.engine = std::make_unique<platform::Engine>(config);
  platform::Engine& engine = *game.engine;
  platform::Screen::SetSize({options.width, options.height});
  platform::Log::SetFrameSource([&engine] { return static_cast<long long>(engine.clock().frameCount); });
  if (!engine.dataDir().empty())
    platform::Log::SetFile((std::filesystem::path(engine.dataDir()) / "kitbash.log").string());

  content::RegisterScenes(engine);
  samples::RegisterScenes(engine);
  // The art is painted while the window and its context start up.
  if (windowed) platform::ArtKit::PaintAhead();
  if (!fontChecked.get()) {
    // A font named on the command line is a bad value; a missing default font, a bad install.
    if (!options.font.empty()) {
      std::fprintf(stderr, "kitbash: %s\n", fontError.c_str());
      return 2;
    }
    std::fprintf(stderr, "kitbash: %s (install fonts-dejavu-core, or pass --font PATH)\n", fontError.c_str());
    return 1;
  }
  content::SetDebugPanelOpenAtStart(options.debugPanel);
  if (options.superAttack) content::BattleReferee::ChooseSuperAttack(options.superAttack);
  // The bot taps like a keen player, four times a second, unless told otherwise.
  std::optional<float> autotap = options.autotap;
  if (options.autoplay && !autotap) autotap = 4.0f;
  // The scenes are known once registered: the one check of the command line made here.
  std::string first = options.scene.empty() ? content::kFirstScene : options.scene;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "kitbash: unknown scene \"%s\"\n", first.c_str());
    return 2;
  }

  if (windowed && !autotap && !session.replaying()) {
    auto input = std::make_unique<platform::EventInput>();
    game.liveInput = input.get();
    engine.SetInput(std::move(input));
  }
  // The bot taps only during its fights; a plain --autotap taps from the first frame.
  if (autotap && !options.autoplay) {
    glm::vec2 centre(options.width * 0.5f, options.height * 0.5f);
    engine.scriptedInput()->SetAutoTap(*autotap, centre);
  }
  std::string replayError;
  if (!session.Start(engine, options, &replayError)) {
    std::fprintf(stderr, "kitbash: %s\n", replayError.c_str());
    return 2;
  }

  // A window is slow to open (its driver loads): the first scene is built and the sounds
  // are rendered meanwhile on another thread. Nothing else touches the engine until then.
  // Sound only where someone can hear it: headless runs keep the null back end.
  bool sound = windowed && options.screenshot.empty();
  std::vector<content::RenderedSound> sounds;
  std::future<void> built = std::async(windowed ? std::launch::async : std::launch::deferred, [&] {
    PlainLocale plain;
    if (windowed) platform::LowerThreadPriority();  // on its own thread only then
    engine.OpenSceneNow(first);
    if (sound) sounds = content::RenderSounds();
  });
  if (windowed) {
    platform::WindowConfig windowConfig;
    windowConfig.title = content::kTitle;
    windowConfig.width = options.width;
    windowConfig.height = options.height;
    windowConfig.offscreen = offscreen;
    std::string error;
    game.window = platform::Window::Open(windowConfig, &error);
    if (!game.window) {
      built.wait();
      std::fprintf(stderr, "kitbash: %s\n", error.c_str());
      return 1;
    }
    game.renderer = platform::CreateGlRenderer();
    game.renderer->SetRenderScale(options.renderScale);
  }
  built.get();

  // The device opens while the first frames are made: a sound server may take its time.
  platform::Audio& audio = platform::Audio::Get();
  if (sound) audio.OpenDeviceAhead();
  content::InstallSounds(audio, std::move(sounds));

  if (options.autoplay) {
    tools::AutoplayBot* bot = tools::AutoplayBot::Start(*options.autoplay, *autotap);
    if (!options.reportRows.empty() && !bot->WriteRows(options.reportRows)) {
      std::fprintf(stderr, "kitbash: cannot write %s\n", options.reportRows.c_str());
      return 2;
    }
  }
  // Vsync paces where the display has it; the pacer caps the rest and lets early frames sleep.
  // Offscreen runs only make pictures, as fast as they can.
  if (game.window && !game.window->offscreen()) {
    int refresh = game.window->refreshRate();
    int rate = options.fps.value_or(refresh > 0 ? refresh : platform::kDefaultFrameRate);
    game.pacer.emplace(rate);
    platform::Log::Info("Frame cap " + std::to_string(rate) + " a second");
  }
  return 0;
}

// Runs frames until the game quits, a signal comes, or the frame budget, the screenshot's
// moment or the replay ends. Returns the exit code.
int PlayFrames(const app::Options& options, app::ReplaySession& session, Game& game) {
  platform::Engine& engine = *game.engine;
  platform::Window* window = game.window.get();
  platform::Audio& audio = platform::Audio::Get();
  int frames = 0;
  // A screenshot draws offscreen, where nothing can close the game: without --frames or
  // --screenshot-at it is taken of the first frame.
  int frameBudget = options.frames.value_or(options.screenshot.empty() || options.screenshotAt ? 0 : 1);
  bool screenshotTaken = false;
  bool firstShown = false;
  int result = 0;
  while (!engine.quitRequested()) {
    if (platform::QuitSignals::Received()) break;
    if (window) window->PumpEvents(engine, game.liveInput);
    if (engine.quitRequested()) break;
    if (window) platform::Screen::SetSize(window->drawableSize());
    engine.Step(session.NextDelta(window ? window->TakeRealDelta() : 0.0f));
    bool last = frameBudget > 0 && ++frames >= frameBudget;
    if (!session.EndFrame(engine)) last = true;
    if (options.screenshotAt && engine.clock().time >= *options.screenshotAt) last = true;
    if (window) {
      game.renderer->RenderFrame(engine, window->drawableSize());
      // The back buffer is gone after presenting: read the last frame before that.
      if (last && !options.screenshot.empty()) {
        screenshotTaken = true;
        if (!WriteScreenshot(*game.renderer, window->drawableSize(), options.screenshot)) result = 1;
      }
      window->Present();
      if (!firstShown) {
        firstShown = true;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProgramStart);
        platform::Log::Info("First frame shown " + std::to_string(ms.count()) + " ms after start");
      }
    }
    if (audio.opening()) {
      std::string audioError;
      if (!audio.FinishOpening(false, &audioError) && !audioError.empty()) platform::Log::Warning(audioError);
    }
    if (last) break;
    if (game.pacer) game.pacer->WaitForNextFrame();
  }
  if (window && !options.screenshot.empty() && !screenshotTaken) {
    game.renderer->RenderFrame(engine, window->drawableSize());
    if (!WriteScreenshot(*game.renderer, window->drawableSize(), options.screenshot)) result = 1;
  }
  return result;
}

int Run(const app::Options& options, app::ReplaySession& session) {
  Game game;
  if (int failed = SetUp(options, session, game)) return failed;
  int result = PlayFrames(options, session, game);
  if (int replayResult = session.Finish(*game.engine)) result = replayResult;
  if (int signal = platform::QuitSignals::Received())
    std::fprintf(stderr, "kitbash: quitting on SIG%s\n", sigabbrev_np(signal));
  if (!game.engine->Shutdown()) {
    std::fprintf(stderr, "kitbash: quitting without the latest progress saved (see the error above)\n");
    result = 1;
  }
  platform::Log::SetFile("");
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  app::HeroSetNames sets;
  try {
    sets = app::LoadHeroSetNames();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kitbash: %s\n", e.what());
    return 1;
  }
  auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), sets, &error);
  if (!options) {
    std::fprintf(stderr, "kitbash: %s (kitbash --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", app::Usage(sets).c_str());
    return 0;
  }
  platform::Log::SetPrintLevel(options->verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
  if (!options->report.empty()) return app::RunBalanceReport(*options);
  app::ReplaySession session;
  if (!session.LoadReplay(&*options, sets, &error)) {
    std::fprintf(stderr, "kitbash: %s\n", error.c_str());
    return 2;
  }
  platform::QuitSignals::Install();
  try {
    return Run(*options, session);
  } catch (const std::exception& e) {
    // Bad game data and other start-up failures: one clear line instead of an abort.
    std::fprintf(stderr, "kitbash: %s\n", e.what());
    return 1;
  }
}
