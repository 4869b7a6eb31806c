#pragma once
// A CPU particle effect: bursts of camera-facing quads with a start velocity, gravity, and
// colour and size over their lifetime. Particles live in world space, so moving the emitter
// leaves running ones where they are. It simulates in Update, so headless runs advance it too
// and tests can read what it did (isPlaying, aliveCount, playCount). Its randomness is its own
// (seeded per play), so effects never change the game's random sequence.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/random.h"
#include "platform/render/material.h"

namespace platform {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;  // start size
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() { RestUpdate(true); }  // until it plays
  float duration = 1.0f;      // seconds of emission per cycle
  bool looping = false;       // start a new cycle (and burst) every `duration`
  bool playOnTurnOn = false;
  int burstCount = 24;        // particles emitted at the start of a cycle
  float rateOverTime = 0.0f;  // particles per second during a cycle
  glm::vec2 lifetime{0.5f, 0.9f};  // random range, seconds
  glm::vec2 speed{2.0f, 4.0f};     // random range, units per second
  glm::vec2 size{0.15f, 0.3f};     // random range of the start size, world units
  float endSize = 0.3f;            // size at the end of life, times the start size
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // centre of the emission cone, world axes
  float spreadAngle = 180.0f;             // half-angle of the cone, degrees (180: every way)
  float emitRadius = 0.0f;                // start positions inside a sphere this big
  float drag = 0.0f;                      // velocity lost per second, as a fraction
  BlendMode blend = BlendMode::Additive;
  std::string sprite = "soft-dot";        // art kit sprite of each quad
  uint32_t seed = 0;
  int maxParticles = 256;

  // Starts (or restarts: running particles are cleared) at the object's position.
  void Play();
  // Moves the object to `worldPosition`, then plays.
  void Play(const glm::vec3& worldPosition);
  // Stops emitting and clears the particles at once.
  void Stop();
  // Advances by `deltaTime` seconds (Update does this every frame).
  void Simulate(float deltaTime);

  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && (looping || _time < duration); }
  int aliveCount() const { return static_cast<int>(_particles.size()); }
  int playCount() const { return _playCount; }
  float time() const { return _time; }  // seconds since the last Play
  const std::vector<Particle>& particles() const { return _particles; }

  glm::vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> _particles;
  RandomSource _random;
  bool _playing = false;
  int _playCount = 0;
  float _time = 0.0f;
  float _cycleTime = 0.0f;
  float _emitDebt = 0.0f;
};

}  // namespace platform
