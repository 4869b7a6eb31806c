#pragma once
// The floating damage number: set its text, keep it turned to the camera, and take it away
// 1.5 s after it appeared. Its rise, pop and fade are animated on the template, which writes
// the rise here; the number itself stays over the fighter it hit (it moves with a fighter
// knocked back) and never overprints the other numbers of that fighter still showing.
// Numbers shown through DamageNumbers are parked for the next one instead of destroyed: a
// fight makes a handful.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/object_pool.h"
#include "platform/render/camera.h"
#include "platform/render/world_label.h"
#include "platform/scene.h"

namespace Client::Ui {

class WorldTweenLabel : public platform::Component {
 public:
  static constexpr float kLifetime = 1.5f;
  // Where numbers start: at the chest of the fighter; the template's rise stays below the
  // health bar.
  static constexpr float kStartHeight = 1.3f;
  // Two columns: over the fighter's middle, and beside it on the side away from its opponent.
  static constexpr float kLaneWidth = 0.6f;
  static constexpr float kJitter = 0.06f;  // each way, so equal numbers do not line up
  static constexpr float kGap = 0.04f;     // between two numbers, one over the other
  // A number that follows another of the same fighter this soon is drawn smaller.
  static constexpr float kQuickRepeat = 0.5f;
  static constexpr float kRepeatScale = 0.72f;

  // Configured.
  platform::Ref<platform::WorldLabel> _label;
  // Written by the template's motion: how far it has risen from its start.
  float rise = 0.0f;

  void SetText(const std::string& text);
  // The size the template's motion scales from: 1, or smaller for a quick repeat.
  float sizeScale() const { return _sizeScale; }
  // The box it takes now (the pop of the motion included), or at its settled size, across
  // and up, in world units.
  glm::vec2 boxSize() const;
  glm::vec2 settledBoxSize() const;
  // Its middle relative to the fighter's feet: across the screen (along the direction fixed
  // when it was shown) and up.
  glm::vec2 placeOnFighter() const { return {_lane, _lift}; }

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void AfterUpdate() override;

 private:
  friend class DamageNumbers;
  glm::vec2 BoxAt(float scale) const;
  void Place();

  platform::Ref<platform::Camera> _camera;
  platform::ObjectPool* _pool = nullptr;  // where it goes when its time is up; null: destroyed
  double _goneAt = 0.0;
  platform::Ref<platform::SceneObject> _fighter;
  glm::vec3 _across{1.0f, 0.0f, 0.0f};
  float _lane = 0.0f;    // along _across
  float _height = 0.0f;  // where it starts: the chest plus the vertical jitter, or lower
  float _sizeScale = 1.0f;
  float _lift = 0.0f;    // its middle above the fighter's feet now
};

// The damage numbers of one fighter, on its root object: each hit gets its own, in the column
// whose last number has risen furthest, starting low enough to clear the numbers there; every
// frame a number that a newer one catches up with (newer ones rise faster) is pushed along
// above it, so none ever overprints another.
class DamageNumbers : public platform::Component {
 public:
  static constexpr int kMostShown = 16;

  // A number "-amount" from `labelTemplate` over this fighter; `opponent` (may be null) is
  // the side its second column keeps away from. Two random draws, x then z, give the jitter.
  void Show(const platform::Template& labelTemplate, const platform::SceneObject* opponent, int amount);

 protected:
  void AfterUpdate() override;

 private:
  // Drops the numbers gone, then lifts each, newest first, clear of the newer ones.
  void LayOut();

  std::array<platform::Ref<WorldTweenLabel>, kMostShown> _shown;  // oldest first
  int _count = 0;
  std::array<platform::Ref<WorldTweenLabel>, 2> _newest;  // per column
  double _lastAt = -1.0;
};

}  // namespace Client::Ui
