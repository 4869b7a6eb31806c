/*
 * Passes an animated model's strike event and root motion on to others. The strike arrives through
 * OnMessage and goes to onAnimAttack's handlers, waiters among them, then to the receive object;
 * root motion goes straight to that object's running listeners.
 */
#include "battle/fighters/anim_event_router.h"

#include "battle/fighters/fighter_names.h"
namespace Client::Characters {

AnimEventRouter::AnimEventWaiter::AnimEventWaiter(AnimEventRouter& router)
    : _router(&router), _handler(router.onAnimAttack.Add([this] { _triggered = true; })) {}

// The handler captures this waiter's address, so it has to come off the event before the waiter is
// gone. If the router went first, its event went with it.
AnimEventRouter::AnimEventWaiter::~AnimEventWaiter() {
  if (AnimEventRouter* router = _router.get()) router->onAnimAttack.Remove(_handler);
}

std::unique_ptr<AnimEventRouter::AnimEventWaiter> AnimEventRouter::CreateEventWaiter() {
  return std::make_unique<AnimEventWaiter>(*this);
}

bool AnimEventRouter::OnMessage(std::string_view message) {
  if (message != Anim::kOnAnimAttack) return false;
  OnAnimAttack();
  return true;
}

// The receive object, unless it is the model itself (that would send the event round forever).
platform::SceneObject* AnimEventRouter::Receiver() const {
  platform::SceneObject* receiver = _receiveObject.get();
  return receiver == sceneObject() ? nullptr : receiver;
}

void AnimEventRouter::OnAnimAttack() {
  onAnimAttack.Invoke();
  if (platform::SceneObject* receiver = Receiver()) receiver->Notify(Anim::kOnAnimAttack);
}

void AnimEventRouter::OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) {
  platform::SceneObject* receiver = Receiver();
  if (!receiver) return;
  for (const auto& listener : _listeners.Of(*receiver))
    if (listener.component->isRunning()) listener.as->OnRootMotion(deltaPosition, deltaRotation);
}

}  // namespace Client::Characters
