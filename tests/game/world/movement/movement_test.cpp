/*
 * Runs player moves one frame at a time and checks where the root ends up, how it is turned and
 * how much game time it took. A test builds a Rig, then either calls DoPath or DoMove on the
 * controller or configures a MovePath or MoveToPoint step that starts the same kind of move
 * through ActivateMovement. Nothing advances until the world is framed, so results are read after
 * Run or RunUntilStopped. Tolerances are mostly stated as a few frames of travel, because a move
 * ends on a frame boundary.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/world/movement/move_path.h"
#include "game/world/movement/move_to_point.h"
#include "game/world/movement/player_position_controller.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_system.h"
#include "platform/tween/tween_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
// The middle Euler angle comes from an arcsine, so the result lies within -90 to 90: a yaw of 120
// would read as 60. Keep the turns in these tests inside that range.
float YawOf(const glm::quat& q) { return glm::degrees(glm::eulerAngles(q).y); }
// The dot product is the cosine of half the angle, hence the doubling: quarter-turn neighbours
// give 0.707, 45 degrees, then 90. The absolute value treats q and -q as one rotation, and the min
// keeps rounding above 1 from making acos return NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A player root with its character controller and position controller, in a world with tweens.
struct Rig {
  // Members initialise in this order and the references below are taken from the world, so it has
  // to come first and the controller last.
  rs::World world;
  rs::tween::TweenSystem& tweens = world.AddSystem<rs::tween::TweenSystem>();
  rs::physics::PhysicsSystem& physics = world.AddSystem<rs::physics::PhysicsSystem>();
  rs::SceneObject& player = world.CreateObject("Player");
  game::PlayerPositionController& controller;

  Rig() : controller(Setup(player)) { world.Frame(kFrame); }

  // Static because it runs while the Rig is still being built, before the controller reference is
  // bound. The character controller goes on first, so it is present when the position controller
  // is added.
  static game::PlayerPositionController& Setup(rs::SceneObject& player) {
    player.AddComponent<rs::physics::CharacterController>();
    return player.AddComponent<game::PlayerPositionController>();
  }
  rs::Transform& root() { return player.GetTransform(); }

  // Frames until the player stops; the game seconds it took. Still moving after `limit` seconds
  // fails the test.
  float RunUntilStopped(float limit = 30.0f) {
    float seconds = 0.0f;
    // The limit counts game seconds. At a time scale of 0 the sum would not grow, and only the end
    // of the move could leave the loop.
    while (controller.isMoving() && seconds < limit) {
      world.Frame(kFrame);
      // At time scale 0.5 a frame adds 1/120 s, so the sum compares directly with distance divided
      // by speed.
      seconds += kFrame * world.GetClock().TimeScale();
    }
    if (controller.isMoving()) ADD_FAILURE() << "the player still moves after " << limit << " s of game time";
    return seconds;
  }
  void Run(float seconds) {
    // Takes real seconds, whatever the time scale. Adding a half rounds to the nearest frame;
    // plain truncation could lose one when the quotient lands just under a whole number.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }

  template <typename Step>
  Step& AddStep(const char* name) {
    Step& step = world.CreateObject(name).AddComponent<Step>();
    // The step needs its controller before ActivateMovement is called.
    step.Init(&controller);
    return step;
  }
};

game::MovementArgs Speed(float speed, float rotationSpeed = 1.0f, bool syncRotation = false) {
  return game::MovementArgs{speed, rotationSpeed, syncRotation};
}

TEST(PlayerPositionController, RootIsTheCharacterControllersTransform) {
  Rig rig;
  EXPECT_EQ(rig.controller.characterRoot(), &rig.root());
  EXPECT_FALSE(rig.controller.isMoving());
  EXPECT_EQ(rig.controller.currentPath(), nullptr);
}

TEST(PlayerPositionController, PathIsFollowedAtSpeedOnTheGameClockAndNotSnappedToItsEnd) {
  struct Case {
    float timeScale;
    float speed;
  };
  for (const Case& c : {Case{1.0f, 5.0f}, Case{0.5f, 5.0f}, Case{1.0f, 2.5f}}) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", speed " << c.speed);
    Rig rig;
    rig.world.GetClock().SetTimeScale(c.timeScale);
    rs::SplinePath path({{0, 0, 0}, {0, 0, -10}});
    rig.controller.DoPath(path, Speed(c.speed));
    EXPECT_TRUE(rig.controller.isMoving());
    ASSERT_NE(rig.controller.currentPath(), nullptr);
    EXPECT_EQ(rig.controller.currentPath()->Length(), 10.0f);
    EXPECT_EQ(rig.controller.currentDestination(), glm::vec3(0, 0, -10));

    rig.Run(1.0f);  // one second of real time: speed x scale units along, less the frames the
                    // approach and the first wait take
    EXPECT_NEAR(rig.root().Position().z, -c.speed * c.timeScale, c.speed * c.timeScale * kFrame * 4);

    rig.RunUntilStopped();
    float z = rig.root().Position().z;
    EXPECT_GT(z, -10.0f);  // the last distance set was below the length
    // The shortfall is at most one frame of travel, 5/60 or about 0.083 units in the first case,
    // plus one percent for rounding.
    EXPECT_LT(z, -10.0f + c.speed * c.timeScale * kFrame * 1.01f);
    rig.Run(0.5f);
    EXPECT_EQ(rig.root().Position().z, z);  // stopped for good
  }
}

TEST(PlayerPositionController, ApproachGoesStraightToThePathStartFirst) {
  Rig rig;
  rig.root().SetPosition({3, 0, 0});
  rig.controller.DoPath(rs::SplinePath({{0, 0, -1}, {0, 0, -3}}), Speed(2.0f));
  rig.Run(0.5f);
  glm::vec3 at = rig.root().Position();  // 1 unit along the straight line to (0, 0, -1)
  EXPECT_NEAR(glm::distance(at, {3, 0, 0}), 1.0f, 0.05f);
  // The cross product vanishes only when the distance covered is parallel to the line towards the
  // path's start, so a sideways drift shows up here.
  EXPECT_NEAR(glm::length(glm::cross(at - glm::vec3(3, 0, 0), glm::vec3(-3, 0, -1))), 0.0f, 1e-3f);
  float seconds = 0.5f + rig.RunUntilStopped();
  // The approach is 3.16 units at 2/s, about 1.58 s, and the path adds 1 s: 2.58 s in all.
  EXPECT_NEAR(seconds, std::sqrt(10.0f) / 2.0f + 1.0f, 0.1f);  // approach, then 2 units at 2/s
}

TEST(PlayerPositionController, PathOfNoLengthStopsRightAfterTheApproach) {
  Rig rig;
  rig.root().SetPosition({0, 0, -4});  // already there: the approach ends at once too
  rig.controller.DoPath(rs::SplinePath({{0, 0, -4}, {0, 0, -4}}), Speed(3.0f));
  EXPECT_TRUE(rig.controller.isMoving());
  EXPECT_LE(rig.RunUntilStopped(), 3 * kFrame);
  EXPECT_EQ(rig.root().Position(), glm::vec3(0, 0, -4));
}

TEST(PlayerPositionController, PointMoveTurnsOverTheMoveWithSyncRotationElseAtItsRate) {
  struct Case {
    bool syncRotation;
    // Out-quad covers 1 - (1 - t)^2 of the turn. With sync, t is 0.5 after one second, giving 67.5
    // degrees; at the plain rate t is 1/18, giving about 9.7, and 18.9 when the move ends.
    float yawAfterOneSecond;  // default ease (out-quad) over the turn's duration
    float yawAtTheEnd;
  };
  const float quarter = 90.0f;
  const Case cases[] = {
      // 10 units at 5/s: the turn lasts 2 s, three quarters done after 1 s.
      {true, quarter * 0.75f, quarter},
      // 5 degrees/s: an 18 s turn, cut short when the 2 s move completes.
      {false, quarter * (1.0f - (17.0f / 18) * (17.0f / 18)), quarter * (1.0f - (16.0f / 18) * (16.0f / 18))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.syncRotation ? "syncRotation" : "turning rate");
    Rig rig;
    rig.controller.DoMove({0, 0, -10}, Yaw(quarter), Speed(5.0f, 1.0f, c.syncRotation));
    EXPECT_EQ(rig.controller.currentDestination(), glm::vec3(0, 0, -10));
    rig.Run(1.0f);
    EXPECT_NEAR(rig.root().Position().z, -5.0f, 0.1f);  // linear
    EXPECT_NEAR(YawOf(rig.root().Rotation()), c.yawAfterOneSecond, 1.0f);
    EXPECT_NEAR(rig.RunUntilStopped(), 1.0f, 0.05f);
    EXPECT_EQ(rig.root().Position(), glm::vec3(0, 0, -10));
    EXPECT_NEAR(YawOf(rig.root().Rotation()), c.yawAtTheEnd, 1.0f);
    // In the unsynced case 16 s of turn remain, so the end of the move has to kill that tween too.
    EXPECT_FALSE(rig.tweens.IsTweening(rig.root()));
  }
}

TEST(PlayerPositionController, PointMoveDuringAPathStopsThePathAndItsTurn) {
  Rig rig;
  game::MovePath& path = rig.AddStep<game::MovePath>("Path");
  rs::SceneObject& look = rig.world.CreateObject("LookAt");
  look.GetTransform().SetRotation(Yaw(-90));
  path.lookAt = rs::TransformRef(&look.GetTransform());
  path.spline = rs::SplinePath({{0, 0, 0}, {0, 0, -20}});
  path.movementArgs = Speed(4.0f, 5.0f);
  path.ActivateMovement();
  rig.Run(1.0f);
  // Both the path and its turn must be well under way here, or the later checks would pass without
  // proving anything.
  ASSERT_LT(rig.root().Position().z, -3.0f);
  float yawWhenStopped = YawOf(rig.root().Rotation());
  ASSERT_LT(yawWhenStopped, -10.0f);

  glm::vec3 from = rig.root().Position();
  // The destination shares the current z and the rotation is the current one, so a change in
  // either can only come from the old path or its turn.
  rig.controller.DoMove({4, 0, from.z}, rig.root().Rotation(), Speed(4.0f, 1.0f, true));
  rig.Run(0.5f);
  // Straight across towards the point: the path no longer pulls the player along -z.
  EXPECT_NEAR(rig.root().Position().z, from.z, 1e-4f);
  EXPECT_NEAR(rig.root().Position().x, 2.0f, 0.1f);
  EXPECT_NEAR(YawOf(rig.root().Rotation()), yawWhenStopped, 0.01f);  // the look-at turn is dead
  rig.RunUntilStopped();
  // Keeps going after the stop to catch a path that was merely paused and resumes.
  rig.Run(1.0f);
  EXPECT_EQ(rig.root().Position(), glm::vec3(4, 0, from.z));
}

TEST(MovePath, TurnLongerThanThePathIsCutShortAtTheEnd) {
  Rig rig;
  game::MovePath& path = rig.AddStep<game::MovePath>("Path");
  rs::SceneObject& look = rig.world.CreateObject("LookAt");
  look.GetTransform().SetRotation(Yaw(90));
  path.lookAt = rs::TransformRef(&look.GetTransform());
  path.spline = rs::SplinePath({{0, 0, 0}, {0, 0, -4}});
  // For a path step the rotation value is the turn's length in seconds, whereas the unsynced point
  // move above treats it as a rate.
  path.movementArgs = Speed(4.0f, 3.0f);  // a 1 s path with a 3 s turn
  path.ActivateMovement();
  rig.RunUntilStopped();
  float yaw = YawOf(rig.root().Rotation());
  // One third of the turn's time gives 30 degrees if linear and 50 with out-quad; the bounds admit
  // both but neither an untouched nor a finished turn.
  EXPECT_GT(yaw, 20.0f);
  EXPECT_LT(yaw, 80.0f);
  rig.Run(3.0f);
  EXPECT_EQ(YawOf(rig.root().Rotation()), yaw);
}

TEST(MovePath, WithoutLookAtThePlayerKeepsItsOrientation) {
  Rig rig;
  rig.root().SetRotation(Yaw(30));
  game::MovePath& path = rig.AddStep<game::MovePath>("Path");
  // The path bends sideways, so a player that faced along it would lose its yaw of 30.
  path.spline = rs::SplinePath({{0, 0, 0}, {2, 0, -4}, {0, 0, -8}});
  path.movementArgs = Speed(8.0f);
  path.ActivateMovement();
  rig.RunUntilStopped();
  // Float acos is coarse near 1: the first value below it already yields about 0.04 degrees. The
  // bound therefore passes only when the dot product rounds to 1 or more.
  EXPECT_LT(AngleBetween(rig.root().Rotation(), Yaw(30)), 1e-3f);
  EXPECT_NEAR(rig.root().Position().z, -8.0f, 8.0f * kFrame * 1.01f);
}

TEST(MoveToPoint, GoesToItsTargetOrToItselfAndTakesItsOrientation) {
  for (bool useSelf : {false, true}) {
    SCOPED_TRACE(useSelf ? "self" : "target point");
    Rig rig;
    game::MoveToPoint& step = rig.AddStep<game::MoveToPoint>("Step");
    step.GetTransform().SetPositionAndRotation({0, 0, -2}, Yaw(45));
    rs::SceneObject& target = rig.world.CreateObject("Target");
    target.GetTransform().SetPositionAndRotation({3, 0, -4}, Yaw(-60));
    step.targetPoint = rs::TransformRef(&target.GetTransform());
    // The target stays set in both rounds, which shows that the flag takes precedence over it.
    step.useSelfAsDestination = useSelf;
    step.movementArgs = Speed(10.0f, 1.0f, true);
    step.ActivateMovement();
    EXPECT_TRUE(rig.controller.isMoving());
    rig.RunUntilStopped();
    const rs::Transform& expected = useSelf ? step.GetTransform() : target.GetTransform();
    EXPECT_LT(glm::distance(rig.root().Position(), expected.Position()), 1e-4f);
    // The 2-unit move lasts 12 frames; a turn one frame short leaves 1/144 of 45 degrees, about
    // 0.31.
    EXPECT_LT(AngleBetween(rig.root().Rotation(), expected.Rotation()), 0.5f);  // the last frame is cut
  }
}

TEST(MoveToPoint, WithoutATargetLogsAndLeavesThePlayerStill) {
  rs::log::ExpectFaults expected;
  Rig rig;
  game::MoveToPoint& step = rig.AddStep<game::MoveToPoint>("Nowhere");
  rs::log::Capture capture;
  step.ActivateMovement();
  EXPECT_FALSE(rig.controller.isMoving());
  // Comparing the whole list demands exactly one error, and the capture starts after setup so only
  // the activation counts.
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Nowhere: MoveToPoint has no target point"});
}

}  // namespace
