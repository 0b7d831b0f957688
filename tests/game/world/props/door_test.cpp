// Doors: the leaves swing open away from the player and back shut, once per change, with the
// doorway's collider following; a level opens and closes them on its stages' events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/flow/levels/level_description.h"
#include "game/flow/levels/prop_placement.h"
#include "game/flow/stages/basic_stage_root.h"
#include "game/world/props/door.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_system.h"
#include "prop_scene.h"

namespace game {
namespace {

using testing::kFrame;
using testing::PropScene;

class DoorTest : public PropScene {
 protected:
  // A door 5 units in front of the player, its leaves swinging linearly over 1 s.
  Door& MakeDoor() {
    Door& door = SpawnWith<Door>("Door", {0, 0, -5});
    door.tuning.animDuration = 1.0f;
    door.tuning.ease = rs::tween::Ease::Linear;
    Run(kFrame);
    return door;
  }
  // Degrees between a leaf's turn and a turn of `yaw` about the vertical.
  static float Off(const rs::Ref<rs::Transform>& leaf, float yaw) {
    const float dot = std::abs(glm::dot(leaf->LocalRotation(), rs::QuatFromEuler({0, yaw, 0})));
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
  }
  // What a shot through the middle of the doorway meets.
  std::string ThroughTheDoorway() { return Shoot({0, 1.5f, 0}, {0, 1.5f, -10}); }
  bool Swinging(const Door& door) {
    auto* tweens = world.FindSystem<rs::tween::TweenSystem>();
    return tweens->IsTweening(*door.doorLeft) || tweens->IsTweening(*door.doorRight);
  }
};

TEST_F(DoorTest, OpensAndClosesOnceEachWithTheDoorwayColliderFollowing) {
  Door& door = MakeDoor();
  EXPECT_FALSE(door.isOpen());
  EXPECT_EQ(ThroughTheDoorway(), "Door");

  door.Open();
  EXPECT_TRUE(door.isOpen());
  EXPECT_FALSE(door.doorCollider->IsEnabled());
  Run(0.5f);
  EXPECT_LT(Off(door.doorLeft, 45.0f), 0.5f);
  EXPECT_LT(Off(door.doorRight, -45.0f), 0.5f);
  door.Open();  // already open: the swing goes on as it was, it does not start over
  Run(0.5f);
  EXPECT_LT(Off(door.doorLeft, 90.0f), 0.1f);
  EXPECT_LT(Off(door.doorRight, -90.0f), 0.1f);
  Run(kFrame);
  EXPECT_EQ(ThroughTheDoorway(), "");

  door.Close();
  door.Close();
  EXPECT_FALSE(door.isOpen());
  EXPECT_TRUE(door.doorCollider->IsEnabled());
  Run(1.0f);
  EXPECT_LT(Off(door.doorLeft, 0.0f), 0.1f);
  EXPECT_LT(Off(door.doorRight, 0.0f), 0.1f);
  Run(kFrame);
  EXPECT_EQ(ThroughTheDoorway(), "Door");
}

TEST_F(DoorTest, ClosingAShutDoorDoesNothing) {
  Door& door = MakeDoor();
  door.Close();
  EXPECT_FALSE(door.isOpen());
  EXPECT_FALSE(Swinging(door));
  EXPECT_TRUE(door.doorCollider->IsEnabled());
}

TEST_F(DoorTest, TheStageEventsALevelNamesOpenAndCloseItWithItsSwing) {
  Door& door = MakeDoor();
  rs::SceneObject& stageObject = world.CreateObject("Stage");
  auto& stage = stageObject.AddComponent<BasicStageRoot>();
  const std::vector<rs::Ref<BaseStage>> stages{&stage};
  PlacementValues values;
  values.tuned.Set("animDuration", 0.4f);
  values.tuned.Set("ease", rs::tween::Ease::OutQuad);
  values.openOn = StageEventRef{0, StageEventKind::OnStageActive};
  values.closeOn = StageEventRef{0, StageEventKind::OnStageDisable};
  ApplyPropPlacement(door.Object(), values, stages);

  stage.OnStageActive.Raise();
  EXPECT_TRUE(door.isOpen());
  Run(0.2f);
  EXPECT_LT(Off(door.doorLeft, 67.5f), 0.5f);  // out-quad is three quarters there at half time
  Run(0.2f);
  EXPECT_LT(Off(door.doorLeft, 90.0f), 0.1f);
  stage.OnStageDisable.Raise();
  EXPECT_FALSE(door.isOpen());
}

TEST_F(DoorTest, AnEventOfAStageThatIsNotThereIsReportedAndTheDoorStaysShut) {
  Door& door = MakeDoor();
  PlacementValues values;
  values.openOn = StageEventRef{3, StageEventKind::OnStartingMovementSequenceComplete};
  rs::log::Capture capture;
  ApplyPropPlacement(door.Object(), values, {});
  EXPECT_TRUE(capture.Contains("Door \"Door\": stage 3 has no OnStartingMovementSequenceComplete event"));
  EXPECT_FALSE(door.isOpen());
}

TEST_F(DoorTest, ADoorBuiltWithoutItsPartsTakesItsOwnColliderAndFirstTwoChildren) {
  world.BeginBatch();
  rs::SceneObject& root = world.CreateObject("Gate");
  auto& blocker = root.AddComponent<rs::physics::BoxCollider>();
  auto& door = root.AddComponent<Door>();
  rs::SceneObject& left = world.CreateObject("Left", &root.GetTransform());
  rs::SceneObject& right = world.CreateObject("Right", &root.GetTransform());
  world.CreateObject("Sign", &root.GetTransform());
  world.EndBatch();

  EXPECT_EQ(door.doorCollider.Get(), &blocker);
  EXPECT_EQ(door.doorLeft.Get(), &left.GetTransform());
  EXPECT_EQ(door.doorRight.Get(), &right.GetTransform());
}

}  // namespace
}  // namespace game
