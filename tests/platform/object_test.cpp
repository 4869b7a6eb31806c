#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/object.h"

using namespace platform;

namespace {

TEST(WeakHandleTest, ReadsNullOnceItsObjectGoesEvenWhenANewObjectTakesItsPlace) {
  auto first = std::make_unique<Object>("first");
  Ref<Object> handle(first.get());
  Ref<Object> copy = handle;
  ASSERT_EQ(copy.get(), first.get());
  first.reset();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(copy);

  // The freed slot goes to the next object made: the old handles still read null.
  Object second("second");
  Ref<Object> fresh(&second);
  EXPECT_EQ(fresh.get(), &second);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_TRUE(handle == Ref<Object>());
  EXPECT_FALSE(fresh == handle);
}

TEST(WeakHandleTest, ACopiedObjectHasAHandleOfItsOwnAndResetPointsAHandleElsewhere) {
  auto original = std::make_unique<Object>("hero");
  Object copy(*original);
  Ref<Object> toCopy(&copy);
  Ref<Object> handle(original.get());
  original.reset();
  EXPECT_FALSE(handle);
  EXPECT_EQ(toCopy.get(), &copy);
  EXPECT_EQ(copy.name(), "hero");

  handle.reset(&copy);
  EXPECT_EQ(handle.get(), &copy);
  handle.reset();
  EXPECT_FALSE(handle);
}

// An interface before Object in the bases: the handle keeps the pointer it was given.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Speaker : Listener, Object {};

TEST(WeakHandleTest, AHandleToAClassWithMoreThanOneBaseReadsTheObjectItWasGiven) {
  auto speaker = std::make_unique<Speaker>();
  Ref<Speaker> handle(speaker.get());
  EXPECT_EQ(handle.get(), speaker.get());
  handle->heard = 3;
  EXPECT_EQ(speaker->heard, 3);
  speaker.reset();
  EXPECT_FALSE(handle);
}

TEST(WeakHandleTest, HandlesKeepTheirAnswersWhileTheTableGrowsAndShrinksAgain) {
  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Ref<Object>> handles;
  for (int i = 0; i < 20000; ++i) {
    objects.push_back(std::make_unique<Object>());
    handles.emplace_back(objects.back().get());
  }
  for (size_t i = 0; i < objects.size(); i += 3) objects[i].reset();
  // New objects take the freed slots; none of them answers an old handle.
  std::vector<std::unique_ptr<Object>> later;
  for (int i = 0; i < 10000; ++i) later.push_back(std::make_unique<Object>());
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(handles[i].get(), objects[i].get()) << i;
}

}  // namespace
