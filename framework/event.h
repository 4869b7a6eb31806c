#pragma once
// A plain multicast event. Handlers are an object with a member function (removed again by
// the same pair) or any callable (removed by the id that Add returned).
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/handler_identity.h"

namespace Vantel {

template <class... Args>
class Event {
 public:
  using HandlerId = HandlerIdentity;

  template <class C>
  void Add(C* object, void (C::*method)(Args...)) {
    _handlers.push_back({HandlerIdentity::Of(object, typeid(C), method),
                         [object, method](Args... args) { (object->*method)(args...); }});
  }
  template <class C>
  void Remove(C* object, void (C::*method)(Args...)) {
    Remove(HandlerIdentity::Of(object, typeid(C), method));
  }

  HandlerId Add(std::function<void(Args...)> callable) {
    HandlerIdentity id = HandlerIdentity::Fresh();
    _handlers.push_back({id, std::move(callable)});
    return id;
  }
  // Removes the first handler with this identity; no effect when there is none.
  void Remove(const HandlerId& id) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
      if (!(it->id == id)) continue;
      _handlers.erase(it);
      return;
    }
  }

  // Handlers added or removed while raising take effect from the next raising.
  void Invoke(Args... args) const {
    if (_handlers.empty()) return;
    std::vector<Handler> handlers = _handlers;
    for (auto& handler : handlers) handler.call(args...);
  }

  bool empty() const { return _handlers.empty(); }
  int count() const { return static_cast<int>(_handlers.size()); }

 private:
  struct Handler {
    HandlerIdentity id;
    std::function<void(Args...)> call;
  };
  std::vector<Handler> _handlers;
};

}  // namespace Vantel
