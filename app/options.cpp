#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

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

// A window the interface can be laid out in: 200 to 8192 pixels a side, from 1:4 to 4:1.
bool ParseSize(const std::string& text, int* width, int* height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), &w) || !ParseNumber(text.substr(x + 1), &h)) return false;
  if (w < 200 || h < 200 || w > 8192 || h > 8192 || w > 4 * h || h > 4 * w) return false;
  *width = w;
  *height = h;
  return true;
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
         "  --report DIR          with --autoplay: play on throwaway saves and write DIR/levels.csv and\n"
         "                        DIR/report.html; --autotap may then list rates (2,3,4,6), a bot each\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --render-scale S      draw the 3D scene at S (0.5 to 1) of the window's resolution, for\n"
         "                        slow devices; the interface stays sharp (default 1)\n"
         "  --fps N               cap a window at N frames a second (default: the display's rate,\n"
         "                        60 when it tells none)\n"
         "  --debug               start with the debug panel open (F4 opens and closes it)\n"
         "  --record FILE         record the game (its start, every input, a state hash per frame)\n"
         "  --replay FILE         play a recording back (add --headless to play it with no window)\n"
         "  --verify              with --replay: name the first frame that differs from the recording\n"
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
    size_t first = i;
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
      if (!value(&text)) return fail("--autotap needs taps per second from 0 to 60");
      std::stringstream list(text);
      options.autotapRates.clear();
      for (std::string item; std::getline(list, item, ',');) {
        float rate = 0;
        if (!ParseNumber(item, &rate) || rate < 0.0f || rate > 60.0f)
          return fail("--autotap needs taps per second from 0 to 60 (a list with --report: 2,3,4,6)");
        options.autotapRates.push_back(rate);
      }
      if (options.autotapRates.empty()) return fail("--autotap needs taps per second from 0 to 60");
      options.autotap = options.autotapRates.front();
    } else if (arg == "--autoplay") {
      int n = 0;
      if (!value(&text) || !ParseNumber(text, &n) || n < 1) return fail("--autoplay needs a number of levels of at least 1");
      options.autoplay = n;
    } else if (arg == "--render-scale") {
      float scale = 0;
      if (!value(&text) || !ParseNumber(text, &scale) || scale < 0.5f || scale > 1.0f)
        return fail("--render-scale needs a fraction from 0.5 to 1");
      options.renderScale = scale;
    } else if (arg == "--report") {
      if (!value(&text) || text.empty()) return fail("--report needs a folder");
      options.report = text;
    } else if (arg == "--report-rows") {
      if (!value(&text) || text.empty()) return fail("--report-rows needs a file path");
      options.reportRows = text;
    } else if (arg == "--record") {
      if (!value(&text) || text.empty()) return fail("--record needs a file path");
      options.record = text;
      continue;
    } else if (arg == "--replay") {
      if (!value(&text) || text.empty()) return fail("--replay needs a file path");
      options.replay = text;
    } else if (arg == "--verify") {
      options.verify = true;
    } else if (arg == "--fps") {
      int n = 0;
      if (!value(&text) || !ParseNumber(text, &n) || n < 1 || n > 1000)
        return fail("--fps needs frames per second from 1 to 1000");
      options.fps = n;
    } else if (arg == "--size") {
      if (!value(&text) || !ParseSize(text, &options.width, &options.height))
        return fail("--size needs WIDTHxHEIGHT, each from 200 to 8192 and at most 4 times the other");
    } else {
      return fail("unknown option: " + arg);
    }
    options.args.insert(options.args.end(), args.begin() + static_cast<long>(first), args.begin() + static_cast<long>(i) + 1);
  }
  if (options.verify && options.replay.empty()) return fail("--verify needs --replay FILE");
  if (options.autotapRates.size() > 1 && options.report.empty())
    return fail("a list of tap rates needs --report DIR");
  if (!options.report.empty() && !options.autoplay) return fail("--report needs --autoplay N");
  if (!options.replay.empty() && !options.record.empty()) return fail("--record and --replay cannot be combined");
  return options;
}

}  // namespace app
