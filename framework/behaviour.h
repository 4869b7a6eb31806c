#pragma once
// A light behaviour: a plain object (not a component) that its owner wires once with the
// injector, switches on and off, and steps from its own per-frame code.
class IInjector;

namespace Vantel {

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  // Set-up step: subclasses look up their links here.
  virtual void Bind(IInjector& /*injector*/) {}

  bool enabled() const { return _enabled; }
  // Runs Enter or Exit before the new value is stored, so during Enter the behaviour still
  // reads disabled and during Exit still enabled. No effect when unchanged or not active.
  void setEnabled(bool value);

  // The owner's per-frame call: steps the behaviour while it is enabled.
  void Run();

  // When false the behaviour cannot be switched on or off.
  bool _isActive = true;

 protected:
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Tick() {}

 private:
  bool _enabled = false;
};

}  // namespace Vantel
