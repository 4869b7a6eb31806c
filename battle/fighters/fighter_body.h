#pragma once
// What the hero and the enemy share: the body each holds (configuration, health, the
// cross-fades of the model, root motion through the mover, the strike that lands on the
// opponent) and the component side both are (damage taken, life, the clips' strike event).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

#include "battle/fighters/ai.h"
#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/health.h"
#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace Client {
class FxService;
}
namespace Client::Ui {
class DamageNumbers;
}

namespace Client::Characters {

// Through the mover when the fighter has one, else by placing it directly.
void MoveFighter(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& step);

class FighterBody {
 public:
  // Configured.
  platform::Ref<platform::CharacterMover> _characterCollider;
  platform::Ref<CharacterView> _view;
  platform::Ref<platform::SceneObject> _target;  // the opponent's root object
  Ai _ai;
  const platform::Template* _hitLabelTemplate = nullptr;  // a WorldTweenLabel
  bool _updateHealth = false;

  // The creation step of the fighter that holds the body: finds the health and the effects.
  void Bind(platform::Component& fighter, IInjector& injector);

  platform::Animator* animator() const;
  void CrossFade(std::string_view stateName);
  void SetAttackSpeed(float speed);
  // The motion controller walks to the target and strikes until it is stopped.
  void StartAi();
  void StopAi() { _ai.setEnabled(false); }

  Health& health() const { return *_health; }
  bool hasHealth() const { return _health != nullptr; }  // found by the creation step
  bool isAlive() const { return !_health->isZero(); }
  // Full health of `amount` when the body is configured to update it.
  void RefillHealth(int amount);
  // Takes the damage and floats the health actually lost over the fighter.
  void TakeDamage(int amount);
  // Whether the opponent's life is over; an opponent without one never is.
  bool IsOpponentDown() const;

  // The mover takes the position delta; the rotation turns by the delta, current rotation first.
  void ApplyRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation);
  // The opponent's damage handler takes `damage` and the blue hit plays on it; an opponent
  // without a damage handler is not struck and shows no hit. True when it was struck.
  bool StrikeOpponent(int damage);

 private:
  platform::SceneObject& self() const { return *_fighter->sceneObject(); }

  // The opponent's life, looked up again only when the opponent or the component that holds
  // it changes: a look-up by interface asks the type records every time it finds one.
  ILife* OpponentLife() const;

  platform::Component* _fighter = nullptr;
  Health* _health = nullptr;
  mutable platform::Ref<platform::SceneObject> _lifeOf;
  mutable platform::Ref<platform::Component> _lifeHolder;
  mutable ILife* _life = nullptr;
  Ui::DamageNumbers* _numbers = nullptr;  // on the fighter's object, made with it
  FxService* _fx = nullptr;
};

// The fighter component: the body, the damage and life the opponent sees, root motion, and
// the clips' strike event, which each fighter handles in OnAnimAttack.
class Fighter : public platform::Component,
                public IDamageHandler,
                public ILife,
                public platform::IRootMotionListener {
 public:
  FighterBody _body;

  void TakeDamage(int amount) override { _body.TakeDamage(amount); }
  bool isAlive() const override { return _body.isAlive(); }
  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) override {
    _body.ApplyRootMotion(deltaPosition, deltaRotation);
  }
  // The strike event of the fighter's attack clips.
  virtual void OnAnimAttack() = 0;

 protected:
  bool OnMessage(std::string_view message) override;
};

}  // namespace Client::Characters
