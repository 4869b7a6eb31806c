// How the fight answers the player's effort: the "Battle" scene fought headless by a
// default-dressed hero against the enemy of a level, tapping at a steady rate. Prints the
// outcome and length of every fight of a levels x tap rates table at the enemy's starting
// attack speed, then a 100-fight run at 4 taps a second in which every win raises the enemy's
// speed and every loss lowers it, as the win and fail screens do.
//
//   build/tap_curve            the table and the run
//   build/tap_curve 7 3        one fight: level 7 at 3 taps a second
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "battle/fighters/player_character.h"
#include "content/battle_set.h"
#include "content/game_assets.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

using Client::Characters::EnemyModel;
using Client::Characters::PlayerCharacter;

constexpr double kGiveUp = 120.0;  // seconds of fight after which it counts as undecided

struct Fight {
  bool won = false;
  bool decided = false;
  double seconds = 0.0;
  float enemySpeedAfter = 0.0f;  // the enemy's speed once the win or loss has stepped it
};

// One fight in an engine of its own, so nothing carries over but what the caller passes.
Fight Play(int level, float tapsPerSecond, std::optional<float> enemySpeed) {
  platform::EngineConfig config;
  config.persistSettings = false;
  config.seed = static_cast<uint64_t>(level);
  tools::EngineHost engine(config);
  platform::Settings::WriteInt("level", level - 1);
  if (enemySpeed)
    platform::Settings::WriteString(EnemyModel::kSaveKey, "{\"attackSpeed\":" + std::to_string(*enemySpeed) + "}");
  content::RegisterScenes(engine);
  engine.OpenSceneNow(content::kBattleScene);
  engine.scriptedInput()->SetAutoTap(tapsPerSecond, {270, 480});
  auto* hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();

  Fight fight;
  double start = -1.0;
  while (hero && engine.clock().time < kGiveUp + 5.0) {
    engine.Step();
    if (start < 0.0) {
      if (hero->state() == PlayerCharacter::State::Battle) start = engine.clock().time;
      continue;
    }
    if (hero->IsDie() || hero->IsIdle()) {
      fight.decided = true;
      fight.won = hero->IsIdle();
      break;
    }
    if (engine.clock().time - start > kGiveUp) break;
  }
  fight.seconds = start < 0.0 ? 0.0 : engine.clock().time - start;
  EnemyModel::AttackSpeed& speed = content::Assets().enemyModel.attackSpeed();
  if (fight.won)
    speed.Up();
  else
    speed.Down();
  fight.enemySpeedAfter = speed.value();
  return fight;
}

std::string Cell(const Fight& fight) {
  char text[32];
  if (!fight.decided)
    std::snprintf(text, sizeof text, "  none  ");
  else
    std::snprintf(text, sizeof text, "%s %5.1f", fight.won ? "win " : "loss", fight.seconds);
  return text;
}

void PrintTable(FILE* out) {
  const int levels[] = {1, 2, 3, 10, 30, 100};
  const float rates[] = {0, 1, 2, 3, 4, 6, 8, 10};
  std::fprintf(out, "level ");
  for (float rate : rates) std::fprintf(out, "| %2g taps/s   ", rate);
  std::fprintf(out, "\n");
  for (int level : levels) {
    std::fprintf(out, "%5d ", level);
    for (float rate : rates) std::fprintf(out, "| %s ", Cell(Play(level, rate, std::nullopt)).c_str());
    std::fprintf(out, "\n");
  }
}

// The share of levels won from `first` to `last`, each at the enemy's starting speed.
void PrintShare(FILE* out, float tapsPerSecond, int first, int last) {
  int wins = 0;
  double longest = 0.0;
  for (int level = first; level <= last; ++level) {
    Fight fight = Play(level, tapsPerSecond, std::nullopt);
    wins += fight.won ? 1 : 0;
    longest = fight.seconds > longest ? fight.seconds : longest;
  }
  int count = last - first + 1;
  std::fprintf(out, "levels %d-%d at %g taps/s: %d of %d won (%.0f%%), longest %.1f s\n", first, last, tapsPerSecond, wins,
               count, 100.0 * wins / count, longest);
}

// A loss replays the level, a win goes on to the next, and the enemy's speed follows.
void PrintRun(FILE* out, float tapsPerSecond, int fights) {
  int level = 1, wins = 0;
  double longest = 0.0;
  std::optional<float> speed;
  for (int i = 0; i < fights; ++i) {
    Fight fight = Play(level, tapsPerSecond, speed);
    speed = fight.enemySpeedAfter;
    longest = fight.seconds > longest ? fight.seconds : longest;
    if (fight.won) {
      ++wins;
      ++level;
    }
  }
  std::fprintf(out, "%d fights at %g taps/s: %d won (%.0f%%), reached level %d, enemy speed %.2f, longest %.1f s\n", fights,
               tapsPerSecond, wins, 100.0 * wins / fights, level, speed.value_or(0.0f), longest);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Log::SetPrintLevel(platform::LogLevel::Warning);
  // The fights print their own results; the table goes to the real standard output.
  FILE* out = fdopen(dup(STDOUT_FILENO), "w");
  if (!out || !std::freopen("/dev/null", "w", stdout)) return 1;
  if (argc == 3) {
    std::fprintf(out, "level %s at %s taps/s: %s\n", argv[1], argv[2],
                 Cell(Play(std::atoi(argv[1]), std::strtof(argv[2], nullptr), std::nullopt)).c_str());
    return 0;
  }
  PrintTable(out);
  for (float rate : {1.0f, 2.0f, 3.0f, 4.0f}) PrintShare(out, rate, 3, 100);
  for (float rate : {3.0f, 4.0f, 6.0f}) PrintRun(out, rate, 100);
  return 0;
}
