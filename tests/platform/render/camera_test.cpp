#include <gtest/gtest.h>

#include "tools/engine_host.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/screen.h"
#include "platform/render/virtual_camera.h"
#include "test_support.h"

using namespace platform;

namespace {

constexpr float kPixel = 1e-3f;

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : engine(test::MemoryEngine()) {}
  Camera* MakeCamera(glm::vec3 position, glm::quat rotation) {
    SceneObject* o = engine.CreateObject("Camera");
    o->SetPose(position, rotation);
    return o->Attach<Camera>();
  }
  tools::EngineHost engine;
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsAtThreeWindowSizes) {
  Camera* camera = MakeCamera({1.5f, 3.0f, -7.0f}, LookAlong(glm::vec3(-0.2f, -0.3f, 1.0f)));
  camera->fieldOfView = 55.0f;
  const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 1.0f, 4.0f}, {-3.0f, -0.5f, 10.0f}, {0.1f, 2.9f, -5.0f}};
  for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 720), glm::ivec2(333, 333)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Screen::SetSize(size);
    for (glm::vec3 world : points) {
      glm::vec3 screen = camera->ProjectToScreen(world);
      ASSERT_GT(screen.z, 0.0f);
      glm::vec3 back = camera->UnprojectFromScreen(screen);
      EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-4f);
    }
    // And from the screen side: the pixel and the depth come back.
    glm::vec3 corner(size.x * 0.9f, size.y * 0.1f, 6.0f);
    glm::vec3 again = camera->ProjectToScreen(camera->UnprojectFromScreen(corner));
    EXPECT_NEAR(again.x, corner.x, kPixel);
    EXPECT_NEAR(again.y, corner.y, kPixel);
    EXPECT_NEAR(again.z, corner.z, 1e-5f);
  }
}

TEST_F(CameraTest, ScreenAxesFollowTheWindowConventionAndTheCameraOrientation) {
  Screen::SetSize({400, 800});
  // Looking along +z from the origin: +x is right, +y is up (smaller pixel y), depth is z.
  Camera* camera = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
  glm::vec3 centre = camera->ProjectToScreen({0, 0, 5});
  EXPECT_NEAR(centre.x, 200.0f, kPixel);
  EXPECT_NEAR(centre.y, 400.0f, kPixel);
  EXPECT_NEAR(centre.z, 5.0f, 1e-5f);
  EXPECT_GT(camera->ProjectToScreen({1, 0, 5}).x, 200.0f);
  EXPECT_LT(camera->ProjectToScreen({0, 1, 5}).y, 400.0f);
  EXPECT_LT(camera->ProjectToScreen({0, 0, -5}).z, 0.0f) << "behind the camera";

  // The top edge of the view is half the vertical field of view up.
  float top = camera->ProjectToScreen({0, 5 * std::tan(glm::radians(30.0f)), 5}).y;
  EXPECT_NEAR(top, 0.0f, kPixel);

  // Seen from behind, an object facing +z has its own right (+x) on the right of the screen.
  SceneObject* away = engine.CreateObject("Away");
  away->SetPose({0, 0, 5}, glm::quat(1, 0, 0, 0));
  EXPECT_GT(camera->ProjectToScreen(away->LocalToWorldPoint({1, 0, 0})).x, 200.0f);

  Ray ray = camera->RayFromScreen({200, 400});
  EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  Camera* helper = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
  helper->isMain = false;
  Camera* main = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(Camera::main(), main);
  main->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Takes the main camera at creation, as the world labels of the game do.
class TakesCamera : public Component {
 public:
  Camera* seen = nullptr;

 protected:
  void OnCreate() override { seen = Camera::main(); }
};

TEST_F(CameraTest, TheMainCameraIsThereForComponentsCreatedBeforeItInTheSameScene) {
  TakesCamera* taker = nullptr;
  engine.RegisterScene("S", [&](Scene&) {
    taker = CreateObject("Label")->Attach<TakesCamera>();
    CreateObject("Camera")->Attach<Camera>();
  });
  engine.OpenSceneNow("S");
  ASSERT_NE(taker->seen, nullptr);
  EXPECT_EQ(taker->seen, Camera::main());
}

class CameraRigTest : public CameraTest {
 protected:
  CameraRigTest() {
    camera = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    brain = camera->sceneObject()->Attach<CameraDirector>();
    brain->defaultBlend = 0.5f;
    target = engine.CreateObject("Target");
    target->setPosition({0, 1, 10});
  }
  VirtualCamera* AddVirtual(const char* name, glm::vec3 position, int priority) {
    SceneObject* o = engine.CreateObject(name);
    o->setPosition(position);
    auto* v = o->Attach<VirtualCamera>();
    v->priority = priority;
    v->lookAt.reset(target);
    return v;
  }
  glm::vec3 cameraPosition() const { return camera->sceneObject()->position(); }
  Camera* camera;
  CameraDirector* brain;
  SceneObject* target;
};

TEST_F(CameraRigTest, HighestPriorityDrivesTheCameraAndChangesBlendSmoothly) {
  VirtualCamera* low = AddVirtual("Low", {-4, 2, 0}, 10);
  VirtualCamera* high = AddVirtual("High", {4, 2, 0}, 20);
  engine.Step();
  EXPECT_EQ(brain->activeCamera(), high);
  EXPECT_FALSE(brain->isBlending()) << "the first camera cuts in";
  EXPECT_NEAR(glm::distance(cameraPosition(), glm::vec3(4, 2, 0)), 0.0f, 1e-5f);
  // Aimed at its look-at point: the target is in the middle of the screen.
  glm::vec3 onScreen = camera->ProjectToScreen(target->position(), {100, 100});
  EXPECT_NEAR(onScreen.x, 50.0f, 1e-2f);
  EXPECT_NEAR(onScreen.y, 50.0f, 1e-2f);

  low->priority = 30;
  engine.Step();
  EXPECT_EQ(brain->activeCamera(), low);
  EXPECT_TRUE(brain->isBlending());
  // Part way, between the two and moving steadily towards the new one.
  float previous = glm::distance(cameraPosition(), glm::vec3(-4, 2, 0));
  EXPECT_LT(previous, 8.0f);
  EXPECT_GT(previous, 7.0f) << "eases in: the first frame moves only a little";
  for (int i = 0; i < 34; ++i) {
    engine.Step();
    float now = glm::distance(cameraPosition(), glm::vec3(-4, 2, 0));
    EXPECT_LE(now, previous + 1e-5f);
    previous = now;
  }
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(previous, 0.0f, 1e-4f);

  // Disabling the live camera hands back to the next one.
  low->setEnabled(false);
  engine.Step();
  EXPECT_EQ(brain->activeCamera(), high);
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheOneEnabledLastAndFollowTracksItsPoint) {
  VirtualCamera* first = AddVirtual("First", {-4, 2, 0}, 10);
  VirtualCamera* second = AddVirtual("Second", {4, 2, 0}, 10);
  EXPECT_EQ(VirtualCamera::Live(), second);
  second->setEnabled(false);
  second->setEnabled(true);
  first->setEnabled(false);
  first->setEnabled(true);
  EXPECT_EQ(VirtualCamera::Live(), first);

  SceneObject* point = engine.CreateObject("Point");
  first->follow.reset(point);
  first->followOffset = {0, 1, 0};
  brain->defaultBlend = 0.0f;
  point->setPosition({3, 0, -2});
  engine.Step();
  EXPECT_NEAR(glm::distance(cameraPosition(), glm::vec3(3, 1, -2)), 0.0f, 1e-5f);
  point->setPosition({5, 0, -2});
  engine.Step();
  EXPECT_NEAR(glm::distance(cameraPosition(), glm::vec3(5, 1, -2)), 0.0f, 1e-5f);
  // A destroyed follow point leaves the camera at its own object's place.
  engine.Destroy(point);
  engine.Step();
  EXPECT_NEAR(glm::distance(cameraPosition(), glm::vec3(-4, 2, 0)), 0.0f, 1e-5f);
}

TEST_F(CameraRigTest, AViewThatKeepsItsWidthShowsAsMuchAcrossOnATallScreen) {
  VirtualCamera* view = AddVirtual("View", {0, 1, 0}, 10);
  view->fieldOfView = 50;
  view->keepWidthBelowAspect = 9.0f / 16.0f;
  brain->defaultBlend = 0.0f;
  // The point at the right edge of a 9:16 screen stays at the right edge of a taller one.
  glm::vec3 edge(0.0f);
  for (glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(412, 915), glm::ivec2(360, 1200)}) {
    Screen::SetSize(screen);
    engine.Step();
    if (screen.x == 540) edge = camera->UnprojectFromScreen({540.0f, 480.0f, 10.0f});
    glm::vec3 seen = camera->ProjectToScreen(edge);
    EXPECT_NEAR(seen.x, static_cast<float>(screen.x), 0.05f) << screen.x << "x" << screen.y;
  }
  // Wider screens keep the vertical field of view, up to the widest shape kept.
  Screen::SetSize({1000, 1000});
  engine.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  view->keepWidthAboveAspect = 1.0f;
  engine.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  edge = camera->UnprojectFromScreen({1000.0f, 500.0f, 10.0f});
  Screen::SetSize({2100, 900});
  engine.Step();
  EXPECT_NEAR(camera->ProjectToScreen(edge).x, 2100.0f, 0.05f) << "a wide screen shows as much across as a square one";
  EXPECT_FLOAT_EQ(VirtualCamera::FieldOfViewAcross(50.0f, 0.0f, 0.5625f), 50.0f);
  EXPECT_LE(VirtualCamera::FieldOfViewAcross(50.0f, 0.01f, 0.5625f), 120.0f);
}

}  // namespace
