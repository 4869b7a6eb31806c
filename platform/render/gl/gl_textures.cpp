/*
 * Keeps one GL texture per in-memory texture, keyed by its id. Bind is the way in: it looks up the
 * entry, uploads when there is no GL name yet or the version differs, and otherwise just binds.
 * The GL context must be current for every call and still be so at destruction.
 */
#include "platform/render/gl/gl_textures.h"

#include <algorithm>

namespace platform::gl {

TextureCache::TextureCache() : _white(1, 1, TextureFormat::Rgba8) {
  // Multiplying by white changes nothing, so a shader that samples a texture still works without
  // one.
  std::fill(_white.mutablePixels().begin(), _white.mutablePixels().end(), 255);
  _white.linearFilter = false;
}

TextureCache::~TextureCache() {
  for (auto& [id, entry] : _entries) glDeleteTextures(1, &entry.id);
}

namespace {
constexpr int kMipLevels = Texture::kMipLevels;

void UploadMips(const Texture& texture) {
  const std::vector<std::vector<uint8_t>>& levels = texture.mipLevels();
  int width = texture.width(), height = texture.height();
  for (int i = 1; i <= kMipLevels; ++i) {
    // Level i has half the size of the one before, never below 1, and sits at levels[i - 1]: a
    // 1024x512 texture has 512x256 in levels[0].
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[i - 1].data());
  }
}
}  // namespace

GLuint TextureCache::Upload(const Texture& texture, Entry& entry) {
  if (!entry.id) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  // Rows are tightly packed; GL's default alignment of 4 would misread single-channel rows whose
  // width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool rgba = texture.format() == TextureFormat::Rgba8;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.width(), texture.height(), 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  // Colour atlases shrink a lot on small screens: two mip levels keep them smooth (sprites are
  // padded enough for that); distance fields are sharp at any size without.
  bool mips = rgba && texture.linearFilter && texture.width() > 1;
  GLint magnify = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
  // Without mips the maximum level must be 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mips ? kMipLevels : 0);
  if (mips) UploadMips(texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mips ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.version = texture.version();
  return entry.id;
}

void TextureCache::Bind(const Texture* texture, int unit) {
  const Texture& t = texture ? *texture : _white;
  // The unit is chosen first because Upload binds the texture as well.
  glActiveTexture(GL_TEXTURE0 + unit);
  Entry& entry = _entries[t.id()];
  if (!entry.id || entry.version != t.version())
    Upload(t, entry);
  else
    glBindTexture(GL_TEXTURE_2D, entry.id);
}

}  // namespace platform::gl
