#pragma once
// Sits on the animated model: takes the strike event of the attack clips and the root-motion
// steps, and passes them on to listeners in code and to the fighter's root object.
#include <memory>
#include <string_view>

#include "framework/event.h"
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/implementers.h"

namespace Client::Characters {

class AnimEventRouter : public platform::Component, public platform::IRootMotionListener {
 public:
  // Remembers whether a strike event happened since it was made.
  class AnimEventWaiter {
   public:
    explicit AnimEventWaiter(AnimEventRouter& router);
    ~AnimEventWaiter();
    AnimEventWaiter(const AnimEventWaiter&) = delete;
    AnimEventWaiter& operator=(const AnimEventWaiter&) = delete;

    bool triggered() const { return _triggered; }
    void setTriggered(bool value) { _triggered = value; }

   private:
    platform::Ref<AnimEventRouter> _router;
    // Added as a callable of one pointer, which std::function keeps without the heap.
    Vantel::Event<>::HandlerId _handler;
    bool _triggered = false;
  };

  // The fighter's root object, which receives the forwarded strike and root motion.
  platform::Ref<platform::SceneObject> _receiveObject;
  Vantel::Event<> onAnimAttack;

  // The handler of the clips' "OnAnimAttack" event: listeners first, then the receive object.
  void OnAnimAttack();
  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) override;
  std::unique_ptr<AnimEventWaiter> CreateEventWaiter();

 protected:
  bool OnMessage(std::string_view message) override;

 private:
  platform::SceneObject* Receiver() const;
  platform::Implementers<platform::IRootMotionListener> _listeners;
};

}  // namespace Client::Characters
