/*
 * Splits text into trimmed names and draws one name at random.
 */
#include "model/nickname_config.h"

#include "platform/random.h"

namespace Client {

std::string NicknameConfig::GetRandomNickname() const {
  // An empty pool has no valid index to draw.
  if (nicknames.empty()) return "";
  return nicknames[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(nicknames.size())))];
}

std::vector<std::string> NicknameConfig::ParseLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. It is handled apart because npos + 1 wraps to 0, which
    // would repeat the same text forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    size_t last = line.find_last_not_of(" \t\r");
    lines.emplace_back(line.substr(first, last - first + 1));
  }
  return lines;
}

}  // namespace Client
