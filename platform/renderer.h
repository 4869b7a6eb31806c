#pragma once
// Drawing sits behind this interface: an OpenGL back end for windows (and offscreen
// frames), and a null back end for headless runs. Game code never draws; it sets
// components, and the renderer reads them.
#include <glm/vec2.hpp>

#include <memory>

namespace platform {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the engine's loaded scenes into the current target of `size` pixels.
  virtual void RenderFrame(Engine& engine, glm::ivec2 size) = 0;
};

// Needs the window's OpenGL context to be current.
std::unique_ptr<Renderer> CreateGlRenderer();
std::unique_ptr<Renderer> CreateNullRenderer();

}  // namespace platform
