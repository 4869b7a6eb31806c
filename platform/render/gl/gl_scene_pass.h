#pragma once
// Draws what one camera sees of the world: batched opaque meshes, outline shells, blob
// shadows, transparent meshes far to near, and particles.
#include "platform/render/gl/gl_api.h"

#include <array>
#include <map>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/gl/gl_shaders.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/material.h"
#include "platform/render/mesh_batcher.h"
#include "platform/renderer.h"

namespace platform::gl {

struct SceneView {
  CameraPose camera;
  glm::vec2 viewportSize{1.0f};
  float nearPlane = 0.1f;
  float farPlane = 500.0f;
  std::span<MeshView* const> renderers;
  uint32_t cullingMask = 0xffffffffu;
  bool effects = true;      // shadows and particles (the main view)
  bool staticCache = true;  // keep static batches between frames (the main view)
};

class ScenePass {
 public:
  ScenePass() = default;
  ~ScenePass();
  ScenePass(const ScenePass&) = delete;
  ScenePass& operator=(const ScenePass&) = delete;

  bool Init();
  // Hands every program to the driver, which may compile them while the first frames show, so
  // that no material's first use waits for a compile.
  void StartEveryProgram();
  // Takes the driver's answer for one started program, so that its first use asks nothing
  // (asking waits for the driver to catch up); false once none is left.
  bool FinishNextProgram();
  // Called once per frame before the first Draw: stream buffers are reused from here on.
  void BeginFrame() { _nextStream = 0; }
  // Draws into the current viewport; depth must be cleared by the caller.
  void Draw(const SceneView& view, TextureCache& textures, RenderStats& stats);
  // The part of the viewport the last Draw may have touched, in normalised device
  // coordinates (-1 to 1, y up); empty (min above max) when it drew nothing.
  glm::vec2 coveredMin() const { return _coveredMin; }
  glm::vec2 coveredMax() const { return _coveredMax; }

 private:
  struct Buffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
  };
  struct StaticEntry {
    Buffers buffers;
    uint64_t signature = 0;
    int indexCount = 0;
    bool used = false;
  };
  enum class Stage { Backdrop, Opaque, Shadow, Transparent, Particle };
  struct Item {
    Stage stage;
    const Material* material;  // null: the unlit atlas material of shadows and particles
    BlendMode blend;
    const Buffers* buffers;
    int firstIndex;
    int indexCount;
  };

  Buffers MakeBuffers();
  void FreeBuffers(Buffers& buffers);
  void AddBatches(const SceneView& view, RenderStats& stats);
  void AddShadows();
  void AddParticles(const SceneView& view);
  void AddStreamItem(Stage stage, const Material* material, BlendMode blend, size_t firstIndex);
  // Widens the covered part of the viewport by where these world points land on it.
  void Cover(std::span<const glm::vec3> points);
  void CoverBox(glm::vec3 lo, glm::vec3 hi);
  void CoverClipPoint(const glm::vec4& clip);
  // The uniforms every program of a Draw shares.
  struct ViewUniforms {
    glm::mat4 viewProj{1.0f};
    LightSettings light;
    glm::vec3 cameraPosition{0.0f};
  };
  struct Variant {
    Program program;
    bool started = false;   // handed to the driver
    bool finished = false;  // built (or failed to): at its first use
    int drawStamp = -1;     // the Draw whose view uniforms it holds
  };
  void StartVariant(int mode, bool textured);
  void FinishVariant(Variant& variant);
  // The program of a mode, built on first use and made current with this Draw's view
  // uniforms; null if it does not compile.
  Program* UseProgram(int mode, bool textured);
  // Makes the material's program current with its uniforms and texture; false if it has none.
  bool SetMaterial(const Material* material, TextureCache& textures);
  void DrawItem(const Item& item, RenderStats& stats);

  std::array<Variant, shaders::kModeCount * 2> _variants;
  Variant* _current = nullptr;
  int _drawStamp = 0;
  ViewUniforms _viewUniforms;
  // One stream buffer per Draw of a frame: refilling a buffer the GPU still reads would stall.
  std::vector<Buffers> _streams;
  size_t _nextStream = 0;
  Buffers* _stream = nullptr;
  std::vector<BatchVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Item> _items;
  std::map<const Material*, StaticEntry> _static;
  glm::vec2 _coveredMin{1.0f}, _coveredMax{-1.0f};
};

}  // namespace platform::gl
