#include "platform/renderer.h"

namespace platform {

namespace {

// Headless runs: the simulation (particles, cameras) runs in the engine; nothing is drawn.
class NullRenderer : public Renderer {
 public:
  void RenderFrame(Engine&, glm::ivec2) override {}
  bool ReadPixels(glm::ivec2, std::vector<uint8_t>*) override { return false; }
  const RenderStats& stats() const override { return _stats; }

 private:
  RenderStats _stats;
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace platform
