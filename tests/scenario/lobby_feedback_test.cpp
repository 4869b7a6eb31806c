// What the lobby shows the player about a drop: the figures that change, and why a drop
// changed nothing.
#include <gtest/gtest.h>

#include <string>

#include "content/level_scene.h"
#include "ui/counters/ui_player_parameter.h"
#include "ui/dressing_fixture.h"

using Client::Controllers::UiPlayerParameter;
using Client::Players::CharacterParameter;
using test::DressingFixture;
using PartType = Client::CharacterPartConfig::PartType;

namespace {

constexpr int kHeadsTab = 0;

UiPlayerParameter* Figure(DressingFixture& game, const char* name) {
  platform::SceneObject* canvas = game.engine.activeScene()->Find(content::LevelNames::kCanvas);
  platform::SceneObject* pill = canvas->Find(std::string("LobbyScreen/") + name);
  return pill ? pill->Get<UiPlayerParameter>() : nullptr;
}

// A drop that changes the hero's health: "+N" rises from the badge, and the number counts
// from the old value to the new one instead of jumping there.
TEST(LobbyFeedback, ADropThatChangesAFigureShowsTheDifferenceAndCountsToIt) {
  DressingFixture game({.level = 2, .experience = 3, .inLevel = true});
  UiPlayerParameter* health = Figure(game, "HealthParameter");
  ASSERT_NE(health, nullptr);
  game.engine.RunFrames(2);
  game.SelectTab(kHeadsTab);
  auto& worn = game.playerModel().dressedParts();
  int before = worn.GetParameter(CharacterParameter::Health);
  EXPECT_EQ(health->_label->text, std::to_string(before));
  EXPECT_FALSE(health->_change->sceneObject()->isOn());

  // The first head that is not worn.
  int slot = 1;
  while (game.cardElement(kHeadsTab, slot) == worn.Get(Client::CharacterPartConfig::PartType::Head)) ++slot;
  game.DragTo(game.WindowPointOf(game.tab(kHeadsTab)->GetSlot(slot)), game.WindowPointOf(game.zone));
  game.engine.scriptedInput()->ReleaseAt(game.nextFrame(), game.WindowPointOf(game.zone));
  game.engine.Step();
  int after = worn.GetParameter(CharacterParameter::Health);
  ASSERT_NE(after, before) << "the card changes the hero's health";

  platform::ui::Text* change = health->_change.get();
  ASSERT_TRUE(change->sceneObject()->isOn());
  std::string sign = after > before ? "+" : "-";
  EXPECT_EQ(change->text, sign + std::to_string(std::abs(after - before)));
  EXPECT_NE(health->_label->text, std::to_string(after)) << "the count starts from the old value";

  bool between = false;
  float risen = 0.0f, start = change->sceneObject()->Get<platform::ui::RectLayout>()->anchorOffset.y;
  for (int frame = 0; frame < 120; ++frame) {
    game.engine.Step();
    int shown = std::stoi(health->_label->text);
    between = between || (shown != before && shown != after);
    if (change->sceneObject()->isOn())
      risen = std::max(risen, change->sceneObject()->Get<platform::ui::RectLayout>()->anchorOffset.y - start);
  }
  EXPECT_TRUE(between) << "counted through the values between";
  EXPECT_EQ(health->_label->text, std::to_string(after));
  EXPECT_GT(risen, UiPlayerParameter::kChangeRise * 0.8f);
  EXPECT_FALSE(change->sceneObject()->isOn()) << "gone once it has risen";
}

}  // namespace

namespace {

constexpr int kHandsTab = 2;

bool WornMarked(DressingFixture& game, int tab, int slot) { return game.slotView(tab, slot)->_wornMark->isOn(); }

// The worn card of each type carries its mark, and hands say their side; dropping a card that
// is worn already changes nothing, and says so: the card shakes and the drop zone says why.
TEST(LobbyFeedback, TheWornCardIsMarkedAndDroppingItAgainSaysItIsWornAlready) {
  DressingFixture game({.level = 2, .experience = 3, .inLevel = true});
  game.engine.RunFrames(2);
  game.SelectTab(kHandsTab);
  auto& worn = game.playerModel().dressedParts();
  for (int slot = 0; slot < 2; ++slot) {
    auto type = game.cardElement(kHandsTab, slot)->GetPartConfig()->partType();
    EXPECT_TRUE(WornMarked(game, kHandsTab, slot)) << "the worn hand of each side comes first";
    EXPECT_EQ(game.slotView(kHandsTab, slot)->_sideLabel->text, type == PartType::HandLeft ? "L" : "R");
  }
  game.SelectTab(kHeadsTab);
  EXPECT_EQ(game.slotView(kHeadsTab, 0)->_sideLabel->text, "") << "a head has no side";
  EXPECT_TRUE(WornMarked(game, kHeadsTab, 0));
  EXPECT_FALSE(WornMarked(game, kHeadsTab, 1));

  platform::ui::Text* hint = game.zone->Find("Hint")->Get<platform::ui::Text>();
  std::string usual = hint->text;
  auto* head = worn.Get(PartType::Head);
  game.DragCardToHero(kHeadsTab, 0);
  EXPECT_EQ(worn.Get(PartType::Head), head);
  EXPECT_EQ(hint->text, Client::Controllers::UiCharacterPartsTab::kAlreadyWorn);
  EXPECT_TRUE(game.slotView(kHeadsTab, 0)->wiggling());
  EXPECT_NE(game.slotView(kHeadsTab, 0)->card()->localRotation(), glm::quat(1, 0, 0, 0)) << "the card shakes";
  game.engine.RunFrames(90);
  EXPECT_EQ(hint->text, usual);
  EXPECT_EQ(game.slotView(kHeadsTab, 0)->card()->localRotation(), glm::quat(1, 0, 0, 0)) << "and comes to rest";

  // Another head: worn, and its card takes the mark.
  game.DragCardToHero(kHeadsTab, 1);
  EXPECT_EQ(worn.Get(PartType::Head), game.cardElement(kHeadsTab, 1));
  EXPECT_EQ(hint->text, usual) << "a drop that changes the hero says nothing";
  EXPECT_FALSE(WornMarked(game, kHeadsTab, 0));
  EXPECT_TRUE(WornMarked(game, kHeadsTab, 1));
}

}  // namespace
