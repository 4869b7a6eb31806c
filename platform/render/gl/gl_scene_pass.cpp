/*
 * Draws one 3D view per call to Draw, in two phases. First the visible batches, blob shadows and
 * particles are gathered into shared vertex and index arrays plus a list of items, each an index
 * range with a material, blend and stage; then the arrays are uploaded once and the items drawn
 * stage by stage. Static batches keep buffers of their own between calls, while the rest is
 * streamed afresh. Gathering also widens the covered rectangle, which the renderer reads after
 * Draw to limit its stretch to the window. Shader variants are built when first needed, or ahead
 * of time by starting them all and then finishing one per call.
 */
#include "platform/render/gl/gl_scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/art_kit.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/directional_light.h"
#include "platform/render/gl/gl_shaders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_registry.h"

namespace platform::gl {

namespace {

// The outline kind gets a mode for its body here; its shell is a second draw with the flat mode,
// made in Draw.
int ModeOf(const Material* material) {
  if (!material) return shaders::kModeUnlit;
  switch (material->kind) {
    case MaterialKind::Lit: return material->highlightPerVertex ? shaders::kModeLitByVertex : shaders::kModeLit;
    case MaterialKind::Outline: return shaders::kModeOutline;
    case MaterialKind::Greyscale: return shaders::kModeGreyscale;
    case MaterialKind::Unlit: return shaders::kModeUnlit;
    case MaterialKind::Flat: return shaders::kModeFlat;
  }
  return shaders::kModeLit;
}

void SetBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Additive leaves the target's alpha alone. The other blend accumulates coverage: a half-opaque
  // source over alpha 1 gives 0.5 + 1 * 0.5 = 1, so an opaque target stays opaque.
  if (blend == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A quad of four vertices (corners in order around it) into the stream.
void PushQuad(std::vector<BatchVertex>& vertices, std::vector<uint32_t>& indices, const glm::vec3 corners[4],
              const glm::vec2 uvs[4], glm::vec3 normal, uint32_t color) {
  // Indices count from the start of the whole stream, so the offset is taken before the corners go
  // in: a second quad gets 4, 5, 6 and 4, 6, 7.
  auto base = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], normal, color, uvs[i]});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Same order around the quad as the corners passed to PushQuad, so changing one order without the
// other would turn or mirror the image.
void SpriteUvs(const Sprite& s, glm::vec2 out[4]) {
  out[0] = {s.uv.x, s.uv.y};
  out[1] = {s.uv.z, s.uv.y};
  out[2] = {s.uv.z, s.uv.w};
  out[3] = {s.uv.x, s.uv.w};
}

}  // namespace

ScenePass::~ScenePass() {
  for (Buffers& b : _streams) FreeBuffers(b);
  for (auto& [material, entry] : _static) FreeBuffers(entry.buffers);
}

ScenePass::Buffers ScenePass::MakeBuffers() {
  Buffers b;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ibo);
  // The vertex array records the element buffer binding and, for each attribute, the vertex buffer
  // bound at that moment, so it has to be bound first.
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, normal)));
  glEnableVertexAttribArray(2);
  // Four bytes normalised to 0..1, so a packed 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
  // Unbound so that a later element buffer binding does not replace the one recorded here.
  glBindVertexArray(0);
  return b;
}

void ScenePass::FreeBuffers(Buffers& b) {
  if (b.vbo) glDeleteBuffers(1, &b.vbo);
  if (b.ibo) glDeleteBuffers(1, &b.ibo);
  if (b.vao) glDeleteVertexArrays(1, &b.vao);
  // Zeroed ids make a second call harmless and let the vao test in AddBatches see that buffers are
  // needed.
  b = {};
}

bool ScenePass::Init() {
  // The common case (the fighters and the arena) is built up front, so a driver that cannot
  // compile the shader shows at once.
  return UseProgram(shaders::kModeLitByVertex, false) != nullptr;
}

void ScenePass::StartVariant(int mode, bool textured) {
  // Two slots per mode, plain then textured: mode 3 textured is slot 7. UseProgram must index the
  // same way.
  Variant& variant = _variants[static_cast<size_t>(mode * 2 + (textured ? 1 : 0))];
  // Lets StartEveryProgram run after Init without starting again the variant that Init already
  // built.
  if (variant.started) return;
  variant.started = true;
  std::string name = "mesh mode " + std::to_string(mode) + (textured ? " textured" : "");
  variant.program.Start(name.c_str(), shaders::MeshVertex(mode, textured).c_str(),
                        shaders::MeshFragment(mode, textured).c_str());
}

void ScenePass::StartEveryProgram() {
  for (int mode = 0; mode < shaders::kModeCount; ++mode) {
    StartVariant(mode, false);
    StartVariant(mode, true);
  }
}

void ScenePass::FinishVariant(Variant& variant) {
  // Set whatever the outcome, so a variant that failed is not built again on each use; its zero id
  // tells UseProgram to refuse it.
  variant.finished = true;
  if (variant.program.Finish()) {
    variant.program.Use();
    // Uniform values stay with the program, so the sampler is pointed at unit 0 just once;
    // SetMaterial binds its textures to that same unit.
    glUniform1i(variant.program.Uniform("uTexture"), 0);
  }
}

// True means a variant was dealt with, even if its build failed; false means none is waiting. The
// caller can therefore spread the waiting over frames by calling once in each.
bool ScenePass::FinishNextProgram() {
  for (Variant& variant : _variants) {
    if (!variant.started || variant.finished) continue;
    FinishVariant(variant);
    return true;
  }
  return false;
}

// Makes the variant current, building it on the spot if it was not finished ahead of time, which
// blocks until the driver is done. A null result means its build failed, and callers skip the
// draw.
Program* ScenePass::UseProgram(int mode, bool textured) {
  Variant& variant = _variants[static_cast<size_t>(mode * 2 + (textured ? 1 : 0))];
  if (!variant.finished) {
    StartVariant(mode, textured);
    FinishVariant(variant);
  }
  if (!variant.program.id()) return nullptr;
  Program& program = variant.program;
  if (_current != &variant) program.Use();
  _current = &variant;
  // View-wide uniforms go up once per program per Draw, since the program remembers them: ten
  // materials sharing a variant cost one upload. Draw must fill _viewUniforms and advance the
  // stamp before the first call here.
  if (variant.drawStamp != _drawStamp) {
    variant.drawStamp = _drawStamp;
    const ViewUniforms& u = _viewUniforms;
    glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(u.viewProj));
    // Worked out once here rather than for every pixel.
    glm::vec3 toLight = -u.light.direction;
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glm::vec3 lightColor = u.light.color * u.light.intensity;
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    // Midpoint and half difference: sky 0.6 and ground 0.2 give 0.4 and 0.2, whose sum is the sky
    // again and whose difference is the ground.
    glm::vec3 ambientMid = (u.light.ambientSky + u.light.ambientGround) * 0.5f;
    glm::vec3 ambientSlope = (u.light.ambientSky - u.light.ambientGround) * 0.5f;
    glUniform3fv(program.Uniform("uAmbientMid"), 1, glm::value_ptr(ambientMid));
    glUniform3fv(program.Uniform("uAmbientSlope"), 1, glm::value_ptr(ambientSlope));
    glUniform3fv(program.Uniform("uCameraPos"), 1, glm::value_ptr(u.cameraPosition));
    glUniform1f(program.Uniform("uInflate"), 0.0f);
  }
  return &program;
}

// Turns the indices appended since firstIndex into one item, so the caller notes the array's size
// before filling. An empty range adds nothing, for instance when no shadow is visible.
void ScenePass::AddStreamItem(Stage stage, const Material* material, BlendMode blend, size_t firstIndex) {
  int count = static_cast<int>(_indices.size() - firstIndex);
  if (count > 0) _items.push_back({stage, material, blend, _stream, static_cast<int>(firstIndex), count});
}

namespace {
// Nearer to the eye's plane than this (in clip space), a point can land anywhere on screen.
constexpr float kNearestShown = 1e-3f;
}  // namespace

// Needs clip.w of at least kNearestShown, as it divides by it. Clamping pins points off screen to
// the border: an x of 1.5 counts as 1.
void ScenePass::CoverClipPoint(const glm::vec4& clip) {
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  _coveredMin = glm::clamp(glm::min(_coveredMin, ndc), -1.0f, 1.0f);
  _coveredMax = glm::clamp(glm::max(_coveredMax, ndc), -1.0f, 1.0f);
}

void ScenePass::Cover(std::span<const glm::vec3> points) {
  for (const glm::vec3& point : points) {
    glm::vec4 clip = _viewUniforms.viewProj * glm::vec4(point, 1.0f);
    // Unlike CoverBox, this does not cut the shape at the eye's plane; one point too near or
    // behind makes the whole screen count as covered, which is larger than needed but never too
    // small.
    if (clip.w < kNearestShown) {
      _coveredMin = glm::vec2(-1.0f);
      _coveredMax = glm::vec2(1.0f);
      return;
    }
    CoverClipPoint(clip);
  }
}

void ScenePass::CoverBox(glm::vec3 lo, glm::vec3 hi) {
  // Only the part of the box in front of the eye shows: where an edge passes behind it, the
  // point where it does stands in for the corner behind.
  glm::vec4 clip[8];
  // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 is high x,
  // low y, high z. Neighbouring corners differ in one bit.
  for (int i = 0; i < 8; ++i)
    clip[i] = _viewUniforms.viewProj * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
  for (int i = 0; i < 8; ++i) {
    bool shown = clip[i].w >= kNearestShown;
    if (shown) CoverClipPoint(clip[i]);
    for (int axis = 1; axis < 8; axis <<= 1) {
      int j = i | axis;
      // Setting a bit that is already set gives i back, so each of the twelve edges is met once,
      // from its lower corner. Edges with both ends on the same side of the limit need no cut.
      if (j == i || shown == (clip[j].w >= kNearestShown)) continue;
      // One end is below the limit and the other is not, so the divisor cannot be zero. With w of
      // -1 and 3, t is 1.001 / 4, about a quarter of the way along.
      float t = (kNearestShown - clip[i].w) / (clip[j].w - clip[i].w);
      CoverClipPoint(clip[i] + (clip[j] - clip[i]) * t);
    }
  }
}

namespace {
// How far the batch reaches from the eye: its farthest bounds corner.
float FarthestReach(const MeshBatch& batch, const glm::vec3& eye) {
  // Takes the farther bound on each axis. Seen from the origin, a box from (1, 0, 2) to (3, 0, 4)
  // gives (3, 0, 4), a reach of 5.
  return glm::length(glm::max(glm::abs(batch.boundsMin - eye), glm::abs(batch.boundsMax - eye)));
}
}  // namespace

void ScenePass::AddBatches(const SceneView& view, RenderStats& stats) {
  // The second value is how many pixels one world unit spans at distance 1: a view 1080 pixels
  // high with a 90 degree field gives 1080 / (2 * 1) = 540.
  ViewScale scale{view.camera.position,
                  view.viewportSize.y / (2.0f * std::tan(glm::radians(view.camera.fieldOfView) * 0.5f))};
  std::vector<MeshBatch> batches = MeshBatcher::Group(view.renderers, view.cullingMask, scale);
  // Backdrops first, in the order their meshes were turned on (each covers the ones before); then
  // opaque batches that end near the eye first: what they hide fails the depth test unshaded.
  glm::vec3 eye = view.camera.position;
  // The pointers lead into batches, which must not grow or be reordered from here on.
  std::vector<const MeshBatch*> ordered;
  for (const MeshBatch& batch : batches) ordered.push_back(&batch);
  std::stable_sort(ordered.begin(), ordered.end(), [&](const MeshBatch* a, const MeshBatch* b) {
    // Two backdrops compare as equal both ways, so the stable sort leaves them in the order Group
    // returned them.
    if (a->material->backdrop || b->material->backdrop) return a->material->backdrop && !b->material->backdrop;
    return FarthestReach(*a, eye) < FarthestReach(*b, eye);
  });
  std::vector<const MeshBatch*> transparent;
  for (const MeshBatch* each : ordered) {
    const MeshBatch& batch = *each;
    ++stats.meshBatches;
    // Outline shells stand out of the bounds by their width.
    float grow = batch.material->kind == MaterialKind::Outline ? batch.material->outlineWidth : 0.0f;
    CoverBox(batch.boundsMin - grow, batch.boundsMax + grow);
    // Tested before the backdrop flag and the static cache, so a see-through batch is always
    // streamed and sorted by distance, whatever else it is marked as.
    if (batch.material->transparent()) {
      transparent.push_back(&batch);
      continue;
    }
    Stage stage = batch.material->backdrop ? Stage::Backdrop : Stage::Opaque;
    if (view.staticCache && batch.isStatic) {
      // The cache has one entry per material, and the items point at its buffers rather than
      // copying vertices, so this relies on a material having a single static batch in the view.
      StaticEntry& entry = _static[batch.material];
      if (!entry.buffers.vao) entry.buffers = MakeBuffers();
      // The signature stands for the batch's content; while it matches, the uploaded vertices are
      // drawn again. The count test forces a fill for a new entry even if its initial signature
      // happens to match.
      if (entry.signature != batch.signature || entry.indexCount == 0) {
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        MeshBatcher::Fill(batch, vertices, indices);
        glBindBuffer(GL_ARRAY_BUFFER, entry.buffers.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        // This binding is recorded by whichever vertex array is bound, so no foreign one may be
        // bound here. MakeBuffers and Draw both leave none bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        entry.signature = batch.signature;
        entry.indexCount = static_cast<int>(indices.size());
      } else {
        ++stats.staticBatchesReused;
      }
      // Keeps the entry through the sweep in Draw, which would otherwise free the buffers this
      // item is about to draw from.
      entry.used = true;
      _items.push_back({stage, batch.material, BlendMode::Opaque, &entry.buffers, 0, entry.indexCount});
      continue;
    }
    size_t first = _indices.size();
    MeshBatcher::Fill(batch, _vertices, _indices);
    AddStreamItem(stage, batch.material, BlendMode::Opaque, first);
  }
  // Far to near, so nearer see-through surfaces blend over farther ones.
  std::stable_sort(transparent.begin(), transparent.end(), [&](const MeshBatch* a, const MeshBatch* b) {
    // Measured to the centre, not the farthest corner as for opaque batches, and for whole
    // batches: triangles inside one are not sorted.
    return glm::distance(a->centre, eye) > glm::distance(b->centre, eye);
  });
  for (const MeshBatch* batch : transparent) {
    size_t first = _indices.size();
    MeshBatcher::Fill(*batch, _vertices, _indices);
    AddStreamItem(Stage::Transparent, batch->material, batch->material->blend, first);
  }
}

void ScenePass::AddShadows() {
  const Sprite& blob = ArtKit::Get().Get("blob-shadow");
  glm::vec2 uvs[4];
  SpriteUvs(blob, uvs);
  size_t first = _indices.size();
  for (const BlobShadow* shadow : RenderRegistry::Current().shadows) {
    float opacity = shadow->currentOpacity();
    float r = shadow->currentRadius();
    if (opacity <= 0.0f || r <= 0.0f) continue;
    glm::vec3 p = shadow->sceneObject()->position();
    // The height comes from the ground, not the object, so the shadow stays down when the object
    // rises. The small lift, with the polygon offset in Draw, keeps it from flickering against the
    // floor.
    glm::vec3 c(p.x, shadow->groundHeight + 0.005f, p.z);
    glm::vec3 corners[4] = {c + glm::vec3(-r, 0, r), c + glm::vec3(r, 0, r), c + glm::vec3(r, 0, -r), c + glm::vec3(-r, 0, -r)};
    // The opacity travels in the vertex colour, which lets shadows of different strength share one
    // item and one draw call.
    PushQuad(_vertices, _indices, corners, uvs, {0, 1, 0}, MeshBatcher::PackColor({1, 1, 1, opacity}));
    Cover(corners);
  }
  AddStreamItem(Stage::Shadow, nullptr, BlendMode::Alpha, first);
}

void ScenePass::AddParticles(const SceneView& view) {
  // The camera's own axes span every quad, so particles face the view squarely however it is
  // turned.
  glm::vec3 right = view.camera.rotation * glm::vec3(1, 0, 0);
  glm::vec3 up = view.camera.rotation * glm::vec3(0, 1, 0);
  glm::vec3 facing = view.camera.rotation * glm::vec3(0, 0, -1);
  const ParticleSystem* previous = nullptr;
  size_t first = _indices.size();
  for (const ParticleSystem* system : RenderRegistry::Current().particles) {
    if (system->particles().empty()) continue;
    // An item has a single blend, so a change closes the current range: alpha, alpha, additive,
    // alpha makes three items. Systems are not regrouped by blend, which keeps their drawing
    // order; empty ones were skipped and split nothing.
    if (previous && previous->blend != system->blend) {
      AddStreamItem(Stage::Particle, nullptr, previous->blend, first);
      first = _indices.size();
    }
    previous = system;
    glm::vec2 uvs[4];
    SpriteUvs(ArtKit::Get().Get(system->sprite), uvs);
    for (const Particle& p : system->particles()) {
      float h = system->SizeOf(p) * 0.5f;
      glm::vec3 corners[4] = {p.position + (-right + up) * h, p.position + (right + up) * h, p.position + (right - up) * h,
                              p.position + (-right - up) * h};
      PushQuad(_vertices, _indices, corners, uvs, facing, MeshBatcher::PackColor(system->ColorOf(p)));
      Cover(corners);
    }
  }
  // The last run has no following change to close it. With no particles at all, previous is still
  // null.
  if (previous) AddStreamItem(Stage::Particle, nullptr, previous->blend, first);
}

bool ScenePass::SetMaterial(const Material* material, TextureCache& textures) {
  // No material means shadow or particle quads. Their coordinates already point into the art kit's
  // atlas, hence the full rectangle, and their colour is in the vertices, hence plain white.
  if (!material) {
    Program* program = UseProgram(shaders::kModeUnlit, true);
    if (!program) return false;
    glUniform4f(program->Uniform("uColor"), 1, 1, 1, 1);
    glUniform4f(program->Uniform("uUvRect"), 0, 0, 1, 1);
    textures.Bind(&ArtKit::Get().texture(), 0);
    return true;
  }
  Program* program = UseProgram(ModeOf(material), material->texture != nullptr);
  if (!program) return false;
  glUniform4fv(program->Uniform("uColor"), 1, glm::value_ptr(material->color));
  glUniform4fv(program->Uniform("uUvRect"), 1, glm::value_ptr(material->uvRect));
  glUniform4fv(program->Uniform("uRimColor"), 1, glm::value_ptr(material->outlineColor));
  if (material->texture) textures.Bind(material->texture.get(), 0);
  return true;
}

void ScenePass::DrawItem(const Item& item, RenderStats& stats) {
  glBindVertexArray(item.buffers->vao);
  // The offset is in bytes, not indices: an item starting at index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.triangles += item.indexCount / 3;
}

void ScenePass::Draw(const SceneView& view, TextureCache& textures, RenderStats& stats) {
  _vertices.clear();
  _indices.clear();
  _items.clear();
  if (_nextStream == _streams.size()) _streams.push_back(MakeBuffers());
  // Taken after any push_back, since growing the list may move its elements. Items keep this
  // pointer, and they are cleared at the start of the next Draw.
  _stream = &_streams[_nextStream++];
  for (auto& [material, entry] : _static) entry.used = false;
  _viewUniforms.light = DirectionalLight::Current();
  _viewUniforms.viewProj =
      CameraMath::Projection(view.camera.fieldOfView, view.viewportSize, view.nearPlane, view.farPlane) *
      CameraMath::View(view.camera);
  _viewUniforms.cameraPosition = view.camera.position;
  // Starts inside out, with the minimum above the maximum, which the renderer's Resolve takes as
  // nothing drawn.
  _coveredMin = glm::vec2(1.0f);
  _coveredMax = glm::vec2(-1.0f);

  AddBatches(view, stats);
  if (view.effects) {
    AddShadows();
    AddParticles(view);
  }
  // A view without the cache, such as a model in the interface, marks no entries as used; sweeping
  // then would throw away the main scene's buffers and force a refill next frame. The sweep comes
  // before the early return so that buffers are freed even when nothing is left to draw.
  if (view.staticCache) {
    for (auto it = _static.begin(); it != _static.end();) {
      if (it->second.used) {
        ++it;
        continue;
      }
      FreeBuffers(it->second.buffers);
      it = _static.erase(it);
    }
  }
  if (_items.empty()) return;

  glBindVertexArray(_stream->vao);
  glBindBuffer(GL_ARRAY_BUFFER, _stream->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(BatchVertex)), _vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _stream->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
               GL_STREAM_DRAW);

  // A new stamp makes each program take this view's uniforms on first use. Forgetting the current
  // program matters too, because other passes, or a variant finished between draws, may have bound
  // a different one.
  ++_drawStamp;
  _current = nullptr;

  // Triangles are counter-clockwise in right-handed terms; seen through a left-handed camera
  // that is clockwise on screen.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  SetBlend(BlendMode::Opaque);
  // With the test off OpenGL writes no depth either, so backdrops simply paint over each other in
  // order and cannot hide the scene that follows.
  glDisable(GL_DEPTH_TEST);
  for (const Item& item : _items)
    if (item.stage == Stage::Backdrop && SetMaterial(item.material, textures)) DrawItem(item, stats);
  glEnable(GL_DEPTH_TEST);
  for (const Item& item : _items) {
    if (item.stage != Stage::Opaque) continue;
    if (SetMaterial(item.material, textures)) DrawItem(item, stats);
  }

  // Outline shells: the back faces of the part, pushed out along the normals, in flat colour.
  glCullFace(GL_FRONT);
  for (const Item& item : _items) {
    // Opaque items always carry a material, as they come from batches. The same index range is
    // drawn a second time, so an outlined part costs two draw calls.
    if (item.stage != Stage::Opaque || item.material->kind != MaterialKind::Outline) continue;
    Program* flat = UseProgram(shaders::kModeFlat, false);
    if (!flat) break;
    glUniform1f(flat->Uniform("uInflate"), item.material->outlineWidth);
    glUniform4fv(flat->Uniform("uColor"), 1, glm::value_ptr(item.material->outlineColor));
    DrawItem(item, stats);
  }
  glCullFace(GL_BACK);

  // See-through surfaces are still tested against the opaque depth but leave none of their own, so
  // they do not cut holes in what is blended after them.
  glDepthMask(GL_FALSE);
  for (Stage stage : {Stage::Shadow, Stage::Transparent, Stage::Particle}) {
    if (stage == Stage::Shadow) {
      // Shadows and particles are flat quads shown from either side, whatever their winding; the
      // transparent meshes between them get culling back.
      glDisable(GL_CULL_FACE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      // Pulls the shadows slightly toward the eye in depth, so they win over the ground they lie
      // on. It is switched off after this stage so the others keep their true depth.
      glPolygonOffset(-1.0f, -1.0f);
    }
    if (stage == Stage::Transparent) glEnable(GL_CULL_FACE);
    if (stage == Stage::Particle) glDisable(GL_CULL_FACE);
    for (const Item& item : _items) {
      if (item.stage != stage) continue;
      SetBlend(item.blend);
      if (SetMaterial(item.material, textures)) DrawItem(item, stats);
    }
    if (stage == Stage::Shadow) glDisable(GL_POLYGON_OFFSET_FILL);
  }
  // Depth clears obey this mask as well, so leaving it off would make a later clear of the depth
  // buffer do nothing.
  glDepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

}  // namespace platform::gl
