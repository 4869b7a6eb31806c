#pragma once
// A small event with listeners. A listener bound to an object and a member function is
// removed by naming that same pair; a listener that is a plain callable is removed by the
// token Subscribe returned. Listeners bound to an engine Object that has been destroyed are
// skipped. Listeners added or removed while the event runs take effect from the next Invoke.
// Listen subscribes either kind for as long as the subscription it returns is kept.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/object.h"
#include "platform/scratch_array.h"
#include "platform/subscription.h"

namespace platform::ui {

template <class... Args>
class UiEvent {
 public:
  template <class T>
  void Subscribe(T* target, void (T::*method)(Args...)) {
    Listener listener;
    listener.target = target;
    listener.method = MethodKey(method);
    listener.token = ++_nextToken;
    if constexpr (std::is_base_of_v<Object, T>) {
      Ref<T> alive(target);
      listener.call = std::make_shared<const Call>([alive, method](Args... args) {
        if (T* t = alive.get()) (t->*method)(args...);
      });
    } else {
      listener.call = std::make_shared<const Call>([target, method](Args... args) { (target->*method)(args...); });
    }
    _listeners.push_back(std::move(listener));
  }

  template <class T>
  void Unsubscribe(T* target, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
      if (it->target == target && it->method == key) {
        _listeners.erase(it);
        return;
      }
    }
  }

  int Subscribe(std::function<void(Args...)> call) {
    Listener listener;
    listener.call = std::make_shared<const Call>(std::move(call));
    int token = listener.token = ++_nextToken;
    _listeners.push_back(std::move(listener));
    return token;
  }

  void Unsubscribe(int token) {
    std::erase_if(_listeners, [token](const Listener& l) { return l.token == token; });
  }

  template <class T>
  Subscription Listen(T* target, void (T::*method)(Args...)) {
    Subscribe(target, method);
    return Scoped(_nextToken);
  }
  Subscription Listen(std::function<void(Args...)> call) { return Scoped(Subscribe(std::move(call))); }

  void UnsubscribeAll() { _listeners.clear(); }
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) {
    // The listeners as the event starts, held by copies of their pointers: a click on a
    // button with its few listeners costs no heap.
    ScratchArray<std::shared_ptr<const Call>, 4> calls(_listeners.size());
    for (size_t i = 0; i < calls.size(); ++i) calls[i] = _listeners[i].call;
    for (size_t i = 0; i < calls.size(); ++i) (*calls[i])(args...);
  }

 private:
  using Call = std::function<void(Args...)>;
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class M>
  static Key MethodKey(M method) {
    static_assert(sizeof(M) <= sizeof(Key), "member pointer too large to compare");
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  Subscription Scoped(int token) {
    return {_slot, this, static_cast<uint64_t>(token),
            [](void* event, uint64_t t) { static_cast<UiEvent*>(event)->Unsubscribe(static_cast<int>(t)); }};
  }

  struct Listener {
    const void* target = nullptr;
    Key method{};
    int token = 0;
    std::shared_ptr<const Call> call;
  };

  std::vector<Listener> _listeners;
  int _nextToken = 0;
  HandleSlot _slot;  // what its subscriptions read to know it is still there
};

}  // namespace platform::ui
