/*
 * Steps the enemy's attack speed up or down within its bounds, and restores it from settings or
 * stores it there.
 */
#include "model/enemy_model.h"

#include <algorithm>
#include <string>

#include "model/stored_records.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Client::Characters {

// With the default fields, 2.95 goes to 3.0. A loaded value of 5.0 also drops to 3.0 here, while
// Down would only take it to 4.9.
void EnemyModel::AttackSpeed::Up() { _value = std::min(_value + _upStep, _maxValue); }

void EnemyModel::AttackSpeed::Down() { _value = std::max(_value - _downStep, _minValue); }

void EnemyModel::Load() {
  if (!platform::Settings::Has(kSaveKey)) {
    _attackSpeed.LoadFirst();
    return;
  }
  std::string problem;
  std::optional<float> stored = StoredRecords::ReadAttackSpeed(platform::Settings::ReadString(kSaveKey, ""), &problem);
  if (stored && *stored <= 0.0f) {
    problem += (problem.empty() ? "" : "; ") + std::string("\"attackSpeed\" is not above 0");
    // Clearing the value sends it through the same fallback as an unreadable record, and also
    // selects the ending of the warning.
    stored.reset();
  }
  if (stored)
    _attackSpeed.Load({*stored});
  else
    _attackSpeed.LoadFirst();
  if (!problem.empty())
    platform::Log::Warning(std::string("EnemyModel.Load(BadRecord, Key=") + kSaveKey + ", " + problem +
                           (stored ? ")" : "; using the start value)"));
}

void EnemyModel::Save() { platform::Settings::WriteString(kSaveKey, StoredRecords::WriteAttackSpeed(_attackSpeed.Save().attackSpeed)); }

}  // namespace Client::Characters
