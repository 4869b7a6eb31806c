#pragma once
// Turns a horizontal swipe over its object into a page turn of a paged scroll view: a swipe
// to the left shows the next page, to the right the one before.
#include <cmath>

#include "framework/scroll_view2.h"
#include "platform/component.h"
#include "platform/ui/event_handlers.h"

namespace Client::Ui {

class SwipePager : public platform::Component, public platform::ui::IDragHandler, public platform::ui::IEndDragHandler {
 public:
  static constexpr float kMinSwipe = 60.0f;  // window pixels, mostly sideways

  platform::Ref<Vantel::UiElements::ScrollView2> _scrollView;

  void OnDrag(platform::ui::PointerEventData&) override {}
  void OnEndDrag(platform::ui::PointerEventData& eventData) override {
    glm::vec2 moved = eventData.position - eventData.pressPosition;
    if (!_scrollView || std::abs(moved.x) < kMinSwipe || std::abs(moved.x) < std::abs(moved.y)) return;
    if (moved.x < 0.0f)
      _scrollView->SwipeRight();
    else
      _scrollView->SwipeLeft();
  }
};

}  // namespace Client::Ui
