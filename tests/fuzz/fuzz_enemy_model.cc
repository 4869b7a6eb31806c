// Any stored attack-speed text loads to a usable speed (finite, above 0), and what Save
// then writes reads back to exactly that value.
#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& enemy = fuzz::Game().enemyModel;
  platform::Settings::WriteString(Client::Characters::EnemyModel::kSaveKey, fuzz::Text(data, size));
  enemy.Load();
  float speed = enemy.attackSpeed().value();
  fuzz::Check(std::isfinite(speed) && speed > 0.0f, "the speed is usable");
  enemy.Save();
  enemy.attackSpeed().setValue(-1.0f);
  enemy.Load();
  fuzz::Check(enemy.attackSpeed().value() == speed, "the saved speed reads back exactly");
  return 0;
}
