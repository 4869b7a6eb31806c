#pragma once
// What the lobby adds for dressing the hero: the dressing popup over the lower screen, the
// hero-set guide behind its button, and on the first level the tutorial with its hand.
#include "content/battle_set.h"
#include "framework/scene_link_registrator.h"
#include "platform/scene_object.h"
#include "ui/tutorial/ui_help_pointer.h"

namespace content {

inline constexpr const char* kHelpPointerName = "HelpPointer";
inline constexpr const char* kTutorialName = "Tutorial1";

// A pointing hand named `name` under `parent`, hidden: its fingertip is where it points, it
// bounces gently and turns over rather than leave the screen at its foot.
Client::View::UiHelpPointer* BuildPointingHand(platform::SceneObject* parent, const char* name);

// `lobbyScreen` is the lobby screen's object (its children hide with it), `canvas` the
// level's canvas and `root` the level's root object with its registrator.
void AddLobbyDressing(platform::SceneObject* root, platform::SceneObject* canvas, platform::SceneObject* lobbyScreen,
                      const BattleSet& set, Vantel::SceneLinkRegistrator& registrator);

}  // namespace content
