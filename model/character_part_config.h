#pragma once
// The catalogue entry of one wearable element: its body slot, hero set, buffs, the child of
// a character's view that shows it, its card model and its hero set's icon. Authored data,
// compared by identity.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/super_attack_type.h"
#include "platform/object.h"

namespace Client {

class CharacterPartConfig : public platform::Object {
 public:
  // Also the index of the part in every six-entry per-part array.
  enum class PartType : int32_t {
    Head = 0,
    Body = 1,
    HandLeft = 2,
    HandRight = 3,
    LegLeft = 4,
    LegRight = 5,
  };
  static constexpr int kPartTypeCount = 6;

  // What a data file authors for one part.
  struct Authored {
    std::string name;
    PartType partType = PartType::Head;
    Characters::SuperAttackType superAttackType{};  // the first set
    int healthBuff = 5;
    int damageBuff = 3;
    std::string path;     // child of the view root that shows the part ("Parts/<Set>/Head")
    std::string uiModel;  // card model id
    int heroSprite = 0;   // icon id of the hero set
  };

  CharacterPartConfig() = default;
  explicit CharacterPartConfig(Authored authored);

  const std::string& uiModel() const { return _uiModel; }
  PartType partType() const { return _partType; }
  const std::string& path() const { return _path; }
  int healthBuff() const { return _healthBuff; }
  int damageBuff() const { return _damageBuff; }
  Characters::SuperAttackType superAttackType() const { return _superAttackType; }
  int heroSprite() const { return _heroSprite; }

 private:
  std::string _uiModel;
  PartType _partType = PartType::Head;
  std::string _path;
  int _healthBuff = 5;
  int _damageBuff = 3;
  Characters::SuperAttackType _superAttackType{};  // the first set
  int _heroSprite = 0;
};

// The enumerator's name ("LegRight"); also the leaf of view paths.
std::string_view ToString(CharacterPartConfig::PartType type);
std::optional<CharacterPartConfig::PartType> ParsePartType(std::string_view name);

}  // namespace Client
