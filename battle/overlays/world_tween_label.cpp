/*
 * Shows damage as numbers that rise over a fighter without covering each other.
 * DamageNumbers::Show takes a label from a pool, picks its column and starting height and appends
 * it to _shown, which runs from oldest to newest. LayOut, called from Show and again at each
 * AfterUpdate, drops finished labels and pushes older ones above newer ones. Each label times its
 * own end, goes back to its pool and turns to the camera.
 */
#include "battle/overlays/world_tween_label.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_calls.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Client::Ui {

namespace {
constexpr float kDeepest = 0.6f;  // the lowest a number starts below the chest

// The text's width in font sizes: a digit is wider than the minus sign.
float TextWidth(const std::string& text) {
  // In font sizes "-12" comes to 0.38 + 0.64 + 0.64 = 1.66.
  float width = 0.0f;
  for (char c : text) width += c == '-' ? 0.38f : 0.64f;
  return width;
}

bool Showing(const WorldTweenLabel* label) { return label && label->isRunning(); }

// Compares two centred boxes along one axis, 0 for across and 1 for up. Boxes overprint only when
// both axes overlap; edges that just touch do not count.
bool Overlap(glm::vec2 aAt, glm::vec2 aSize, glm::vec2 bAt, glm::vec2 bSize, int axis) {
  return std::abs(aAt[axis] - bAt[axis]) < (aSize[axis] + bSize[axis]) * 0.5f;
}
}  // namespace

void WorldTweenLabel::OnCreate() { _camera.reset(platform::Camera::main()); }

void WorldTweenLabel::OnTurnOn() {
  _goneAt = platform::GameTime::now() + kLifetime;
  // A pooled label comes back with its old rise, which LayOut would add to the new height.
  rise = 0.0f;
}

void WorldTweenLabel::SetText(const std::string& text) {
  if (platform::WorldLabel* label = _label.get()) label->text = text;
}

glm::vec2 WorldTweenLabel::BoxAt(float scale) const {
  const platform::WorldLabel* label = _label.get();
  if (!label) return glm::vec2(0.0f);
  float size = label->fontSize * scale;
  // The outline widens the box on both sides but is not added to the height.
  return {size * (TextWidth(label->text) + 2.0f * label->outlineWidth), size};
}

// Measured at the object's present scale, for LayOut; settledBoxSize uses the scale Show chose and
// serves the search for a starting height.
glm::vec2 WorldTweenLabel::boxSize() const { return BoxAt(sceneObject()->localScale().y); }

glm::vec2 WorldTweenLabel::settledBoxSize() const { return BoxAt(_sizeScale); }

void WorldTweenLabel::Place() {
  platform::SceneObject* fighter = _fighter.get();
  if (!fighter) return;
  sceneObject()->setPosition(fighter->position() + _across * _lane + glm::vec3(0.0f, _lift, 0.0f));
}

void WorldTweenLabel::AfterUpdate() {
  // The same frame a destroy timed at kLifetime would take it.
  if (platform::GameTime::now() >= _goneAt - 1e-6) {
    // Cleared before parking, so the old fighter's LayOut lets go of a label that the pool may
    // hand to another.
    _fighter.reset();
    if (_pool)
      _pool->Park(sceneObject());
    else
      platform::Destroy(sceneObject());
    return;
  }
  // Turned to face the camera only for the picture.
  if (!platform::FramesDrawn()) return;
  if (!_camera) _camera.reset(platform::Camera::main());
  platform::Camera* camera = _camera.get();
  if (!camera) return;
  platform::SceneObject* self = sceneObject();
  self->setForward(-camera->sceneObject()->forward());
  self->setUp(camera->sceneObject()->up());
}

void DamageNumbers::Show(const platform::Template& labelTemplate, const platform::SceneObject* opponent, int amount) {
  float x = platform::Random::Range(-WorldTweenLabel::kJitter, WorldTweenLabel::kJitter);
  float z = platform::Random::Range(-WorldTweenLabel::kJitter, WorldTweenLabel::kJitter);
  double now = platform::GameTime::now();
  bool quick = _lastAt >= 0.0 && now - _lastAt < WorldTweenLabel::kQuickRepeat;
  _lastAt = now;
  // Drops finished numbers and renews the lifts, which the choice of column and height below
  // compares.
  LayOut();

  // The middle first; then the column whose last number has gone further up.
  WorldTweenLabel* middle = Showing(_newest[0].get()) ? _newest[0].get() : nullptr;
  WorldTweenLabel* beside = Showing(_newest[1].get()) ? _newest[1].get() : nullptr;
  // A free middle wins, then a free side. With both in use, lifts of 1.2 in the middle and 1.5
  // beside choose the side; equal lifts choose the middle.
  size_t column = middle && (!beside || beside->_lift > middle->_lift) ? 1 : 0;

  // Columns run along the screen's width: the camera's right, kept level.
  platform::SceneObject& fighter = *sceneObject();
  glm::vec3 across(1.0f, 0.0f, 0.0f);
  if (platform::Camera* camera = platform::Camera::main()) {
    glm::vec3 right = camera->sceneObject()->right();
    right.y = 0.0f;
    // A camera whose right points almost straight up or down has no level part to normalize, so
    // the world's x axis stays.
    if (glm::length(right) > 1e-4f) across = glm::normalize(right);
  }
  float away = 1.0f;
  // The side column lies on the fighter's far side from the opponent.
  if (opponent && glm::dot(fighter.position() - opponent->position(), across) < 0.0f) away = -1.0f;

  platform::ObjectPool& pool = platform::Local<platform::ObjectPools>().For(labelTemplate);
  platform::SceneObject* object = pool.Take(fighter.position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* number = object->Get<WorldTweenLabel>();
  if (!number) return;
  number->_pool = &pool;
  number->SetText("-" + std::to_string(amount));
  number->_fighter.reset(&fighter);
  number->_across = across;
  number->_lane = column == 0 ? x : away * WorldTweenLabel::kLaneWidth + x;
  number->_sizeScale = quick ? WorldTweenLabel::kRepeatScale : 1.0f;

  // At the chest, or just under the lowest number it would overprint there.
  glm::vec2 size = number->settledBoxSize();
  float height = WorldTweenLabel::kStartHeight + z;
  // Moving under one number can land on another, so the pass repeats until nothing moves. It ends
  // because the height only falls, and a number once passed is not met again.
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < _count; ++i) {
      WorldTweenLabel* other = _shown[static_cast<size_t>(i)].get();
      glm::vec2 at = other->placeOnFighter(), otherSize = other->settledBoxSize();
      glm::vec2 mine{number->_lane, height};
      if (!Overlap(mine, size, at, otherSize, 0) || !Overlap(mine, size, at, otherSize, 1)) continue;
      height = at.y - (size.y + otherSize.y) * 0.5f - WorldTweenLabel::kGap;
      moved = true;
    }
  }
  // The floor can leave the new number over another one; the LayOut at the end then lifts the
  // older.
  number->_height = std::max(height, WorldTweenLabel::kStartHeight - kDeepest);

  if (_count == kMostShown) {
    // More than a screen can hold: the oldest makes room.
    std::move(_shown.begin() + 1, _shown.end(), _shown.begin());
    --_count;
  }
  _shown[static_cast<size_t>(_count++)].reset(number);
  _newest[column].reset(number);
  // Puts the new number in place at once and lifts the older ones in the same frame.
  LayOut();
}

void DamageNumbers::AfterUpdate() { LayOut(); }

void DamageNumbers::LayOut() {
  int kept = 0;
  // Packs the kept labels to the front in their old order; kept never passes i, so no entry is
  // overwritten before it is read.
  for (int i = 0; i < _count; ++i)
    if (WorldTweenLabel* label = _shown[static_cast<size_t>(i)].get(); Showing(label) && label->_fighter.get() == sceneObject())
      _shown[static_cast<size_t>(kept++)].reset(label);
  for (int i = kept; i < _count; ++i) _shown[static_cast<size_t>(i)].reset();
  _count = kept;

  for (int i = _count - 1; i >= 0; --i) {
    WorldTweenLabel* label = _shown[static_cast<size_t>(i)].get();
    glm::vec2 size = label->boxSize();
    // Built afresh from the start height and rise each time, so earlier pushes do not add up.
    label->_lift = label->_height + label->rise;
    // The newer ones are placed: clear every one it would overprint.
    for (int j = i + 1; j < _count; ++j) {
      WorldTweenLabel* newer = _shown[static_cast<size_t>(j)].get();
      glm::vec2 newerSize = newer->boxSize();
      if (!Overlap({label->_lane, 0.0f}, size, {newer->_lane, 0.0f}, newerSize, 0)) continue;
      // Sharing width is enough to be pushed: over a newer label at lift 0.5, both 0.4 tall, the
      // older one sits at 0.9 plus kGap or higher.
      label->_lift = std::max(label->_lift, newer->_lift + (size.y + newerSize.y) * 0.5f + WorldTweenLabel::kGap);
    }
    label->Place();
  }
}

}  // namespace Client::Ui
