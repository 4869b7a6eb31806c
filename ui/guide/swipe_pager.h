#pragma once
// Turns a horizontal swipe over its object into a page turn of a paged scroll view: a swipe
// to the left shows the next page, to the right the one before.
#include <cmath>

#include "framework/scroll_view2.h"
#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"

namespace Client::Ui {

class SwipePager : public platform::Component, public platform::ui::DragMoveListener, public platform::ui::DragEndListener {
 public:
  static constexpr float kMinSwipe = 60.0f;  // window pixels, mostly sideways

  platform::Ref<Vantel::UiElements::ScrollView2> _scrollView;

  void OnDragMove(platform::ui::PointerEvent&) override {}
  void OnDragEnd(platform::ui::PointerEvent& eventData) override {
    glm::vec2 moved = eventData.position - eventData.pressPoint;
    if (!_scrollView || eventData.cancelled || std::abs(moved.x) < kMinSwipe || std::abs(moved.x) < std::abs(moved.y)) return;
    if (moved.x < 0.0f)
      _scrollView->SwipeRight();
    else
      _scrollView->SwipeLeft();
  }
};

}  // namespace Client::Ui
