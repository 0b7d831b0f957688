// The view's aim during a fight: at the enemies on screen, else at a group off the left or right
// edge until nearly there, else level towards the chests and safes; not while switched off or
// before a stage hands over its targets; at the same real speed in slow motion.
#include <gtest/gtest.h>

#include "game/world/target/enemy.h"
#include "platform/log/log.h"
#include "player_rig.h"
#include "support/wait.h"

namespace game::test {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
// Long enough for the turn to settle: each frame closes 1/64 of what is left.
constexpr float kSettle = 8.0f;
// Off screen: 73 degrees to the side, where the view spans about 18 degrees either way.
constexpr glm::vec3 kFarLeft{-10, 0, -3};
constexpr glm::vec3 kFarRight{10, 0, -3};

enum class Fate { Alive, Dead, Destroyed };

struct Placement {
  const char* kind;
  glm::vec3 at;
  Fate fate = Fate::Alive;
  glm::vec3 ragdollAt{0.0f};  // where the enemy's ragdoll root lies, when not at its feet
};

// As shots would: a box counts hits, an enemy takes its whole health at once.
void Kill(BaseEntity& entity) {
  rs::testing::StepUntil([&] { return entity.isDead(); }, 100,
                         [&] { entity.TakeDamage(entity.maxHealth, 1.0f, nullptr, BodyPiece::NONE); },
                         "the death of " + entity.Object().Name());
}

// Spawns the targets, hands them to the aim as a stage does, then kills or removes those whose
// fate says so.
void Stage(PlayerRig& rig, const std::vector<Placement>& placements) {
  std::vector<BaseEntity*> entities;
  for (const Placement& p : placements) {
    BaseEntity& entity = rig.Spawn(p.kind, p.at);
    if (p.ragdollAt != glm::vec3(0.0f)) static_cast<Enemy&>(entity).physicsRoot()->SetPosition(p.ragdollAt);
    entities.push_back(&entity);
  }
  rig.Focus(entities);
  for (size_t i = 0; i < placements.size(); ++i) {
    if (placements[i].fate == Fate::Dead) Kill(*entities[i]);
    if (placements[i].fate == Fate::Destroyed) rig.world.Destroy(entities[i]->Object());
  }
}

// Each of the next 64 frames turns the view nearer to `target`: straight there, no detour.
void ExpectNearerEveryFrame(PlayerRig& rig, glm::vec3 target) {
  float degrees = rig.DegreesFrom(target);
  for (int frame = 1; frame <= 64; ++frame) {
    rig.Frames(1);
    const float now = rig.DegreesFrom(target);
    ASSERT_LT(now, degrees) << "frame " << frame;
    degrees = now;
  }
}

struct SettleCase {
  const char* name;
  std::vector<Placement> placements;
  glm::vec3 target;  // where the camera ends up looking
};

// Each case on a rig of its own: staged, then left to settle.
void ExpectSettlesOn(std::initializer_list<SettleCase> cases) {
  for (const SettleCase& c : cases) {
    PlayerRig rig;
    Stage(rig, c.placements);
    rig.Run(kSettle);
    EXPECT_LT(rig.DegreesFrom(c.target), 0.05f) << c.name;
  }
}

TEST(PlayerCameraController, LooksAtTheAverageOfTheLivingEnemiesOnScreen) {
  ExpectSettlesOn({
      {"two on screen", {{"Enemy", {-2, 0, -10}}, {"Enemy", {2, 0, -10}}}, {0, 1, -10}},
      {"one off screen is left out", {{"Enemy", {1, 0, -10}}, {"Enemy", kFarRight}}, {1, 1, -10}},
      {"the dead are left out", {{"Enemy", {-3, 0, -10}, Fate::Dead}, {"Enemy", {-1, 0, -8}}}, {-1, 1, -8}},
      {"the removed are left out", {{"Enemy", {-3, 0, -10}, Fate::Destroyed}, {"Enemy", {-1, 0, -8}}}, {-1, 1, -8}},
      {"chests count only once the enemies are dead", {{"Chest", {3, 0, -6}}, {"Enemy", {-1, 0, -8}}}, {-1, 1, -8}},
      {"aimed where the ragdoll lies", {{"Enemy", {1, 0, -10}, Fate::Alive, {2, 0, -12}}}, {2, 1, -12}},
  });
}

TEST(PlayerCameraController, WithNoneOnScreenTurnsToThoseOffTheLeftEdgeElseTheRight) {
  ExpectSettlesOn({
      {"left only", {{"Enemy", kFarLeft}}, kFarLeft + kUp},
      {"right only", {{"Enemy", kFarRight}}, kFarRight + kUp},
      {"left wins", {{"Enemy", kFarRight}, {"Enemy", kFarLeft}}, kFarLeft + kUp},
      {"the whole left group", {{"Enemy", kFarLeft}, {"Enemy", {-9, 0, -5}}, {"Enemy", kFarRight}}, {-9.5f, 1, -4}},
  });
}

TEST(PlayerCameraController, HoldsTheTurnToAGroupOffScreenUntilWithinFiveDegrees) {
  PlayerRig rig;
  Enemy& left = rig.Spawn<Enemy>("Enemy", kFarLeft);
  Enemy& right = rig.Spawn<Enemy>("Enemy", kFarRight);
  rig.Focus({&right, &left});
  rig.Run(0.5f);
  const glm::vec3 turnTo = kFarLeft + kUp;
  ASSERT_GT(rig.DegreesFrom(turnTo), 30.0f);

  // Midway, the right one walks into view and the left one steps to where the view will pass
  // on its way.
  glm::vec3 inView = rig.Forward() * 8.0f;
  inView.y = 0.0f;
  right.GetTransform().SetPosition(inView);
  ASSERT_TRUE(rig.OnScreen(inView));
  const glm::vec3 stepped{-10, 0, -6};
  left.GetTransform().SetPosition(stepped);

  // The turn goes on to where the left group was, past where it is now.
  float degrees = rig.DegreesFrom(turnTo);
  int frames = 0;
  while (degrees >= PlayerCameraController::kPriorityReachedDegrees && frames < 640) {
    rig.Frames(1);
    ++frames;
    const float now = rig.DegreesFrom(turnTo);
    ASSERT_LE(now, degrees + 1e-4f) << "frame " << frames;
    degrees = now;
  }
  ASSERT_LT(degrees, PlayerCameraController::kPriorityReachedDegrees);
  EXPECT_GT(rig.DegreesFrom(stepped + kUp), 5.0f);

  // Nearly there, the enemies on screen lead again: the left one, where it now stands.
  ASSERT_TRUE(rig.OnScreen(stepped));
  ASSERT_FALSE(rig.OnScreen(inView));
  rig.Run(kSettle);
  EXPECT_LT(rig.DegreesFrom(stepped + kUp), 0.05f);
}

TEST(PlayerCameraController, OnceEveryEnemyIsDeadTurnsLevelTowardsTheLivingChestsAndSafes) {
  struct Case {
    const char* name;
    std::vector<Placement> placements;
    glm::vec3 towards;  // on the ground, seen from the player root
  };
  const Case cases[] = {
      {"no enemy, a chest up high", {{"Chest", {6, 3, -6}}}, {6, 0, -6}},
      {"the enemies dead or removed",
       {{"Enemy", {1, 0, -10}, Fate::Dead},
        {"Chest", {-8, 0, -4}},
        {"Enemy", {2, 0, -10}, Fate::Destroyed},
        {"Safe", {-4, 2, -8}}},
       {-6, 0, -6}},
      {"a dead chest left out", {{"Chest", {8, 0, -2}, Fate::Dead}, {"Safe", {-3, 0, -9}}}, {-3, 0, -9}},
  };
  for (const Case& c : cases) {
    PlayerRig rig;
    Stage(rig, c.placements);
    rig.Run(kSettle);
    EXPECT_LT(rig.DegreesFrom(c.towards), 0.05f) << c.name;
    EXPECT_NEAR(rig.Forward().y, 0.0f, 1e-4f) << c.name;
  }
}

TEST(PlayerCameraController, StopsWhenAllIsDeadAndGivesTheNextStageAFreshStart) {
  PlayerRig rig;
  Enemy& first = rig.Spawn<Enemy>("Enemy", kFarLeft);
  rig.Focus({&first});
  rig.Run(0.25f);
  Kill(first);  // killed before the turn towards it was done
  rig.Frames(1);
  const glm::quat stopped = rig.root->Rotation();
  rig.Run(1.0f);
  EXPECT_EQ(rig.root->Rotation(), stopped);

  // The next stage's enemy is on screen, a little to the right: the view goes straight to it,
  // not on towards the dead one's side first.
  glm::vec3 ahead = rig.Forward() * 8.0f + glm::cross(rig.Forward(), kUp) * 1.5f;
  ahead.y = 0.0f;
  Enemy& next = rig.Spawn<Enemy>("Enemy", ahead);
  ASSERT_TRUE(rig.OnScreen(ahead));
  rig.Focus({&next});
  ExpectNearerEveryFrame(rig, ahead + kUp);
}

TEST(PlayerCameraController, DoesNotTurnWhileSwitchedOffOrBeforeAStageHandsOverItsTargets) {
  for (const bool handedOver : {false, true}) {
    PlayerRig rig;
    Enemy& enemy = rig.Spawn<Enemy>("Enemy", kFarLeft);
    if (handedOver) {
      rig.aim->SetEnabled(false);  // as while the player is carried along a path
      rig.Focus({&enemy});
    }
    rig.Run(1.0f);
    EXPECT_EQ(rig.root->Rotation(), glm::quat(1, 0, 0, 0)) << handedOver;
    if (!handedOver) continue;
    rig.aim->SetEnabled(true);
    rig.Run(kSettle);
    EXPECT_LT(rig.DegreesFrom(kFarLeft + kUp), 0.05f);
  }
}

// The same rotation, whichever of its two quaternions each side holds.
void ExpectSameRotation(glm::quat actual, const glm::quat& expected, const std::string& label) {
  if (glm::dot(actual, expected) < 0.0f) actual = -actual;
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << label << " component " << i;
}

TEST(PlayerCameraController, TurnsByTheRealFrameTimeWhateverTheGameSpeed) {
  const glm::quat look = glm::quatLookAtRH(glm::normalize(kFarLeft + kUp), kUp);
  const glm::quat afterOneFrame = glm::normalize(glm::lerp(glm::quat(1, 0, 0, 0), look, kFrame));
  glm::quat atNormalSpeed(1, 0, 0, 0);
  for (const float timeScale : {1.0f, 0.2f, 0.0f}) {
    PlayerRig rig;
    rig.world.GetClock().SetTimeScale(timeScale);
    Enemy& enemy = rig.Spawn<Enemy>("Enemy", kFarLeft);
    rig.Focus({&enemy});
    rig.Frames(1);
    ExpectSameRotation(rig.root->Rotation(), afterOneFrame, "first frame at " + std::to_string(timeScale));
    rig.Run(0.5f);
    if (timeScale == 1.0f) atNormalSpeed = rig.root->Rotation();
    ExpectSameRotation(rig.root->Rotation(), atNormalSpeed, "half a second at " + std::to_string(timeScale));
  }
  EXPECT_GT(AngleDegrees(glm::vec3(0, 0, -1), atNormalSpeed * glm::vec3(0, 0, -1)), 20.0f);
}

TEST(PlayerCameraController, TurnsTheShortWayRound) {
  // A rotation has two quaternions, q and -q; the turn of 13 degrees must not become one of 347
  // whichever of them the player root holds.
  const glm::quat facing = glm::angleAxis(glm::radians(170.0f), kUp);
  const glm::vec3 target = glm::angleAxis(glm::radians(183.0f), kUp) * glm::vec3(0, 0, -10);
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(::testing::Message() << "sign " << sign);
    PlayerRig rig;
    rig.root->SetRotation(facing * sign);
    Enemy& enemy = rig.Spawn<Enemy>("Enemy", target);
    ASSERT_TRUE(rig.OnScreen(target));
    rig.Focus({&enemy});
    ExpectNearerEveryFrame(rig, target + kUp);
  }
}

TEST(PlayerCameraController, ReportsWhatItLacksAndGoesOn) {
  {
    rs::log::Capture log(rs::log::Level::Error);
    PlayerRig rig;
    rig.aim->playerRoot = {};
    Enemy& enemy = rig.Spawn<Enemy>("Enemy", kFarLeft);
    rig.Focus({&enemy});
    rig.Run(1.0f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Player: PlayerCameraController has no playerRoot to turn"});
    EXPECT_EQ(rig.root->Rotation(), glm::quat(1, 0, 0, 0));
  }
  {
    // Without a camera to tell the screen's edges, every enemy counts as in view.
    rs::log::Capture log(rs::log::Level::Error);
    PlayerRig rig;
    rig.camera->SetEnabled(false);
    Enemy& left = rig.Spawn<Enemy>("Enemy", kFarLeft);
    Enemy& right = rig.Spawn<Enemy>("Enemy", kFarRight);
    rig.Focus({&left, &right});
    rig.Run(kSettle);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "Player: PlayerCameraController found no active camera; every enemy counts as on screen"});
    EXPECT_LT(rig.DegreesFrom({0, 1, -3}), 0.05f);
  }
}

}  // namespace
}  // namespace game::test
