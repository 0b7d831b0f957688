// The controllers the game ships, played on the rigs they are made for.
#include <cmath>

#include "fixture.h"
#include "platform/animation/humanoid_rig.h"

namespace rs::anim::test {
namespace {

// The angle of a rotation about x alone, in degrees (walk swings are pure pitch).
float Pitch(const Transform& t) {
  // A turn by angle a about x has x = sin(a/2) and w = cos(a/2), so twice their atan2 gives a
  // back, sign included. For 30 degrees, x is 0.259 and w is 0.966, which gives 2 * 15.
  const glm::quat q = t.LocalRotation();
  return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

// Members are initialised in the order they are declared, and each needs the ones above it: the
// world makes the root, the rig's bones are built under the root, and the animator is added once
// those bones exist. Keep this order.
struct Enemy {
  World world;
  SceneObject& root = world.CreateObject("Enemy");
  HumanoidRig rig = BuildHumanoidRig(root);
  Animator& animator = root.AddComponent<Animator>("enemy");

  void Seconds(float s) {
    // Rounds to the nearest whole frame of 1/64 s: 0.4 s is 25.6 frames and runs 26, 0.1 s is 6.4
    // and runs 6.
    for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) world.Frame(kFrame);
  }
  Transform& Bone(HumanoidBone b) { return *rig.Bone(b); }
  float HipsHeight() { return Bone(HumanoidBone::Hips).Position().y; }
};

TEST(ShippedControllers, AllLoadWithoutFaults) {
  // Opened before the loads so that errors logged during them are captured.
  rs::log::Capture capture;
  for (const char* name : {"enemy", "gun", "evolve"})
    EXPECT_NE(ControllerLibrary::Default().Get(name), nullptr) << name;
  EXPECT_TRUE(capture.Errors().empty());
}

TEST(ShippedControllers, WalkSwingsTheLegsInOppositePhaseAndTheArmsAgainstThem) {
  Enemy e;
  e.animator.SetBool("moving", true);
  e.Seconds(1.0f);  // past the crossfade
  ASSERT_EQ(e.animator.CurrentStateName(), "Walk");
  // The hip bounds start beyond any height the rig can reach, so the first sample replaces both.
  float legL = 0, legR = 0, cross = 0, armAgainstLeg = 0, lowHips = 10, highHips = -10, swing = 0;
  for (int i = 0; i < 64; ++i) {  // one second: one full cycle
    e.Seconds(kFrame);
    const float l = Pitch(e.Bone(HumanoidBone::UpperLegL)), r = Pitch(e.Bone(HumanoidBone::UpperLegR));
    legL += l * l;
    legR += r * r;
    cross += l * r;
    armAgainstLeg += l * Pitch(e.Bone(HumanoidBone::UpperArmL));
    swing = std::max(swing, std::abs(l));
    lowHips = std::min(lowHips, e.HipsHeight());
    highHips = std::max(highHips, e.HipsHeight());
  }
  // The sum of products, scaled by the size of both swings, lies between -1 and 1. Thighs at 20
  // and -20 degrees in each frame would give exactly -1, whatever the size of the swing.
  EXPECT_LT(cross / std::sqrt(legL * legR), -0.95f);  // correlation of the two thighs
  EXPECT_LT(armAgainstLeg, 0.0f);
  EXPECT_GT(swing, 15.0f);
  EXPECT_GT(highHips - lowHips, 0.02f);  // the bob
  e.animator.SetBool("moving", false);
  e.Seconds(0.5f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Idle");
}

TEST(ShippedControllers, HitFallsAndGetsUpOnIdle) {
  Enemy e;
  // Read before any frame has run, so this is the height of the rig as built.
  const float standing = e.HipsHeight();
  e.animator.SetTrigger("Fall");
  e.Seconds(2.0f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Fall");
  EXPECT_LT(e.HipsHeight(), 0.3f);  // on the floor
  e.animator.SetTrigger("Idle");
  e.Seconds(0.1f);
  // Six frames after the trigger the get-up is still playing; it then passes to Idle without
  // another trigger.
  EXPECT_EQ(e.animator.CurrentStateName(), "GetUp");
  e.Seconds(2.0f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Idle");
  EXPECT_NEAR(e.HipsHeight(), standing, 0.02f);
}

TEST(ShippedControllers, AttackStrikesForwardThenReturns) {
  Enemy e;
  e.Seconds(0.5f);
  // This is the origin of the lower arm bone, not its far end. It is read after half a second of
  // idling, so the strike is compared with the idle pose and not with the pose as built.
  const glm::vec3 restHand = e.Bone(HumanoidBone::LowerArmR).Position();
  e.animator.SetTrigger("Attack");
  e.Seconds(0.4f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Attack");
  EXPECT_LT(e.Bone(HumanoidBone::LowerArmR).Position().z, restHand.z - 0.2f);  // reaching towards -z
  e.Seconds(1.0f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Idle");
}

TEST(ShippedControllers, DeadStaysDownWhateverFollows) {
  Enemy e;
  // The flag stays set through the triggers below, so a way back to walking is on offer all the
  // time the enemy lies dead.
  e.animator.SetBool("moving", true);
  e.Seconds(0.5f);
  // The killing hit fires both in the same frame.
  e.animator.SetTrigger("Fall");
  e.animator.SetTrigger("Dead");
  e.Seconds(2.0f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Dead");
  // Includes "Dead" itself, which must not lead out of the state either. Each trigger gets 32
  // frames to show an effect before the next one is set.
  for (const char* trigger : {"Fall", "Attack", "Idle", "Dead"}) {
    e.animator.SetTrigger(trigger);
    e.Seconds(0.5f);
    EXPECT_EQ(e.animator.CurrentStateName(), "Dead") << trigger;
  }
  e.animator.SetBool("moving", false);
  e.Seconds(0.5f);
  EXPECT_EQ(e.animator.CurrentStateName(), "Dead");
  EXPECT_LT(e.HipsHeight(), 0.3f);
}

// Clips that play and hand back: mid-clip the part has moved, and at the end it is at rest.
TEST(ShippedControllers, GunAndEvolveClipsMoveTheirPartsAndEndAtRest) {
  struct Case {
    const char* controller;
    const char* trigger;
    std::vector<const char*> parts;
    float middle, end;
  };
  const Case cases[] = {
      {"gun", "Reload", {"Body", "Magazine", "Slide"}, 0.35f, 1.0f},
      {"gun", "BoltAction", {"Body", "Slide"}, 0.25f, 0.6f},
      {"evolve", "Evolve", {"EvolveModel"}, 1.15f, 2.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.trigger);
    World world;
    SceneObject& root = world.CreateObject("Rig");
    Transform* parent = &root.GetTransform();
    std::vector<Transform*> parts;
    for (const char* name : k.parts) {
      // Nested like a model (Slide and Magazine under Body), each off its parent's origin.
      SceneObject& part = world.CreateObject(name, parent);
      // The offset from the origin matters: a clip that wrote absolute positions instead of
      // offsets from rest would leave the part somewhere else at the end.
      part.GetTransform().SetLocalPosition({0.01f, 0.02f, 0.03f});
      parts.push_back(&part.GetTransform());
      // Only the first part hangs from the root; from then on it is the parent, so Magazine and
      // Slide become siblings under Body.
      if (parts.size() == 1) parent = parts.front();
    }
    Animator& animator = root.AddComponent<Animator>(k.controller);
    animator.SetTrigger(k.trigger);
    // One frame to let the trigger take effect before clip time is counted. For Reload the frames
    // are 1 + 22 + 41 = 64, exactly the 1 s given as its end, because both casts below round down.
    world.Frame(kFrame);
    for (int i = 0, n = static_cast<int>(k.middle / kFrame); i < n; ++i) world.Frame(kFrame);
    for (size_t i = 0; i < parts.size(); ++i) {
      // The dot product with the identity is the cosine of half the angle, so below 0.9999 means a
      // turn of more than about 1.6 degrees. The absolute value is needed because q and -q are the
      // same rotation. A change of scale alone does not count as movement here.
      const bool moved = parts[i]->LocalPosition() != glm::vec3(0.01f, 0.02f, 0.03f) ||
                         std::abs(glm::dot(parts[i]->LocalRotation(), glm::quat(1, 0, 0, 0))) < 0.9999f;
      EXPECT_TRUE(moved) << k.parts[i];
    }
    for (int i = 0, n = static_cast<int>((k.end - k.middle) / kFrame); i < n; ++i) world.Frame(kFrame);
    EXPECT_NE(animator.CurrentStateName(), k.trigger);
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(glm::distance(parts[i]->LocalPosition(), glm::vec3(0.01f, 0.02f, 0.03f)), 0.0f, 1e-5f) << k.parts[i];
      EXPECT_NEAR(std::abs(glm::dot(parts[i]->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f) << k.parts[i];
      EXPECT_NEAR(glm::distance(parts[i]->LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f) << k.parts[i];
    }
  }
}

}  // namespace
}  // namespace rs::anim::test
