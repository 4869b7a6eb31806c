/*
 * Plays the hit effects in an engine without a window and checks where they appear, how long they
 * last and that they end. The fixture builds them under one root, where a test finds an effect by
 * name. Calling Play on its main particle system with a place starts it; the frame that follows
 * makes the burst, including any flash meshes and a word.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/fighters/fx_names.h"
#include "content/effects.h"
#include "content/fx_burst.h"
#include "tools/engine_host.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;

namespace {

const char* const kEffects[] = {Client::Fx::kBlueHit, Client::Fx::kYellowHit, Client::Fx::kRedHitText,
                                Client::Fx::kHitSparks};

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() : engine(test::MemoryEngine()) {
    root = CreateObject("Fx");
    content::BuildEffects(*root);
    engine.Step();
  }

  std::vector<ParticleSystem*> Systems(const SceneObject& effect) {
    std::vector<ParticleSystem*> found;
    effect.FindComponentsDownward(found);
    return found;
  }
  // An effect can show through particles, flash meshes or a word, and is quiet only when all three
  // are off. The word is optional, but an FxBurst must be on the effect itself, as it is used
  // without a check.
  bool AnythingShows(const SceneObject& effect) {
    for (ParticleSystem* p : Systems(effect))
      if (p->isPlaying()) return true;
    std::vector<MeshView*> flashes;
    effect.FindComponentsDownward(flashes);
    for (MeshView* r : flashes)
      if (r->enabled()) return true;
    auto* burst = effect.Get<content::FxBurst>();
    return burst->word && burst->word->enabled();
  }

  tools::EngineHost engine;
  SceneObject* root;
};

TEST_F(EffectsTest, EachEffectPlaysHeadlessWhereItIsSentAndThenGoesQuiet) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    SceneObject* effect = root->Find(name);
    ASSERT_NE(effect, nullptr);
    auto* main = effect->Get<ParticleSystem>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(AnythingShows(*effect));

    const glm::vec3 at(1.0f, 1.2f, 3.0f);
    main->Play(at);  // what the effects service does
    engine.Step();
    EXPECT_GT(main->aliveCount(), 0);
    for (ParticleSystem* p : Systems(*effect)) {
      EXPECT_TRUE(p->isPlaying()) << p->sceneObject()->name();
      // The chosen place is more than 3 units from the origin, so particles born at the origin
      // would fail the limit of 1.
      for (const Particle& particle : p->particles()) EXPECT_LT(glm::distance(particle.position, at), 1.0f);
    }

    engine.RunFrames(120);  // two seconds: a hit effect is long over
    EXPECT_FALSE(AnythingShows(*effect));
  }
}

TEST_F(EffectsTest, TheRedHitBurstsAWordThatPopsFloatsAndFades) {
  auto* main = root->Find(Client::Fx::kRedHitText)->Get<ParticleSystem>();
  auto* burst = main->sceneObject()->Get<content::FxBurst>();
  std::set<std::string> words;
  // Each round takes 61 frames, about a second. After 21 the pop has settled at scale 1 and the
  // word is nearly opaque, after 41 it has risen and is fading, after 61 it is off. The second
  // round must bring a different word.
  for (int play = 0; play < 2; ++play) {
    main->Play(glm::vec3(0, 1, 0));
    engine.Step();
    ASSERT_TRUE(burst->word->enabled());
    words.insert(burst->word->text);
    engine.RunFrames(20);
    EXPECT_NEAR(burst->word->sceneObject()->localScale().x, 1.0f, 1e-3f);
    EXPECT_GT(burst->word->color.a, 0.9f);
    engine.RunFrames(20);
    EXPECT_LT(burst->word->color.a, 0.9f);
    EXPECT_GT(burst->word->offset.y, 0.0f);
    engine.RunFrames(20);
    EXPECT_FALSE(burst->word->enabled());
  }
  EXPECT_EQ(words.size(), 2u);  // a new word for the next blow
}

TEST_F(EffectsTest, PlayedTwiceInOneFrameItBurstsOnceAtTheSecondPlace) {
  SceneObject* effect = root->Find(Client::Fx::kBlueHit);
  auto* main = effect->Get<ParticleSystem>();
  // Both calls come before the step, so only the last place may count. Particles left at x = -3
  // would fail the check for x above 2.
  main->Play(glm::vec3(-3, 1, 0));
  main->Play(glm::vec3(3, 1, 0));
  engine.Step();
  EXPECT_EQ(effect->Get<content::FxBurst>()->burstCount(), 1);
  for (ParticleSystem* p : Systems(*effect))
    for (const Particle& particle : p->particles()) EXPECT_GT(particle.position.x, 2.0f);
}

}  // namespace
