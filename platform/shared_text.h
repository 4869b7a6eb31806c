#pragma once
// Text that copies share instead of copying: the names of objects and the keys they carry,
// for what is copied during a fight (a super attack's copy for every run) and would otherwise
// put every text longer than the string's own buffer on the heap again.
#include <memory>
#include <string>

#include "platform/block_pool.h"

namespace platform {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) {  // NOLINT: plain strings stand for shared text
    if (!text.empty()) _text = std::allocate_shared<const std::string>(BlockPool::Allocator<std::string>(), std::move(text));
  }
  SharedText(const char* text) : SharedText(std::string(text)) {}  // NOLINT

  const std::string& str() const { return _text ? *_text : Empty(); }
  bool empty() const { return !_text; }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::shared_ptr<const std::string> _text;
};

}  // namespace platform
