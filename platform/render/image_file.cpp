#include "platform/render/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace platform {

bool WritePng(const std::string& path, const Image& image, std::string* error) {
  size_t expected = static_cast<size_t>(image.width) * image.height * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    if (error) *error = "no pixels to write to " + path;
    return false;
  }
  // Screenshots are written while a player (or a test) waits: light compression and one
  // filter for every row instead of trying all five.
  stbi_write_png_compression_level = 2;
  stbi_write_force_png_filter = 4;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    if (error) *error = "could not write " + path;
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Image* image, std::string* error) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    if (error) *error = "could not read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  image->width = width;
  image->height = height;
  image->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace platform
