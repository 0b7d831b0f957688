// Dynamic bodies are drawn between their last two step poses, so they move smoothly at a tenth
// of the game speed, where a 0.02 s step comes only every twelfth frame; everything else keeps
// the stepped pose.
#include <gtest/gtest.h>

#include <set>

#include "physics_scene.h"
#include "platform/core/drawn_pose.h"

namespace rs::physics::test {
namespace {

constexpr float kSpeed = 2.0f;  // above Bullet's sleeping threshold

glm::vec3 Drawn(const Transform& t) { return glm::vec3(DrawnLocalToWorld(t)[3]); }

struct SlowScene : PhysicsScene {
  RigidBody& ball = Ball("ball", {0, 0, 0});
  SlowScene() {
    ball.SetUseGravity(false);
    ball.SetVelocity({kSpeed, 0, 0});
    world.GetClock().SetTimeScale(0.1f);
  }
  // Where a body moving steadily since the start is drawn: one step behind the game clock.
  float ExpectedDrawnX(float startX, double since) const {
    return startX + kSpeed * static_cast<float>(world.GetClock().GameTime() - since - world.GetClock().PhysicsStep());
  }
};

TEST(DrawnPose, ABodyMovesSmoothlyBetweenStepsWhileItsPoseStaysStepped) {
  SlowScene s;
  s.Run(0.04f / 0.1f);  // two steps in, so there is a step behind to draw from
  std::set<float> steppedPositions;
  float lastDrawn = Drawn(s.ball.GetTransform()).x;
  for (int frame = 0; frame < 60; ++frame) {
    s.world.Frame(kFrame);
    const Transform& t = s.ball.GetTransform();
    steppedPositions.insert(t.Position().x);
    const float drawn = Drawn(t).x;
    EXPECT_NEAR(drawn, s.ExpectedDrawnX(0.0f, 0.0), 1e-4f) << "frame " << frame;
    EXPECT_GT(drawn, lastDrawn) << "frame " << frame << ": the drawn body moves every frame";
    lastDrawn = drawn;
    // Ray casts and the transform keep the pose of the last step.
    RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast({t.Position().x, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.rigidBody.Get(), &s.ball);
  }
  EXPECT_LE(steppedPositions.size(), 6u) << "a real second at a tenth of the speed holds five steps";
  EXPECT_GE(steppedPositions.size(), 4u);
}

TEST(DrawnPose, ABodyPlacedByCodeIsDrawnWhereItWasPutAndNeverOnTheWayThere) {
  SlowScene s;
  s.Run(0.5f);
  Transform& t = s.ball.GetTransform();
  t.SetPosition({10, 0, 0});
  EXPECT_EQ(Drawn(t), t.Position()) << "drawn at once where the code put it";
  for (int frame = 0; frame < 40; ++frame) {
    s.world.Frame(kFrame);
    EXPECT_GE(Drawn(t).x, 10.0f - 1e-5f) << "frame " << frame << ": never between the old place and the new";
  }
  EXPECT_GT(Drawn(t).x, 10.0f) << "and moves on from there";
}

TEST(DrawnPose, WhatHangsUnderABodyIsDrawnWithItAndABodyBelowByItsOwnSteps) {
  SlowScene s;
  SceneObject& mark = s.world.CreateObject("Mark", &s.ball.GetTransform());
  mark.GetTransform().SetLocalPosition({0, 1, 0});
  RigidBody& resting = s.Ball("Resting", {0, -3, 0});
  resting.SetUseGravity(false);
  resting.GetTransform().SetParent(&s.ball.GetTransform());
  s.Run(0.05f / 0.1f);
  s.world.Frame(kFrame);
  const glm::vec3 ballDrawn = Drawn(s.ball.GetTransform());
  ASSERT_NE(ballDrawn, s.ball.GetTransform().Position()) << "between steps the drawn pose differs";
  EXPECT_NEAR(glm::length(Drawn(mark.GetTransform()) - (ballDrawn + glm::vec3(0, 1, 0))), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(Drawn(resting.GetTransform()) - resting.GetTransform().Position()), 0.0f, 1e-5f)
      << "a body of its own that does not move is drawn still, whatever its parent does";
}

TEST(DrawnPose, ABodyThatStopsBeingDynamicIsDrawnAtItsPose) {
  SlowScene s;
  s.Run(0.05f / 0.1f);
  s.world.Frame(kFrame);
  ASSERT_NE(Drawn(s.ball.GetTransform()), s.ball.GetTransform().Position());
  s.ball.SetKinematic(true);
  EXPECT_EQ(Drawn(s.ball.GetTransform()), s.ball.GetTransform().Position());
  s.ball.SetKinematic(false);
  SceneObject& object = s.ball.Object();
  s.world.Destroy(s.ball);
  EXPECT_EQ(object.GetTransform().GetDrawnPoseSource(), nullptr) << "a removed body leaves no source behind";
}

}  // namespace
}  // namespace rs::physics::test
