/*
 * Covers two pieces of button behaviour: a tab bar that keeps one button and its page selected,
 * and a controller that turns a button grey while it is unavailable. The tab tests select by a
 * scripted tap or a direct call and then compare every button and page. The availability tests
 * change the wallet, a cooldown or a checker and run a frame before looking at the image, since
 * the controller updates the look once per frame.
 */
#include <gtest/gtest.h>

#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "services/money.h"
#include "ui/buttons/button_interactable_controller.h"
#include "ui/tab_bar/ui_tap_button.h"
#include "ui/tab_bar/ui_tap_cnotroller.h"
#include "platform/ui_test_scene.h"

using Client::Ui::UiTapButton;
using Client::Ui::UiTapCnotroller;
using Client::Ui::Controller::ButtonInteractableController;
using platform::UiMaterial;

namespace {

// Three buttons and three pages, paired by index: button i has to open page i, so both lists are
// filled in the same pass.
class TabBarTest : public ::testing::Test {
 protected:
  TabBarTest() {
    const platform::ArtKit& art = platform::ArtKit::Get();
    active = &art.Get("button");
    inactive = &art.Get("panel");
    platform::BuildScope scope;
    platform::SceneObject* bar = ui.AddRect("Bar", nullptr, test::Place::Fill());
    tabs = bar->Attach<UiTapCnotroller>();
    for (int i = 0; i < 3; ++i) {
      // The buttons stand at x -300, 0 and 300 and are 200 wide, so a tap on the middle of one
      // cannot land on its neighbour.
      platform::SceneObject* object =
          ui.AddRect("Button" + std::to_string(i), bar, test::Place::At({0.5f, 0}, {-300.0f + 300.0f * i, 100}, {200, 100}));
      auto* button = object->Attach<UiTapButton>();
      button->_image.reset(object->Attach<platform::ui::Image>());
      button->_activeSprite = active;
      button->_unactiveSprite = inactive;
      tabs->_tapButtons.emplace_back(button);
      tabs->_tabs.emplace_back(ui.AddRect("Tab" + std::to_string(i), bar, test::Place::At({0.5f, 0.5f}, {0, 300}, {800, 600})));
    }
  }
  // Looks at all three pairs, so a page left open or a button left lit fails as well as a missing
  // selection.
  void ExpectSelected(int selected) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(tabs->GetButton(i)->_image->sprite, i == selected ? active : inactive);
      EXPECT_EQ(tabs->GetTab(i)->isOn(), i == selected);
    }
  }

  test::UiTestScene ui;
  UiTapCnotroller* tabs = nullptr;
  const platform::Sprite* active = nullptr;
  const platform::Sprite* inactive = nullptr;
};

TEST_F(TabBarTest, TheFirstTabIsSelectedAtCreationAndAClickMovesTheSelection) {
  // No frame has run yet: the first selection must already come from building the bar.
  ExpectSelected(0);
  ui.input().TapAt(ui.nextFrame(), ui.WindowPointOf(tabs->GetButton(2)->sceneObject()));
  // Leaves frames for the scripted press and release to be delivered.
  ui.engine.RunFrames(3);
  ExpectSelected(2);
  tabs->SetSelectedButton(tabs->GetButton(2));  // selecting it again changes nothing
  ExpectSelected(2);
  tabs->SetSelectedButton(tabs->GetButton(1));
  ExpectSelected(1);
  // An index past either end gives null.
  EXPECT_EQ(tabs->GetButton(3), nullptr);
  EXPECT_EQ(tabs->GetTab(-1), nullptr);
}

// Allows or refuses on demand and counts how often it is asked; the counter is mutable because
// canShow is const.
class CountingChecker : public ButtonInteractableController::IChecker {
 public:
  void Attach(platform::SceneObject* button) override { attachedTo = button; }
  bool canShow() const override {
    ++asked;
    return allow;
  }
  platform::SceneObject* attachedTo = nullptr;
  bool allow = true;
  mutable int asked = 0;
};

class InteractableTest : public ::testing::Test {
 protected:
  InteractableTest() {
    // The controller is never handed the wallet; it is registered here, before the controller is
    // attached, so that it can be looked up.
    Vantel::SceneLinkRegistrator::AddLink(&money);
    platform::BuildScope scope;
    button = ui.AddRect("Price", nullptr, {});
    button->Attach<SharedObject>();
    image = button->Attach<platform::ui::Image>();
    controller = button->Attach<ButtonInteractableController>();
    controller->_renderUpdater._image.reset(image);
  }
  bool grey() const { return image->material() == UiMaterial::Greyscale; }

  test::UiTestScene ui;
  // One short of the price of 100 that the tests set.
  Client::Money money{99};
  platform::SceneObject* button = nullptr;
  platform::ui::Image* image = nullptr;
  ButtonInteractableController* controller = nullptr;
};

TEST_F(InteractableTest, GreyWhileTheWalletIsShortOfThePrice) {
  controller->SetUseMoney(100);
  ui.engine.Step();
  EXPECT_TRUE(grey());
  // Exactly the price is enough: 100 of 100 makes the button available.
  money.Add(1);
  ui.engine.Step();
  EXPECT_FALSE(grey());
  money.Take(1);
  ui.engine.Step();
  EXPECT_TRUE(grey());
}

TEST_F(InteractableTest, GreyUntilTheCooldownHasRunOut) {
  // No price is set here, so an empty wallet must not keep the button grey after the cooldown.
  money.setAmount(0);
  controller->useCooldown = true;
  controller->cooldown = 0.5f;
  // 0.5 s is 30 frames of 1/60 s; the frame that begins at 0 or less is the first available.
  int greyFrames = 0;
  for (int i = 0; i < 40; ++i) {
    ui.engine.Step();
    if (grey()) ++greyFrames;
  }
  // One frame of slack, because summed float frame times may cross zero a frame early or late.
  EXPECT_NEAR(greyFrames, 30, 1);
  EXPECT_FALSE(grey());
}

TEST_F(InteractableTest, EveryCheckerIsAskedEveryFrameAndAnyCanGreyTheButton) {
  controller->SetUseMoney(100);  // already unavailable by money
  auto* first = controller->AddChecker<CountingChecker>();
  auto* second = controller->AddChecker<CountingChecker>();
  EXPECT_EQ(first->attachedTo, button);
  EXPECT_EQ(controller->GetChecker<CountingChecker>(), first);
  ui.engine.RunFrames(3);
  // The missing money has already settled the answer, yet both checkers are asked in all three
  // frames: the check must not stop at the first refusal.
  EXPECT_EQ(first->asked, 3);
  EXPECT_EQ(second->asked, 3);
  // Money no longer stands in the way, so the grey below can only come from the second checker.
  money.setAmount(100);
  second->allow = false;
  ui.engine.Step();
  EXPECT_TRUE(grey());
  second->allow = true;
  ui.engine.Step();
  EXPECT_FALSE(grey());
  controller->ClearCheckers();
  EXPECT_EQ(controller->GetChecker<CountingChecker>(), nullptr);
}

TEST_F(InteractableTest, TheLookIsOnlyWrittenWhenTheStateChanges) {
  ui.engine.Step();  // the first frame shows the state: available
  EXPECT_FALSE(grey());
  image->setMaterial(UiMaterial::Greyscale);  // someone else's change stays while nothing changes
  ui.engine.Step();
  // Still grey although the button is available: the controller writes the material on a change of
  // state, not every frame.
  EXPECT_TRUE(grey());
}

}  // namespace
