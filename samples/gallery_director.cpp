/*
 * Poses the gallery from the game clock: limb angles, bar fill and label offset are worked out
 * afresh from the time, not added up frame by frame. Only the camera handover and the sparks keep
 * state, a flag each, because they must happen once. An empty reference is skipped.
 */
#include "samples/gallery_director.h"

#include <cmath>
#include <string>

#include "platform/time.h"

namespace samples {

namespace {
glm::quat Swing(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
}  // namespace

void GalleryDirector::Update() {
  auto t = static_cast<float>(platform::GameTime::now());
  if (platform::SceneObject* table = _turntable.get()) {
    for (int i = 0; i < table->childCount(); ++i)
      table->child(i)->setLocalRotation(glm::angleAxis(t * 0.8f + i * 0.6f, glm::vec3(0, 1, 0)) *
                                        glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)));
  }
  // Swings 35 degrees either way; each leg goes against the arm on its side, at 0.6 of that, 21
  // degrees.
  float swing = std::sin(t * 4.0f) * 35.0f;
  if (_armLeft) _armLeft->setLocalRotation(Swing(swing) * glm::angleAxis(glm::radians(12.0f), glm::vec3(0, 0, 1)));
  if (_armRight) _armRight->setLocalRotation(Swing(-swing) * glm::angleAxis(glm::radians(-12.0f), glm::vec3(0, 0, 1)));
  if (_legLeft) _legLeft->setLocalRotation(Swing(-swing * 0.6f));
  if (_legRight) _legRight->setLocalRotation(Swing(swing * 0.6f));

  // The flag waits for the camera to exist; priority 20 then beats the wide shot's 10.
  if (!_switched && t >= _cameraSwitchTime && _galleryCamera) {
    _galleryCamera->priority = 20;
    _switched = true;
  }
  if (!_sparksPlayed && t >= _sparksTime && _sparks) {
    _sparks->Play(_sparks->sceneObject()->position());
    _sparksPlayed = true;
  }
  if (_healthBar) _healthBar->setFillAmount(1.0f - 0.5f * std::min(t, 1.0f));
  if (_damageNumber) {
    // The climb restarts every 1.5: at rise 0.75 the label is 0.775 up with alpha 0.7.
    float rise = std::fmod(t, 1.5f);
    _damageNumber->offset = glm::vec3(0, 0.4f + rise * 0.5f, 0);
    _damageNumber->color.a = 1.0f - rise / 1.5f * 0.6f;
  }
}

}  // namespace samples
