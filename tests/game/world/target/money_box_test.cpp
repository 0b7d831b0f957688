// Chests and safes on their real templates: one point per hit, the order of their events, the
// flash, the safe's door and handle, the chest's lid.
#include <gtest/gtest.h>

#include "game/world/target/chest_box.h"
#include "game/world/target/safe_box.h"
#include "target_scene.h"

namespace game::test {
namespace {

// Degrees of a local rotation about one axis.
float Degrees(const rs::Transform& t, const glm::vec3& axis) {
  const glm::quat q = t.LocalRotation();
  return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
}

struct Box {
  TargetScene s;
  MoneyBox* box = nullptr;
  explicit Box(const char* kind, int hits) {
    box = s.Spawn(kind, {0, 0, -6}).GetComponent<MoneyBox>();
    box->maxHealth = box->currentHealth = hits;
    s.Record(s.signals->OnChestBoxTakeDamage, "take damage");
    s.Record(s.signals->OnChestBoxDie, "die");
    s.Record(box->OnDamage, "OnDamage");
    s.Record(box->OnDead, "OnDead");
  }
};

TEST(MoneyBox, EveryHitCountsOneWhateverItsDamageAndTheLastBreaksTheBox) {
  for (const char* kind : {"Chest", "Safe"}) {
    Box b(kind, 3);
    b.s.Hit(b.box->Object(), 50);
    EXPECT_EQ(b.box->currentHealth, 2) << kind;
    b.s.Hit(b.box->Object(), 0);  // no damage, no hit
    b.s.Hit(b.box->Object(), 1);
    EXPECT_EQ(b.box->currentHealth, 1) << kind;
    EXPECT_EQ(b.box->meshRenderers[0]->sharedMaterial, b.box->hitMaterial);
    b.s.journal.clear();
    b.s.Hit(b.box->Object(), 2);
    EXPECT_TRUE(b.box->isDead()) << kind;
    EXPECT_EQ(b.s.journal, (std::vector<std::string>{"take damage", "OnDamage", "die", "OnDead"})) << kind;
    for (const auto& r : b.box->meshRenderers) EXPECT_EQ(r->sharedMaterial, b.box->deadMaterial) << kind;
    b.s.Run(0.5f);  // the flash does not come back over the dead look
    EXPECT_EQ(b.box->meshRenderers[0]->sharedMaterial, b.box->deadMaterial) << kind;
    b.s.journal.clear();
    b.s.Hit(b.box->Object(), 5);
    EXPECT_TRUE(b.s.journal.empty()) << kind;
    EXPECT_EQ(b.box->currentHealth, 0) << kind;
  }
}

TEST(MoneyBox, AHitFlashesAndBouncesTheBoxBackToItsSize) {
  Box b("Chest", 5);
  b.s.Frames(1);
  b.s.Hit(b.box->Object());
  b.s.Frames(3);
  EXPECT_GT(b.box->GetTransform().LocalScale().x, 1.05f);  // punched up
  EXPECT_EQ(b.box->meshRenderers[1]->sharedMaterial, b.box->hitMaterial);
  b.s.Frames(4);
  EXPECT_EQ(b.box->meshRenderers[1]->sharedMaterial, b.box->defaultMaterial);
  b.s.Hit(b.box->Object());  // a second hit mid-bounce starts again from the size it had at creation
  b.s.Run(0.3f);
  EXPECT_FLOAT_EQ(b.box->GetTransform().LocalScale().x, 1.0f);
}

TEST(SafeBox, TheDoorOpensAFifthOfItsWayPerHitOfFourAndSwingsWideOnTheLast) {
  Box b("Safe", 4);
  auto& safe = static_cast<SafeBox&>(*b.box);
  const glm::vec3 up(0, 1, 0);
  for (const float expected : {20.0f, 40.0f, 60.0f}) {
    b.s.Hit(safe.Object());
    b.s.Run(1.0f);  // 20 degrees at 15 a second: 3/4 of the time, out-quad
    EXPECT_NEAR(Degrees(*safe.lid, up), expected - 20.0f * 0.25f * 0.25f, 0.05f);
    b.s.Run(0.5f);
    EXPECT_NEAR(Degrees(*safe.lid, up), expected, 0.01f);
  }
  b.s.Hit(safe.Object());
  b.s.Frames(1);  // the breaking swing took over from the per-hit turn towards 80 at once
  EXPECT_GT(Degrees(*safe.lid, up), 61.0f);
  EXPECT_FALSE(safe.moneyRoot->ActiveSelf());
  b.s.Run(0.4f);
  EXPECT_NEAR(Degrees(*safe.lid, up), 120.0f, 0.01f);
}

TEST(SafeBox, TheHandleSpinsFasterWithEachHitAndRunsDown) {
  Box b("Safe", 10);
  auto& safe = static_cast<SafeBox&>(*b.box);
  for (int i = 0; i < 3; ++i) b.s.Hit(safe.Object());
  EXPECT_FLOAT_EQ(safe.handleAngularSpeed(), 15.0f);
  const glm::quat before = safe.handle->LocalRotation();
  b.s.Frames(1);
  const glm::quat turn = glm::inverse(before) * safe.handle->LocalRotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 15.0f, 1e-3f);
  EXPECT_NEAR(glm::axis(turn).z, 1.0f, 1e-4f);  // about its own forward axis
  EXPECT_NEAR(safe.handleAngularSpeed(), 15.0f * (1.0f - 0.9f * kFrame), 1e-4f);
  b.s.Frames(59);  // a second in all: about 60 % of the spin is gone
  EXPECT_NEAR(safe.handleAngularSpeed() / 15.0f, std::pow(1.0f - 0.9f * kFrame, 60.0f), 1e-4f);
  EXPECT_LT(safe.handleAngularSpeed(), 6.5f);
}

// How far a part of the box stands out in front of it, along the box's forward.
float Ahead(const MoneyBox& box, const char* part) {
  const rs::Transform& root = box.GetTransform();
  return glm::dot(root.FindDeep(part)->Position() - root.Position(), root.Forward());
}

TEST(MoneyBox, TheLidAndTheDoorFaceTheBoxsForwardWhicheverWayItIsTurned) {
  for (const float yaw : {0.0f, 90.0f, -135.0f}) {
    SCOPED_TRACE(yaw);
    TargetScene s;
    auto& chest = *s.Spawn("Chest", {0, 0, -6}, yaw).GetComponent<MoneyBox>();
    auto& safe = *s.Spawn("Safe", {3, 0, -6}, yaw).GetComponent<MoneyBox>();
    s.Frames(1);
    EXPECT_GT(Ahead(chest, "Lock"), 0.25f);      // the lock sits on the front
    EXPECT_GT(Ahead(safe, "DoorPanel"), 0.35f);  // the door closes the front
    const float closedDoor = Ahead(safe, "DoorPanel");
    chest.maxHealth = chest.currentHealth = 1;
    safe.maxHealth = safe.currentHealth = 1;
    s.Hit(chest.Object());
    s.Hit(safe.Object());
    s.Run(0.4f);
    EXPECT_LT(Ahead(chest, "LidPanel"), -0.3f);              // flipped over the back
    EXPECT_GT(Ahead(safe, "DoorPanel"), closedDoor + 0.2f);  // swung out where the coins fly
  }
}

TEST(ChestBox, TheBreakingHitFlipsTheLidOpenBackwards) {
  Box b("Chest", 1);
  b.s.Hit(b.box->Object());
  b.s.Run(0.4f);
  EXPECT_NEAR(Degrees(*b.box->lid, {1, 0, 0}), -120.0f, 0.01f);
}

}  // namespace
}  // namespace game::test
