#pragma once
// The development aids every build carries: F3 adds money while held, F4 opens and closes
// the debug panel. They live on one object kept across scenes, made by the first scene.
namespace platform {
class SceneObject;
}

namespace content {

inline constexpr const char* kDebugToolsName = "DebugTools";
inline constexpr const char* kDebugPanelName = "GameDebugWindow";

// `kitbash --debug`: the panel is open from the first frame.
void SetDebugPanelOpenAtStart(bool open);
// Makes the debug tools unless this process has them already; returns their object.
platform::SceneObject* AddDebugTools();

}  // namespace content
