#include "content/fx_burst.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/time.h"

namespace content {

using platform::ParticleSystem;

namespace {

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

// Sized with the effect rather than at its first burst in a fight; layers come with the build.
void FxBurst::OnCreate() { _layerPlays.assign(layers.size(), 0); }

void FxBurst::AfterUpdate() {
  if (!_lead) _lead.reset(sceneObject()->Get<platform::ParticleSystem>());
  if (_lead && _lead->playCount() != _seenPlays) {
    _seenPlays = _lead->playCount();
    Begin();
  } else if (_time >= 0.0f) {
    _time += platform::GameTime::delta();
  }
  if (_time >= 0.0f) Animate();
}

void FxBurst::OnTurnOff() { Hide(); }

void FxBurst::Begin() {
  _time = 0.0f;
  ++_bursts;
  // A player that starts every system of the effect has started the layers already.
  for (size_t i = 0; i < _layerPlays.size(); ++i) {
    ParticleSystem* layer = layers[i].get();
    if (!layer) continue;
    if (layer->playCount() == _layerPlays[i]) layer->Play();
    _layerPlays[i] = layer->playCount();
  }
  // Each burst turns its flashes a new way (golden-angle steps), so repeats do not look alike.
  glm::quat turn = glm::angleAxis(2.39996f * static_cast<float>(_bursts), glm::normalize(glm::vec3(0.3f, 1.0f, 0.5f)));
  for (Flash& flash : flashes) {
    if (!flash.renderer) continue;
    flash.renderer->sceneObject()->setLocalRotation(turn);
    flash.renderer->setEnabled(true);
  }
  if (word && !words.empty()) {
    word->text = words[static_cast<size_t>(_bursts - 1) % words.size()];
    word->setEnabled(true);
  }
}

void FxBurst::Animate() {
  bool running = false;
  for (Flash& flash : flashes) {
    if (!flash.renderer || !flash.renderer->enabled()) continue;
    float t = _time / std::max(flash.duration, 1e-3f);
    if (t >= 1.0f) {
      flash.renderer->setEnabled(false);
      continue;
    }
    running = true;
    platform::SceneObject* object = flash.renderer->sceneObject();
    object->setLocalScale(glm::vec3(glm::mix(flash.startScale, flash.endScale, EaseOut(t))));
    if (flash.spin != 0.0f)
      object->setLocalRotation(object->localRotation() *
                               glm::angleAxis(glm::radians(flash.spin) * platform::GameTime::delta() / flash.duration,
                                              glm::vec3(0, 0, 1)));
    flash.renderer->tint.a = 1.0f - t * t;
  }
  if (word && word->enabled()) {
    if (_time >= wordTime) {
      word->setEnabled(false);
    } else {
      running = true;
      // Pops past its size, settles, then floats up and fades.
      float pop = _time < 0.1f ? glm::mix(0.3f, 1.3f, _time / 0.1f)
                               : (_time < 0.18f ? glm::mix(1.3f, 1.0f, (_time - 0.1f) / 0.08f) : 1.0f);
      word->sceneObject()->setLocalScale(glm::vec3(pop));
      float late = std::clamp((_time - 0.3f) / std::max(wordTime - 0.3f, 1e-3f), 0.0f, 1.0f);
      word->offset = glm::vec3(0.0f, wordRise * late, 0.0f);
      word->color.a = 1.0f - late * late;
      word->outlineColor.a = 0.9f * word->color.a;
    }
  }
  if (!running) _time = -1.0f;
}

void FxBurst::Hide() {
  _time = -1.0f;
  for (Flash& flash : flashes)
    if (flash.renderer) flash.renderer->setEnabled(false);
  if (word) word->setEnabled(false);
}

}  // namespace content
