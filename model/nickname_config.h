#pragma once
// The pool of display names for opponents.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace Client {

class NicknameConfig : public platform::Object {
 public:
  std::vector<std::string> nicknames;

  // A uniformly drawn entry; "" when the pool is empty.
  std::string GetRandomNickname() const;

  // One name per line; blank lines and surrounding spaces are dropped.
  static std::vector<std::string> ParseLines(std::string_view text);
};

}  // namespace Client
