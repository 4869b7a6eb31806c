#pragma once
// The two reveal screens as object trees for the 1080x1920 reference canvas. Both start
// hidden; their Show brings them up.
#include "platform/scene_object.h"
#include "platform/ui/curve.h"
#include "ui/reveal/ui_choose_element_screen.h"
#include "ui/reveal/ui_item_screen.h"

namespace Client::Ui {

// Quick steps at first, a long wait on the last ones: about 3.5 s for 20-29 steps.
platform::ui::Curve SlotSpeedCurve();

// "ChooseElementScreen": a title over a row of five slots (plain frame, gold highlighted
// frame, hero icon).
Controllers::UiChooseElementScreen* BuildChooseElementScreen(platform::SceneObject* parent);
// "ItemScreen": the item's title, a card with the model in 3D, a bar and its percentage.
Controllers::UiItemScreen* BuildItemScreen(platform::SceneObject* parent);

}  // namespace Client::Ui
