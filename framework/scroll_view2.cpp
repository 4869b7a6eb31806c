#include "framework/scroll_view2.h"

#include <algorithm>
#include <cmath>

#include "framework/tweener.h"
#include "platform/engine_calls.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace Vantel::UiElements {

void ScrollView2::OnCreate() { _viewRect.reset(sceneObject()->Get<platform::ui::RectLayout>()); }

float ScrollView2::ViewWidth() const { return _viewRect ? _viewRect->size.x : 0.0f; }

int ScrollView2::GetRangesCount() const {
  float w = ViewWidth();
  // A view with no width shows everything on one page.
  if (!_content || w <= 0.0f) return 1;
  return std::max(1, static_cast<int>(std::ceil(_content->size.x / w)));
}

void ScrollView2::SetPosition(int value) {
  if (!_content) return;
  // The last page is the last one with content on it: a strip of exactly three widths has
  // pages 0..2, not an empty fourth.
  int goal = std::clamp(value, -(GetRangesCount() - 1), 0);
  if (goal == _goalPosition) return;
  _goalPosition = goal;
  StopRoutine(_tweenRoutine);  // the content stays where it is; the new animation starts there
  _tweenRoutine = StartRoutine(Tween(_content, {ViewWidth() * static_cast<float>(goal), 0.0f}, _tweenDuration));
}

platform::Routine ScrollView2::Tween(platform::Ref<platform::ui::RectLayout> element, glm::vec2 target,
                                     float duration) {
  float t = 0.0f;
  glm::vec2 start = element->anchorOffset;
  while (true) {
    if (t > 1.0f) {
      _position = -_goalPosition;
      co_return;
    }
    // A zero duration arrives in one step.
    t = duration > 0.0f ? t + platform::GameTime::delta() / duration : 2.0f;
    if (!element) co_return;
    element->anchorOffset = start + (target - start) * std::clamp(Tweener::InOutQuad(t), 0.0f, 1.0f);
    co_await platform::Wait::NextFrame();
  }
}

void ScrollView2Indicator::OnTurnOn() {
  _cacheRangesCount = kNone;
  _cachePosition = kNone;
}

void ScrollView2Indicator::AfterUpdate() {
  if (!_scrollView2) return;
  int count = _scrollView2->GetRangesCount();
  if (count != _cacheRangesCount) {
    _cacheRangesCount = count;
    SetDotCount(count);
    _cachePosition = kNone;
  }
  int page = _scrollView2->position();
  if (page == _cachePosition) return;
  _cachePosition = page;
  MarkDots(page);
}

void ScrollView2Indicator::SetDotCount(int count) {
  platform::SceneObject* owner = sceneObject();
  while (owner->childCount() < count && _dotTemplate) platform::Spawn(*_dotTemplate, owner);
  for (int i = 0; i < owner->childCount(); ++i) owner->child(i)->SetOn(i < count);
}

void ScrollView2Indicator::MarkDots(int page) {
  platform::SceneObject* owner = sceneObject();
  for (int i = 0; i < owner->childCount(); ++i)
    if (auto* image = owner->child(i)->Get<platform::ui::Image>())
      image->sprite = i == page ? _selectedSprite : _unselectedSprite;
}

}  // namespace Vantel::UiElements
