// What a player sees of a fight on a portrait phone: from the first frame of the camera's move
// in from the lobby until the fight is decided, both fighters, their bars and names, and the
// tap hint are inside the screen on every frame, and no damage number overprints the hint.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "battle/overlays/world_tween_label.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/font.h"
#include "platform/render/screen.h"
#include "platform/render/text_layout.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"
#include "scenario/level_fixture.h"

using namespace content::LevelNames;
using Client::Characters::EnemyCharacter;
using Client::Characters::PlayerCharacter;

namespace {

struct ScreenBox {
  glm::vec2 centre{0.0f}, size{0.0f};
  bool ahead = false;  // in front of the camera
};

// A point of the world on the screen, and how many pixels one unit there spans.
ScreenBox Project(const glm::vec3& world, float* pixelsPerUnit = nullptr) {
  platform::CameraPose pose = platform::Camera::main()->pose();
  glm::vec2 screen = platform::Screen::size();
  glm::vec3 s = platform::CameraMath::WorldToScreen(pose, screen, world);
  if (pixelsPerUnit) *pixelsPerUnit = platform::CameraMath::PixelsPerUnit(pose.fieldOfView, screen.y, s.z);
  return {glm::vec2(s), glm::vec2(0.0f), s.z > 0.05f};
}

// Where `object`'s bar or label is drawn, or nothing when it is hidden.
std::optional<ScreenBox> Drawn(platform::SceneObject* object) {
  if (!object || !object->activeInTree()) return std::nullopt;
  float scale = std::abs(object->worldScale().y), pixelsPerUnit = 0.0f;
  if (auto* bar = object->Get<platform::WorldBar>()) {
    ScreenBox box = Project(object->position() + bar->offset, &pixelsPerUnit);
    box.size = bar->size * scale * pixelsPerUnit;
    return box;
  }
  auto* label = object->Get<platform::WorldLabel>();
  if (!label || label->text.empty()) return std::nullopt;
  ScreenBox box = Project(object->position() + label->offset, &pixelsPerUnit);
  box.size = platform::MeasureText(*platform::Fonts::Default(), label->text, label->fontSize * scale * pixelsPerUnit);
  return box;
}

std::string Spans(const std::string& what, const ScreenBox& box) {
  glm::vec2 low = box.centre - box.size * 0.5f, high = box.centre + box.size * 0.5f;
  std::ostringstream out;
  out << what << " spans x " << low.x << ".." << high.x << ", y " << low.y << ".." << high.y << "; ";
  return out.str();
}

// "" when the box is inside the screen, else what sticks out.
std::string Outside(const std::string& what, const ScreenBox& box) {
  glm::vec2 screen = platform::Screen::size();
  glm::vec2 low = box.centre - box.size * 0.5f, high = box.centre + box.size * 0.5f;
  if (box.ahead && low.x >= 0.0f && low.y >= 0.0f && high.x <= screen.x && high.y <= screen.y) return "";
  return Spans(what, box);
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  glm::vec2 gap = glm::abs(a.centre - b.centre) - (a.size + b.size) * 0.5f;
  return gap.x < 0.0f && gap.y < 0.0f;
}

// "" when no floating damage number overprints the hint, else where one does.
std::string OverHint(platform::Scene& scene, const ScreenBox& hint) {
  std::string out;
  for (int i = 0; i < scene.rootCount(); ++i) {
    platform::SceneObject* root = scene.root(i);
    auto* number = root->Get<Client::Ui::WorldTweenLabel>();
    if (!number || !number->isRunning()) continue;
    if (auto box = Drawn(root); box && Overlap(*box, hint)) out += Spans("number " + number->_label->text + " over the hint", *box);
  }
  return out;
}

std::string OutsideOfFighter(const std::string& who, platform::SceneObject* root) {
  std::string out;
  for (const char* part : {"HealthBar", "Nickname"})
    if (auto box = Drawn(root->FindChild(part))) out += Outside(who + " " + part, *box);
  // The body from the feet to the top of the head.
  for (float height : {0.0f, 1.85f}) out += Outside(who + " body", Project(root->position() + glm::vec3(0, height, 0)));
  return out;
}

TEST(FightFraming, FightersBarsNamesAndHintStayOnAPortraitScreenFromTheCameraMoveToTheEnd) {
  platform::Screen::SetSize({540, 960});
  for (int level : {1, 2, 3}) {
    test::LevelFixture game(level);
    ASSERT_TRUE(game.Click(kFightButton));
    game.engine.scriptedInput()->SetAutoTap(4, {270, 480});
    auto* hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
    auto* enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
    ASSERT_TRUE(game.StepUntil([&] { return hero->isBattle(); }));
    auto* brain = platform::Camera::main()->sceneObject()->Get<platform::CameraDirector>();
    int frames = 0, moveFrames = 0, hintFrames = 0;
    std::string firstProblem;
    while (hero->isBattle() && frames < 60 * 60) {
      game.engine.Step();
      ++frames;
      if (brain->isBlending()) ++moveFrames;
      std::string problem = OutsideOfFighter("hero", hero->sceneObject()) + OutsideOfFighter("enemy", enemy->sceneObject());
      if (auto hint = Drawn(game.scene()->Find("CameraLookAtPoint/TapToHit"))) {
        ++hintFrames;
        problem += Outside("hint", *hint) + OverHint(*game.scene(), *hint);
      }
      if (!problem.empty() && firstProblem.empty())
        firstProblem = "frame " + std::to_string(frames) + " of the fight: " + problem;
    }
    EXPECT_EQ(firstProblem, "") << "level " << level;
    EXPECT_GT(frames, 60) << "level " << level;
    EXPECT_GT(moveFrames, 30) << "level " << level << ": the camera's move in was looked at";
    EXPECT_GT(hintFrames, 60) << "level " << level << ": the hint was looked at";
  }
}

}  // namespace
