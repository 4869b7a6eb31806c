/*
 * Turns a list of interface commands into vertices and batches, then draws them in list order.
 * Build walks the commands, keeps the clip stack and appends to one shared vertex array;
 * neighbours with the same texture, clip and shader kind share a batch. Draw uploads that array
 * once and runs through the batches, handing models to a callback between them. The batches point
 * into the command list, so it must stay unchanged until Draw returns.
 */
#include "platform/render/gl/gl_ui_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/render/art_kit.h"
#include "platform/render/font.h"
#include "platform/render/gl/gl_shaders.h"
#include "platform/render/mesh_batcher.h"

namespace platform::gl {

namespace {
float ModeOf(UiMaterial material) { return material == UiMaterial::Greyscale ? 1.0f : 0.0f; }
constexpr float kTextMode = 2.0f;
}  // namespace

UiPass::~UiPass() {
  for (Buffer& b : _buffers) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
}

bool UiPass::Init() {
  if (!_sprites.Build("ui sprites", shaders::kUiVertex, shaders::kUiSpriteFragment) ||
      !_text.Build("ui text", shaders::kUiVertex, shaders::kUiTextFragment))
    return false;
  // glUniform1i writes to the program in use, hence the Use calls. Programs keep their sampler
  // units, so Draw need not set them again: sprites read unit 0, text unit 1.
  _sprites.Use();
  glUniform1i(_sprites.Uniform("uImage"), 0);
  _text.Use();
  glUniform1i(_text.Uniform("uFont"), 1);
  return true;
}

UiPass::Buffer UiPass::MakeBuffer() {
  Buffer b;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glBindVertexArray(b.vao);
  // The vertex array records the buffer bound at each glVertexAttribPointer call, so the buffer
  // must be bound first. Draw can then refill it and bind just the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // Packed colour bytes are normalised: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, outline)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mode)));
  glBindVertexArray(0);
  return b;
}

// Returns the batch that the next vertices belong to; the caller must append them to _vertices at
// once and raise count by as many, since a batch is one unbroken run. Only the last batch can be
// joined, because reaching further back would change what is drawn over what. The reference holds
// until the next batch is added.
UiPass::Batch& UiPass::Current(const Texture* texture, bool text) {
  std::optional<UiRect> clip;
  if (!_clipStack.empty()) clip = _clipStack.back();
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    if (!last.model && last.clip == clip && last.text == text && last.texture == texture) return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.text = text;
  batch.clip = clip;
  batch.first = static_cast<int>(_vertices.size());
  _batches.push_back(batch);
  return _batches.back();
}

void UiPass::AddQuad(const UiCommand& c) {
  if (c.color.a <= 0.0f) return;  // faded out or an invisible touch area: nothing to blend
  const Texture* image = c.texture ? c.texture : &ArtKit::Get().texture();
  Batch& batch = Current(image, false);
  uint32_t color = MeshBatcher::PackColor(c.color);
  glm::vec2 mode(ModeOf(c.material), 0.5f);
  for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back({c.corners[i], c.uvs[i], color, 0u, mode});
  batch.count += 6;
}

// Takes the vertices as a plain triangle list, so their count must be a multiple of three, or the
// triangles of later commands joined to the same batch would shift.
void UiPass::AddTriangles(const UiCommand& c) {
  const Texture* image = c.texture ? c.texture : &ArtKit::Get().texture();
  Batch& batch = Current(image, false);
  glm::vec2 mode(ModeOf(c.material), 0.5f);
  for (const UiVertex& v : c.vertices) _vertices.push_back({v.position, v.uv, MeshBatcher::PackColor(v.color), 0u, mode});
  batch.count += static_cast<int>(c.vertices.size());
}

void UiPass::AddText(const UiCommand& c) {
  Font* font = c.style.font ? c.style.font : Fonts::Default();
  bool outlined = c.style.outlineWidth > 0.0f && c.style.outlineColor.a > 0.0f;
  // Text with an invisible fill still goes on when its outline shows.
  if (!font || (c.style.color.a <= 0.0f && !outlined)) return;
  TextLayoutOptions options;
  options.fontSize = c.style.fontSize;
  options.maxWidth = c.style.wrap ? c.rect.size.x : 0.0f;
  options.align = c.style.align;
  options.lineSpacing = c.style.lineSpacing;
  TextLayout layout = LayoutText(*font, c.text, options);
  glm::vec2 origin = AlignInRect(layout.size, c.rect, c.style.align, c.style.verticalAlign);
  float scale = c.style.fontSize / Font::kSdfSize;
  // The field falls by 1/kSdfSpread of its range (0.5 of it per side) per rasterised pixel.
  float perPixel = 0.5f / Font::kSdfSpread;
  float edge = 0.5f;
  uint32_t outline = 0;
  if (outlined) {
    // Moves the edge outward from the glyph's own at 0.5. With a scale of 0.5, a 2 pixel outline
    // spans 4 atlas pixels; if kSdfSpread were 8, that is 4 * 0.0625 = 0.25, so the edge is 0.25.
    // The floor keeps it above zero, where the outline would fill the whole quad.
    edge = std::max(0.5f - c.style.outlineWidth / scale * perPixel, 0.04f);
    outline = MeshBatcher::PackColor(c.style.outlineColor);
  }
  // Glyphs go into the atlas first, so the batch sees the atlas it will draw from.
  std::vector<const GlyphBitmap*> bitmaps;
  bitmaps.reserve(layout.glyphs.size());
  // These pointers are read after later Bitmap calls, so the font must keep its bitmaps in place
  // while it adds glyphs.
  for (const PlacedGlyph& g : layout.glyphs) bitmaps.push_back(&font->Bitmap(g.codepoint));
  Batch& batch = Current(&font->atlas(), true);
  uint32_t color = MeshBatcher::PackColor(c.style.color);
  glm::vec2 mode(kTextMode, edge);
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const GlyphBitmap& b = *bitmaps[i];
    if (b.empty) continue;
    glm::vec2 p0 = origin + layout.glyphs[i].origin + b.offset * scale;
    glm::vec2 p1 = p0 + b.size * scale;
    glm::vec2 corners[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
    glm::vec2 uvs[4] = {{b.uv.x, b.uv.y}, {b.uv.z, b.uv.y}, {b.uv.z, b.uv.w}, {b.uv.x, b.uv.w}};
    for (int k : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[k], uvs[k], color, outline, mode});
    batch.count += 6;
  }
}

void UiPass::Build(const UiDrawList& list) {
  _vertices.clear();
  _batches.clear();
  _clipStack.clear();
  for (const UiCommand& c : list.commands()) {
    switch (c.kind) {
      case UiCommand::Kind::Quad: AddQuad(c); break;
      case UiCommand::Kind::Triangles: AddTriangles(c); break;
      case UiCommand::Kind::Text: AddText(c); break;
      case UiCommand::Kind::Model: {
        // A model gets a batch of its own without vertices. Current does not join it, so interface
        // drawn after the model stays on top of it.
        Batch batch;
        batch.model = &c;
        if (!_clipStack.empty()) batch.clip = _clipStack.back();
        batch.first = static_cast<int>(_vertices.size());
        _batches.push_back(batch);
        break;
      }
      case UiCommand::Kind::PushClip:
        // Stores the intersection with the enclosing clip, so the top of the stack is the whole
        // clip in force.
        _clipStack.push_back(_clipStack.empty() ? c.rect : _clipStack.back().Intersect(c.rect));
        break;
      case UiCommand::Kind::PopClip:
        if (!_clipStack.empty()) _clipStack.pop_back();
        break;
    }
  }
}

void UiPass::SetScissor(const std::optional<UiRect>& clip, glm::ivec2 fb) const {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // Rounds outward so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21.
  glm::ivec2 lo(glm::floor(clip->min())), hi(glm::ceil(clip->max()));
  // Scissor rows count from the bottom: with a framebuffer 600 high, a clip from y 100 to 250
  // starts at 350 and is 150 high. Clips that do not overlap may give a negative size, which GL
  // rejects, so it becomes 0.
  glScissor(lo.x, fb.y - hi.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
}

// The drawModel callback must not call Draw on this pass, since Build would clear the batches
// being walked.
void UiPass::Draw(const UiDrawList& list, glm::ivec2 fb, TextureCache& textures, const ModelDrawer& drawModel,
                  RenderStats& stats) {
  stats.uiCommands += static_cast<int>(list.commands().size());
  Build(list);
  if (_batches.empty()) return;
  if (_nextBuffer == _buffers.size()) _buffers.push_back(MakeBuffer());
  const Buffer& buffer = _buffers[_nextBuffer++];
  glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
  // Passing null asks for fresh storage, so the driver need not wait for draws still reading the
  // old contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  if (!_vertices.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data());
  const Program* current = nullptr;
  auto prepare = [&] {
    glViewport(0, 0, fb.x, fb.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: half-transparent over
    // empty leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Program* program : {&_sprites, &_text}) {
      program->Use();
      glUniform2f(program->Uniform("uScreenSize"), static_cast<float>(fb.x), static_cast<float>(fb.y));
    }
    // The loop above ends with the text program in use.
    current = &_text;
    glBindVertexArray(buffer.vao);
  };
  prepare();
  for (const Batch& batch : _batches) {
    if (batch.model) {
      glDisable(GL_SCISSOR_TEST);
      drawModel(*batch.model, batch.clip);
      // Drawing a model may change the viewport, depth, blending, program and vertex array, so
      // they are all set again.
      prepare();
      continue;
    }
    // Text made up of empty glyphs, such as spaces, leaves a batch with no vertices.
    if (batch.count == 0) continue;
    SetScissor(batch.clip, fb);
    Program* program = batch.text ? &_text : &_sprites;
    if (program != current) program->Use();
    current = program;
    textures.Bind(batch.texture, batch.text ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++stats.drawCalls;
    stats.triangles += batch.count / 3;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace platform::gl
