#include <gtest/gtest.h>

#include <array>

#include "physics_scene.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace rs::physics::test {
namespace {

TEST(Raycast, HitsTheNearerOfTwoCollidersInLine) {
  // Both creation orders: the nearer one wins whatever order the world holds them in.
  for (bool nearFirst : {true, false}) {
    PhysicsScene s;
    auto makeNear = [&] { return &s.Box("near", {0, 0, -5}, {1, 1, 1}); };
    SceneObject* nearBox = nullptr;
    if (nearFirst) nearBox = makeNear();
    RigidBody& far = s.Ball("far", {0, 0, -10}, 0.5f);
    far.SetKinematic(true);
    if (!nearFirst) nearBox = makeNear();

    RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast({0, 0, 0}, {0, 0, -2}, 100.0f, hit));
    EXPECT_EQ(hit.collider.Get(), nearBox->GetComponent<Collider>());
    EXPECT_FALSE(hit.rigidBody);  // the near box is static
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, -4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);

    // Past the near box's reach only the far ball is left, and it reports its rigid body.
    ASSERT_TRUE(s.physics.Raycast({0, 0, -6}, {0, 0, -1}, 100.0f, hit));
    EXPECT_EQ(hit.rigidBody.Get(), &far);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // Too short to reach anything.
    EXPECT_FALSE(s.physics.Raycast({0, 0, 0}, {0, 0, -1}, 4.0f, hit));
  }
}

TEST(Raycast, ShortGrazingStepsNeverSlipThroughAFloor) {
  // A projectile casts a short ray ahead on every step; wherever a step crosses the surface, it
  // must report the floor, however near the surface it starts and however large the floor is.
  for (float size : {10.0f, 100.0f, 1000.0f}) {
    PhysicsScene s;
    s.Box("Floor", {0, -0.5f, 0}, {size, 1, size}, kFloorLayer);
    const glm::vec3 dir = glm::normalize(glm::vec3(0.1f, -0.1f, -1.0f));
    for (float before = 0.005f; before < 0.48f; before += 0.025f) {
      RaycastHit hit;
      EXPECT_TRUE(s.physics.Raycast(glm::vec3(1, 0, -3) - dir * before, dir, 0.48f, hit)) << size << " " << before;
      EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << size << " " << before;
    }
  }
}

TEST(Raycast, MasksByLayerName) {
  PhysicsScene s;
  s.Floor();
  s.Box("ghost", {0, 2, 0}, {1, 1, 1}, kIgnoreRaycastLayer);
  struct Case {
    const char* what;
    LayerMask mask;
    bool hits;
    float distance;
  } cases[] = {
      {"default mask skips IgnoreRaycast, finds the floor", kDefaultRaycastLayers, true, 5.0f},
      {"Floor only", Layers::GetMask({"Floor"}), true, 5.0f},
      {"Default without Floor misses the floor", Layers::GetMask({"Default"}), false, 0.0f},
      {"IgnoreRaycast asked for by name", Layers::GetMask({"IgnoreRaycast"}), true, 2.5f},
      {"all layers", kAllLayers, true, 2.5f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    EXPECT_EQ(s.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, c.mask, hit), c.hits) << c.what;
    if (c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    }
  }
}

TEST(Layers, NamesAndUnknownNames) {
  rs::log::ExpectFaults expected;
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("IgnoreRaycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("Floor"), kFloorLayer);
  log::Capture capture;
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(Layers::GetMask({"Floor", "Nope"}), 1u << kFloorLayer);
  Layers::SetName(40, "TooFar");
  EXPECT_EQ(capture.Errors().size(), 3u);
  EXPECT_TRUE(capture.Contains("'Nope'"));
  Layers::SetName(20, "Coins");
  EXPECT_EQ(Layers::GetMask({"Coins"}), 1u << 20);
  EXPECT_EQ(Layers::LayerToName(20), "Coins");
}

TEST(Raycast, RefusesNonFiniteInput) {
  PhysicsScene s;
  s.Floor();
  log::Capture capture;
  RaycastHit hit;
  EXPECT_FALSE(s.physics.Raycast({0, NAN, 0}, {0, -1, 0}, 10.0f, hit));
  EXPECT_FALSE(s.physics.Raycast({0, 1, 0}, {0, 0, 0}, 10.0f, hit));  // no direction
  EXPECT_EQ(capture.Errors().size(), 1u);
  // An endless ray still finds the floor.
  EXPECT_TRUE(s.physics.Raycast({0, 1, 0}, {0, -1, 0}, INFINITY, hit));
}

TEST(OverlapSphere, FillsTheBufferAndNeverWritesPastIt) {
  PhysicsScene s;
  for (int i = 0; i < 100; ++i)
    s.Box("b" + std::to_string(i), {(i % 10) * 0.3f, 0, (i / 10) * 0.3f}, {0.2f, 0.2f, 0.2f});
  std::array<Collider*, 65> storage{};
  Collider* const sentinel = reinterpret_cast<Collider*>(&storage);
  storage[64] = sentinel;
  const int count = s.physics.OverlapSphere({1.5f, 0, 1.5f}, 10.0f, std::span(storage).first(64));
  EXPECT_EQ(count, 64);
  EXPECT_EQ(storage[64], sentinel);
  // Each collider found once.
  std::sort(storage.begin(), storage.begin() + 64);
  EXPECT_EQ(std::adjacent_find(storage.begin(), storage.begin() + 64), storage.begin() + 64);

  // A small sphere finds just what it touches, and a mask can leave it out.
  std::array<Collider*, 8> few{};
  EXPECT_EQ(s.physics.OverlapSphere({0, 0, 0}, 0.15f, few), 1);
  EXPECT_EQ(s.physics.OverlapSphere({0, 0, 0}, 0.15f, few, Layers::GetMask({"Floor"})), 0);
  EXPECT_EQ(s.physics.OverlapSphere({0, 5, 0}, 1.0f, few), 0);
}

TEST(OverlapSphere, SkipsDisabledCollidersAndBodiesThatDetectNothing) {
  PhysicsScene s;
  SceneObject& box = s.Box("box", {0, 0, 0}, {1, 1, 1});
  RigidBody& ball = s.Ball("ball", {0.5f, 0, 0});
  std::array<Collider*, 4> found{};
  EXPECT_EQ(s.physics.OverlapSphere({0, 0, 0}, 1.0f, found), 2);
  box.GetComponent<Collider>()->SetEnabled(false);
  ball.SetDetectCollisions(false);
  EXPECT_EQ(s.physics.OverlapSphere({0, 0, 0}, 1.0f, found), 0);
  RaycastHit hit;
  EXPECT_FALSE(s.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
  box.GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(s.physics.OverlapSphere({0, 0, 0}, 1.0f, found), 1);
  EXPECT_EQ(found[0], box.GetComponent<Collider>());
}

}  // namespace
}  // namespace rs::physics::test
