#pragma once
// The hero-set guide of the lobby: one page per set with its emblem, its six parts and a line
// on its super attack; page dots under the pages, arrows and swipes to turn them, a button to
// close. A button on the lobby screen opens it.
#include "framework/scroll_view2.h"
#include "platform/scene_object.h"

namespace content {

inline constexpr const char* kGuideButtonName = "GuideButton";
inline constexpr const char* kGuidePopupName = "GuidePopup";
inline constexpr const char* kGuideNextName = "GuideNext";
inline constexpr const char* kGuidePreviousName = "GuidePrevious";
inline constexpr const char* kGuideCloseName = "GuideClose";
inline constexpr const char* kGuideDotsName = "GuideDots";

struct HeroGuide {
  platform::SceneObject* button = nullptr;  // on the lobby screen
  platform::SceneObject* popup = nullptr;   // hidden until the button is pressed
  Vantel::UiElements::ScrollView2* pages = nullptr;
};

HeroGuide BuildHeroGuide(platform::SceneObject* lobbyScreen);

}  // namespace content
