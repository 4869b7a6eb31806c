#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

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
  std::string superAttack;         // the super attack type the Battle scene's hero uses
  std::string font;                // TrueType font to draw text with
  std::optional<float> autotap;    // the scripted pointer taps this many times a second
  std::optional<int> autoplay;     // the bot plays this many levels, then quits
  float renderScale = 1.0f;        // the 3D scene's share of the window's resolution, 0.5 to 1
  std::optional<int> fps;          // frame cap of a window; none: the display's rate
  bool debugPanel = false;         // start with the debug panel open (F4 toggles it)
  std::string record;              // write a recording of the game to this file
  std::string replay;              // play this recording back instead of taking input
  bool verify = false;             // with --replay: check every frame against the recording
  std::string report;              // with --autoplay: write a balance report into this folder
  std::vector<float> autotapRates; // --autotap 2,3,4,6 with --report: one bot per rate
  std::string reportRows;          // a report's bot writes its level rows here
  std::vector<std::string> args;   // the command line without --record FILE (a recording keeps it)
  int width = 540;
  int height = 960;
  bool help = false;
};

// Parses argv. On a bad option or value returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string Usage();

}  // namespace app
