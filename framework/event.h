#pragma once
// A plain multicast event. Handlers are an object with a member function (removed again by
// the same pair) or any callable (removed by the id that Add returned); Listen adds either
// for as long as the subscription it returns is kept.
#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/handler_identity.h"
#include "platform/block_pool.h"
#include "platform/subscription.h"

namespace Vantel {

template <class... Args>
class Event {
 public:
  using HandlerId = HandlerIdentity;

  template <class C>
  void Add(C* object, void (C::*method)(Args...)) {
    KeepRoom();
    _handlers.push_back({HandlerIdentity::Of(object, typeid(C), method),
                         MakeCall([object, method](Args... args) { (object->*method)(args...); })});
  }
  template <class C>
  void Remove(C* object, void (C::*method)(Args...)) {
    Remove(HandlerIdentity::Of(object, typeid(C), method));
  }

  HandlerId Add(std::function<void(Args...)> callable) {
    HandlerIdentity id = HandlerIdentity::Fresh();
    KeepRoom();
    _handlers.push_back({id, MakeCall(std::move(callable))});
    return id;
  }
  // Handled until the subscription goes or is cancelled.
  template <class C>
  platform::Subscription Listen(C* object, void (C::*method)(Args...)) {
    return Listen([object, method](Args... args) { (object->*method)(args...); });
  }
  platform::Subscription Listen(std::function<void(Args...)> callable) {
    uint64_t serial = HandlerIdentity::NextSerial();
    KeepRoom();
    _handlers.push_back({HandlerIdentity::Serial(serial), MakeCall(std::move(callable))});
    return {_slot, this, serial, [](void* event, uint64_t token) {
              static_cast<Event*>(event)->Remove(HandlerIdentity::Serial(token));
            }};
  }

  // Removes the first handler with this identity; no effect when there is none. A handler
  // removed while raising is not called by that raising either: its owner may be gone.
  void Remove(const HandlerId& id) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
      if (it->removed || !(it->id == id)) continue;
      if (_raising > 0) {
        it->removed = true;
        _hasRemoved = true;
      } else {
        _handlers.erase(it);
      }
      return;
    }
  }

  // Handlers added while raising are called from the next raising on.
  void Invoke(Args... args) const {
    size_t count = _handlers.size();
    if (count == 0) return;
    RaiseScope scope(*this);
    for (size_t i = 0; i < count; ++i) {
      if (_handlers[i].removed) continue;
      // Held by a copy of the pointer: a handler that adds one may move the list. Copying the
      // pointer, unlike the function, never allocates, so raising an event costs no heap.
      std::shared_ptr<const Call> call = _handlers[i].call;
      (*call)(args...);
    }
  }

  bool empty() const { return count() == 0; }
  int count() const {
    return static_cast<int>(std::count_if(_handlers.begin(), _handlers.end(), [](const Handler& h) { return !h.removed; }));
  }

 private:
  using Call = std::function<void(Args...)>;
  // Handlers come and go in play (strike waiters): a list that grows keeps room for a few
  // more than it holds, so one come and gone leaves room for the next two.
  void KeepRoom() {
    if (_handlers.size() == _handlers.capacity()) _handlers.reserve(_handlers.size() * 2 + 2);
  }
  // Handlers come and go during a fight (strike waiters): kept blocks, not the heap.
  template <class F>
  static std::shared_ptr<const Call> MakeCall(F&& f) {
    return std::allocate_shared<const Call>(platform::BlockPool::Allocator<Call>(), std::forward<F>(f));
  }
  struct Handler {
    HandlerIdentity id;
    std::shared_ptr<const Call> call;
    bool removed = false;
  };
  // Removed handlers leave the list when the outermost raising ends, so indices hold meanwhile.
  struct RaiseScope {
    explicit RaiseScope(const Event& raised) : event(raised) { ++event._raising; }
    ~RaiseScope() {
      if (--event._raising > 0 || !event._hasRemoved) return;
      std::erase_if(event._handlers, [](const Handler& h) { return h.removed; });
      event._hasRemoved = false;
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    const Event& event;
  };
  mutable std::vector<Handler> _handlers;
  mutable int _raising = 0;
  mutable bool _hasRemoved = false;
  platform::HandleSlot _slot;  // what its subscriptions read to know it is still there
};

}  // namespace Vantel
