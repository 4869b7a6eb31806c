#pragma once
// The dressing popup over the lobby hero on its own, to look at and to drive in tests:
// "Dressing" opens it on the first tab; "DressingDrag" also drags the first card of the hands
// tab onto the hero with the scripted pointer and holds it there (run it with --autotap 0,
// which gives the game a scripted pointer).
#include "platform/scene.h"

namespace content {

inline constexpr const char* kDressingScene = "Dressing";
inline constexpr const char* kDressingDragScene = "DressingDrag";

void BuildDressingScene(platform::Scene& scene);
void BuildDressingDragScene(platform::Scene& scene);

}  // namespace content
