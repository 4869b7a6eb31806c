/*
 * Sweeps a ribbon with the super attack's emblem and name across the screen when the hero starts
 * one. AddSuperAttackBanner builds the canvas and hands its pieces to the component; Update then
 * watches the hero, dresses the ribbon ahead of time and moves it by a clock. A negative _time
 * means that no sweep is running.
 */
#include "content/super_attack_banner.h"

#include <algorithm>

#include "content/game_assets.h"
#include "model/sprite_names.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "ui/widgets.h"

namespace content {

namespace {

using namespace platform::ui;
using platform::SceneObject;

constexpr int kBannerCanvasOrder = 6;     // over the super-attack button, under the screens
constexpr float kAcross = 1.15f;    // strip widths the ribbon starts and ends away
const glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};

// Runs from 0 to 1 but overshoots on the way: 0.6 gives about 1.05, so the ribbon slides a little
// past centre and settles back.
float EaseOutBack(float t) {
  float u = t - 1.0f;
  return 1.0f + u * u * (2.2f * u + 1.2f);
}

}  // namespace

void SuperAttackBanner::Update() {
  const Client::Characters::PlayerCharacter* hero = _hero.get();
  if (!hero || !_ribbon) return;
  // Dressed as the fight starts, not as the super attack does: its first frame stays light.
  if (hero->isBattle() && static_cast<int>(hero->superAttackType()) != _dressedAs) Dress(hero->superAttackType());
  bool running = hero->isSuperAttack();
  // Only the change from not running to running starts a sweep, which then finishes on its own
  // clock even if the attack ends sooner.
  if (running && !_running) {
    _time = 0.0f;
    _ribbon->sceneObject()->SetOn(true);
  }
  // Recorded before the early return, so the end of an attack is noticed while idle and the next
  // one counts as a new start.
  _running = running;
  if (_time < 0.0f) return;
  _time += platform::GameTime::delta();
  if (_time < kSweepIn) {
    Place(-kAcross * (1.0f - EaseOutBack(_time / kSweepIn)));
  } else if (_time < kSweepIn + kHold) {
    Place(0.04f * (_time - kSweepIn) / kHold);  // a slow drift while it holds
  } else if (_time < kSweepIn + kHold + kSweepOut) {
    float t = (_time - kSweepIn - kHold) / kSweepOut;
    // Starts at 0.04, where the drift ended, to avoid a jump, and speeds up towards 1.19, off the
    // right side.
    Place(0.04f + kAcross * t * t);
  } else {
    _time = -1.0f;
    _ribbon->sceneObject()->SetOn(false);
  }
}

void SuperAttackBanner::Dress(Client::Characters::SuperAttackType type) {
  _dressedAs = static_cast<int>(type);
  if (Image* emblem = _emblem.get()) emblem->SetSprite(Client::Sprites::EmblemName(_dressedAs));
  // What the player reads, not the code name.
  if (Text* name = _name.get()) name->text = Assets().HeroSet(type).displayName;
}

// Both anchors move together, so the ribbon keeps the strip's width: -1.15 spans -1.15 to -0.15,
// wholly off the left.
void SuperAttackBanner::Place(float across) {
  _ribbon->anchorBottomLeft = {across, 0.0f};
  _ribbon->anchorTopRight = {across + 1.0f, 1.0f};
}

SuperAttackBanner* AddSuperAttackBanner(Client::Characters::PlayerCharacter* hero) {
  Canvas* canvas = CreateCanvas("SuperAttackBannerCanvas");
  canvas->drawOrder = kBannerCanvasOrder;
  // A strip across the whole width, high in the sky over the fighters and their names.
  SceneObject* strip = CreateRect("Banner", canvas->sceneObject(), {{0.0f, 0.9f}, {1.0f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 190}})
                           ->sceneObject();
  RectLayout* ribbon = CreateRect("Ribbon", strip, RectPlacement::Fill());
  SceneObject* r = ribbon->sceneObject();
  Client::Ui::AddImage(r, "Band", RectPlacement::Fill(), "white", {0.07f, 0.08f, 0.16f, 0.88f})->hittable = false;
  for (float edge : {0.0f, 1.0f})
    Client::Ui::AddImage(r, "Edge", {{0.0f, edge}, {1.0f, edge}, {0.5f, 0.5f}, {0, 0}, {0, 10}}, "white", kGold)->hittable = false;
  Image* emblem = Client::Ui::AddImage(r, "Emblem", RectPlacement::At({0.5f, 0.5f}, {-330, 0}, {165, 165}), "emblem-0",
                                       glm::vec4(1.0f));
  emblem->hittable = false;
  emblem->preserveAspect = true;
  Text* caption = Client::Ui::AddLabel(r, "Caption", RectPlacement::At({0.5f, 0.5f}, {90, 52}, {620, 56}), "SUPER ATTACK", 40);
  caption->color = {1.0f, 1.0f, 1.0f, 0.9f};
  caption->hittable = false;
  Text* name = Client::Ui::AddLabel(r, "Name", RectPlacement::At({0.5f, 0.5f}, {90, -22}, {620, 120}), "", 100);
  name->color = kGold;
  name->shadow = true;
  name->outlineWidth = 7.0f;
  name->outlineColor = {0.08f, 0.08f, 0.16f, 1.0f};
  name->hittable = false;
  r->SetOn(false);

  // Sits on the strip, not the ribbon, because the ribbon is switched off between sweeps and
  // Update must go on running to start the next.
  auto* banner = strip->Attach<SuperAttackBanner>();
  banner->_hero.reset(hero);
  banner->_ribbon.reset(ribbon);
  banner->_emblem.reset(emblem);
  banner->_name.reset(name);
  return banner;
}

}  // namespace content
