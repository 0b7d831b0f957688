#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/physics/joint.h"
#include "puppet_scene.h"

namespace rs::puppet::test {
namespace {

TEST(HumanoidPuppet, BuildsElevenJointedMusclesWithThePelvisFirst) {
  PuppetScene s;
  ASSERT_NE(s.puppet, nullptr);
  ASSERT_EQ(s.puppet->muscles.size(), 11u);
  Transform& root = s.puppet->PhysicsRoot();
  EXPECT_EQ(root.GetChild(0), s.puppet->muscles[0].transform.Get());
  EXPECT_EQ(s.puppet->muscles[0].name, "Hips");
  ASSERT_NE(s.puppet->FindMuscle("Head"), nullptr);
  EXPECT_EQ(s.puppet->FindMuscle("Head")->target.Get(), s.skeleton->GetTransform().FindDeep("Head"));
  for (const Muscle& m : s.puppet->muscles) {
    ASSERT_TRUE(m.rigidBody && m.transform && m.target) << m.name;
    // The pointer difference is the muscle's own index, so a parent must have a lower one. The
    // root has a negative parent index and passes as well.
    EXPECT_LT(m.parent, static_cast<int>(&m - s.puppet->muscles.data())) << m.name;  // parents come first
    EXPECT_NEAR(glm::distance(m.transform->Position(), m.target->Position()), 0.0f, 1e-5f) << m.name;
  }
  s.Run(0.1f);
  for (const Muscle& m : s.puppet->muscles) {
    if (m.parent < 0) continue;
    const auto* joint = m.transform->Object().GetComponent<physics::Joint>();
    ASSERT_NE(joint, nullptr) << m.name;
    EXPECT_TRUE(joint->IsLive()) << m.name;
    EXPECT_EQ(joint->ConnectedBody(), s.puppet->muscles[m.parent].rigidBody.Get()) << m.name;
  }
}

TEST(HumanoidPuppet, AMissingBoneIsReportedAndBuildsNothing) {
  rs::log::ExpectFaults expected;
  World world;
  world.AddSystem<physics::PhysicsSystem>();
  SceneObject& skeleton = world.CreateObject("Character");
  world.CreateObject("Hips", &skeleton.GetTransform());
  SceneObject& ragdoll = world.CreateObject("Puppet");
  log::Capture capture;
  EXPECT_EQ(BuildHumanoidPuppet(ragdoll, skeleton.GetTransform()), nullptr);
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_TRUE(capture.Contains("no bone Spine, Head"));
  EXPECT_EQ(ragdoll.GetComponent<Puppet>(), nullptr);
}

TEST(Puppet, KinematicModeSitsExactlyOnTheAnimatedPose) {
  PuppetScene s({.mode = PuppetMode::Kinematic});
  s.skeleton->AddComponent<TestWalk>();
  s.Run(1.0f);
  for (const Muscle& m : s.puppet->muscles) {
    EXPECT_TRUE(m.rigidBody->IsKinematic()) << m.name;
    EXPECT_LT(glm::distance(m.transform->Position(), m.target->Position()), 1e-5f) << m.name;
    const glm::quat wanted = m.target->Rotation() * m.targetOffset;
    // The absolute value is needed because a quaternion and its negative are the same rotation,
    // and their dot product may come out near -1.
    EXPECT_GT(std::abs(glm::dot(m.transform->Rotation(), wanted)), 1.0f - 1e-6f) << m.name;
  }
  // Bodies are where the pose is, for ray casts too.
  physics::RaycastHit hit;
  const glm::vec3 head = s.puppet->FindMuscle("Head")->rigidBody->WorldCenterOfMass();
  // The ray starts 2 units from the head on the +z side and runs along -z through its centre of
  // mass, so the head's own body should be the first thing hit.
  ASSERT_TRUE(s.physics.Raycast(head + glm::vec3(0, 0, 2), {0, 0, -1}, 5, hit));
  EXPECT_EQ(hit.rigidBody.Get(), s.puppet->FindMuscle("Head")->rigidBody.Get());
}

TEST(Puppet, PinnedPuppetStandsAndWalksWithItsAnimation) {
  PuppetScene s;
  s.Run(2.0f);
  EXPECT_LT(s.LargestPoseError(), 0.05f);
  EXPECT_LT(s.MaxSpeed(), 0.05f);  // standing still, no jitter

  s.skeleton->AddComponent<TestWalk>();
  s.Run(3.0f);
  // At speed 1 the skeleton covers 3 units along -z in 3 s; the bound of 2.9 leaves a little room
  // for rounding.
  EXPECT_LT(s.skeleton->GetTransform().Position().z, -2.9f);
  EXPECT_LT(s.LargestPoseError(), 0.15f);
  // The head bone starts at 0.95 + 0.15 + 0.45 = 1.55, so it may sag by no more than 0.15.
  EXPECT_GT(s.puppet->FindMuscle("Head")->transform->Position().y, 1.4f);  // still upright
}

// How far each limb has come off its parent: a joint's anchor is the child body's origin,
// fixed in the parent body's frame as it was when the puppet was built.
struct JointGaps {
  explicit JointGaps(const Puppet& puppet) {
    for (const Muscle& m : puppet.muscles)
      anchors.push_back(m.parent < 0 ? glm::vec3(0.0f)
                                     : glm::vec3(puppet.muscles[m.parent].transform->WorldToLocal() *
                                                 glm::vec4(m.transform->Position(), 1.0f)));
  }
  float Largest(const Puppet& puppet) const {
    float gap = 0.0f;
    for (size_t i = 1; i < puppet.muscles.size(); ++i) {
      const Muscle& m = puppet.muscles[i];
      gap = std::max(
          gap, glm::distance(m.transform->Position(), puppet.muscles[m.parent].transform->TransformPoint(anchors[i])));
    }
    return gap;
  }
  std::vector<glm::vec3> anchors;
};

TEST(Puppet, AFullyPinnedPuppetsJointsHoldOnlyTheirAnchorsAndItsLimbsStayJoined) {
  PuppetScene s;
  const JointGaps gaps(*s.puppet);
  s.skeleton->AddComponent<TestWalk>();
  s.Run(3.0f);
  EXPECT_FALSE(s.puppet->JointsLimited());
  EXPECT_FALSE(s.puppet->FindMuscle("Head")->joint->IsLimited());
  EXPECT_LT(gaps.Largest(*s.puppet), 0.005f);  // as joined as with the limits

  s.puppet->Wake();  // as a hit does, before its push
  s.Run(0.05f);
  EXPECT_TRUE(s.puppet->JointsLimited());
  EXPECT_TRUE(s.puppet->FindMuscle("Head")->joint->IsLimited());
  s.puppet->FindMuscle("Head")->rigidBody->AddForce({0, 0, 40}, physics::ForceMode::Impulse);
  s.Run(0.2f);
  EXPECT_LT(gaps.Largest(*s.puppet), 0.02f);  // the joints hold the neck through the push
  s.Run(3.0f);                                // the wake has passed
  EXPECT_FALSE(s.puppet->JointsLimited());

  s.puppet->pinWeight = 0.5f;  // as a hit lowers it
  s.Run(0.05f);
  EXPECT_TRUE(s.puppet->JointsLimited());
}

TEST(Puppet, ImpulseOnTheHeadMovesTheHeadFirst) {
  PuppetScene s;
  s.Run(1.0f);
  std::vector<glm::vec3> before;
  for (const Muscle& m : s.puppet->muscles) before.push_back(m.rigidBody->WorldCenterOfMass());
  s.puppet->FindMuscle("Head")->rigidBody->AddForce({0, 0, 40}, physics::ForceMode::Impulse);
  s.world.Frame(0.02f);
  float headMove = 0.0f, otherMost = 0.0f;
  for (size_t i = 0; i < before.size(); ++i) {
    const float moved = glm::distance(before[i], s.puppet->muscles[i].rigidBody->WorldCenterOfMass());
    if (s.puppet->muscles[i].name == "Head")
      headMove = moved;
    else
      otherMost = std::max(otherMost, moved);
  }
  EXPECT_GT(headMove, 0.01f);
  EXPECT_GT(headMove, 2.0f * otherMost);
  s.Run(2.0f);
  EXPECT_LT(s.LargestPoseError(), 0.05f);  // the pin brings it back
}

// Limp (pin 0, spring 400) at both speeds the game runs at: normal, and head-shot slow motion.
struct Speed {
  const char* name;
  float timeScale;
  float step;
};
// The physics step shrinks with the time scale, 0.02 * 0.2 = 0.004, so both rows take 50 physics
// steps per second of real time.
constexpr Speed kSpeeds[] = {{"normal", 1.0f, 0.02f}, {"slow motion", 0.2f, 0.004f}};

TEST(Puppet, LimpPuppetFallsAndLiesStillOnTheFloorAtBothSpeeds) {
  for (const Speed& speed : kSpeeds) {
    PuppetScene s;
    s.world.GetClock().SetTimeScale(speed.timeScale);
    s.world.GetClock().SetPhysicsStep(speed.step);
    s.Run(0.5f);
    s.puppet->pinWeight = 0.0f;
    s.puppet->muscleSpring = 400.0f;
    // A shove so it does not balance on its feet.
    s.puppet->FindMuscle("Spine")->rigidBody->AddForce({0, 0, 2}, physics::ForceMode::VelocityChange);
    // Two seconds of game time take 120 frames at normal speed and 600 at a scale of 0.2, so both
    // falls get equally long to finish.
    s.Run(2.0f);
    const float headHeight = s.puppet->FindMuscle("Head")->transform->Position().y;
    EXPECT_LT(headHeight, 0.5f) << speed.name;
    s.Run(2.0f);
    float worst = 0.0f;
    // Takes the highest speed over half a second of game time, since a jittering body could be
    // momentarily slow in a single sample. Each pass is 1 frame at normal speed and 5 in slow
    // motion.
    for (int i = 0; i < 30; ++i) {
      s.Run(1.0f / 60);
      worst = std::max(worst, s.MaxSpeed());
    }
    EXPECT_LT(worst, 0.05f) << speed.name << ": at rest, no jitter";
    // The floor's top is at y 0: its box is 1 thick and centred at -0.5.
    EXPECT_GT(s.LowestCentre(), 0.02f) << speed.name << ": nothing sank through the floor";
    for (const Muscle& m : s.puppet->muscles)
      EXPECT_TRUE(std::isfinite(m.transform->Position().x)) << speed.name << " " << m.name;
  }
}

TEST(Puppet, PinnedPuppetStaysStableAtBothSpeeds) {
  for (const Speed& speed : kSpeeds) {
    PuppetScene s;
    s.world.GetClock().SetTimeScale(speed.timeScale);
    s.world.GetClock().SetPhysicsStep(speed.step);
    s.puppet->muscleSpring = 400.0f;  // the stiffest the game asks for
    s.Run(2.0f);
    EXPECT_LT(s.LargestPoseError(), 0.05f) << speed.name;
    EXPECT_LT(s.MaxSpeed(), 0.05f) << speed.name;
  }
}

TEST(Puppet, FrameRateDoesNotChangeTheOutcome) {
  // Builds its own scene for every frame rate, so the falls share nothing but their starting
  // values. Two seconds are 120, 60 or 288 frames, and the exact comparison below holds only if
  // each run makes the same physics steps with the same forces.
  auto fall = [](float frame) {
    PuppetScene s;
    s.puppet->pinWeight = 0.0f;
    s.puppet->muscleSpring = 70.0f;
    s.puppet->FindMuscle("Spine")->rigidBody->AddForce({0, 0, 2}, physics::ForceMode::VelocityChange);
    s.Run(2.0f, frame);
    return s.puppet->muscles[0].transform->Position();
  };
  const glm::vec3 at60 = fall(1.0f / 60);
  EXPECT_EQ(fall(1.0f / 30), at60);
  EXPECT_EQ(fall(1.0f / 144), at60);
}

TEST(Puppet, MovingTheRootBodyCarriesTheWholeRagdoll) {
  PuppetScene s;
  s.puppet->pinWeight = 0.0f;
  s.Run(3.0f);  // lying down somewhere
  const glm::vec3 shift(1.0f, 0.0f, 0.5f);
  std::vector<glm::vec3> before;
  for (const Muscle& m : s.puppet->muscles) before.push_back(m.transform->Position());
  // Only the first muscle's transform is written. The others must be carried along by the same
  // shift within one frame, not dragged over slowly by their joints.
  Transform& root = *s.puppet->muscles[0].transform;
  root.SetLocalPosition(root.LocalPosition() + shift);
  s.world.Frame(0.02f);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_LT(glm::distance(s.puppet->muscles[i].transform->Position(), before[i] + shift), 0.05f)
        << s.puppet->muscles[i].name;
}

TEST(Puppet, ModeSwitchesBetweenSimulatedAndAnimated) {
  PuppetScene s({.mode = PuppetMode::Kinematic});
  s.Run(0.5f);
  s.puppet->SetMode(PuppetMode::Active);
  for (const Muscle& m : s.puppet->muscles) EXPECT_TRUE(m.rigidBody->IsDynamic()) << m.name;
  s.puppet->pinWeight = 0.0f;
  s.Run(2.0f);
  EXPECT_GT(s.LargestPoseError(), 0.3f);  // fell away from the standing pose
  s.puppet->SetMode(PuppetMode::Kinematic);
  // No frame runs after the mode switch, so SetMode itself has to put the bodies back on the pose.
  EXPECT_LT(s.LargestPoseError(), 1e-5f);  // back on the bones at once
}

// A viewer 10 m ahead of a puppet walking towards it, resting past 6 m.
struct RestScene : PuppetScene {
  SceneObject& eye = world.CreateObject("Eye");
  RestScene() {
    eye.GetTransform().SetPosition({0, 1.6f, -10});
    puppet->viewer = TransformRef(&eye.GetTransform());
    puppet->restDistance = 6.0f;
    puppet->wakeSeconds = 1.0f;
  }
  bool AllKinematic() const {
    return std::all_of(puppet->muscles.begin(), puppet->muscles.end(),
                       [](const Muscle& m) { return m.rigidBody->IsKinematic(); });
  }
};

TEST(Puppet, AFarPinnedPuppetRestsOnItsAnimationAndWakesAsItComesNear) {
  RestScene s;
  s.skeleton->AddComponent<TestWalk>();
  s.Run(1.0f);
  EXPECT_TRUE(s.puppet->IsResting());
  EXPECT_TRUE(s.AllKinematic());
  EXPECT_EQ(s.puppet->Mode(), PuppetMode::Active);  // what the game asked for stays
  EXPECT_LT(s.LargestPoseError(), 1e-5f);
  s.Run(4.5f);  // the pelvis is now nearer than 6 m
  EXPECT_FALSE(s.puppet->IsResting());
  EXPECT_FALSE(s.AllKinematic());
  EXPECT_LT(s.LargestPoseError(), 0.15f);  // it took up the walk where the animation was
}

TEST(Puppet, AWokenFarPuppetTakesItsPushAndRestsOnlyOnceItIsPinnedAgain) {
  RestScene s;
  s.Run(0.5f);
  ASSERT_TRUE(s.puppet->IsResting());
  s.puppet->Wake();
  EXPECT_FALSE(s.AllKinematic());
  s.Run(0.5f);  // within the wake's second
  EXPECT_FALSE(s.puppet->IsResting());
  s.puppet->pinWeight = 0.5f;  // as a hit lowers it
  s.puppet->FindMuscle("Head")->rigidBody->AddForce({0, 0, -3}, physics::ForceMode::VelocityChange);
  s.Run(0.1f);
  EXPECT_GT(s.LargestPoseError(), 0.02f);  // the push moved it
  s.Run(1.5f);                             // past the wake, the lowered pin still holds it awake
  EXPECT_FALSE(s.puppet->IsResting());
  s.puppet->pinWeight = 1.0f;
  s.Run(0.1f);
  EXPECT_TRUE(s.puppet->IsResting());
  EXPECT_TRUE(s.AllKinematic());
  // The game's own mode change takes over from resting.
  s.puppet->SetMode(PuppetMode::Kinematic);
  EXPECT_FALSE(s.puppet->IsResting());
  s.puppet->SetMode(PuppetMode::Active);
  EXPECT_FALSE(s.AllKinematic());
}

}  // namespace
}  // namespace rs::puppet::test
