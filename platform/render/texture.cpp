#include "platform/render/texture.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _id(g_nextTextureId++) {
  _pixels.assign(static_cast<size_t>(width) * height * channels(), 0);
}

}  // namespace platform
