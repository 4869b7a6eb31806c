/*
 * Plays particle effects in an engine stepped by whole frames and checks how many particles live,
 * where they are and when the effect counts as playing or emitting. The fixture attaches one
 * system with simple settings, and tests change the fields they need before calling Play. Play
 * makes its burst at once, while movement, ageing and later emission happen as frames run. A frame
 * is a sixtieth of a second, so frame counts below stand for exact times.
 */
#include <gtest/gtest.h>

#include "tools/engine_host.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() : engine(test::MemoryEngine()) {
    system = engine.CreateObject("Hit")->Attach<ParticleSystem>();
    system->burstCount = 20;
    system->duration = 0.5f;
    system->lifetime = {0.4f, 0.8f};
    system->gravity = {0, 0, 0};
    // Equal ends make the speed the same for each particle. With gravity at zero, distance flown
    // is then simply the time.
    system->speed = {1.0f, 1.0f};
  }
  tools::EngineHost engine;
  ParticleSystem* system;
};

TEST_F(ParticleTest, PlayBurstsAtThePointAndTheEffectEndsWhenItsParticlesHaveLived) {
  EXPECT_FALSE(system->isPlaying());
  system->Play({2, 1, 3});
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->aliveCount(), 20);
  EXPECT_EQ(system->playCount(), 1);
  for (const Particle& p : system->particles()) EXPECT_NEAR(glm::distance(p.position, glm::vec3(2, 1, 3)), 0.0f, 1e-5f);

  engine.RunFrames(6);  // 0.1 s: every particle flew one tenth of a unit out
  for (const Particle& p : system->particles())
    EXPECT_NEAR(glm::distance(p.position, glm::vec3(2, 1, 3)), 0.1f, 1e-3f);

  // This is frame 36, past the 0.5 s duration. The effect still plays because some lives, drawn
  // from 0.4 to 0.8 s, are not over.
  engine.RunFrames(30);  // 0.6 s: the shorter lives are over, not the longest
  EXPECT_TRUE(system->isPlaying());
  EXPECT_LT(system->aliveCount(), 20);
  EXPECT_GT(system->aliveCount(), 0);

  // Frame 50 is about 0.83 s, just beyond the longest possible life.
  engine.RunFrames(14);  // past 0.8 s: all gone, and the effect is over
  EXPECT_EQ(system->aliveCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, PlayingAgainRestartsAtTheNewPlaceAndStopClearsAtOnce) {
  system->Play({0, 0, 0});
  engine.RunFrames(10);
  system->Play({5, 0, 0});
  system->Play({9, 0, 0});  // twice in one frame: shown once, at the second place
  // Each call to Play counts, even two in one frame, but a new play replaces the particles of the
  // last. That leaves 20 alive, not 60.
  EXPECT_EQ(system->playCount(), 3);
  EXPECT_EQ(system->aliveCount(), 20);
  EXPECT_FLOAT_EQ(system->time(), 0.0f);
  for (const Particle& p : system->particles()) EXPECT_EQ(p.position, glm::vec3(9, 0, 0));

  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->aliveCount(), 0);
  // Frames after Stop must not bring back a burst.
  engine.RunFrames(3);
  EXPECT_EQ(system->aliveCount(), 0);
}

TEST_F(ParticleTest, GravityColourAndSizeFollowTheParticlesLife) {
  system->gravity = {0, -10, 0};
  system->speed = {0, 0};
  system->startColor = {1, 0, 0, 1};
  system->endColor = {0, 0, 1, 0};
  system->size = {1, 1};
  system->endSize = 0.0f;
  system->lifetime = {1, 1};
  system->Play({0, 10, 0});
  engine.RunFrames(30);
  const Particle& p = system->particles().front();
  // After 0.5 s of a 1 s life the fall is about 10 * 0.5 * 0.5 / 2 = 1.25. Asking only for more
  // than 1 leaves room for the error of stepping by frames.
  EXPECT_LT(p.position.y, 10.0f - 1.0f) << "fell under gravity";
  EXPECT_NEAR(system->ColorOf(p).r, 0.5f, 0.02f);
  EXPECT_NEAR(system->ColorOf(p).a, 0.5f, 0.02f);
  EXPECT_NEAR(system->SizeOf(p), 0.5f, 0.02f);
}

TEST_F(ParticleTest, LoopingBurstsEveryCycleAndRateAddsOverTheCycle) {
  system->looping = true;
  system->lifetime = {10, 10};
  system->Play();
  engine.RunFrames(31);  // a little over 0.5 s: the second cycle has burst
  // Lives of 10 s outlast the test, so the 20 of the first burst are still there when the second
  // adds its own.
  EXPECT_EQ(system->aliveCount(), 40);
  EXPECT_TRUE(system->isEmitting());

  system->looping = false;
  system->burstCount = 0;
  system->rateOverTime = 60;
  system->Play();
  engine.RunFrames(60);
  // The 40 looping particles are gone, cleared by the new Play. Emission ends with the cycle, so
  // 60 frames give 60 * 0.5 = 30 and not 60.
  EXPECT_NEAR(system->aliveCount(), 30, 1) << "60 a second for the 0.5 s cycle";
  EXPECT_FALSE(system->isEmitting());
  // Emitting and playing part here: nothing new is made, but the long-lived particles keep the
  // effect going.
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleTest, SameSeedSameParticlesAndTheGameRandomIsUntouched) {
  system->speed = {1, 5};
  system->spreadAngle = 30;
  system->seed = 42;
  // A separate generator with the engine's seed foretells the engine's first number without
  // drawing it. If an effect used the game's generator, the later comparison would fail.
  uint32_t before = RandomSource(engine.config().seed).NextU32();
  system->Play();
  // A copy is needed, as the next Play replaces the system's particles.
  std::vector<Particle> first = system->particles();
  system->Play();
  EXPECT_NE(first.front().velocity, system->particles().front().velocity) << "each play differs";
  EXPECT_EQ(engine.random().NextU32(), before);
  // The y of a unit direction is the cosine of its angle from straight up, so within 30 degrees it
  // is at least about 0.866.
  for (const Particle& p : first) EXPECT_GT(glm::normalize(p.velocity).y, std::cos(glm::radians(30.0f)) - 1e-4f);

  SceneObject* other = engine.CreateObject("Other");
  auto* twin = other->Attach<ParticleSystem>();
  twin->burstCount = 20;
  twin->speed = {1, 5};
  twin->spreadAngle = 30;
  twin->seed = 42;
  twin->Play();
  // The twin's first play must equal the first play of the other system, bit for bit, so the
  // velocities depend on seed and settings and not on the object.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].velocity, twin->particles()[i].velocity);
}

TEST_F(ParticleTest, DisablingTheObjectStopsTheEffect) {
  system->Play();
  system->sceneObject()->SetOn(false);
  // No frame is run first: switching the object off clears the particles immediately.
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->aliveCount(), 0);
}

}  // namespace
