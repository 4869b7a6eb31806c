#pragma once
// The enemy's adaptive attack speed: a win raises it one step, a loss lowers it, within
// bounds. Stored under "ememy-model.attack-speed" as {"attackSpeed":...}.
#include "platform/object.h"
#include "model/stored_keys.h"
#include "model/save.h"

namespace Client::Characters {

class EnemyModel : public platform::Object, public ISave {
 public:
  static constexpr const char* kSaveKey = StoredKeys::kEnemyAttackSpeed;

  class AttackSpeed {
   public:
    struct SaveStruct {
      float attackSpeed = 0.0f;
    };

    float value() const { return _value; }
    void setValue(float v) { _value = v; }

    void Up();    // capped at _maxValue
    void Down();  // floored at _minValue
    SaveStruct Save() const { return {_value}; }
    void Load(SaveStruct saveStruct) { _value = saveStruct.attackSpeed; }  // taken unchanged
    void LoadFirst() { _value = _startValue; }

    float _upStep = 0.1f;
    float _downStep = 0.1f;
    float _maxValue = 3.0f;
    float _minValue = 0.5f;
    float _startValue = 1.0f;

   private:
    float _value = 0.0f;
  };

  EnemyModel() : platform::Object("EnemyModel") {}

  AttackSpeed& attackSpeed() { return _attackSpeed; }
  const AttackSpeed& attackSpeed() const { return _attackSpeed; }

  // A stored value above 0 is used even outside the bounds. Text that is not what Save
  // writes, or a value of 0 or less (the attack chain divides by it), starts from the
  // start value, with one warning.
  void Load() override;
  void Save() override;

  AttackSpeed _attackSpeed;
};

}  // namespace Client::Characters
