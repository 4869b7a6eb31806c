#pragma once
// Shader bodies (no version line: see ShaderPrefix).

namespace platform::gl::shaders {

// World-space meshes: lit, outline rim, greyscale, unlit, and flat colour for outline shells.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Window-space interface: sprites, greyscale sprites and distance-field text.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// uMode values of the mesh shader.
constexpr int kModeLit = 0;
constexpr int kModeOutline = 1;
constexpr int kModeGreyscale = 2;
constexpr int kModeUnlit = 3;
constexpr int kModeFlat = 4;

}  // namespace platform::gl::shaders
