// The output camera and its shakes.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/render/camera_shake_source.h"
#include "platform/render/render_system.h"
#include "platform/render/virtual_camera_system.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Provides a world with rendering and virtual cameras but no camera, so each test decides which
// ones exist. `world` is declared first because both systems are added to it during
// initialisation.
class VirtualCameraTest : public ::testing::Test {
 protected:
  Camera& MakeCamera(const char* name, float depth) {
    auto& c = world.CreateObject(name).AddComponent<Camera>();
    c.depth = depth;
    return c;
  }

  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>();
  VirtualCameraSystem& cameras = world.AddSystem<VirtualCameraSystem>(world);
};

TEST_F(VirtualCameraTest, TheOutputIsTheLowestScreenCameraUnlessOneIsChosen) {
  EXPECT_EQ(cameras.ActiveCamera(), nullptr);
  Camera& gun = MakeCamera("Gun", 1);
  Camera& main = MakeCamera("Main", 0);
  Camera& weaponView = MakeCamera("WeaponView", -5);
  RenderTexture texture(64, 64);
  // Its depth of -5 is the lowest of the three, yet drawing into a texture rules it out of the
  // default pick, so `main` at depth 0 wins.
  weaponView.SetTargetTexture(&texture);
  EXPECT_EQ(cameras.ActiveCamera(), &main);
  main.SetEnabled(false);
  EXPECT_EQ(cameras.ActiveCamera(), &gun);
  cameras.SetOutputCamera(&weaponView);
  EXPECT_EQ(cameras.ActiveCamera(), &weaponView);
  world.Destroy(weaponView.Object());
  // `main` is still disabled at this point, so the fallback is the gun camera.
  EXPECT_EQ(cameras.ActiveCamera(), &gun) << "a destroyed choice falls back";
}

TEST_F(VirtualCameraTest, AnImpulseShakesTheOutputCameraByItsStrengthAndDiesAway) {
  Camera& main = MakeCamera("Main", 0);
  main.GetTransform().SetPosition({0, 2, 0});
  auto& source = world.CreateObject("Gun").AddComponent<CameraShakeSource>();
  source.duration = 0.3f;

  // Measures the largest displacement during the first 6 frames, then runs 30 more. Together that
  // is 0.6 seconds, twice the shake's duration, so each call starts from a camera at rest.
  auto peak = [&](float strength) {
    source.GenerateImpulse(strength);
    float largest = 0.0f;
    for (int i = 0; i < 6; ++i) {
      world.Frame(kFrame);
      largest = std::max(largest, glm::length(main.EyePosition() - main.GetTransform().Position()));
    }
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    return largest;
  };
  const float weak = peak(1.0f);
  EXPECT_GT(weak, 0.005f);
  EXPECT_EQ(main.EyePosition(), main.GetTransform().Position()) << "back at rest once it has died away";
  EXPECT_EQ(cameras.ActiveImpulseCount(), 0u);
  // Three times the strength must give three times the displacement, within one percent, which
  // also requires both shakes to follow the same course.
  EXPECT_NEAR(peak(3.0f), weak * 3.0f, weak * 0.01f);
}

TEST_F(VirtualCameraTest, ShakesRunOnTheRealClock) {
  Camera& main = MakeCamera("Main", 0);
  auto& source = world.CreateObject("Gun").AddComponent<CameraShakeSource>();
  world.GetClock().SetTimeScale(0.1f);
  source.GenerateImpulse(1.0f);
  // Thirty frames are half a second of real time but only 0.05 seconds on the slowed game clock,
  // so a shake tied to game time would have barely begun.
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  EXPECT_EQ(cameras.ActiveImpulseCount(), 0u);
  EXPECT_EQ(main.EyePosition(), main.GetTransform().Position());
}

}  // namespace
}  // namespace rs
