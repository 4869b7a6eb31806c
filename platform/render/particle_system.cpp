/*
 * Emits, moves and retires the particles of one effect. Turning on reserves room and registers the
 * system, then Update feeds the frame time to Simulate, which ages particles before it calls Emit
 * for new ones. Play resets the clocks and fires the first burst, and RestUpdate is switched along
 * with _playing.
 */
#include "platform/render/particle_system.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/render_registry.h"
#include "platform/time.h"

namespace platform {

void ParticleSystem::Play() {
  _particles.clear();
  ++_playCount;
  // The play count is raised first and mixed in, so successive plays differ while the nth play of
  // a given seed repeats exactly.
  _random.Seed((static_cast<uint64_t>(seed) << 32) ^ static_cast<uint64_t>(_playCount) * 0x9E3779B97F4A7C15ull);
  _playing = true;
  RestUpdate(false);
  _time = 0.0f;
  _cycleTime = 0.0f;
  _emitDebt = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Play(const glm::vec3& worldPosition) {
  sceneObject()->setPosition(worldPosition);
  Play();
}

void ParticleSystem::Stop() {
  _playing = false;
  RestUpdate(true);
  _particles.clear();
}

void ParticleSystem::Emit(int count) {
  glm::vec3 origin = sceneObject()->position();
  glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
  glm::quat toAxis = RotationBetween(glm::vec3(0, 1, 0), axis);
  // Height along the axis is drawn evenly between this and 1, which spreads directions evenly over
  // the cone's cap; 180 degrees gives -1, the whole sphere.
  float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  // Particles beyond maxParticles are dropped, not postponed.
  for (int i = 0; i < count && aliveCount() < maxParticles; ++i) {
    // A uniform direction inside the cone around +y, turned onto the axis.
    float z = 1.0f - _random.Value() * (1.0f - cosSpread);
    float phi = _random.Value() * 2.0f * std::numbers::pi_v<float>;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    glm::vec3 dir = toAxis * glm::vec3(r * std::cos(phi), z, r * std::sin(phi));
    Particle p;
    // The cube root offsets volume growing with the cube of the radius; without it starts would
    // crowd the centre.
    p.position = origin + dir * (emitRadius * std::cbrt(_random.Value()));
    p.velocity = dir * _random.Range(speed.x, speed.y);
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(_random.Range(lifetime.x, lifetime.y), 1e-3f);
    p.size = _random.Range(size.x, size.y);
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!_playing || dt <= 0.0f) return;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    // Clamped so that a long step stops a particle instead of reversing it.
    p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
  }
  // Removing the dead first frees places under maxParticles for this step's emission.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  _time += dt;
  _cycleTime += dt;
  if (rateOverTime > 0.0f && (looping || _time <= duration)) {
    // Fractions carry over: 24 per second at 1/60 s adds 0.4 a step, so the third step emits one
    // and keeps 0.2.
    _emitDebt += rateOverTime * dt;
    int count = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(count);
    Emit(count);
  }
  if (looping && duration > 0.0f && _cycleTime >= duration) {
    // Subtracting keeps the overshoot, so cycles do not drift.
    _cycleTime -= duration;
    Emit(burstCount);
  }
  // A single run counts as playing until its last particle is gone, even though emission ended
  // earlier.
  if (!looping && _time >= duration && _particles.empty()) {
    _playing = false;
    RestUpdate(true);
  }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * glm::mix(1.0f, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::OnTurnOn() {
  // Room for the most it ever holds, once: an effect's first play mid-fight allocates nothing.
  _particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  RenderRegistry::Add(RenderRegistry::Current().particles, this);
  if (playOnTurnOn) Play();
}

void ParticleSystem::OnTurnOff() {
  RenderRegistry::Remove(RenderRegistry::Current().particles, this);
  Stop();
}

void ParticleSystem::Update() { Simulate(GameTime::delta()); }

}  // namespace platform
