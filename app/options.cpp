#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "model/super_attack_type.h"

namespace app {

namespace {

constexpr float kMinFixedDt = 1e-4f;

template <class T>
bool ParseNumber(const std::string& text, T* out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    size_t used = 0;
    try {
      *out = static_cast<T>(std::stod(text, &used));
    } catch (...) {
      return false;
    }
    return used == text.size() && std::isfinite(*out);
  } else {
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return code == std::errc() && end == text.data() + text.size();
  }
}

bool ParseSize(const std::string& text, int* width, int* height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && *width >= 64 &&
         *height >= 64 && *width <= 8192 && *height <= 8192;
}

}  // namespace

std::string Usage() {
  return "Usage: kitbash [options]\n"
         "  --headless            run with no window (fixed time step, no drawing)\n"
         "  --frames N            run N frames, then quit cleanly\n"
         "  --seed S              seed of the random source (default 0)\n"
         "  --data-dir DIR        where settings and logs are kept (created when missing)\n"
         "  --fixed-dt SECONDS    advance game time by this step every frame\n"
         "  --scene NAME          start in this scene instead of the start-up scene\n"
         "  --screenshot PATH     write the last frame (the first without --frames) as a PNG;\n"
         "                        works with no display\n"
         "  --screenshot-at SECONDS  take the --screenshot of the first frame at or after SECONDS\n"
         "                        of game time, then quit\n"
         "  --super-attack TYPE   the hero's super attack in the fight (Batman, CaptainAmerica,\n"
         "                        Flash, Hulk, IronMan, SpiderMan, SuperMan, Tanos, Tor)\n"
         "  --font PATH           TrueType font for text (default: DejaVu Sans)\n"
         "  --autotap RATE        tap the screen RATE times a second (0: never)\n"
         "  --autoplay N          let the bot play N levels, then quit\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --fps N               cap a window at N frames a second (default: the display's rate,\n"
         "                        60 when it tells none)\n"
         "  --debug               start with the debug panel open (F4 opens and closes it)\n"
         "  --help                show this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options options;
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--debug") {
      options.debugPanel = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      int n = 0;
      if (!value(&text) || !ParseNumber(text, &n) || n < 1) return fail("--frames needs a whole number of at least 1");
      options.frames = n;
    } else if (arg == "--seed") {
      unsigned long long s = 0;
      if (!value(&text) || !ParseNumber(text, &s)) return fail("--seed needs a whole number of 0 or more");
      options.seed = s;
    } else if (arg == "--data-dir") {
      if (!value(&text) || text.empty()) return fail("--data-dir needs a folder");
      options.dataDir = text;
    } else if (arg == "--fixed-dt") {
      float dt = 0;
      // Below a tenth of a millisecond a second of game time takes ten thousand frames or more.
      if (!value(&text) || !ParseNumber(text, &dt) || dt < kMinFixedDt || dt > 1.0f)
        return fail("--fixed-dt needs seconds from 0.0001 to 1");
      options.fixedDt = dt;
    } else if (arg == "--scene") {
      if (!value(&text) || text.empty()) return fail("--scene needs a scene name");
      options.scene = text;
    } else if (arg == "--screenshot") {
      if (!value(&text) || text.empty()) return fail("--screenshot needs a file path");
      options.screenshot = text;
    } else if (arg == "--screenshot-at") {
      float at = 0;
      if (!value(&text) || !ParseNumber(text, &at) || at < 0.0f) return fail("--screenshot-at needs seconds of 0 or more");
      options.screenshotAt = at;
    } else if (arg == "--super-attack") {
      if (!value(&text) || !Client::Characters::ParseSuperAttackType(text))
        return fail("--super-attack needs one of Batman, CaptainAmerica, Flash, Hulk, IronMan, SpiderMan, SuperMan, "
                    "Tanos, Tor");
      options.superAttack = text;
    } else if (arg == "--font") {
      if (!value(&text) || text.empty()) return fail("--font needs a file path");
      options.font = text;
    } else if (arg == "--autotap") {
      float rate = 0;
      if (!value(&text) || !ParseNumber(text, &rate) || rate < 0.0f || rate > 60.0f)
        return fail("--autotap needs taps per second from 0 to 60");
      options.autotap = rate;
    } else if (arg == "--autoplay") {
      int n = 0;
      if (!value(&text) || !ParseNumber(text, &n) || n < 1) return fail("--autoplay needs a number of levels of at least 1");
      options.autoplay = n;
    } else if (arg == "--fps") {
      int n = 0;
      if (!value(&text) || !ParseNumber(text, &n) || n < 1 || n > 1000)
        return fail("--fps needs frames per second from 1 to 1000");
      options.fps = n;
    } else if (arg == "--size") {
      if (!value(&text) || !ParseSize(text, &options.width, &options.height))
        return fail("--size needs WIDTHxHEIGHT, each from 64 to 8192");
    } else {
      return fail("unknown option: " + arg);
    }
  }
  return options;
}

}  // namespace app
