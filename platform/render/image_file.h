#pragma once
// PNG files of RGBA pixels (rows from the top down), for screenshots and image tests.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// False (and the reason in `error`) when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string* error);
// False (and the reason in `error`) when the file cannot be read as an image.
bool ReadPng(const std::string& path, Image* image, std::string* error);

}  // namespace platform
