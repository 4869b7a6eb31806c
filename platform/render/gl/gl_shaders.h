#pragma once
// Shader bodies (no version line: see ShaderPrefix).
#include <string>

namespace platform::gl::shaders {

// World-space meshes: lit, outline rim, greyscale, unlit, and flat colour for outline shells.
// The vertex and fragment shaders of one mode (below), with or without the texture. Each mode
// is its own program: a software rasteriser runs every branch of a shader that picks its mode
// at run time.
std::string MeshVertex(int mode, bool textured);
std::string MeshFragment(int mode, bool textured);
// Window-space interface: sprites and greyscale sprites, and distance-field text, each its
// own program for the same reason as the mesh modes.
extern const char* const kUiVertex;
extern const char* const kUiSpriteFragment;
extern const char* const kUiTextFragment;

// Modes of the mesh shader.
constexpr int kModeLit = 0;
constexpr int kModeOutline = 1;
constexpr int kModeGreyscale = 2;
constexpr int kModeUnlit = 3;
constexpr int kModeFlat = 4;
constexpr int kModeLitByVertex = 5;  // lit, its highlight too worked out per vertex
constexpr int kModeCount = 6;

}  // namespace platform::gl::shaders
