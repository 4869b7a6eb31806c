#pragma once
// Shader bodies (no version line: see ShaderPrefix).
#include <string>

namespace platform::gl::shaders {

// World-space meshes: lit, outline rim, greyscale, unlit, and flat colour for outline shells.
extern const char* const kMeshVertex;
// The fragment body with the uMode values below declared in front, so both sides share them.
std::string MeshFragment();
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
