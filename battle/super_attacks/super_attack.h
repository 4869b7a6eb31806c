#pragma once
// The base of the heroes' super attacks: a configuration asset of which the hero makes a
// fresh copy for every run, wires it with its own injector and starts it.
#include <memory>
#include <string>

#include "model/super_attack_type.h"
#include "platform/object.h"
#include "platform/shared_text.h"

class IInjector;

namespace Client::Characters::SuperAttacks {

class SuperAttack : public platform::Object {
 public:
  platform::SharedText sound;  // played as the super attack starts; shared by the copies

  // The fresh copy a run works on; every hero's asset copies itself as its own class.
  virtual std::unique_ptr<SuperAttack> Clone() const { return std::make_unique<SuperAttack>(*this); }

  // Fetches its links from the hero's injector.
  virtual void Awake2(IInjector& /*injector*/) {}
  // On the asset once the hero's level is built: makes ahead what the runs use (pooled
  // copies, first showings of the hero's objects), so the first run allocates nothing either.
  virtual void Warm(IInjector& /*injector*/) const {}
  // Starts the choreography.
  virtual void Enter() {}
  // The hero's strike events while the super attack runs.
  virtual void OnAnimAttack() {}
  virtual SuperAttackType GetSuperAttackType() const { return SuperAttackType{}; }  // the first set

  bool isComplete() const { return _isComplete; }
  void setIsComplete(bool value) { _isComplete = value; }

 private:
  bool _isComplete = false;
};

}  // namespace Client::Characters::SuperAttacks
