// Every screen of the game on the shapes phones, tablets and windows have, portrait and
// landscape, with and without a notch: a player's walk from the first lesson through a won and
// a lost level, turning the screen on the way. On every screen, from the laid-out interface:
// every control a touch reaches and every text lies inside the safe area, no two controls
// overlap, every control is a thumb's size, and the hero and both fighters are in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "content/debug_tools.h"
#include "content/dressing/dressing_popup.h"
#include "content/dressing/hero_guide.h"
#include "content/dressing/lobby_dressing.h"
#include "content/level_scene.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/screen.h"
#include "platform/render/world_bar.h"
#include "platform/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_screen.h"
#include "scenario/level_fixture.h"
#include "services/game_debug_window.h"
#include "tools/autoplay.h"

using namespace content::LevelNames;
using Client::Characters::EnemyCharacter;
using Client::Characters::PlayerCharacter;
using platform::SceneObject;
using platform::ScreenInsets;
using platform::UiRect;
using platform::ui::Canvas;

namespace {

// 44 CSS pixels: what a thumb needs (the window's pixels are CSS pixels here).
constexpr float kThumbPixels = 44.0f;
// The same half pixel is forgiven in every comparison below. It is also the size under which a
// clipped graphic counts as not there.
constexpr float kSlack = 0.5f;  // pixels of rounding

// Sizes are in window pixels. The insets after a turn are written out because they do not follow
// from the upright ones: on the notched phone the 47 of one side comes back on two sides, and the
// 34 becomes 21.
struct Shape {
  const char* name;
  glm::ivec2 size;
  ScreenInsets insets;        // upright
  ScreenInsets turnedInsets;  // after a quarter turn
};

// Each entry is walked as given and also with its sides swapped, so "phone turned" begins at
// 915x412 and turns to 412x915.
const Shape kShapes[] = {
    {"small phone", {360, 640}, {}, {}},
    {"phone", {375, 667}, {}, {}},
    {"tall phone", {412, 915}, {}, {}},
    {"tablet", {768, 1024}, {}, {}},
    {"notched phone", {390, 844}, {0, 47, 0, 34}, {47, 0, 47, 21}},
    {"phone turned", {915, 412}, {}, {}},
    {"window", {1280, 720}, {}, {}},
    {"wide phone", {2400, 1080}, {}, {}},
    // Windows a player can drag to: square, and longer than any phone (laid out 21:9).
    {"square window", {800, 800}, {}, {}},
    {"long window", {1600, 400}, {}, {}},
};

// Converts corners of the interface to window pixels and takes their extremes, so the order of the
// corners does not matter. The start values lie far beyond any window, which lets the first corner
// replace them. All boxes compared in this test are in window pixels.
UiRect Box(const std::array<glm::vec2, 4>& interfaceCorners) {
  glm::vec2 low(1e9f), high(-1e9f);
  for (glm::vec2 corner : interfaceCorners) {
    glm::vec2 window = platform::ui::WindowPointFromInterface(corner);
    low = glm::min(low, window);
    high = glm::max(high, window);
  }
  return UiRect::FromMinMax(low, high);
}

// The object must exist and carry a RectLayout.
UiRect BoxOf(SceneObject* object) { return Box(object->Get<platform::ui::RectLayout>()->GetInterfaceCorners()); }

// Where a label's letters are drawn, not its whole rectangle.
UiRect TextBox(const platform::ui::Text& text) {
  const platform::ui::Rect& rect = text.layoutRect();
  // Only wrapped text is measured against the width of its rectangle. The space left over is then
  // shared out by alignment: letters 60 wide in a rectangle of 100, with a factor of 0.5, start 20
  // from its left edge.
  glm::vec2 size = text.Measure(text.wrap ? rect.width() : 0.0f);
  glm::vec2 at = rect.min + (rect.size - size) * platform::ui::AlignmentFactors(text.alignment);
  return Box(platform::ui::PlacedCorners({at, size}, text.layoutToInterface()));
}

// An empty first box means nothing has been gathered yet. Joined like any other it would drag the
// result to the origin: a control at x 100..200 would become 0..200.
UiRect Union(const UiRect& a, const UiRect& b) {
  if (a.size == glm::vec2(0.0f)) return b;
  return UiRect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// With an area ending at 360, a box ending at 360.4 passes and one ending at 360.6 does not. A box
// of no size works as a test of a single point, which CheckFighters relies on.
bool Inside(const UiRect& box, const UiRect& area) {
  return box.min().x >= area.min().x - kSlack && box.min().y >= area.min().y - kSlack &&
         box.max().x <= area.max().x + kSlack && box.max().y <= area.max().y + kSlack;
}

// The common part must be wider and higher than the slack, so neighbours that share an edge or a
// hairline strip do not count as overlapping.
bool Overlap(const UiRect& a, const UiRect& b) {
  UiRect common = a.Intersect(b);
  return common.size.x > kSlack && common.size.y > kSlack;
}

std::string Describe(const UiRect& box) {
  std::ostringstream out;
  out << "x " << box.min().x << ".." << box.max().x << ", y " << box.min().y << ".." << box.max().y;
  return out.str();
}

std::string PathOf(const SceneObject* object) {
  std::string path = object->name();
  // The walk up stops before the topmost ancestor, whose name is left out: a button in LobbyScreen
  // under the canvas reads "LobbyScreen/Button".
  for (const SceneObject* o = object->parent(); o && o->parent(); o = o->parent()) path = o->name() + "/" + path;
  return path;
}

// The object a touch on this one goes to, a button or a card, or null.
SceneObject* ControlOf(SceneObject* object) {
  // Tap listeners are asked first, so an object with handlers of both kinds around it is counted
  // under the one that takes taps.
  if (SceneObject* tapped = platform::ui::events::FindHandlerObject<platform::ui::TapListener>(object)) return tapped;
  return platform::ui::events::FindHandlerObject<platform::ui::DragMoveListener>(object);
}

// One running game on one shape, with the rules to hold its screens against. Broken rules are
// collected as text instead of failing on the spot, so a single walk reports the trouble of all
// the screens it reaches.
class ShapeWalk {
 public:
  // The stored flag of the lesson is cleared in the function handed to the fixture, because the
  // walk starts with the lesson. The shape is kept by reference and must outlive the walk.
  explicit ShapeWalk(const Shape& walked)
      : shape(walked), game(1, 1, [] { platform::Settings::WriteInt("tutorial1.is-complete", 0); }) {
    Upright();
  }

  // Size and insets change together, and two frames then run so that the game has taken up the new
  // shape before anything is checked or clicked. Walk calls this after each turned check, since
  // its next steps expect the upright screen.
  void Upright() {
    platform::Screen::SetSize(shape.size);
    platform::Screen::SetSafeInsets(shape.insets);
    game.engine.RunFrames(2);
  }
  // Swaps the sides, so 390x844 becomes 844x390, and takes the insets written for that position.
  void Turned() {
    platform::Screen::SetSize({shape.size.y, shape.size.x});
    platform::Screen::SetSafeInsets(shape.turnedInsets);
    game.engine.RunFrames(2);
  }

  // Goes through the same conversion as the controls, so that both sides of a comparison are in
  // window pixels.
  UiRect SafeBox() const {
    platform::ui::Rect safe = platform::ui::SafeArea();
    return Box(platform::ui::PlacedCorners(safe, {}));
  }
  // The whole window, notch included. It is the limit for fighters and pointing hands, which need
  // to be seen but not touched.
  UiRect ScreenBox() const { return {glm::vec2(0.0f), platform::ui::ScreenSize()}; }

  // The rules every screen keeps; problems go to `problems`, prefixed with the screen's name.
  void Check(const std::string& screen) {
    // The test counts these names afterwards to notice a walk that ended early.
    checked.push_back(screen);
    // A click may have changed the interface without a frame since, so the rectangles are brought
    // up to date before they are read.
    Canvas::UpdateAllLayouts();
    UiRect safe = SafeBox();
    // Several graphics can belong to one control, such as a button's face and its icon. Their
    // boxes are gathered under the object that takes the touch and judged together as one control.
    std::map<SceneObject*, UiRect> controls;
    std::vector<Canvas*> canvases;
    Canvas::All(canvases);
    for (Canvas* canvas : canvases) {
      for (const Canvas::Drawn& drawn : canvas->drawn()) {
        platform::ui::Graphic* graphic = drawn.graphic;
        UiRect box = Box(platform::ui::PlacedCorners(graphic->layoutRect(), graphic->layoutToInterface()));
        // Only the visible part is judged: a card half scrolled out of its list is measured by the
        // half that shows.
        if (drawn.clip) box = box.Intersect(*drawn.clip);
        if (box.size.x <= kSlack || box.size.y <= kSlack) continue;  // masked away
        // Texts are judged before the filter for touchable graphics below, because a plain label
        // takes no touch and still has to be readable.
        if (auto* text = dynamic_cast<platform::ui::Text*>(graphic); text && !text->text.empty()) {
          UiRect letters = TextBox(*text);
          if (drawn.clip) letters = letters.Intersect(*drawn.clip);
          // Letters clipped away to nothing have no place to judge.
          if (letters.size.x > kSlack && !Inside(letters, safe))
            Problem(screen, "text \"" + text->text + "\" (" + PathOf(graphic->sceneObject()) + ") at " + Describe(letters) +
                                " is outside the safe area " + Describe(safe));
        }
        if (!graphic->hittable || !drawn.touchable) continue;
        // Looking up a control for the first time puts an empty box in the map, which Union treats
        // as nothing gathered.
        if (SceneObject* control = ControlOf(graphic->sceneObject())) controls[control] = Union(controls[control], box);
      }
    }
    // This waits until all graphics are gathered, because Reached picks its points from the whole
    // box of a control.
    std::vector<std::pair<SceneObject*, UiRect>> live;
    for (const auto& [control, box] : controls)
      if (Reached(control, box)) live.emplace_back(control, box);
    // The inner loop starts after the current control, so each pair is compared once and an
    // overlap is reported once.
    for (size_t i = 0; i < live.size(); ++i) {
      const auto& [control, box] = live[i];
      std::string name = PathOf(control);
      if (!Inside(box, safe)) Problem(screen, name + " at " + Describe(box) + " is outside the safe area " + Describe(safe));
      // The shorter side decides: a button of 120x43 is reported, since 43 is below 43.5.
      if (std::min(box.size.x, box.size.y) < kThumbPixels - kSlack)
        Problem(screen, name + " is " + std::to_string(box.size.x) + "x" + std::to_string(box.size.y) + " pixels");
      for (size_t j = i + 1; j < live.size(); ++j)
        if (Overlap(box, live[j].second)) Problem(screen, name + " overlaps " + PathOf(live[j].first));
    }
    CheckBadges(screen);
  }

  // A control counts when a touch reaches it at its middle or round it: one under a shade
  // (the lobby under the guide) is out of play, one half under another control still counts.
  static bool Reached(SceneObject* control, const UiRect& box) {
    // Without a router no control counts as reached. Otherwise five points are tried: a box of
    // 100x40 at the origin is touched at (50,20), (25,10), (75,30), (25,30) and (75,10). The first
    // hit at one of them has to lead to this control. The router works in interface coordinates,
    // so each point is converted back from window pixels.
    std::vector<platform::ui::PointerHit> hits;
    platform::ui::PointerRouter* router = platform::ui::PointerRouter::current();
    if (!router) return false;
    for (glm::vec2 at : {glm::vec2(0.5f), glm::vec2(0.25f), glm::vec2(0.75f), glm::vec2(0.25f, 0.75f), glm::vec2(0.75f, 0.25f)}) {
      router->HitTestAll(platform::ui::InterfacePointFromWindow(box.position + box.size * at), hits);
      if (!hits.empty() && ControlOf(hits.front().object) == control) return true;
    }
    return false;
  }

  // A card's health and damage read whole: no icon over a digit.
  void CheckBadges(const std::string& screen) {
    for (const char* kind : {"Health", "Damage"}) {
      std::vector<SceneObject*> badges;
      // Other objects may bear the same names, so those without both a Value label and an Icon are
      // passed over below.
      FindAll(game.scene()->Find(kCanvas), kind, badges);
      for (SceneObject* badge : badges) {
        auto* value = badge->FindChild("Value") ? badge->FindChild("Value")->Get<platform::ui::Text>() : nullptr;
        SceneObject* icon = badge->FindChild("Icon");
        if (!value || !icon) continue;
        // The drawn letters are compared, not the label's rectangle, so an icon may lie on the
        // empty part of the label.
        if (Overlap(TextBox(*value), BoxOf(icon))) Problem(screen, PathOf(badge) + " draws its icon over \"" + value->text + "\"");
      }
    }
  }
  // A hidden object ends the search of its branch. The children of a match are searched too, and
  // finds are added to what the list already holds.
  static void FindAll(SceneObject* root, std::string_view name, std::vector<SceneObject*>& out) {
    if (!root || !root->activeInTree()) return;
    if (root->name() == name) out.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) FindAll(root->child(i), name, out);
  }

  // The hero stands whole in the drop zone and no part of the enemy is drawn over the lobby.
  void CheckHeroInZone(const std::string& screen) {
    UiRect zone = BoxOf(game.scene()->Find(kCanvas)->Find("LobbyScreen/ChoosePartPopup/Tabs/ModelRect"));
    auto* hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
    // Feet and head top stand for the whole hero: both points have to fall in the zone.
    for (float height : {0.0f, kHeadTop}) {
      glm::vec2 point = Projected(hero->sceneObject()->position() + glm::vec3(0, height, 0));
      if (!zone.Contains(point)) Problem(screen, "the hero's point " + std::to_string(height) + " up is not in the drop zone");
    }
    auto* enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
    std::vector<platform::MeshView*> meshes;
    enemy->sceneObject()->FindComponentsDownward(meshes);
    for (platform::MeshView* mesh : meshes)
      if (mesh->isRunning()) Problem(screen, "the enemy is drawn over the lobby: " + PathOf(mesh->sceneObject()));
  }

  // Both fighters from their feet to their heads, and their bars, are on the screen.
  void CheckFighters(const std::string& screen) {
    // Measured against the whole screen and not the safe area, so a fighter may stand beside the
    // notch.
    UiRect whole = ScreenBox();
    for (SceneObject* fighter : {Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>()->sceneObject(),
                                 Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>()->sceneObject()}) {
      // The box has no size, so Inside tests the point alone, with the usual slack.
      for (float height : {0.0f, kHeadTop})
        if (!Inside({Projected(fighter->position() + glm::vec3(0, height, 0)), glm::vec2(0.0f)}, whole))
          Problem(screen, fighter->name() + "'s point " + std::to_string(height) + " up is off the screen");
      // A bar that is missing or hidden is no problem here; the check only places one that shows.
      SceneObject* bar = fighter->FindChild("HealthBar");
      if (bar && bar->activeInTree())
        if (!Inside({Projected(bar->position() + bar->Get<platform::WorldBar>()->offset), glm::vec2(0.0f)}, whole))
          Problem(screen, fighter->name() + "'s health bar is off the screen");
    }
  }

  // A pointing hand, when one shows, is wholly on the screen.
  void CheckHand(const std::string& screen, const char* name) {
    // A hand that is not shown passes. Callers that need one wait for it first.
    SceneObject* hand = game.Shown(name);
    if (!hand) return;
    Canvas::UpdateAllLayouts();
    if (!Inside(BoxOf(hand), ScreenBox())) Problem(screen, std::string(name) + " at " + Describe(BoxOf(hand)) + " leaves the screen");
  }

  // SUPER! stands under its button, not over it.
  void CheckSuperCaption(const std::string& screen) {
    // The button itself may be absent, but one that shows must have its Caption and Dial children.
    SceneObject* button = game.Shown(content::kSuperAttackButton);
    if (!button) return;
    if (Overlap(TextBox(*button->FindChild("Caption")->Get<platform::ui::Text>()), BoxOf(button->FindChild("Dial"))))
      Problem(screen, "SUPER! overlaps its button");
  }

  void CheckDebugPanel(const std::string& screen) {
    checked.push_back(screen);
    // The panel lives in the persistent scene and keeps its own list of drawn buttons, so the
    // rules of Check are applied again to that list. It holds what was last drawn, which is why
    // frames must run after the panel opens or the screen turns.
    SceneObject* panel = game.engine.persistentScene().Find(content::kDebugToolsName)->Find(content::kDebugPanelName);
    const auto& buttons = panel->Get<Client::GameDebugWindow>()->window().drawnButtons();
    // An empty list would slip through the loop below without a complaint.
    if (buttons.empty()) Problem(screen, "no buttons drawn");
    UiRect safe = SafeBox();
    for (size_t i = 0; i < buttons.size(); ++i) {
      UiRect box{buttons[i].topLeft, buttons[i].size};
      if (!Inside(box, safe)) Problem(screen, buttons[i].name + " at " + Describe(box) + " is outside the safe area");
      if (std::min(box.size.x, box.size.y) < kThumbPixels - kSlack) Problem(screen, buttons[i].name + " is too small");
      for (size_t j = i + 1; j < buttons.size(); ++j)
        if (Overlap(box, {buttons[j].topLeft, buttons[j].size})) Problem(screen, buttons[i].name + " overlaps " + buttons[j].name);
    }
  }

  glm::vec2 Projected(const glm::vec3& world) const {
    // A point behind the camera, or closer than 0.05 to it, has no usable place on the screen. It
    // is sent far outside instead, so that every check of a zone or screen fails for it.
    glm::vec3 screen = platform::Camera::main()->ProjectToScreen(world);
    return screen.z > 0.05f ? glm::vec2(screen) : glm::vec2(-1e6f);
  }

  void Problem(const std::string& screen, const std::string& what) { problems.push_back(screen + ": " + what); }

  // Presses on `from` and carries it to `to` over a few frames, then lets go.
  void Drag(SceneObject* from, SceneObject* to) {
    // Both ends are read before the drag starts, and all input is scheduled ahead by frame number.
    // With the clock at frame 100 the press falls on 101, the twelve moves on 102 to 113 and the
    // release on 114, so 15 frames run just past the letting go.
    glm::vec2 start = BoxOf(from).centre(), end = BoxOf(to).centre();
    platform::ScriptedInput& input = *game.engine.scriptedInput();
    int64_t frame = game.engine.clock().frameCount + 1;
    input.PressAt(frame, start);
    for (int i = 1; i <= 12; ++i) input.MoveAt(frame + i, start + (end - start) * (static_cast<float>(i) / 12));
    input.ReleaseAt(frame + 13, end);
    game.engine.RunFrames(15);
  }

  bool Shows(const char* name) {
    // Gives up after 1800 frames and returns false, which callers turn into a failed assertion.
    return game.StepUntil([&] { return game.Shown(name) != nullptr; }, 60 * 30);
  }

  // Height of the head above a fighter's position, in world units.
  static constexpr float kHeadTop = 1.85f;
  const Shape& shape;
  test::LevelFixture game;
  std::vector<std::string> checked;
  std::vector<std::string> problems;
};

// The steps depend on one another, so a click or wait that fails ends the walk through ASSERT,
// which needs a function returning void. The problems found until then are still reported by the
// test.
void Walk(ShapeWalk& walk) {
  test::LevelFixture& game = walk.game;
  // The lesson: the hand on the legs tab, also after a turn of the screen.
  ASSERT_TRUE(walk.Shows(content::kHelpPointerName));
  auto handOnLegs = [&](const std::string& screen) {
    // The pointer's layout position is taken as its fingertip; the rest of the hand may lie
    // outside the tab.
    glm::vec2 tip = platform::ui::WindowPointFromInterface(
        game.Shown(content::kHelpPointerName)->Get<platform::ui::RectLayout>()->position());
    if (!BoxOf(game.Shown("TabButton3")).Contains(tip)) walk.Problem(screen, "the hand does not point at the legs tab");
  };
  walk.Check("lesson");
  handOnLegs("lesson");
  walk.Turned();
  walk.Check("lesson turned");
  handOnLegs("lesson turned");
  walk.Upright();
  ASSERT_TRUE(game.Click("TabButton3"));
  game.engine.RunFrames(5);
  // The drag's hand starts on the first card and walks to the hero; then it points at the
  // fight button, the whole hand on the screen.
  SceneObject* firstCard = game.Shown("Tab3")->Find("Content")->child(0);
  // Read anew at each call, because the hand moves.
  auto handTip = [&] {
    return platform::ui::WindowPointFromInterface(game.Shown(content::kHelpPointerName)->Get<platform::ui::RectLayout>()->position());
  };
  if (!BoxOf(firstCard).Contains(handTip())) walk.Problem("lesson", "the drag's hand does not start on the first card");
  game.Seconds(1.0f);
  // After a second the hand must have covered more than half of the way: with the card 300 pixels
  // from the hero it has to be within 150. Written as a negated "less than", the test also reports
  // a distance that is not a number.
  if (!(glm::distance(handTip(), BoxOf(game.Shown(content::kModelRectName)).centre()) <
        glm::distance(BoxOf(firstCard).centre(), BoxOf(game.Shown(content::kModelRectName)).centre()) * 0.5f))
    walk.Problem("lesson", "the drag's hand does not walk to the hero");
  walk.Drag(firstCard, game.Shown(content::kModelRectName));
  ASSERT_TRUE(walk.Shows(kFightButton)) << "the lesson takes the dragged card";
  // The hand is moving, so it is looked at in each of forty frames and not just once. The break
  // keeps one fault from being listed forty times.
  for (int frame = 0; frame < 40; ++frame) {
    game.engine.Step();
    UiRect hand = BoxOf(game.Shown(content::kHelpPointerName));
    if (!Inside(hand, walk.ScreenBox())) {
      walk.Problem("lesson", "the hand on the fight button at " + Describe(hand) + " leaves the screen");
      break;
    }
  }
  game.engine.RunFrames(2);

  for (int tab = 0; tab < 4; ++tab) {
    ASSERT_TRUE(game.Click("TabButton" + std::to_string(tab)));
    game.engine.RunFrames(3);
    std::string screen = "lobby tab " + std::to_string(tab);
    walk.Check(screen);
    walk.CheckHeroInZone(screen);
  }
  // The last tab opened, number 3, is the one seen turned.
  walk.Turned();
  walk.Check("lobby turned");
  walk.CheckHeroInZone("lobby turned");
  walk.Upright();

  ASSERT_TRUE(game.Click(content::kGuideButtonName));
  walk.Check("guide");
  ASSERT_TRUE(game.Click(content::kGuideNextName));
  game.Seconds(1.0f);
  walk.Check("guide, second page");
  ASSERT_TRUE(game.Click(content::kGuideCloseName));

  // The settings and the dialogs behind them, and the question the back key asks.
  auto dialog = [&](const char* open, const char* screen, const char* close) {
    ASSERT_TRUE(game.Click(open));
    walk.Check(screen);
    walk.Turned();
    walk.Check(std::string(screen) + " turned");
    walk.Upright();
    ASSERT_TRUE(game.Click(close));
  };
  ASSERT_TRUE(game.Click("SettingsButton"));
  walk.Check("settings");
  walk.Turned();
  walk.Check("settings turned");
  walk.Upright();
  dialog("ResetButton", "reset question", "KeepButton");
  dialog("CreditsButton", "credits", "CreditsBackButton");
  ASSERT_TRUE(game.Click("CloseButton"));
  game.TapKey(platform::Key::Escape);
  ASSERT_NE(game.Shown("QuitDialog"), nullptr);
  walk.Check("quit question");
  walk.Turned();
  walk.Check("quit question turned");
  walk.Upright();
  ASSERT_TRUE(game.Click("StayButton"));

  game.TapKey(platform::Key::F4);
  // The panel has to be drawn before its buttons can be read. The second F4 further down closes it
  // again ahead of the fight.
  game.engine.RunFrames(2);
  walk.CheckDebugPanel("debug panel");
  walk.Turned();
  walk.CheckDebugPanel("debug panel turned");
  walk.Upright();
  game.TapKey(platform::Key::F4);

  // The fight, from the reveal to the super attack, turned and back while it goes on.
  ASSERT_TRUE(game.Click(kFightButton));
  ASSERT_TRUE(walk.Shows("ChooseElementScreen"));
  game.Seconds(1.2f);
  walk.Check("reveal");
  walk.CheckFighters("reveal");
  // This pointer serves the first level only. After the change of level the hero is looked up
  // afresh.
  auto* hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
  ASSERT_TRUE(game.StepUntil([&] { return hero->isBattle(); }));
  game.Seconds(1.5f);
  walk.Check("fight");
  walk.CheckFighters("fight");
  walk.CheckSuperCaption("fight");
  walk.CheckHand("fight", content::LevelNames::kFightHandName);
  dialog("PauseButton", "pause", "ResumeButton");
  walk.Turned();
  // Half a second of the fight is played in the turned shape, so more than a still picture is
  // checked.
  game.Seconds(0.5f);
  walk.Check("fight turned");
  walk.CheckFighters("fight turned");
  walk.Upright();
  ASSERT_TRUE(hero->isBattle()) << "the fight goes on through the turns";
  glm::vec2 middle = platform::ui::ScreenSize() * 0.5f;
  game.engine.scriptedInput()->SetAutoTap(6, middle);
  // The wait also stops when the fight ends, so a fight lost early does not use up all 3600
  // frames. The assertion below tells the two endings apart.
  bool ready = game.StepUntil([&] { return game.Shown(content::kSuperAttackLines) || !hero->isBattle(); }, 60 * 60);
  // Tapping stops before the checks, so that no stray tap sets anything off while the screen is
  // examined.
  game.engine.scriptedInput()->SetAutoTap(0, middle);
  ASSERT_TRUE(ready && hero->isBattle()) << "the gauge fills before the fight ends";
  walk.Check("super attack ready");
  walk.CheckHand("super attack ready", content::LevelNames::kFightHandName);
  ASSERT_TRUE(game.Click(content::kSuperAttackButton));
  game.engine.RunFrames(20);
  walk.Check("super attack");
  walk.Turned();
  walk.Check("super attack turned");
  walk.Upright();
  // The result is not needed: the attack may itself win the fight, and F1 is pressed only when the
  // fight is still on.
  game.StepUntil([&] { return !hero->isSuperAttack(); }, 60 * 20);

  // Won: the victory, the leaderboard, the item, the reward.
  if (hero->isBattle()) game.TapKey(platform::Key::F1);
  ASSERT_TRUE(walk.Shows(kWinLabel));
  walk.Check("victory");
  ASSERT_TRUE(walk.Shows("ContinueButton"));
  walk.Check("leaderboard");
  walk.Turned();
  walk.Check("leaderboard turned");
  walk.Upright();
  ASSERT_TRUE(game.Click("ContinueButton"));
  ASSERT_TRUE(walk.Shows("ItemScreen"));
  game.Seconds(0.5f);
  walk.Check("item");
  ASSERT_TRUE(walk.Shows(kNextButton));
  walk.Check("reward");
  walk.Turned();
  walk.Check("reward turned");
  walk.Upright();
  ASSERT_TRUE(game.Click(kNextButton));
  // The fight button alone would not do, since the first level has one of the same name; the level
  // number shows that the next level has come.
  ASSERT_TRUE(game.StepUntil([&] { return game.levelNumber() == 2 && game.Shown(kFightButton); }));

  // Lost: the defeat.
  ASSERT_TRUE(game.Click(kFightButton));
  // The link is asked for at every step, as the hero of the first level is not the one fighting
  // now.
  ASSERT_TRUE(game.StepUntil([&] { return Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>()->isBattle(); }));
  game.TapKey(platform::Key::F2);
  ASSERT_TRUE(walk.Shows(kRetryButton));
  walk.Check("defeat");
  walk.Turned();
  walk.Check("defeat turned");
}

// Every shape gets a new game, so nothing carries over from one walk to the next, and a walk cut
// short does not keep the other shapes from being tried.
TEST(ScreenShapes, EveryScreenFitsEveryShapeOfScreen) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    ShapeWalk walk(shape);
    Walk(walk);
    // A whole walk records 35 names. One that ends before the turned leaderboard, the thirtieth,
    // fails here even when no screen had a problem.
    EXPECT_GE(walk.checked.size(), 30u) << "the walk reached only: " << walk.checked.back();
    std::string all;
    // Joined into one message, so a failing shape lists all its problems together.
    for (const std::string& problem : walk.problems) all += "\n  " + problem;
    EXPECT_TRUE(walk.problems.empty()) << shape.name << " " << shape.size.x << "x" << shape.size.y << ":" << all;
  }
}

}  // namespace
