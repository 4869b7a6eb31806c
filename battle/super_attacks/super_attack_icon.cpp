/*
 * Looks up the icon from the type through the worn part and its configuration to the hero sprite's
 * emblem name, and touches the view only once that whole chain is found.
 */
#include "battle/super_attacks/super_attack_icon.h"

#include "model/player_model.h"
#include "model/sprite_names.h"
#include "platform/render/art_kit.h"

namespace Client::Characters {

bool ShowSuperAttackIcon(Ui::SuperAttackButtonView& view, const Players::PlayerModel* model, SuperAttackType type) {
  if (!model) return false;
  Players::CharacterPartModel* worn = model->dressedParts().GetModelOrNullWithSuperAttackType(type);
  const CharacterPartConfig* config = worn ? worn->GetPartConfig() : nullptr;
  if (!config) return false;
  view.SetSprite(Client::Sprites::EmblemName(config->heroSprite()));
  return true;
}

}  // namespace Client::Characters
