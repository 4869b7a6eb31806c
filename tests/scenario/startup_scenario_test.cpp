#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/build_ahead.h"
#include "content/game_content.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "services/init_service.h"
#include "services/money.h"
#include "test_support.h"

using namespace platform;

namespace {

// Runs the game in-process from its first scene, as `kitbash --headless` does.
struct Game {
  explicit Game(const test::TempDir& dir, bool framesDrawn = true) : engine(Config(dir, framesDrawn)) {
    content::RegisterScenes(engine);
    engine.OpenSceneNow(content::kFirstScene);
  }
  static EngineConfig Config(const test::TempDir& dir, bool framesDrawn = true) {
    EngineConfig config;
    config.dataDir = dir.str();
    config.framesDrawn = framesDrawn;
    return config;
  }
  std::string scene() const { return engine.activeScene()->name(); }
  tools::EngineHost engine;
};

TEST(StartupScenario, FirstSceneThenTheStoredLevelOneSecondAfterTheFirstFrame) {
  test::TempDir dir;
  {
    Game game(dir);
    EXPECT_EQ(game.scene(), "Init");
    game.engine.RunFrames(60);
    EXPECT_EQ(game.scene(), "Init") << "not before one second of game time";
    game.engine.RunFrames(60);
    EXPECT_EQ(game.scene(), "Level1");
    game.engine.Shutdown();
  }
  std::string stored = test::ReadFile(dir.path() / "settings.json");
  EXPECT_NE(stored.find("\"money\": 0"), std::string::npos) << stored;

  test::WriteFile(dir.path() / "settings.json", "{\"level\": 6, \"money\": 40}");
  Game again(dir);
  again.engine.RunFrames(120);
  EXPECT_EQ(again.scene(), "Level4") << "counter 6 of five scenes after two tutorial levels";
  ASSERT_NE(Client::InitService::money(), nullptr);
  EXPECT_EQ(Client::InitService::money()->amount(), 40);
}

// What the title builds ahead is all built before it gives way to the first level, and
// nothing where no frame is drawn.
TEST(StartupScenario, TheTitleBuildsAheadOnlyWhereFramesAreDrawn) {
  for (bool framesDrawn : {true, false}) {
    SCOPED_TRACE(framesDrawn ? "drawn" : "headless");
    test::TempDir dir;
    Game game(dir, framesDrawn);
    game.engine.RunFrames(60);
    ASSERT_EQ(game.scene(), "Init");
    SceneObject* startup = game.engine.activeScene()->Find("Startup");
    auto* ahead = startup ? startup->Get<content::BuildAhead>() : nullptr;
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->done(), framesDrawn);
  }
}

TEST(StartupScenario, UnwritableDataDirectoryKeepsTheGameRunning) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "settings.json.tmp");  // every flush fails
  LogCapture log;
  Game game(dir);
  game.engine.RunFrames(120);
  game.engine.Shutdown();
  EXPECT_EQ(game.scene(), "Level1");
  EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST(CommandLine, BadOptionsAndValuesExitWithCodeTwo) {
  for (const char* args : {"--bogus", "--frames", "--frames 0", "--frames ten", "--seed -1", "--fixed-dt 0",
                           "--fixed-dt abc", "--autotap -2", "--size 10x10", "--headless --scene Nowhere",
                           // Too small, too large, or longer than four times the short side.
                           "--size 199x400", "--size 800x8193", "--size 300x1201", "--size 1201x300", "--size 540x",
                           "--super-attack Robin", "--super-attack", "--screenshot-at 2", "--screenshot-at -1",
                           "--fps 0", "--fps many", "--render-scale 0.4", "--render-scale 1.5", "--render-scale nan",
                           // A step this small would take hours of frames for a second of play.
                           "--fixed-dt 1e-9", "--fixed-dt 0.00009",
                           // Refused while the art is painted on another thread for the window.
                           "--scene Nowhere --screenshot unused.png"}) {
    std::string output;
    EXPECT_EQ(test::RunGame(args, &output), 2) << args << "\n" << output;
    EXPECT_NE(output.find("kitbash:"), std::string::npos) << args;
  }
}

TEST(CommandLine, TheSmallestAndLongestWindowsAreAccepted) {
  for (const char* size : {"200x800", "800x200", "8192x2048"}) {
    test::TempDir dir;
    std::string output;
    EXPECT_EQ(test::RunGame(std::string("--headless --frames 2 --size ") + size + " --data-dir " + dir.str(), &output), 0)
        << size << "\n" << output;
  }
}

// The console is quiet: info and development lines go to the log file in the data folder, and
// to the console only with --verbose.
TEST(CommandLine, HeadlessRunLoadsTheLevelAndKeepsItsLogInTheDataFolder) {
  test::TempDir dir;
  std::string output;
  ASSERT_EQ(test::RunGame("--headless --frames 120 --data-dir " + dir.str(), &output), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json"));
  EXPECT_NE(test::ReadFile(dir.path() / "kitbash.log").find("info: Scene \"Level1\" loaded"), std::string::npos);

  // The second start finds the worn parts stored, and says so in a development line.
  ASSERT_EQ(test::RunGame("--headless --frames 120 --verbose --data-dir " + dir.str(), &output), 0) << output;
  EXPECT_NE(output.find("info: Scene \"Level1\" loaded"), std::string::npos) << output;
  EXPECT_NE(output.find("dev: DressedParts.Load("), std::string::npos) << output;
  std::string log = test::ReadFile(dir.path() / "kitbash.log");
  EXPECT_NE(log.find("dev: DressedParts.Load("), std::string::npos) << log;
}

// The bot's lines in the output: level, outcome, money, rank, enemy speed, experience and
// the health and damage of what the hero wore.
struct BotLine {
  int level;
  std::string outcome;
  int money, rank;
  std::string speed;
  int experience, wornHealth, wornDamage;
};

std::vector<BotLine> BotLines(const std::string& output) {
  std::string line = R"((^|\n)level (\d+): (win|loss) after \d+\.\d s, money (-?\d+), rank (-?\d+), )"
                     R"(enemy speed (\d+\.\d\d), experience (\d+), worn health (\d+), worn damage (\d+)(?=\n))";
  std::vector<BotLine> lines;
  for (const test::Match& m : test::FindAll(output, line)) {
    lines.push_back({std::stoi(m[2]), m[3], std::stoi(m[4]), std::stoi(m[5]), m[6], std::stoi(m[7]), std::stoi(m[8]),
                     std::stoi(m[9])});
  }
  return lines;
}

// The bot plays through the real screens and prints one line per level; what the lines say
// is what the stored settings hold after it quits.
TEST(CommandLine, AutoplayPlaysTheLevelsInTurnAndStoresWhatItPrints) {
  test::TempDir dir;
  std::string output;
  ASSERT_EQ(test::RunGame("--headless --autoplay 3 --data-dir " + dir.str(), &output), 0) << output;
  std::vector<BotLine> lines = BotLines(output);
  ASSERT_EQ(lines.size(), 3u) << output;
  // 99 a win; before the third fight the bot buys the 150-coin heads slot.
  const int money[] = {99, 198, 198 - 150 + 99};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].level, i + 1) << output;
    EXPECT_EQ(lines[i].outcome, "win") << output;
    EXPECT_EQ(lines[i].money, money[i]) << output;
    EXPECT_EQ(lines[i].experience, i + 1) << output;
    EXPECT_GT(lines[i].wornHealth, 0) << output;
    // The bot wears the strongest open part of each type: what it wears never gets weaker.
    if (i > 0) {
      EXPECT_GE(lines[i].wornHealth + lines[i].wornDamage, lines[i - 1].wornHealth + lines[i - 1].wornDamage) << output;
    }
  }
  // Each win raises the enemy 0.05, each loss lowers it 0.15 (the authored steps).
  EXPECT_EQ(lines[2].speed, "1.15");
  auto settings = nlohmann::json::parse(test::ReadFile(dir.path() / "settings.json"));
  EXPECT_EQ(settings["level"], 3);
  EXPECT_EQ(settings["money"], money[2]);
  EXPECT_EQ(settings["tutorial1.is-complete"], 1) << "the bot followed the lesson on level 1";
  EXPECT_EQ(settings["pm._openElementsExperience"], 3);
  auto speed = nlohmann::json::parse(settings["ememy-model.attack-speed"].get<std::string>())["attackSpeed"].get<float>();
  EXPECT_NEAR(speed, 1.15f, 1e-4f);
  EXPECT_EQ(settings["PlayerTop"], lines[2].rank);
  EXPECT_GE(9777 - lines[2].rank, 300) << "three climbs of 100 to 149 places";
  EXPECT_LE(9777 - lines[2].rank, 447);

  // A passive player loses and replays the same level, the enemy slower each time.
  ASSERT_EQ(test::RunGame("--headless --autoplay 2 --autotap 0 --data-dir " + dir.str(), &output), 0);
  lines = BotLines(output);
  ASSERT_EQ(lines.size(), 2u) << output;
  for (const BotLine& loss : lines) {
    EXPECT_EQ(loss.level, 4) << output;
    EXPECT_EQ(loss.outcome, "loss") << output;
    EXPECT_EQ(loss.money, money[2] - 100) << "the 100-coin hands slot, bought before the first try";
    EXPECT_EQ(loss.experience, 3) << output;
  }
  EXPECT_EQ(lines[0].speed, "1.00");
  EXPECT_EQ(lines[1].speed, "0.85");
  EXPECT_EQ(nlohmann::json::parse(test::ReadFile(dir.path() / "settings.json"))["level"], 3);
}

TEST(CommandLine, SameSeedAndInputGiveTheSameLogFrameForFrame) {
  test::TempDir a, b;
  std::string first, second;
  ASSERT_EQ(test::RunGame("--headless --frames 240 --seed 5 --autotap 3 --verbose --data-dir " + a.str(), &first), 0);
  ASSERT_EQ(test::RunGame("--headless --frames 240 --seed 5 --autotap 3 --verbose --data-dir " + b.str(), &second), 0);
  auto withoutPaths = [](std::string text, const std::string& dir) {
    for (size_t at; (at = text.find(dir)) != std::string::npos;) text.erase(at, dir.size());
    return text;
  };
  EXPECT_EQ(withoutPaths(first, a.str()), withoutPaths(second, b.str()));
  EXPECT_NE(first.find("[frame"), std::string::npos);
}

}  // namespace

namespace {

// Stored records that are not what the game writes never stop it: each loads to a valid
// state with a warning, and the next save writes clean records.
TEST(StartupScenario, BadStoredRecordsStillStartTheGame) {
  test::TempDir dir;
  test::WriteFile(dir.path() / "settings.json", R"({
    "pm._openElementsExperience": "lots",
    "pm.dressed-parts": "{\"list\":[\"pm.part.gone\",7",
    "tab.heads": "{\"isOpenArray\":[1,2]}",
    "tab.legs": 5,
    "ememy-model.attack-speed": "{\"attackSpeed\":-2}"
  })");
  std::string output;
  int code = test::RunGame("--headless --frames 130 --data-dir " + dir.str(), &output);
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(test::ReadFile(dir.path() / "kitbash.log").find("Scene \"Level1\" loaded"), std::string::npos);
  for (const char* warning : {"\"pm._openElementsExperience\" holds \"lots\"", "DressedParts.Load(BadRecord", "TabModel.Load(BadRecord, Key=tab.heads",
                              "TabModel.Load(BadRecord, Key=tab.legs", "EnemyModel.Load(BadRecord"})
    EXPECT_NE(output.find(warning), std::string::npos) << warning << "\n" << output;

  std::string stored = test::ReadFile(dir.path() / "settings.json");
  EXPECT_NE(stored.find(R"("pm._openElementsExperience": 0)"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"(\"list\":[\"pm.part.batman.head\")"), std::string::npos) << stored;
  EXPECT_NE(stored.find(R"("ememy-model.attack-speed": "{\"attackSpeed\":1.0}")"), std::string::npos) << stored;
}

}  // namespace
