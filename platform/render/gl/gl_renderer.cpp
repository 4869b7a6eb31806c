#include "platform/render/gl/gl_api.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/gl/gl_scene_pass.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/gl/gl_ui_pass.h"
#include "platform/render/mesh_view.h"
#include "platform/render/render_registry.h"
#include "platform/render/ui_overlay.h"
#include "platform/render/world_overlays.h"
#include "platform/renderer.h"

namespace platform {

namespace {

// Where the small camera of a model command stands: around the subtree's bounds, in front of
// the root object (its +z side), turned by the view's yaw and pitch.
bool ModelCamera(const std::vector<MeshView*>& renderers, const SceneObject& root, const UiModelView& view,
                 glm::vec2 rectSize, CameraPose* pose, float* nearPlane, float* farPlane) {
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const MeshView* r : renderers) {
    glm::mat4 world = r->sceneObject()->localToWorldMatrix();
    glm::vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
    for (int i = 0; i < 8; ++i) {
      glm::vec3 corner(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
      glm::vec3 w(world * glm::vec4(corner, 1.0f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  if (lo.x > hi.x) return false;
  glm::vec3 centre = (lo + hi) * 0.5f;
  float radius = std::max(glm::length(hi - lo) * 0.5f, 1e-3f);
  glm::quat turn = root.rotation() * glm::angleAxis(glm::radians(view.yawDegrees), glm::vec3(0, 1, 0)) *
                   glm::angleAxis(glm::radians(-view.pitchDegrees), glm::vec3(1, 0, 0));
  glm::vec3 towardCamera = turn * glm::vec3(0, 0, 1);
  float halfV = glm::radians(view.fieldOfView) * 0.5f;
  float aspect = rectSize.y > 0 ? rectSize.x / rectSize.y : 1.0f;
  float halfH = std::atan(std::tan(halfV) * aspect);
  float distance = radius * std::max(view.padding, 0.1f) / std::sin(std::min(halfV, halfH));
  pose->position = centre + towardCamera * distance;
  pose->rotation = LookAlong(-towardCamera, turn * glm::vec3(0, 1, 0));
  pose->fieldOfView = view.fieldOfView;
  *nearPlane = std::max(distance - radius * 1.5f, 0.01f);
  *farPlane = distance + radius * 1.5f;
  return true;
}

// A colour and depth target the 3D scene is drawn into below the window's resolution.
class SceneTarget {
 public:
  ~SceneTarget() { Free(); }

  // Makes the target `size` pixels (keeping it when it already is) and draws into it.
  void Bind(glm::ivec2 size) {
    if (size != _size) {
      Free();
      _size = size;
      glGenFramebuffers(1, &_framebuffer);
      glGenRenderbuffers(2, _buffers);
      glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, _buffers[0]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _buffers[0]);
      glBindRenderbuffer(GL_RENDERBUFFER, _buffers[1]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _buffers[1]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  }

  // Stretches what was drawn over `framebuffer` (`size` pixels), only where the scene drew
  // (`coveredMin` to `coveredMax`, normalised device coordinates), and clears the rest to
  // `background`: there the target holds the background alone, and stretching costs about as
  // much as shading the window's every pixel once. The window's depth is cleared too.
  void Resolve(GLuint framebuffer, glm::ivec2 size, glm::vec4 background, glm::vec2 coveredMin,
               glm::vec2 coveredMax) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearColor(background.r, background.g, background.b, 1.0f);
    if (coveredMin.x > coveredMax.x || coveredMin.y > coveredMax.y) {
      glClear(GL_COLOR_BUFFER_BIT);
      return;
    }
    // In texels, two more each side (the linear filter reaches one further), on a grid whose
    // corners land on whole window pixels: the part stretches exactly like the whole would.
    glm::ivec2 step = _size / glm::ivec2(std::gcd(_size.x, size.x), std::gcd(_size.y, size.y));
    glm::vec2 lo = (coveredMin * 0.5f + 0.5f) * glm::vec2(_size) - 2.0f;
    glm::vec2 hi = (coveredMax * 0.5f + 0.5f) * glm::vec2(_size) + 2.0f;
    glm::ivec2 from = glm::max(glm::ivec2(glm::floor(lo / glm::vec2(step))) * step, glm::ivec2(0));
    glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(hi / glm::vec2(step))) * step, _size);
    glm::ivec2 windowFrom = from * size / _size, windowTo = to * size / _size;
    // The bands below, above, left and right of the stretched part.
    glEnable(GL_SCISSOR_TEST);
    for (glm::ivec4 band : {glm::ivec4(0, 0, size.x, windowFrom.y), glm::ivec4(0, windowTo.y, size.x, size.y),
                            glm::ivec4(0, windowFrom.y, windowFrom.x, windowTo.y),
                            glm::ivec4(windowTo.x, windowFrom.y, size.x, windowTo.y)}) {
      if (band.z <= band.x || band.w <= band.y) continue;
      glScissor(band.x, band.y, band.z - band.x, band.w - band.y);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, windowFrom.x, windowFrom.y, windowTo.x, windowTo.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }

 private:
  void Free() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_buffers[0]) glDeleteRenderbuffers(2, _buffers);
    _framebuffer = 0;
    _buffers[0] = _buffers[1] = 0;
    _size = glm::ivec2(0);
  }

  GLuint _framebuffer = 0;
  GLuint _buffers[2] = {0, 0};
  glm::ivec2 _size{0};
};

class GlRenderer : public Renderer {
 public:
  GlRenderer() {
    _ready = _scene.Init() && _ui.Init();
    if (!_ready) Log::Error("Renderer could not build its shaders; frames show only the background");
  }

  void SetRenderScale(float scale) override { _renderScale = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.5f, 1.0f); }

  void RenderFrame(Engine& engine, glm::ivec2 size) override {
    _stats = {};
    _size = size;
    GLint window = 0;  // not always 0: some platforms give the window a framebuffer object
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(size) * _renderScale)), glm::ivec2(1));
    bool scaled = _ready && sceneSize != size && Camera::main();
    if (scaled) _sceneTarget.Bind(sceneSize);
    glViewport(0, 0, scaled ? sceneSize.x : size.x, scaled ? sceneSize.y : size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glm::vec4 c = engine.activeScene() ? engine.activeScene()->backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!_ready) return;
    ReadyAhead();
    _scene.BeginFrame();
    _ui.BeginFrame();
    // Sprites point at the atlas before it has pixels; paint it here too, so an interface with
    // no 3D object drawn (which would paint it) still shows its images.
    ArtKit::Get().texture();

    glm::vec2 screen(size);
    auto drawModel = [this](const UiCommand& command, const std::optional<UiRect>& clip) { DrawModel(command, clip); };
    if (Camera* camera = Camera::main()) {
      const RenderRegistry& registry = RenderRegistry::Current();
      gl::SceneView view;
      view.camera = camera->pose();
      view.viewportSize = screen;
      view.nearPlane = camera->nearClipPlane;
      view.farPlane = camera->farClipPlane;
      view.renderers = registry.meshes;
      view.cullingMask = camera->cullingMask;
      _scene.Draw(view, _textures, _stats);
      // The interface stays sharp: only the scene is drawn at the lower resolution.
      if (scaled) _sceneTarget.Resolve(static_cast<GLuint>(window), size, c, _scene.coveredMin(), _scene.coveredMax());
      _worldOverlays.Clear();
      BuildWorldOverlays(view.camera, screen, _worldOverlays);
      _ui.Draw(_worldOverlays, size, _textures, drawModel, _stats);
    }
    UiOverlays::Collect(_interface, screen);
    _ui.Draw(_interface, size, _textures, drawModel, _stats);
    if (DebugGuiLayer* layer = DebugGui::Layer()) {
      glViewport(0, 0, size.x, size.y);
      layer->DrawDebugGui(size);
    }
  }

  bool ReadPixels(glm::ivec2 size, std::vector<uint8_t>* rgba) override {
    if (size.x <= 0 || size.y <= 0) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba->resize(raw.size());
    size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
      std::copy_n(&raw[static_cast<size_t>(size.y - 1 - y) * row], row, &(*rgba)[static_cast<size_t>(y) * row]);
    for (size_t i = 3; i < rgba->size(); i += 4) (*rgba)[i] = 255;
    return glGetError() == GL_NO_ERROR;
  }

  void Finish() override { glFinish(); }
  const RenderStats& stats() const override { return _stats; }

 private:
  // After the first frame, which is not held up by it, a piece a frame of what the first
  // level's frame would otherwise wait for: every program handed to the driver, the default
  // font's printable glyphs rasterised while it compiles them, the art kit's atlas uploaded,
  // then each program's answer taken.
  void ReadyAhead() {
    if (_readied || ++_framesDrawn < 2) return;
    if (_framesDrawn == 2) {
      _scene.StartEveryProgram();
      return;
    }
    if (RasteriseGlyphs()) return;
    if (!_atlasUploaded) {
      _textures.Bind(&ArtKit::Get().texture(), 0);
      _atlasUploaded = true;
      return;
    }
    _readied = !_scene.FinishNextProgram();
  }

  // A few more of the default font's glyphs; false once they all are.
  bool RasteriseGlyphs() {
    constexpr int kGlyphsPerFrame = 4;
    Font* font = Fonts::Default();
    if (!font || _nextGlyph > '~') return false;
    for (int i = 0; i < kGlyphsPerFrame && _nextGlyph <= '~'; ++i) font->Bitmap(_nextGlyph++);
    return true;
  }

  void DrawModel(const UiCommand& command, const std::optional<UiRect>& clip) {
    SceneObject* root = command.model.get();
    if (!root || !root->activeInTree()) return;
    std::vector<MeshView*> all, renderers;
    root->FindComponentsDownward<MeshView>(all);
    for (MeshView* r : all)
      if (r->enabled() && r->mesh && !r->mesh->indices.empty()) renderers.push_back(r);
    gl::SceneView view;
    if (!ModelCamera(renderers, *root, command.view, command.rect.size, &view.camera, &view.nearPlane, &view.farPlane))
      return;
    UiRect area = clip ? command.rect.Intersect(*clip) : command.rect;
    if (area.size.x < 1.0f || area.size.y < 1.0f) return;
    glm::ivec2 lo(glm::floor(command.rect.min())), hi(glm::ceil(command.rect.max()));
    glViewport(lo.x, _size.y - hi.y, hi.x - lo.x, hi.y - lo.y);
    glm::ivec2 clo(glm::floor(area.min())), chi(glm::ceil(area.max()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(clo.x, _size.y - chi.y, chi.x - clo.x, chi.y - clo.y);
    glDepthMask(GL_TRUE);
    const glm::vec4& bg = command.view.background;
    if (bg.a > 0.0f) {
      glClearColor(bg.r, bg.g, bg.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    view.viewportSize = glm::vec2(hi - lo);
    view.renderers = renderers;
    view.cullingMask = RenderLayer::kEverything;
    view.effects = false;
    view.staticCache = false;
    _scene.Draw(view, _textures, _stats);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _size.x, _size.y);
  }

  bool _ready = false;
  float _renderScale = 1.0f;
  SceneTarget _sceneTarget;
  glm::ivec2 _size{0};
  RenderStats _stats;
  gl::TextureCache _textures;
  gl::ScenePass _scene;
  int _framesDrawn = 0;
  bool _readied = false;
  bool _atlasUploaded = false;
  uint32_t _nextGlyph = '!';
  gl::UiPass _ui;
  UiDrawList _worldOverlays;
  UiDrawList _interface;
};

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace platform
