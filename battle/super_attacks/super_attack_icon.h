#pragma once
// The button icon of a super attack: the hero sprite of the worn part that carries it.
#include "battle/super_attacks/super_attack_button_view.h"
#include "model/super_attack_type.h"

namespace Client::Players {
class PlayerModel;
}

namespace Client::Characters {

// False, and the icon unchanged, when no worn part carries the type.
bool ShowSuperAttackIcon(Ui::SuperAttackButtonView& view, const Players::PlayerModel* model, SuperAttackType type);

}  // namespace Client::Characters
