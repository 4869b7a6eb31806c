/*
 * Checks the dressing tabs at two levels. The card order is tested on a bare tab component over a
 * hand-made catalogue, while slots, purchases and drags run in the real popup through
 * DressingFixture. Drag tests share a fixture that remembers the head worn at the start and
 * compares it with the head worn after the pointer is released. Many of them look at the outline
 * between DragTo and Release, while the card is still held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "dressing_fixture.h"
#include "framework/shared_object.h"
#include "model/model_fixture.h"
#include "model/player_model_extension.h"
#include "model/tab_model.h"

using Client::CharacterPartConfig;
using Client::Players::CharacterPartModel;
using Client::Ui::UiCharacterPartSlotView;
using PartType = CharacterPartConfig::PartType;
using State = UiCharacterPartSlotView::State;
using test::DressingFixture;

namespace {

constexpr int kHeadsTab = 0;
constexpr int kHandsTab = 2;

// The card order of a tab, on a hand-made catalogue.
class CardOrderTest : public ::testing::Test {
 protected:
  CardOrderTest() : engine(test::MemoryEngine()) {}
  // Elements are looked up in the model, so the tests call this after Load.
  CharacterPartModel* Element(const CharacterPartConfig* part) const {
    return Client::Players::PlayerModelExtension::FindModel(c.model, part);
  }
  // The catalogue must be loaded and dressed before this call. The model is linked before the tab
  // is attached, and the tab's types and overrides are filled in while the build scope is still
  // open; the cards are read once it has closed.
  std::vector<CharacterPartModel*> Order(std::vector<PartType> types, std::vector<const CharacterPartConfig*> overrides) {
    Vantel::SceneLinkRegistrator::AddLink(&c.model);
    Client::Controllers::UiCharacterPartsTab* tab = nullptr;
    {
      platform::BuildScope scope;
      platform::SceneObject* object = engine.CreateObject("Tab");
      object->Attach<SharedObject>();
      tab = object->Attach<Client::Controllers::UiCharacterPartsTab>();
      tab->_partTypes = std::move(types);
      tab->_overrideParts = std::move(overrides);
    }
    return tab->partModels();
  }

  tools::EngineHost engine;
  test::Catalogue c;
};

TEST_F(CardOrderTest, WornFirstThenTypesTakeTurnsAndTheRestIsShuffled) {
  using test::SuperAttackType;
  const CharacterPartConfig* l1 = c.AddPart(PartType::HandLeft, SuperAttackType::Batman);
  const CharacterPartConfig* r1 = c.AddPart(PartType::HandRight, SuperAttackType::Batman);
  const CharacterPartConfig* l2 = c.AddPart(PartType::HandLeft, SuperAttackType::Hulk);
  const CharacterPartConfig* r2 = c.AddPart(PartType::HandRight, SuperAttackType::Hulk);
  const CharacterPartConfig* r3 = c.AddPart(PartType::HandRight, SuperAttackType::Tor);
  // The elements go in with the worn ones scattered among the others, so the expected order cannot
  // come from simply copying the catalogue.
  for (const auto* part : {l2, r2, l1, r3, r1}) c.AddElement(part, 0);
  c.model.Load();
  c.model.dressedParts().Set(Element(l1));
  c.model.dressedParts().Set(Element(r1));

  std::vector<CharacterPartModel*> order = Order({PartType::HandLeft, PartType::HandRight}, {});
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[0], Element(l1));
  EXPECT_EQ(order[1], Element(r1));
  // After the worn pair the turn goes back to left hands, where l2 is the sole one left. The last
  // two places go to r2 and r3, whose order is random, so they are compared as a set.
  EXPECT_EQ(order[2], Element(l2));
  std::vector<CharacterPartModel*> rest(order.begin() + 3, order.end());
  EXPECT_TRUE(std::is_permutation(rest.begin(), rest.end(), std::vector{Element(r2), Element(r3)}.begin()));
}

TEST_F(CardOrderTest, AnOverrideTakesTheFirstPosition) {
  using test::SuperAttackType;
  const CharacterPartConfig* worn = c.AddPart(PartType::Head, SuperAttackType::Batman);
  const CharacterPartConfig* forced = c.AddPart(PartType::Head, SuperAttackType::Flash);
  c.AddElement(worn, 0);
  c.AddElement(forced, 0);
  c.model.Load();
  c.model.dressedParts().Set(Element(worn));

  std::vector<CharacterPartModel*> order = Order({PartType::Head}, {forced});
  ASSERT_EQ(order.size(), 2u);
  // The override replaces the first card after ordering, without removing its own regular card.
  // Worn, forced becomes forced, forced: the count stays 2 and the worn head has no card.
  EXPECT_EQ(order[0], Element(forced));  // in place of the worn element's card
  EXPECT_EQ(order[1], Element(forced));
}

TEST(DressingSlotsTest, SlotsShowCardsLevelsAndPricesAsTheTabModelSays) {
  DressingFixture game({.level = 3});
  game.SelectTab(kHandsTab);
  // Hands at level 3: four open slots, a 100-coin slot, then level slots from 5 on.
  const auto& order = game.tab(kHandsTab)->partModels();
  ASSERT_EQ(order.size(), 2u);  // the starting pair of hands
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(game.slotView(kHandsTab, slot)->state(), State::Unlock);
    // Two elements fill four open slots in turn: slots 0 and 2 show order[0], slots 1 and 3 show
    // order[1].
    EXPECT_EQ(game.cardElement(kHandsTab, slot), order[static_cast<size_t>(slot % 2)]) << "cards repeat";
  }
  EXPECT_EQ(game.slotView(kHandsTab, 4)->state(), State::LockWithMoney);
  EXPECT_EQ(game.slotView(kHandsTab, 5)->state(), State::LockWithLevel);
  // Expects the text component on the object's first child.
  auto label = [&](platform::SceneObject* object) { return object->child(0)->Get<platform::ui::Text>()->text; };
  EXPECT_EQ(label(game.slotView(kHandsTab, 5)->_lockWithLevelState.get()), "5 LVL");
  EXPECT_EQ(label(game.slotView(kHandsTab, 4)->lockWithMoneySlot().button()->sceneObject()), "100");

  // The badges carry the part's buffs.
  const CharacterPartConfig* part = order[0]->GetPartConfig();
  // The badge holder is the card's second child, with health first and damage second.
  platform::SceneObject* badges = game.slotView(kHandsTab, 0)->card()->child(1);
  EXPECT_EQ(label(badges->child(0)), std::to_string(part->healthBuff()));
  EXPECT_EQ(label(badges->child(1)), std::to_string(part->damageBuff()));
  EXPECT_EQ(game.tab(kHandsTab)->GetSlot(3)->name(), "3");
}

TEST(DressingSlotsTest, BuyingAMoneySlotTakesThePriceAndShiftsTheLaterCards) {
  DressingFixture game({.level = 5, .money = 150});
  game.SelectTab(kHandsTab);
  const auto& order = game.tab(kHandsTab)->partModels();
  // A money slot that is still locked uses up no card. Slot 5 is therefore the fifth card shown,
  // index 4, and 4 % 2 gives order[0].
  EXPECT_EQ(game.cardElement(kHandsTab, 5), order[0]);  // open slots 0..3, then slot 5

  platform::SceneObject* price = game.slotView(kHandsTab, 4)->lockWithMoneySlot().button()->sceneObject();
  game.Tap(price);
  EXPECT_EQ(game.money().amount(), 50);
  EXPECT_EQ(game.slotView(kHandsTab, 4)->state(), State::Unlock);
  // Stored at once, the coins paid together with the slot they bought.
  EXPECT_EQ(platform::Settings::ReadInt("money"), 50);
  // With exceptions off, unreadable text gives a discarded value, so the next assertion fails
  // cleanly instead of the parse throwing.
  auto record = nlohmann::json::parse(platform::Settings::ReadString("tab.hands"), nullptr, false);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record["isOpenArray"][4], true);
  // The bought slot takes the fifth card, order[0], and slot 5 moves on to the sixth: 5 % 2 gives
  // order[1].
  EXPECT_EQ(game.cardElement(kHandsTab, 4), order[0]);
  EXPECT_EQ(game.cardElement(kHandsTab, 5), order[1]);
}

TEST(DressingSlotsTest, APriceButtonIsGreyAndDoesNothingWhileTheWalletIsShort) {
  // One coin short of the price of 100, so the Add(1) below reaches it exactly and shows that an
  // equal amount is enough.
  DressingFixture game({.level = 3, .money = 99});
  game.SelectTab(kHandsTab);
  auto* slot = game.slotView(kHandsTab, 4);
  platform::SceneObject* price = slot->lockWithMoneySlot().button()->sceneObject();
  // A frame runs before each look at the material, giving the button time to follow the wallet.
  game.engine.Step();
  EXPECT_EQ(price->Get<platform::ui::Image>()->material(), platform::UiMaterial::Greyscale);
  game.Tap(price);
  EXPECT_EQ(game.money().amount(), 99);
  EXPECT_EQ(slot->state(), State::LockWithMoney);
  game.money().Add(1);
  game.engine.Step();
  EXPECT_EQ(price->Get<platform::ui::Image>()->material(), platform::UiMaterial::Default);
}

TEST(DressingSlotsTest, ATabFillsWhenFirstShownAndKeepsItsCardsAfterwards) {
  DressingFixture game({});
  EXPECT_TRUE(game.tab(kHeadsTab)->GetSlot(0) != nullptr);
  EXPECT_EQ(game.tab(kHandsTab)->slotCount(), 0) << "not shown yet";
  game.SelectTab(kHandsTab);
  EXPECT_FALSE(game.tabs->GetTab(kHeadsTab)->isOn());
  CharacterPartModel* first = game.cardElement(kHandsTab, 0);
  game.SelectTab(kHeadsTab);
  game.SelectTab(kHandsTab);
  EXPECT_EQ(game.cardElement(kHandsTab, 0), first);
  // A second filling that appended its slots would push the count past 12.
  EXPECT_EQ(game.tab(kHandsTab)->slotCount(), 12);
}

// The heads tab on level 2 with two more heads open: slot 0 holds the worn head, slot 1 another.
class DressingDragTest : public ::testing::Test {
 protected:
  // Derived fixtures pass another start to change the level, experience or window. The worn head
  // is stored here before any drag, as the value to compare with later.
  explicit DressingDragTest(DressingFixture::Start start = {.level = 2, .experience = 2}) : game(start) {
    game.SelectTab(kHeadsTab);
    worn = game.playerModel().dressedParts().Get(PartType::Head);
  }
  // Worked out afresh on each call, so it stays right after the screen changes shape.
  glm::vec2 SlotPoint(int slot) const { return game.WindowPointOf(game.tab(kHeadsTab)->GetSlot(slot)); }
  glm::vec2 ZonePoint() const { return game.WindowPointOf(game.zone); }
  // Reads the model now, unlike `worn`, which keeps the head from the start of the test.
  CharacterPartModel* wornHead() const { return game.playerModel().dressedParts().Get(PartType::Head); }

  DressingFixture game;
  CharacterPartModel* worn = nullptr;
};

TEST_F(DressingDragTest, ADropOnTheHeroWearsThePartAndReachesTheNextSave) {
  CharacterPartModel* card = game.cardElement(kHeadsTab, 1);
  ASSERT_NE(card, worn);
  EXPECT_EQ(game.cardElement(kHeadsTab, 0), worn);
  // The drag is left held, because the outline exists during the drag and is gone after the
  // release.
  game.DragTo(SlotPoint(1), ZonePoint());
  EXPECT_TRUE(game.Outlined(PartType::Head)) << "the part to be replaced is outlined";
  EXPECT_FALSE(game.Outlined(PartType::Body));
  game.Release();
  EXPECT_EQ(wornHead(), card);
  EXPECT_FALSE(game.Outlined(PartType::Head));
  Client::Characters::CharacterView* view = game.hero->GetCharacterView();
  // The view must point at the object found under the hero by the new part's path, so the visible
  // model changed along with the stored choice.
  EXPECT_EQ(view->GetPart(PartType::Head), view->sceneObject()->Find(card->GetPartConfig()->path()));
  // Wearing a part is checked in the store after an explicit Save, by looking for the element's
  // key inside the saved text.
  game.playerModel().Save();
  EXPECT_NE(platform::Settings::ReadString("pm.dressed-parts", "").find(card->config()->saveKey()), std::string::npos);
}

TEST_F(DressingDragTest, ACardTakenOverTheHeroAndBackOnlyReturnsToItsPlace) {
  auto* visual = game.dragger(kHeadsTab, 1)->_cardVisual.get();
  glm::vec2 home = visual->anchorOffset;
  game.DragTo(SlotPoint(1), ZonePoint());
  EXPECT_TRUE(game.Outlined(PartType::Head));
  // No Release comes between the two moves, and this one starts where the first ended, so the
  // pointer goes out and back before letting go.
  game.DragTo(ZonePoint(), SlotPoint(1));
  EXPECT_FALSE(game.Outlined(PartType::Head));
  game.Release();
  EXPECT_EQ(wornHead(), worn);
  EXPECT_EQ(visual->anchorOffset, home);
}

TEST_F(DressingDragTest, DropsOfCardsThatStandForNothingWearableChangeNothing) {
  Client::Players::PlayerModel& model = game.playerModel();
  // Open elements take the indices below the count, so the element at the count itself is the
  // first closed one. With 5 open, that is index 5.
  CharacterPartModel* closed = model.GetElement(model.openElementsCount());
  // The cast gives both list entries the same type; a bare nullptr beside a pointer would not let
  // the list's type be deduced.
  for (CharacterPartModel* attached : {static_cast<CharacterPartModel*>(nullptr), closed}) {
    game.dragger(kHeadsTab, 1)->setAttachedObject(attached);
    game.DragTo(SlotPoint(1), ZonePoint());
    game.Release();
    EXPECT_EQ(wornHead(), worn);
  }
}

TEST_F(DressingDragTest, TurningTheScreenMidDragPutsTheCardBackAndWearsNothing) {
  auto* visual = game.dragger(kHeadsTab, 1)->_cardVisual.get();
  glm::vec2 home = visual->anchorOffset;
  game.DragTo(SlotPoint(1), ZonePoint());
  ASSERT_TRUE(game.Outlined(PartType::Head));
  // The resize comes while the card is held over the hero. Two frames then run before the outline
  // and the card's place are checked.
  platform::Screen::SetSize({1920, 1080});
  game.engine.RunFrames(2);
  EXPECT_FALSE(game.Outlined(PartType::Head));
  EXPECT_EQ(visual->anchorOffset, home);
  // The finger lifting where the hero now stands drops nothing: that drag is over.
  game.Release();
  EXPECT_EQ(wornHead(), worn);
  // The next drag in the new shape works.
  game.DragCardToHero(kHeadsTab, 1);
  EXPECT_NE(wornHead(), worn);
}

class LockedSlotDragTest : public DressingDragTest {
 protected:
  // The empty start replaces the base defaults with level 1 and no experience, which leaves slot 1
  // behind a level lock.
  LockedSlotDragTest() : DressingDragTest({}) {}
};

TEST_F(LockedSlotDragTest, TheCardOfALockedSlotCannotBeDragged) {
  // Confirms the lock first, since an open slot would make the rest of the test meaningless.
  ASSERT_EQ(game.slotView(kHeadsTab, 1)->state(), State::LockWithLevel);
  game.DragTo(SlotPoint(1), ZonePoint());
  EXPECT_FALSE(game.Outlined(PartType::Head));
  game.Release();
  EXPECT_EQ(wornHead(), worn);
}

class SmallWindowDragTest : public DressingDragTest {
 protected:
  // Half of 1080 x 1920 in both directions, so one window pixel covers two layout units.
  SmallWindowDragTest() : DressingDragTest({.level = 2, .experience = 2, .window = {540, 960}}) {}
};

TEST_F(SmallWindowDragTest, TheCardStaysUnderTheFingerAtHalfTheReferenceSize) {
  auto* visual = game.dragger(kHeadsTab, 1)->_cardVisual.get();
  glm::vec2 from = SlotPoint(1);
  // A card moved by 60 layout units instead of 60 window pixels would travel just 30 pixels
  // across, and 90 instead of 180 vertically, both far outside the 12-pixel tolerance.
  glm::vec2 to = from + glm::vec2(60.0f, -180.0f);
  game.DragTo(from, to);
  glm::vec2 card = platform::ui::WindowPointFromInterface(visual->position());
  // Within the few pixels the pointer travels before a press becomes a drag.
  EXPECT_NEAR(card.x, to.x, 12.0f);
  EXPECT_NEAR(card.y, to.y, 12.0f);
  game.Release();
}

}  // namespace
