/*
 * Hangs one capsule from a kinematic one by a joint and checks that the joint holds its limits,
 * keeps its anchor in place and lets go when the upper body is destroyed. Each test builds its own
 * Arm and runs one frame before it looks at or pushes the joint. The limit tests then spin the
 * forearm once and follow its swing over 100 steps.
 */
#include <gtest/gtest.h>

#include "physics_scene.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/joint.h"

namespace rs::physics::test {
namespace {

// A fixed arm with a forearm hanging from its end by a joint.
struct Arm {
  PhysicsScene s;
  RigidBody* upper = nullptr;
  RigidBody* lower = nullptr;
  Joint* joint = nullptr;

  RigidBody& Segment(const char* name, const glm::vec3& at) {
    SceneObject& o = s.world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.05f);
    capsule.SetHeight(0.5f);
    // Half the height below the origin, so a segment hangs from its origin: the upper one reaches
    // from y 2 down to 1.5, where the lower one begins.
    capsule.SetCenter({0, -0.25f, 0});
    return o.AddComponent<RigidBody>();
  }

  Arm(JointType type, const JointLimits& limits) {
    upper = &Segment("upper", {0, 2, 0});
    upper->SetKinematic(true);
    lower = &Segment("lower", {0, 1.5f, 0});
    lower->SetUseGravity(false);
    joint = &lower->Object().AddComponent<Joint>();
    // The hinge axis is x, the axis Angle() measures about. The cone twist axis runs down the limb
    // instead, so the same turn about x counts there as swing, not twist.
    joint->Connect(*upper, type, glm::vec3(0.0f), type == JointType::Hinge ? glm::vec3(1, 0, 0) : glm::vec3(0, -1, 0),
                   {1, 0, 0}, limits);
  }

  // The forearm's swing about x away from hanging straight down.
  float Angle() const {
    // A turn of a about x takes (0, -1, 0) to (0, -cos a, -sin a), so negating both gives
    // atan2(sin a, cos a) = a, sign included.
    const glm::vec3 down = lower->GetTransform().Rotation() * glm::vec3(0, -1, 0);
    return std::atan2(-down.z, -down.y);
  }
};

TEST(Joint, HingeTurnsAboutItsAxisWithinItsLimits) {
  struct Case {
    float spin;
    float low, high;
  } cases[] = {{4.0f, 0.0f, 1.0f}, {-4.0f, 0.0f, 1.0f}, {-4.0f, -0.5f, 0.0f}};
  // Undamped, 4 rad/s for 2 s would turn 8 rad, far beyond each range. The second case starts on
  // its lower limit and pushes straight into it.
  for (const Case& c : cases) {
    Arm arm(JointType::Hinge, {.low = c.low, .high = c.high});
    arm.s.world.Frame(0.02f);
    ASSERT_TRUE(arm.joint->IsLive());
    arm.lower->SetAngularVelocity({c.spin, 0, 0});
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 100; ++i) {
      arm.s.world.Frame(0.02f);
      lowest = std::min(lowest, arm.Angle());
      highest = std::max(highest, arm.Angle());
    }
    EXPECT_GT(lowest, c.low - 0.15f) << c.spin << " in " << c.low << ".." << c.high;
    EXPECT_LT(highest, c.high + 0.15f) << c.spin << " in " << c.low << ".." << c.high;
    // It stays on its hinge: no drift off the joint or about other axes.
    EXPECT_LT(glm::distance(arm.lower->GetTransform().Position(), glm::vec3(0, 1.5f, 0)), 0.01f);
    EXPECT_LT(std::abs(arm.lower->AngularVelocity().y) + std::abs(arm.lower->AngularVelocity().z), 0.05f);
  }
}

TEST(Joint, ConeTwistLimitsTheSwing) {
  Arm arm(JointType::ConeTwist, {.twist = 0.2f, .swing1 = 0.4f, .swing2 = 0.4f});
  arm.s.world.Frame(0.02f);
  arm.lower->SetAngularVelocity({5, 0, 0});
  float highest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    arm.s.world.Frame(0.02f);
    highest = std::max(highest, std::abs(arm.Angle()));
  }
  // The lower bound fails a joint that is simply locked; the upper one is the 0.4 swing limit plus
  // 0.15 of give.
  EXPECT_GT(highest, 0.2f);
  EXPECT_LT(highest, 0.55f);
}

TEST(Joint, DestroyingAJoinedBodyEndsTheJointSafely) {
  Arm arm(JointType::Hinge, {});
  arm.s.world.Frame(0.02f);
  ASSERT_TRUE(arm.joint->IsLive());
  arm.s.world.Destroy(arm.upper->Object());
  EXPECT_FALSE(arm.joint->IsLive());
  arm.lower->SetUseGravity(true);
  arm.s.Run(0.5f);
  // A forearm still hinged would keep its origin at 1.5.
  EXPECT_LT(arm.lower->GetTransform().Position().y, 1.0f);  // falls freely
  EXPECT_EQ(arm.joint->ConnectedBody(), nullptr);
}

}  // namespace
}  // namespace rs::physics::test
