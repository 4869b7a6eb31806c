#pragma once
// A ring where the finger touched: it widens and fades within a quarter of a second, so every
// tap shows it was felt. It sits on a canvas of its own in front of everything, kept across
// scenes, and takes no touches itself.
namespace platform {
class SceneObject;
}

namespace content {

inline constexpr const char* kTouchFeedbackName = "TouchFeedback";

// Makes the touch rings unless this process has them already; returns their object.
platform::SceneObject* AddTouchFeedback();

}  // namespace content
