/*
 * Puts a whole level together and wires it by hand. BuildLevelScene makes the root with its link
 * registrator, then the battle set, the canvas with the wallet, and the states with their screens.
 * Each state is given its screens, Lobby is also given the Run that follows it, and Run the Win
 * and Fail it can end in. Objects that are needed by type go into the registrator's _typeLinks.
 * The order of calls matters: later steps look up objects made by earlier ones, and what joins the
 * canvas later lies in front.
 */
#include "content/level_scene.h"

#include <array>
#include <string>

#include "flow/fail.h"
#include "flow/lobby.h"
#include "flow/run.h"
#include "flow/win.h"
#include "content/battle_set.h"
#include "content/dressing/lobby_dressing.h"
#include "content/dressing/lobby_layout.h"
#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "content/part_texts.h"
#include "content/pop_in.h"
#include "content/sounds.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "services/init_service.h"
#include "services/scene_analytics.h"
#include "ui/animations/bounce_animation.h"
#include "ui/animations/rotate_animation.h"
#include "ui/coins/coin_layer.h"
#include "ui/counters/counter_builders.h"
#include "ui/notices/save_notice.h"
#include "ui/panels/pause_panel.h"
#include "ui/panels/settings_panel.h"
#include "ui/tutorial/fight_coach.h"
#include "ui/rating/rating_screen.h"
#include "ui/reveal/reveal_screens.h"
#include "ui/widgets.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using namespace LevelNames;

// The interface palette, as red, green, blue and alpha from 0 to 1. Green marks the buttons that
// lead on (FIGHT, NEXT), orange the retry. kPanel is not quite opaque, so a little of the scene
// shows through it.
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kGreen{0.25f, 0.78f, 0.32f, 1.0f};
constexpr glm::vec4 kOrange{0.96f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 kPanel{0.12f, 0.14f, 0.22f, 0.94f};
constexpr glm::vec4 kOutline{0.08f, 0.08f, 0.16f, 1.0f};
// Seconds from the fight's decision until its title pops up: the knock-out's slow blow and
// fall come first.
constexpr float kKnockOutBeat = 0.6f;

// A big title with a dark outline, readable over the 3D scene.
Text* AddTitle(SceneObject* parent, const std::string& name, const RectPlacement& placement, const std::string& text,
               float size, glm::vec4 color) {
  Text* title = Client::Ui::AddLabel(parent, name, placement, text, size);
  title->color = color;
  title->shadow = true;
  // The outline grows with the letters: 10.2 for a title of size 170, 4.3 for one of 72, so large
  // and small titles look equally bold.
  title->outlineWidth = size * 0.06f;
  title->outlineColor = kOutline;
  return title;
}

// A gentle pulse that draws the eye to the button to press next.
void Pulse(Component* button) {
  // The range lies evenly around 1, so the button keeps its laid-out size on average. Its caption
  // is a child and pulses with it.
  auto* bounce = button->sceneObject()->Attach<Client::Animations::BounceAnimation>();
  bounce->_minScale = {0.95f, 0.95f, 1};
  bounce->_maxScale = {1.05f, 1.05f, 1};
  bounce->_speed = 5.0f;
}

// A sound switch: its caption says whether sound is on.
void AddMuteCaption(SceneObject* button) {
  // The pause dialog's button comes straight from a Find, so a missing one is passed over here.
  if (!button) return;
  button->Get<Button>()->optional = true;
  // The caption is looked up below the button, so the button must already have its text when this
  // is called.
  button->Attach<MuteButton>()->caption.reset(button->FindComponentDownward<Text>(true));
}

// A screen over the whole canvas, hidden until its state shows it.
template <class S>
S* AddScreen(SceneObject* canvas, const char* name, bool shown = false) {
  SceneObject* object = CreateRect(name, canvas, RectPlacement::Fill())->sceneObject();
  // Switched before the screen component is attached, so the component joins an object that is
  // already in its starting state.
  object->SetOn(shown);
  return object->Attach<S>();
}

Client::Ui::LobbyScreen* BuildLobbyScreen(SceneObject* canvas) {
  namespace L = LobbyLayout;
  using Client::Ui::PlaceInLandscape;
  // The one screen built as shown, to match the Lobby state, which is the one left switched on in
  // BuildStates.
  auto* screen = AddScreen<Client::Ui::LobbyScreen>(canvas, "LobbyScreen", true);
  SceneObject* root = screen->sceneObject();
  // Elements here get two placements: the one they are built with, and another for landscape.
  // Anchors run from 0 to 1 with y = 1 at the top, so negative y offsets go down from the top
  // edge.
  PlaceInLandscape(Client::Ui::BuildLevelLabel(root, RectPlacement::At({0.5f, 1}, {0, -L::kStatsTop}, L::kLevel))->sceneObject(),
                   L::InHeroColumn({0.5f, 1}, {0, -L::kMargin}, L::kLevel));
  using Client::Players::CharacterParameter;
  SceneObject* health =
      Client::Ui::BuildPlayerParameter(root, CharacterParameter::Health, RectPlacement::At({0, 1}, {L::kMargin, -L::kStatsTop}, L::kStat))
          ->sceneObject();
  PlaceInLandscape(health, RectPlacement::At({0, 1}, {L::kMargin, -L::kWideStatsTop}, L::kStat));
  SceneObject* damage =
      Client::Ui::BuildPlayerParameter(root, CharacterParameter::Damage, RectPlacement::At({1, 1}, {-L::kMargin, -L::kStatsTop}, L::kStat))
          ->sceneObject();
  // In landscape the right-hand column belongs to the dressing panel, so this counter moves left
  // by the column's width.
  PlaceInLandscape(damage, RectPlacement::At({1, 1}, {-L::kPanelColumn, -L::kWideStatsTop}, L::kStat));
  Button* fight = Client::Ui::AddButton(root, kFightButton, RectPlacement::At({0.5f, 0}, {0, L::kMargin}, L::kFight), "FIGHT",
                                        kGreen, 110);
  PlaceInLandscape(fight->sceneObject(), L::InHeroColumn({0.5f, 0}, {0, L::kMargin}, L::kFight));
  Pulse(fight);
  screen->_startButton.reset(fight);
  // Sound, volumes, vibration, the credits and a fresh start are behind the settings.
  Client::Ui::SettingsPanel* settings = Client::Ui::SettingsPanel::Build(
      root, RectPlacement::At({0, 1}, {L::kMargin, -L::kMargin}, L::kTopButton), canvas);
  // In landscape the button moves to the right-hand column. Taking the margin and the button's own
  // width from the column's width leaves it one margin in from the column's left side.
  PlaceInLandscape(settings->_openButton->sceneObject(),
                   RectPlacement::At({1, 1}, {-(L::kPanelColumn - L::kMargin - L::kTopButton.x), -L::kMargin}, L::kTopButton));
  AddMuteCaption(settings->_soundButton->sceneObject());
  // Handed over as a function, so the panel can switch vibration without knowing how the platform
  // does it.
  settings->_setVibration = SetHapticsOn;
  return screen;
}

SceneObject* BuildWinLabel(SceneObject* canvas) {
  Text* label = AddTitle(canvas, kWinLabel, RectPlacement::At({0.5f, 0.5f}, {0, 420}, {1000, 220}), "VICTORY!", 170,
                         kGold);
  // Landscape is shorter, so the title sits 330 above the middle instead of 420.
  Client::Ui::PlaceInLandscape(label->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {0, 330}, {1000, 220}));
  // It shows with the win, but pops up only once the knock-out has been seen.
  label->sceneObject()->Attach<PopIn>()->delay = kKnockOutBeat;
  // Run switches this on through its _winLabel link; being turned on is what makes PopIn start
  // again from almost nothing.
  label->sceneObject()->SetOn(false);
  return label->sceneObject();
}

Client::Ui::WinScreen* BuildWinScreen(SceneObject* canvas) {
  auto* screen = AddScreen<Client::Ui::WinScreen>(canvas, kWinScreen);
  SceneObject* panel =
      Client::Ui::AddImage(screen->sceneObject(), "Panel", RectPlacement::At({0.5f, 0.5f}, {0, -40}, {820, 760}), "panel", kPanel,
               ImageType::Sliced)
          ->sceneObject();
  AddTitle(panel, "Title", RectPlacement::At({0.5f, 1}, {0, -60}, {760, 130}), "REWARD", 110, kGold);
  Image* coin = Client::Ui::AddImage(panel, "RewardCoin", RectPlacement::At({0.5f, 0.5f}, {-130, 40}, {200, 200}),
                                     "coin", {1, 1, 1, 1});
  // Decoration only, so it must not take touches.
  coin->hittable = false;
  // Only y is set, so the coin spins about its upright axis.
  coin->sceneObject()->Attach<Client::Animations::RotateAnimation>()->_speed = {0, 120, 0};
  screen->_rewardPoint.reset(coin->sceneObject());
  // Empty for now, as the reward is not known while the level is being built. Coin and number
  // stand side by side: the coin's box spans -230 to -30 from the middle, the label's -40 to 260.
  screen->_rewardLabel.reset(
      AddTitle(panel, "RewardLabel", RectPlacement::At({0.5f, 0.5f}, {110, 40}, {300, 170}), "", 130, {1, 1, 1, 1}));
  Button* next = Client::Ui::AddButton(panel, kNextButton, RectPlacement::At({0.5f, 0}, {0, 70}, {560, 180}), "NEXT",
                                       kGreen, 96);
  Pulse(next);
  screen->_nextButton.reset(next);
  return screen;
}

Client::Ui::FailScreen* BuildFailScreen(SceneObject* canvas) {
  auto* screen = AddScreen<Client::Ui::FailScreen>(canvas, kFailScreen);
  SceneObject* root = screen->sceneObject();
  // Dims the fight behind the defeat without hiding it, and lets touches through.
  Client::Ui::AddImage(root, "Shade", RectPlacement::Fill(), "white", {0.05f, 0.02f, 0.04f, 0.55f})->hittable =
      false;
  // A banner, so the fight's floating labels behind do not run through the title.
  SceneObject* banner = Client::Ui::AddImage(root, "Banner", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {0, 280}}, "white",
                                             {0.08f, 0.04f, 0.07f, 0.94f})
                            ->sceneObject();
  AddTitle(banner, "Title", RectPlacement::Fill(), "DEFEAT", 170, {0.95f, 0.3f, 0.25f, 1});
  // Set on the banner and not on the title, so both grow together.
  banner->Attach<PopIn>()->delay = kKnockOutBeat;
  // What to try next time, written when the defeat shows.
  Text* tip = AddTitle(root, kDefeatTip, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -530}, {-48, 110}}, "", 72, {1.0f, 0.9f, 0.55f, 1});
  // The same delay as the banner's, so the two pop up at once. The tip's top at -530 lies 20 below
  // the banner's lower edge (-230 - 280 = -510), and its width of -48 leaves 24 free on either
  // side.
  tip->sceneObject()->Attach<PopIn>()->delay = kKnockOutBeat;
  Button* retry = Client::Ui::AddButton(root, kRetryButton, RectPlacement::At({0.5f, 0}, {0, 260}, {600, 200}), "RETRY",
                                        kOrange, 104);
  // Under the fighters in landscape, where the screen is short.
  Client::Ui::PlaceInLandscape(retry->sceneObject(), RectPlacement::At({0.5f, 0}, {0, 60}, {600, 200}));
  Pulse(retry);
  screen->_restartButton.reset(retry);
  return screen;
}

// The four states, children of the level root (whose injector they look their links up in).
void BuildStates(SceneObject* root, SceneObject* canvas, const BattleSet& set, Vantel::SceneLinkRegistrator& registrator) {
  // All four objects are made before any state is attached, because the states link to one
  // another's objects.
  SceneObject* lobbyObject = CreateObject("Lobby", root);
  SceneObject* runObject = CreateObject("Run", root);
  SceneObject* winObject = CreateObject("Win", root);
  SceneObject* failObject = CreateObject("Fail", root);
  for (SceneObject* later : {runObject, winObject, failObject}) later->SetOn(false);

  auto* lobby = lobbyObject->Attach<Client::Game::Lobby>();
  lobby->_lobbyScreen.reset(BuildLobbyScreen(canvas));
  // Has to come after the lobby screen is built, since it is given that screen's object.
  AddLobbyDressing(root, canvas, lobby->_lobbyScreen->sceneObject(), set,
                   *root->Get<Vantel::SceneLinkRegistrator>());
  lobby->_chooseElementScreen.reset(Client::Ui::BuildChooseElementScreen(canvas));
  // The screen knows only emblem sprites; this function turns one into the words to show.
  lobby->_chooseElementScreen->_captionOf = SuperAttackCaption;
  lobby->_runState.reset(runObject);

  auto* run = runObject->Attach<Client::Game::Run>();
  auto* gameScreen = AddScreen<Client::Ui::GameScreen>(canvas, kGameScreen);
  run->_gameScreen.reset(gameScreen);
  // Added before the coach is set up below, which finds this button by name inside the game
  // screen.
  registrator._typeLinks.push_back(AddSuperAttackButton(gameScreen->sceneObject()));
  Client::Ui::PausePanel* pause = Client::Ui::PausePanel::Build(gameScreen->sceneObject());
  // The panel keeps a bare pointer to this Run, so the callback must not be used once the Run is
  // gone.
  pause->onGiveUp = [run] { run->GiveUp(); };
  AddMuteCaption(pause->_dialog->box()->Find("SoundButton"));
  // A fight has two ways out, so Run holds both following states.
  run->_winState.reset(winObject);
  run->_failState.reset(failObject);
  run->_battleCamera.reset(set.battleCamera);
  run->_winLabel.reset(BuildWinLabel(canvas));

  auto* win = winObject->Attach<Client::Game::Win>();
  win->_ratingScreen.reset(Client::Ui::BuildRatingScreen(canvas));
  win->_itemScreen.reset(Client::Ui::BuildItemScreen(canvas));
  win->_winScreen.reset(BuildWinScreen(canvas));
  // Win gets card models and part names through these functions, which keeps the content code out
  // of the flow code.
  win->_uiModels = CardModelTemplate;
  win->_partNames = PartName;
  failObject->Attach<Client::Game::Fail>()->_failScreen.reset(BuildFailScreen(canvas));

  // Over the fight's own buttons, the first level's hand; the tip under the defeat banner.
  auto* coach = root->Attach<Client::Ui::FightCoach>();
  // The coach sits on the root, not on a state, so it stays on while the states change. The hand
  // goes on the game screen and shows and hides with it.
  coach->_hand.reset(BuildPointingHand(gameScreen->sceneObject(), kFightHandName));
  coach->_superButton.reset(gameScreen->sceneObject()->Find(kSuperAttackButton));
  // Reaches the tip through Fail's own screen, so Fail must be attached and its screen built by
  // now, with the tip still named kDefeatTip.
  coach->_tipLabel.reset(failObject->Get<Client::Game::Fail>()->_failScreen->sceneObject()->Find(kDefeatTip)->Get<Text>());

  // Sounds hang on the objects whose switching on should start them: the fight music comes with
  // Run, and the lobby music returns with Win or Fail. The win sound sits on the title instead, so
  // it is tied to the title's appearance and not to the Win state.
  runObject->Attach<SoundOnTurnOn>()->music = Sound::kFightMusic;
  run->_winLabel.get()->Attach<SoundOnTurnOn>()->sound = Sound::kWin;
  winObject->Attach<SoundOnTurnOn>()->music = Sound::kLobbyMusic;
  auto* failSound = failObject->Attach<SoundOnTurnOn>();
  failSound->sound = Sound::kFail;
  failSound->music = Sound::kLobbyMusic;
}

}  // namespace

void BuildLevelScene(Scene& scene, int index) {
  SceneObject* root = CreateObject(kRoot);
  auto* registrator = root->Attach<Vantel::SceneLinkRegistrator>();
  // Attached here, but its Build waits for the end of this function, so that what it adds to the
  // canvas comes after everything else.
  auto* quit = root->Attach<Client::Ui::QuitAsker>();
  // The link points at the shared asset itself and not at a copy, so the asset must outlive its
  // use through the registrator.
  registrator->_typeLinks.push_back(&Assets().enemyModel);
  root->Attach<SharedObject>();
  AddInitService(root);
  registrator->_typeLinks.push_back(root->Attach<Client::SceneAnalytics>());
  // Each level scene has its own sky.
  BattleSet set = BuildBattleSet(*registrator, SuperAttackFiring::Button, index);
  scene.backgroundColor = set.sky;

  Canvas* canvas = CreateCanvas(kCanvas);
  canvas->sceneObject()->Attach<SharedObject>();
  // The wallet shows over every screen: the reward's coins fly into it. It stands in the top
  // bar, over the dressing panel in landscape.
  Client::Ui::MoneyCounter counter = Client::Ui::BuildMoneyCounter(
      canvas->sceneObject(), RectPlacement::At({0.5f, 1}, {0, -30}, LobbyLayout::kWallet));
  // Anchored to the top right corner but with its pivot at its own top middle, so the wallet is
  // centred on the middle of the panel column.
  Client::Ui::PlaceInLandscape(counter.money->sceneObject(),
                               {{1, 1}, {1, 1}, {0.5f, 1}, {LobbyLayout::kPanelColumnMiddle, -30}, LobbyLayout::kWallet});
  // Needs the battle set for its camera and the canvas for its screens, so both are made first.
  BuildStates(root, canvas->sceneObject(), set, *registrator);
  Client::Ui::BuildSaveNotice(canvas->sceneObject());
  // Last, so the coins fly in front of every screen.
  registrator->_typeLinks.push_back(Client::Ui::BuildCoinLayer(canvas->sceneObject(), {counter.coinIcon}));
  quit->Build(canvas->sceneObject());
}

}  // namespace content
