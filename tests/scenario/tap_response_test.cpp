// How soon a tap shows in a level: a hero standing in guard at the enemy, its permission run
// out, hits the enemy within two frames of each new tap, and the attack chain then goes on.
#include <gtest/gtest.h>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/health.h"
#include "battle/fighters/player_character.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "scenario/level_fixture.h"

using namespace content::LevelNames;
using Client::Characters::Ai;
using Client::Characters::EnemyCharacter;
using Client::Characters::PlayerCharacter;

namespace {

constexpr glm::vec2 kTapPoint{270, 480};

TEST(TapResponse, ATapInAReadyFightHitsTheEnemyWithinTwoFramesEveryTime) {
  test::LevelFixture game(2);
  ASSERT_TRUE(game.Click(kFightButton));
  auto* hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
  auto* enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
  Client::Health& enemyHealth = *SharedObject::Own(*enemy).GetInternalLink<Client::Health>();
  auto* input = game.engine.scriptedInput();
  // Walk up and trade blows, so the hero stands at the enemy.
  input->SetAutoTap(4, kTapPoint);
  ASSERT_TRUE(game.StepUntil([&] { return hero->isBattle() && enemyHealth.current() < enemyHealth.max(); }));
  input->SetAutoTap(0, kTapPoint);

  // Several pauses in a row: each new tap after one lands at once.
  for (int pause = 0; pause < 3; ++pause) {
    ASSERT_TRUE(game.StepUntil([&] {
      platform::Animator* animator = hero->_body.animator();
      return hero->_body._ai.state() == Ai::State::Idle && !animator->IsInTransition(0) &&
             animator->CurrentState(0).Is("FightingIdle");
    })) << "pause " << pause;
    game.Seconds(0.5f);
    int before = enemyHealth.current();
    input->TapAt(game.engine.clock().frameCount + 1, kTapPoint);
    int frames = 0;
    while (enemyHealth.current() == before && frames < 120) {
      game.engine.Step();
      ++frames;
    }
    EXPECT_LT(enemyHealth.current(), before) << "pause " << pause;
    // The frame of the tap, then the one that reads the permission, then the blow.
    EXPECT_LE(frames, 3) << "pause " << pause << ": frames from the step before the tap to the blow";
  }

  // Tapping on, the chain goes on from that blow.
  input->SetAutoTap(4, kTapPoint);
  int before = enemyHealth.current();
  game.Seconds(2.0f);
  EXPECT_LE(enemyHealth.current(), before - 3 * game.playerModel().dressedParts().GetDamageAmount());
}

}  // namespace
