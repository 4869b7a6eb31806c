#pragma once
// A listener's place in an event, held by whoever listens: it unsubscribes when it goes, when
// it is given another, or when cancelled. An event that went first leaves nothing to cancel.
// Events hand them out from Listen; a component keeps those it makes as it turns on with
// WhileOn, and the engine ends them as it turns off.
#include <cstdint>
#include <utility>

#include "platform/object.h"

namespace platform {

class [[nodiscard]] Subscription {
 public:
  using End = void (*)(void* event, uint64_t token);

  Subscription() = default;
  // `end(event, token)` removes the listener `token` names from `event`, whose slot is `slot`.
  Subscription(const HandleSlot& slot, void* event, uint64_t token, End end)
      : _event(event), _seen(slot.seen()), _token(token), _end(end) {}
  Subscription(Subscription&& other) noexcept
      : _event(other._event), _seen(other._seen), _token(other._token), _end(std::exchange(other._end, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      _event = other._event;
      _seen = other._seen;
      _token = other._token;
      _end = std::exchange(other._end, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  // Unsubscribes now; later calls do nothing.
  void Cancel() {
    if (End end = std::exchange(_end, nullptr); end && _seen.Holds()) end(_event, _token);
  }
  // Still listening: not ended, and the event still there.
  explicit operator bool() const { return _end && _seen.Holds(); }

 private:
  void* _event = nullptr;
  HandleSlot::Seen _seen;
  uint64_t _token = 0;
  End _end = nullptr;
};

}  // namespace platform
