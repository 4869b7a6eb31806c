#pragma once
// Text resources by path below the assets folder ("Nicknames" reads assets/Nicknames.txt).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace Resources {
// The assets folder: KITBASH_ASSETS when set, else the folder the build was made from.
std::filesystem::path AssetsDir();
// The text at `path` (relative to the assets folder, with or without ".txt"/".json"), or
// nothing when there is no such file. Paths that leave the assets folder are refused.
std::optional<std::string> LoadText(std::string_view path);
}  // namespace Resources

}  // namespace platform
