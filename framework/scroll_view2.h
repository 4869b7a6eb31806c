#pragma once
// A horizontal view that moves its content strip by whole pages with an eased animation, and
// the row of page dots that follows it. Paging is driven by SwipeLeft / SwipeRight, bound to
// buttons or gestures by whoever builds the screen.
//
// Widths are the elements' size.x; the content's pivot should be its top-left corner, so
// an anchored x of -k × width shows page k.
#include <cstdint>
#include <limits>

#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/scene.h"
#include "platform/ui/rect_layout.h"

namespace Vantel::UiElements {

class ScrollView2 : public platform::Component {
 public:
  // Authored.
  platform::Ref<platform::ui::RectLayout> _content;
  float _tweenDuration = 0.6f;

  // Toward the first page / toward the last page.
  void SwipeLeft() { SetPosition(_goalPosition + 1); }
  void SwipeRight() { SetPosition(_goalPosition - 1); }
  // Starts the animation to page offset `value` (0, -1, -2 ...), clamped to the pages there are.
  void SetPosition(int value);
  int GetRangesCount() const;

  // The page shown after the last completed animation (0 is the first).
  int position() const { return _position; }
  void setPosition(int value) { _position = value; }
  int goalPosition() const { return _goalPosition; }
  bool isMoving() const { return !_tweenRoutine.done(); }

 protected:
  void OnCreate() override;

 private:
  float ViewWidth() const;
  platform::Routine Tween(platform::Ref<platform::ui::RectLayout> element, glm::vec2 target, float duration);

  platform::Ref<platform::ui::RectLayout> _viewRect;
  platform::RoutineHandle _tweenRoutine;
  int _position = 0;
  int _goalPosition = 0;
};

// Page dots: its children are the dots, one per page of the view, the current one selected.
// Missing dots are made from `_dotTemplate` (a copy of the first dot's kind).
class ScrollView2Indicator : public platform::Component {
 public:
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::min();

  // Authored.
  platform::Ref<ScrollView2> _scrollView2;
  const platform::Sprite* _selectedSprite = nullptr;
  const platform::Sprite* _unselectedSprite = nullptr;
  const platform::Template* _dotTemplate = nullptr;

 protected:
  void OnTurnOn() override;
  void AfterUpdate() override;

 private:
  void SetDotCount(int count);
  void MarkDots(int page);

  int32_t _cacheRangesCount = kNone;
  int32_t _cachePosition = kNone;
};

}  // namespace Vantel::UiElements
