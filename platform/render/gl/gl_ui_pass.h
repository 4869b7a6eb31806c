#pragma once
// Draws an interface draw list: consecutive commands of one kind (images or text) that share
// their texture and clip become one draw call; a model command is drawn in between by the
// scene pass.
#include "platform/render/gl/gl_api.h"

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/ui_draw_list.h"
#include "platform/renderer.h"

namespace platform::gl {

class UiPass {
 public:
  using ModelDrawer = std::function<void(const UiCommand& command, const std::optional<UiRect>& clip)>;

  UiPass() = default;
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  bool Init();
  // Called once per frame before the first Draw: vertex buffers are reused from here on.
  void BeginFrame() { _nextBuffer = 0; }
  void Draw(const UiDrawList& list, glm::ivec2 framebufferSize, TextureCache& textures, const ModelDrawer& drawModel,
            RenderStats& stats);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint32_t color;
    uint32_t outline;
    glm::vec2 mode;
  };
  struct Batch {
    const Texture* texture = nullptr;  // the image atlas, or the font's for text
    bool text = false;
    std::optional<UiRect> clip;
    int first = 0;
    int count = 0;
    const UiCommand* model = nullptr;
  };

  void Build(const UiDrawList& list);
  Batch& Current(const Texture* texture, bool text);
  void AddQuad(const UiCommand& c);
  void AddTriangles(const UiCommand& c);
  void AddText(const UiCommand& c);
  void SetScissor(const std::optional<UiRect>& clip, glm::ivec2 framebufferSize) const;

  struct Buffer {
    GLuint vao = 0, vbo = 0;
  };
  Buffer MakeBuffer();

  Program _sprites;
  Program _text;
  // One buffer per Draw of a frame, so no draw waits for the one before.
  std::vector<Buffer> _buffers;
  size_t _nextBuffer = 0;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<UiRect> _clipStack;
};

}  // namespace platform::gl
