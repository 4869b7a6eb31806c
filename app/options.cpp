/*
 * Turns the command line into an Options value and prints the help text, both from one table.
 * OptionList builds the rows, and ParseOptions looks each argument up there and hands the text
 * after it to the row's function, which checks it and writes the field. Usage walks the same rows,
 * so a new row reaches parsing and --help alike. The hero set names must be loaded first, since
 * the table needs them for --super-attack. Options are checked one by one as they are read, and
 * against each other only after the last argument.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <sstream>

#include "content/catalogue_loader.h"

namespace app {

namespace {

// Succeeds only when the number uses up the whole text: "60x" is refused because parsing stops
// after two of its three characters. `out` may have been written even when the result is false.
template <class T>
bool ParseNumber(const std::string& text, T* out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    size_t used = 0;
    // std::stod throws on text that is no number and on values a double cannot hold; both count as
    // a plain bad value here.
    try {
      *out = static_cast<T>(std::stod(text, &used));
    } catch (...) {
      return false;
    }
    // std::stod also reads "nan" and "inf". NaN compares false with both bounds in InRange and
    // would pass as in range, so it has to stop here.
    return used == text.size() && std::isfinite(*out);
  } else {
    // std::from_chars takes no leading space or plus sign, and no minus for an unsigned type, so a
    // seed of "-1" is refused instead of wrapping round.
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return code == std::errc() && end == text.data() + text.size();
  }
}

// A number from `low` to `high` into `out` (a plain or an optional field).
template <class T, class Out>
bool InRange(const std::string& text, T low, T high, Out* out) {
  // Parsed into a local first, so a refused number leaves the caller's field as it was. An
  // infinite `high` means no upper limit, as ParseNumber has already turned infinity away.
  T value{};
  if (!ParseNumber(text, &value) || value < low || value > high) return false;
  *out = value;
  return true;
}

// An option with no value, setting `field`.
auto Switch(bool Options::*field) {
  return [field](const std::string&, Options& options) {
    options.*field = true;
    return true;
  };
}

// An option whose value is any text but none, kept in `field`.
auto Text(std::string Options::*field) {
  return [field](const std::string& text, Options& options) {
    // Stored before the check: an empty text still overwrites the field, which does no harm
    // because ParseOptions then returns no options at all.
    options.*field = text;
    return !text.empty();
  };
}

// A window the interface can be laid out in: 200 to 8192 pixels a side, from 1:4 to 4:1.
bool ParseSize(const std::string& text, int* width, int* height) {
  // Split at the first lower-case x: "540x960" gives 540 and 960, while "540x960x2" fails because
  // "960x2" is not wholly a number.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), &w) || !ParseNumber(text.substr(x + 1), &h)) return false;
  // The pixel limits come before the ratio tests, so the products stay at or below 4 * 8192 and
  // cannot overflow. 200x800 passes, 200x801 does not.
  if (w < 200 || h < 200 || w > 8192 || h > 8192 || w > 4 * h || h > 4 * w) return false;
  *width = w;
  *height = h;
  return true;
}

// Reads "2,3,4,6" into four rates and puts the first, 2, in `autotap` for code that wants a single
// rate.
bool ParseRates(const std::string& text, Options& options) {
  std::stringstream list(text);
  // A repeated --autotap replaces the earlier list instead of adding to it.
  options.autotapRates.clear();
  for (std::string item; std::getline(list, item, ',');) {
    float rate = 0;
    // An empty item, as in "2,,3", fails here; a comma at the very end yields no further item, so
    // "2," is just 2.
    if (!InRange(item, 0.0f, 60.0f, &rate)) return false;
    options.autotapRates.push_back(rate);
  }
  if (options.autotapRates.empty()) return false;
  options.autotap = options.autotapRates.front();
  return true;
}

bool SameName(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, which a plain char can hold for bytes beyond
  // ASCII, hence the cast.
  auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A hero set by its display name or its code name, in any case.
std::optional<Client::Characters::SuperAttackType> FindSet(const std::string& text, const HeroSetNames& sets) {
  for (int i = 0; i < Client::Characters::kSuperAttackTypeCount; ++i) {
    auto set = static_cast<Client::Characters::SuperAttackType>(i);
    // Display names are matched by position: entry i must belong to the enum value i. When there
    // are fewer names than sets, the rest can still be found by code name.
    bool named = static_cast<size_t>(i) < sets.size() && SameName(text, sets[static_cast<size_t>(i)]);
    if (named || SameName(text, Client::Characters::ToString(set))) return set;
  }
  return std::nullopt;
}

std::string Joined(const HeroSetNames& sets) {
  std::string text;
  for (const std::string& name : sets) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A row of the table. An empty `value` makes it a switch, which takes no following argument.
struct Option {
  std::string name;     // "--frames"
  std::string value;    // what follows it ("N"); "" for a switch
  std::string meaning;  // its line in --help and in README's table
  std::string needs;    // what a bad value is told: "--frames needs <needs>"
  std::function<bool(const std::string& value, Options& options)> take;  // false: a bad value
  // ParseOptions copies the arguments of recorded rows, as typed, into Options::args.
  bool recorded = true;  // kept in Options::args
};

// Every option the game takes, in the order --help lists them.
std::vector<Option> OptionList(const HeroSetNames& sets) {
  std::string names = Joined(sets);
  // The --super-attack row keeps a reference to `sets`, so the list must not outlive the names
  // passed in.
  return {
      {"--headless", "", "no window, fixed time step, nothing drawn", "", Switch(&Options::headless)},
      {"--frames", "N", "run N frames, then quit cleanly (settings are flushed)", "a whole number of at least 1",
       [](auto& t, Options& o) { return InRange(t, 1, INT_MAX, &o.frames); }},
      {"--seed", "S", "seed of the one random source (default 0); same seed and input, same game",
       "a whole number of 0 or more", [](auto& t, Options& o) { return InRange(t, 0ull, ULLONG_MAX, &o.seed); }},
      {"--data-dir", "DIR", "where settings and the log are kept (created when missing)", "a folder",
       Text(&Options::dataDir)},
      // Below a tenth of a millisecond a second of game time takes ten thousand frames or more.
      {"--fixed-dt", "SECONDS", "advance game time by this step (0.0001 to 1) every frame (headless default 1/60)",
       "seconds from 0.0001 to 1", [](auto& t, Options& o) { return InRange(t, 1e-4f, 1.0f, &o.fixedDt); }},
      {"--scene", "NAME", "start in this scene instead of the start-up scene", "a scene name", Text(&Options::scene)},
      {"--screenshot", "PATH", "write the last frame (the first without --frames) as a PNG; works with no display",
       "a file path", Text(&Options::screenshot)},
      {"--screenshot-at", "SECONDS",
       "take the --screenshot of the first frame at or after SECONDS of game time, then quit",
       "seconds of 0 or more", [](auto& t, Options& o) { return InRange(t, 0.0f, INFINITY, &o.screenshotAt); }},
      {"--super-attack", "SET",
       "the hero's super attack in the Battle scene, by hero set: " + names +
           " (the hero wears that set for the show)",
       "one of " + names,
       [&sets](auto& t, Options& o) { return (o.superAttack = FindSet(t, sets)).has_value(); }},
      {"--font", "PATH", "TrueType font for text (default DejaVu Sans)", "a file path", Text(&Options::font)},
      {"--autotap", "RATE",
       "the scripted pointer taps RATE times a second (0: never); with --report a list of rates, one bot each",
       "taps per second from 0 to 60 (a list with --report: 2,3,4,6)", ParseRates},
      {"--autoplay", "N",
       "the bot plays N levels (tapping 4 times a second unless --autotap says otherwise), printing one line per "
       "level, then quits",
       "a number of levels of at least 1", [](auto& t, Options& o) { return InRange(t, 1, INT_MAX, &o.autoplay); }},
      {"--size", "WxH", "window size (default 540x960, portrait)", "WIDTHxHEIGHT, each from 200 to 8192 and at most 4 times the other",
       [](auto& t, Options& o) { return ParseSize(t, &o.width, &o.height); }},
      {"--render-scale", "S",
       "draw the 3D scene at S (0.5 to 1) of the window's resolution, for slow devices; the interface stays sharp "
       "(default 1)",
       "a fraction from 0.5 to 1", [](auto& t, Options& o) { return InRange(t, 0.5f, 1.0f, &o.renderScale); }},
      {"--fps", "N", "cap a window at N frames a second (default: the display's rate, 60 when it tells none)",
       "frames per second from 1 to 1000", [](auto& t, Options& o) { return InRange(t, 1, 1000, &o.fps); }},
      {"--debug", "", "start with the debug panel open (F4 opens and closes it)", "", Switch(&Options::debugPanel)},
      {"--verbose", "",
       "show info and development lines on the console too (kitbash.log in the data folder always has them)", "",
       Switch(&Options::verbose), false},
      {"--record", "FILE",
       "record the game: its options, the stored progress it started from, every input event and a state hash per "
       "frame (JSON lines); works in a window too",
       "a file path", Text(&Options::record), false},
      {"--replay", "FILE",
       "play a recording back (headless with --headless), on a throwaway copy of its save; a damaged or foreign "
       "recording exits 2",
       "a file path", Text(&Options::replay)},
      {"--verify", "", "with --replay: name the first frame whose state differs from the recording (exit 1)", "",
       Switch(&Options::verify)},
      {"--report", "DIR",
       "with --autoplay N: a bot per tap rate (--autotap 2,3,4,6), each on a throwaway save, then DIR/levels.csv "
       "and DIR/report.html (charts of win rate and fight length by level, enemy speed, money and unlocked "
       "elements over the run)",
       "a folder", Text(&Options::report)},
      {"--report-rows", "FILE", "with --autoplay N: write the bot's level rows to FILE (each bot of --report does)",
       "a file path", Text(&Options::reportRows)},
      {"--help", "", "this list of options (also -h)", "", Switch(&Options::help)},
  };
}

// What the options ask together, once each is known to be sound on its own.
std::string CheckCombination(const Options& o) {
  if (o.screenshotAt && o.screenshot.empty()) return "--screenshot-at needs --screenshot PATH";
  if (o.headless && !o.screenshot.empty())
    return "--screenshot draws frames, so it cannot be combined with --headless";
  if (o.verify && o.replay.empty()) return "--verify needs --replay FILE";
  // A single rate is fine without a report: "--autotap 4" leaves one entry in the list, "--autotap
  // 2,3" leaves two.
  if (o.autotapRates.size() > 1 && o.report.empty()) return "a list of tap rates needs --report DIR";
  // RunBalanceReport dereferences `autoplay` without testing it and relies on this check.
  if (!o.report.empty() && !o.autoplay) return "--report needs --autoplay N";
  if (!o.reportRows.empty() && !o.autoplay) return "--report-rows needs --autoplay N";
  if (!o.replay.empty() && !o.record.empty()) return "--record and --replay cannot be combined";
  return "";
}

// `text` as words filling lines of `width` characters, each after `indent` spaces.
std::string Wrapped(const std::string& text, size_t indent, size_t width) {
  std::string out, line;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    // The 1 is the space before the word. With an indent of 27 and a width of 100, a line holds up
    // to 73 characters of text; a longer word is not split but gets a line to itself.
    if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
      out += line + "\n" + std::string(indent, ' ');
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The first line carries no indent, because the caller has already filled that space with the
  // option's name.
  return out + line + "\n";
}

}  // namespace

// Keeps the order of the asset, which FindSet depends on. Exceptions from reading or parsing pass
// through to main, which prints them and exits with 1.
HeroSetNames LoadHeroSetNames() {
  HeroSetNames names;
  for (const content::HeroSetText& set : content::ParseHeroSets(content::ReadAsset("hero_sets.json"), "hero_sets.json"))
    names.push_back(set.displayName);
  return names;
}

std::string Usage(const HeroSetNames& sets) {
  constexpr size_t kColumn = 27, kWidth = 100;
  std::string text = "Usage: kitbash [options]\n";
  for (const Option& option : OptionList(sets)) {
    std::string head = "  " + option.name + (option.value.empty() ? "" : " " + option.value);
    // Pads the head to the meaning column, with at least two spaces between. "  --screenshot-at
    // SECONDS" is 25 characters and just fits; a longer head would push its first line to the
    // right, which Wrapped does not count.
    head += std::string(head.size() + 2 <= kColumn ? kColumn - head.size() : 2, ' ');
    text += head + Wrapped(option.meaning, kColumn, kWidth);
  }
  return text;
}

// Returns nothing at the first problem, with the reason in `error` unless that is null. When an
// option is repeated, the later value replaces the earlier one.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const HeroSetNames& sets,
                                    std::string* error) {
  Options options;
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
  };
  const std::vector<Option> list = OptionList(sets);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i] == "-h" ? "--help" : args[i];
    auto option = std::find_if(list.begin(), list.end(), [&](const Option& o) { return o.name == arg; });
    if (option == list.end()) return fail("unknown option: " + args[i]);
    // Remembered before `i` moves on to the value, so the copy below covers both: for "--frames 5"
    // at index 2, it takes arguments 2 and 3.
    size_t first = i;
    bool hasValue = !option->value.empty();
    if (hasValue && i + 1 >= args.size()) return fail(option->name + " needs " + option->needs);
    // The next argument is taken as the value whatever it looks like: "--font --debug" names a
    // font file called "--debug".
    if (!option->take(hasValue ? args[++i] : std::string(), options))
      return fail(option->name + " needs " + option->needs);
    if (option->recorded) options.args.insert(options.args.end(), args.begin() + first, args.begin() + i + 1);
  }
  // Run after the loop so that the order of the arguments does not matter: --verify may come
  // before its --replay.
  if (std::string problem = CheckCombination(options); !problem.empty()) return fail(problem);
  return options;
}

}  // namespace app
