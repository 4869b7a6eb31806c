#pragma once
// The command line of the game: one list of options gives both the parser and --help, and
// README's table is checked against that help.
#include <optional>
#include <string>
#include <vector>

#include "model/super_attack_type.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<int> frames;       // run this many frames, then quit cleanly
  unsigned long long seed = 0;
  std::string dataDir;             // "" is the per-user data directory
  std::optional<float> fixedDt;    // fixed step in seconds (headless runs always use one)
  std::string scene;               // first scene, "" is the game's own
  std::string screenshot;          // write the last frame as PNG
  std::optional<float> screenshotAt;  // game time of the frame to write, then quit
  std::optional<Client::Characters::SuperAttackType> superAttack;  // the Battle scene hero's
  std::string font;                // TrueType font to draw text with
  std::optional<float> autotap;    // the scripted pointer taps this many times a second
  std::optional<int> autoplay;     // the bot plays this many levels, then quits
  float renderScale = 1.0f;        // the 3D scene's share of the window's resolution, 0.5 to 1
  std::optional<int> fps;          // frame cap of a window; none: the display's rate
  bool debugPanel = false;         // start with the debug panel open (F4 toggles it)
  bool verbose = false;            // info and development lines on the console too
  std::string record;              // write a recording of the game to this file
  std::string replay;              // play this recording back instead of taking input
  bool verify = false;             // with --replay: check every frame against the recording
  std::string report;              // with --autoplay: write a balance report into this folder
  std::vector<float> autotapRates; // --autotap 2,3,4,6 with --report: one bot per rate
  std::string reportRows;          // a report's bot writes its level rows here
  // The command line a recording keeps, to play the same game back: all but the options that
  // change only what is written or shown (--record FILE, --verbose).
  std::vector<std::string> args;
  int width = 540;
  int height = 960;
  bool help = false;
};

// The hero sets' display names in set order (assets/hero_sets.json): --super-attack takes
// these or the sets' code names, and --help lists them.
using HeroSetNames = std::vector<std::string>;
// Reads them from the game data; throws, naming the file, when it is missing or bad.
HeroSetNames LoadHeroSetNames();

// Parses argv. On a bad option, value or combination returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const HeroSetNames& sets,
                                    std::string* error);
std::string Usage(const HeroSetNames& sets);

}  // namespace app
