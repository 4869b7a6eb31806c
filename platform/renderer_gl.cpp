/*
 * Clears the frame's target through OpenGL: the viewport is set to the target's size, then colour
 * and depth are reset, with opaque black where no scene is active. The null back end leaves the
 * target untouched.
 */
#include <epoxy/gl.h>

#include "platform/engine.h"
#include "platform/renderer.h"

namespace platform {

namespace {

class GlRenderer : public Renderer {
 public:
  void RenderFrame(Engine& engine, glm::ivec2 size) override {
    glViewport(0, 0, size.x, size.y);
    glm::vec4 c = engine.activeScene() ? engine.activeScene()->backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

class NullRenderer : public Renderer {
 public:
  void RenderFrame(Engine&, glm::ivec2) override {}
};

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() { return std::make_unique<GlRenderer>(); }
std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace platform
