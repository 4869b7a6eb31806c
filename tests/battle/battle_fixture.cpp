/*
 * Loads the battle scene into an in-memory engine and gives tests direct pointers to its fighters
 * and referee. The constructor only prepares the scene; the fight begins with StartBattle, and the
 * accessors look up health, player model and labels anew at each call.
 */
#include "battle_fixture.h"

#include "content/battle_set.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/settings.h"
#include "test_support.h"

namespace test {

using namespace Client::Characters;

BattleFixture::BattleFixture(int level, bool withReferee, uint64_t seed) : engine(MemoryEngine(seed)) {
  content::RegisterScenes(engine);
  // The stored level counts from 0, so level 1 is written as 0. It has to be in place before the
  // scene opens.
  platform::Settings::WriteInt("level", level - 1);
  engine.OpenSceneNow(content::kBattleScene);
  // The links are read after the scene has opened, since the fighters they name come with it.
  hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
  enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
  referee = engine.activeScene()->Find("Battle")->Get<content::BattleReferee>();
  if (!withReferee) referee->setEnabled(false);
}

void BattleFixture::StartBattle() {
  hero->BeginFightingIdle();
  hero->BeginBattle();
  enemy->BeginBatttle();
}

Client::Health& BattleFixture::heroHealth() const { return *SharedObject::Own(*hero).GetInternalLink<Client::Health>(); }

Client::Health& BattleFixture::enemyHealth() const {
  return *SharedObject::Own(*enemy).GetInternalLink<Client::Health>();
}

Client::Players::PlayerModel& BattleFixture::playerModel() const {
  return *Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
}

std::vector<Client::Ui::WorldTweenLabel*> BattleFixture::Labels() const {
  std::vector<Client::Ui::WorldTweenLabel*> labels;
  platform::Scene* scene = engine.activeScene();
  // Only root objects are searched, in root order, so a label placed below another object would
  // not be found.
  for (int i = 0; i < scene->rootCount(); ++i)
    if (auto* label = scene->root(i)->Get<Client::Ui::WorldTweenLabel>(); label && label->isRunning())
      labels.push_back(label);  // shown ones, not those parked for reuse
  return labels;
}

std::vector<std::string> BattleFixture::LabelTexts() const {
  std::vector<std::string> texts;
  for (auto* label : Labels()) texts.push_back(label->_label->text);
  return texts;
}

}  // namespace test
