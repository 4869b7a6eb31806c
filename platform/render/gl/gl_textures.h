#pragma once
// GL copies of in-memory textures, uploaded on first use and again when their version moves.
#include "platform/render/gl/gl_api.h"

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"

namespace platform::gl {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Binds `texture` (null: plain white) to texture unit `unit`.
  void Bind(const Texture* texture, int unit);

 private:
  struct Entry {
    GLuint id = 0;
    uint32_t version = 0;
  };
  GLuint Upload(const Texture& texture, Entry& entry);

  std::unordered_map<uint64_t, Entry> _entries;
  Texture _white;
};

}  // namespace platform::gl
