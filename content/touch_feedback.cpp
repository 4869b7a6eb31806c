/*
 * Shows a ring at each press of the pointer, drawn from a small fixed pool of images.
 * AddTouchFeedback builds the canvas and the pool once, and TouchRings then runs by itself: Update
 * starts a ring on a press and advances those that are switched on. A ring's on/off state is what
 * marks it as running, and its age sits under the same index in a second array.
 */
#include "content/touch_feedback.h"

#include <array>

#include "platform/engine_calls.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "ui/widgets.h"

namespace content {

namespace {

constexpr float kLifetime = 0.25f;        // seconds
constexpr float kStartSize = 70.0f;       // canvas units across
constexpr float kEndSize = 230.0f;
constexpr float kStartAlpha = 0.85f;
constexpr int kCanvasOrder = 1000;        // in front of every screen
constexpr size_t kRings = 4;              // enough for the quickest tapping

class TouchRings : public platform::Component {
 public:
  platform::Ref<platform::ui::Canvas> _canvas;
  std::array<platform::Ref<platform::ui::Image>, kRings> _rings;

 protected:
  void Update() override {
    // Start sets neither size nor alpha, so it has to come before Animate: the new ring then gets
    // both in this same frame instead of keeping those of its last run.
    if (platform::Input::PointerPressed()) Start(platform::Input::PointerPosition());
    for (size_t i = 0; i < kRings; ++i) Animate(i);
  }

 private:
  void Start(glm::vec2 windowPixel) {
    platform::ui::Canvas* canvas = _canvas.get();
    platform::ui::Image* ring = _rings[_next].get();
    if (!canvas || !ring) return;
    ring->sceneObject()->Get<platform::ui::RectLayout>()->setPosition(platform::ui::InterfacePointFromWindow(windowPixel));
    ring->sceneObject()->SetOn(true);
    _ages[_next] = 0.0f;
    // Slots are taken in turn, 0, 1, 2, 3 and 0 again, whether or not the ring is still running: a
    // fifth press within a quarter of a second restarts the oldest.
    _next = (_next + 1) % kRings;
  }

  void Animate(size_t i) {
    platform::ui::Image* ring = _rings[i].get();
    if (!ring || !ring->sceneObject()->isOn()) return;
    _ages[i] += platform::GameTime::delta();
    float t = _ages[i] / kLifetime;
    if (t >= 1.0f) {
      ring->sceneObject()->SetOn(false);
      return;
    }
    // Halfway, at t = 0.5, eased is 0.75, so the ring is already 190 across while its alpha has
    // only halved to 0.425.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);  // fast out, then slowing
    float size = kStartSize + (kEndSize - kStartSize) * eased;
    ring->sceneObject()->Get<platform::ui::RectLayout>()->size = {size, size};
    ring->color.a = kStartAlpha * (1.0f - t);
  }

  std::array<float, kRings> _ages{};
  size_t _next = 0;
};

struct TouchFeedbackOfProcess {
  platform::Ref<platform::SceneObject> root;
};

}  // namespace

platform::SceneObject* AddTouchFeedback() {
  auto& made = platform::Local<TouchFeedbackOfProcess>();
  if (made.root) return made.root.get();
  platform::ui::Canvas* canvas = platform::ui::CreateCanvas(kTouchFeedbackName);
  canvas->drawOrder = kCanvasOrder;
  platform::SceneObject* root = canvas->sceneObject();
  auto* rings = root->Attach<TouchRings>();
  rings->_canvas.reset(canvas);
  for (size_t i = 0; i < kRings; ++i) {
    platform::ui::Image* ring = Client::Ui::AddImage(root, "Ring", platform::ui::RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kStartSize, kStartSize}),
                                                     "ring", {1.0f, 1.0f, 1.0f, kStartAlpha});
    // The canvas lies in front of every screen, so a ring that took hits would block the buttons
    // under it.
    ring->hittable = false;
    ring->sceneObject()->SetOn(false);
    rings->_rings[i].reset(ring);
  }
  // The reference in `made` belongs to the process, so its object has to outlast the scene it was
  // made in.
  platform::KeepAcrossScenes(root);
  made.root.reset(root);
  return root;
}

}  // namespace content
