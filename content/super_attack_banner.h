#pragma once
// The banner of a super attack: the hero set's name and emblem on a ribbon that sweeps in
// across the screen as the super attack starts, holds a moment and sweeps out.
#include "battle/fighters/player_character.h"
#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"

namespace content {

class SuperAttackBanner : public platform::Component {
 public:
  static constexpr float kSweepIn = 0.25f;  // seconds
  static constexpr float kHold = 0.95f;
  static constexpr float kSweepOut = 0.25f;

  platform::Ref<Client::Characters::PlayerCharacter> _hero;
  platform::Ref<platform::ui::RectLayout> _ribbon;  // what sweeps, in the full-width strip
  platform::Ref<platform::ui::Image> _emblem;
  platform::Ref<platform::ui::Text> _name;

  bool showing() const { return _time >= 0.0f; }

 protected:
  void Update() override;

 private:
  void Dress(Client::Characters::SuperAttackType type);
  void Place(float across);

  int _dressedAs = -1;
  bool _running = false;
  float _time = -1.0f;
};

// The banner on a canvas of its own, over the fight and under the screens that cover it.
SuperAttackBanner* AddSuperAttackBanner(Client::Characters::PlayerCharacter* hero);

}  // namespace content
