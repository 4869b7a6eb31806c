// Backdrop materials drawn offscreen: first, in the order their meshes were turned on, and under
// everything else whatever its depth.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

namespace {

TEST(BackdropRender, ComesFirstInTheOrderMadeAndUnderNearerAndFartherMeshes) {
  const glm::ivec2 size(64, 64);
  WindowConfig config;
  config.width = size.x;
  config.height = size.y;
  config.offscreen = true;
  std::string error;
  auto window = Window::Open(config, &error);
  ASSERT_TRUE(window) << error;
  auto renderer = CreateGlRenderer();
  tools::EngineHost engine(test::MemoryEngine());
  engine.CreateObject("Camera")->Attach<Camera>()->fieldOfView = 60;
  // Quads facing the camera, which looks along +z from the origin: the backdrops stand nearer
  // than the plain mesh, the second backdrop farther than the first but made after it.
  auto quad = [&](const char* name, glm::vec2 quadSize, float z, const glm::vec4& colour, bool backdrop) {
    SceneObject* o = engine.CreateObject(name);
    o->setPosition({0, 0, z});
    auto material = Material::Unlit(colour);
    material->backdrop = backdrop;
    o->Attach<MeshView>(Meshes::Quad(quadSize), material);
  };
  quad("Wide", {8, 8}, 4, {0, 0, 1, 1}, true);
  quad("Over", {8, 2}, 5, {0, 1, 0, 1}, true);
  quad("Far", {2, 8}, 6, {1, 0, 0, 1}, false);
  engine.RunFrames(2);
  renderer->RenderFrame(engine, size);
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(renderer->ReadPixels(size, &rgba));
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &rgba[static_cast<size_t>((y * size.x + x) * 4)];
    return glm::ivec3(p[0], p[1], p[2]);
  };
  const struct {
    const char* where;
    int x, y;
    glm::ivec3 colour;
  } kCases[] = {
      {"the first backdrop alone", 4, 4, {0, 0, 255}},
      {"the second over the first", 4, 32, {0, 255, 0}},
      {"the farther plain mesh over both", 32, 32, {255, 0, 0}},
      {"the farther plain mesh over the first", 32, 4, {255, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(pixel(c.x, c.y), c.colour);
  }
}

}  // namespace
