#pragma once
// A multicast event whose handlers run in ascending order of an integer key chosen by each
// subscriber. The data travels by reference, so a handler may change it for the ones after
// it, and any handler can stop the rest by setting `needBreak`.
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/handler_identity.h"

namespace Vantel::CustomEvent {

struct EventOptions {
  bool needBreak = false;
};

// Common base so injectors can keep events of every data type in one list.
class IOrderableEvent {
 public:
  virtual ~IOrderableEvent() = default;
};

template <class T>
class OrderableEvent : public IOrderableEvent {
 public:
  using Signature = void(T& data, EventOptions& eventOptions);

  class Action {
   public:
    // A free function (the same function compares equal) or any other callable (only this
    // Action and its copies compare equal).
    template <class F>
      requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<F&, T&, EventOptions&>)
    Action(F callable) : _call(callable), _identity(IdentityOf(callable)) {}

    // A member function bound to an object; the same pair compares equal.
    template <class C>
    static Action Bind(C* object, void (C::*method)(T&, EventOptions&)) {
      return Action([object, method](T& data, EventOptions& options) { (object->*method)(data, options); },
                    HandlerIdentity::Of(object, typeid(C), method));
    }

    void operator()(T& data, EventOptions& options) const { _call(data, options); }
    bool operator==(const Action& other) const { return _identity == other._identity; }

   private:
    template <class F>
    static HandlerIdentity IdentityOf(const F& callable) {
      if constexpr (std::is_pointer_v<F>)
        return HandlerIdentity::Of(nullptr, typeid(F), callable);
      else
        return HandlerIdentity::Fresh();
    }
    Action(std::function<Signature> call, HandlerIdentity identity)
        : _call(std::move(call)), _identity(identity) {}
    std::function<Signature> _call;
    HandlerIdentity _identity;
  };

  // The same handler may be added more than once.
  void Add(Action handler, int order) { _orderableList[order].push_back(std::move(handler)); }

  // Removes the first equal handler under `order`; an emptied list stays.
  void Del(const Action& action, int order) {
    auto it = _orderableList.find(order);
    if (it == _orderableList.end()) throw std::invalid_argument("Invalid order");
    auto& list = it->second;
    for (auto handler = list.begin(); handler != list.end(); ++handler) {
      if (!(*handler == action)) continue;
      list.erase(handler);
      return;
    }
  }

  // Raises with a copy: changes made by handlers are not returned.
  void Invoke(T data) { InvokeRef(data); }

  void InvokeRef(T& data) {
    EventOptions options;
    for (auto& [order, list] : _orderableList) {
      // By index: a handler may add to the list it is running from.
      for (size_t i = 0; i < list.size(); ++i) {
        Action handler = list[i];
        handler(data, options);
        if (options.needBreak) return;
      }
    }
  }

 private:
  std::map<int, std::vector<Action>> _orderableList;
};

}  // namespace Vantel::CustomEvent
