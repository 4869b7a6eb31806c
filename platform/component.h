#pragma once
// A behaviour attached to a scene object. The engine calls its moments in this order:
// OnCreate (creation, ascending creationPriority), OnTurnOn, Start (before its first Update),
// Update every frame, AfterUpdate after every frame's updates, OnTurnOff, OnTeardown.
// A moment that throws is logged and the game goes on; a component whose OnCreate threw gets no
// further moments but OnTeardown, and one whose OnTurnOn threw stays off until enabled again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/subscription.h"

namespace platform {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject* sceneObject() const { return _owner; }
  uint64_t attachOrder() const { return _attachOrder; }

  // Lower runs first within one scene load or instantiation. Default 0.
  virtual int creationPriority() const { return 0; }

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);
  // Active in the tree, enabled and created (a failed creation step never runs).
  bool isRunning() const { return _enabled && _owner && _owner->activeInTree() && _created && !_failed; }

  // Timed routines owned by this component; they stop when it is disabled, its object
  // is deactivated, or it is destroyed. A routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed call by name: `call` runs `delay` seconds of game time from now.
  void CallLater(std::string name, float delay, std::function<void()> call);
  void CancelCallLater(std::string_view name);
  void CancelCallLater();
  bool IsCallPending(std::string_view name) const;

 protected:
  virtual void OnCreate() {}
  virtual void OnTurnOn() {}
  virtual void Start() {}
  // The empty Update and AfterUpdate note that a component has none, so the frame walks
  // stop calling them: an override never calls these.
  virtual void Update() { _emptyMoments |= kEmptyUpdate; }
  // A component whose Update has nothing to do for a while (an effect between plays) rests:
  // the frames' Update walk passes it by until it stops resting. Its other moments go on.
  void RestUpdate(bool resting);
  virtual void AfterUpdate() { _emptyMoments |= kEmptyAfterUpdate; }
  virtual void OnTurnOff() {}
  virtual void OnTeardown() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  // A message delivered by name (SceneObject::Notify). Return true when handled.
  virtual bool OnMessage(std::string_view /*message*/) { return false; }

  // Keeps `subscription` until this component next turns off (or goes): what it listens to
  // from OnTurnOn needs no unsubscribing in OnTurnOff. They end after OnTurnOff, which still
  // hears what it raises.
  void WhileOn(Subscription subscription) { _whileOn.push_back(std::move(subscription)); }

 private:
  friend class Engine;
  friend class Scheduler;
  friend class SceneObject;

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _callbacksOn = false;  // OnTurnOn ran and OnTurnOff has not yet
  bool _startQueued = false;  // in the engine's start queue, once at most
  bool _destroyPending = false;
  bool _failed = false;  // its creation step threw: no further moments but OnTeardown
  uint64_t _attachOrder = 0;  // the frame walks visit running components in attach order
  size_t _slot = 0;           // where the engine's list of every attached component holds it
  static constexpr uint8_t kEmptyUpdate = 1;
  static constexpr uint8_t kEmptyAfterUpdate = 2;
  uint8_t _emptyMoments = 0;
  bool _restingUpdate = false;
  std::vector<Subscription> _whileOn;
};

// A component that closes what it shows on the back key (a popup, a panel). Of several, the
// newest running one is asked first.
class BackHandler {
 public:
  virtual ~BackHandler() = default;
  // True when it closed something; false passes the key on.
  virtual bool OnBack() = 0;
};

// Asked when the back key found nothing to close, before the program quits: true when it asks
// the player instead (a "Quit?" dialog), false lets it quit. Of several, the newest running one.
class QuitGuard {
 public:
  virtual ~QuitGuard() = default;
  virtual bool OnQuitAsked() = 0;
};

}  // namespace platform
