/*
 * Finds the assets folder and reads whole text files below it, trying the given name first, then
 * with .txt, then with .json.
 */
#include "platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace platform::Resources {

std::filesystem::path AssetsDir() {
  if (const char* dir = std::getenv("KITBASH_ASSETS")) return dir;
  return KITBASH_ASSETS_DIR;
}

std::optional<std::string> LoadText(std::string_view path) {
  std::filesystem::path relative(path);
  // Normalizing first resolves inner steps: a/../b becomes b and passes, while a/../../b becomes
  // ../b and is refused.
  if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
    Log::Error("Resources.LoadText(refused path outside the assets folder: " + std::string(path) + ")");
    return std::nullopt;
  }
  for (const char* extension : {"", ".txt", ".json"}) {
    std::filesystem::path full = AssetsDir() / relative;
    // Appends rather than replaces, so a name with a dot in it keeps its ending.
    full += extension;
    // A folder opens like a file on Linux and would read as empty text.
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) continue;
    std::ifstream in(full, std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace platform::Resources
