// The shared blast: fall-off with distance, each entity once, only the collider's own object,
// the 64-collider buffer, and barrel chains that explode inside one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "game/world/damage/game_utils.h"
#include "game/world/projectile/combat_scene.h"
#include "platform/physics/physics_system.h"

namespace game {
namespace {

using testing::CombatScene;
using testing::RecordingDamageable;

class ExplosiveDamageTest : public CombatScene {
 protected:
  rs::SceneObject& Source() { return world.CreateObject("Blast"); }
};

TEST_F(ExplosiveDamageTest, DamageFallsOffWithTheDistanceToTheCollidersObject) {
  struct Case {
    float distance;
    float fallOff;
    int damage;  // -1: not called at all
    float radius = 10.0f;
  };
  // 100 damage: f = 1 - d / radius x fallOff, truncated; nothing at f = 0 or below.
  for (const Case& c :
       {Case{0.0f, 1.0f, 100}, Case{2.5f, 1.0f, 75}, Case{2.5f, 0.5f, 87}, Case{2.5f, 2.0f, 50}, Case{5.0f, 2.0f, -1},
        Case{9.0f, 1.0f, 10}, Case{2.5f, -1.0f, 100}, Case{0.0f, 1.0f, -1, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " fall-off " << c.fallOff << " radius "
                                      << c.radius);
    RecordingDamageable& target = Target("Target", {c.distance, 0, 0}, glm::vec3(0.2f));
    GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, c.radius, c.fallOff, Source(), true);
    if (c.damage < 0) {
      EXPECT_TRUE(target.hits.empty());
    } else {
      ASSERT_EQ(target.hits.size(), 1u);
      EXPECT_EQ(target.hits[0].damage, c.damage);
      EXPECT_EQ(target.hits[0].source, "Blast");
    }
    world.Destroy(target.Object());
    Step();
  }
}

// A radius of 10 with a fall-off of 2 reaches 5 units: the pieces at 1 and 2 are within reach,
// the one at 7 is inside the blast's sphere but beyond the fall-off's reach. The first piece of
// the entity the blast finds decides: the far one found first means the entity takes nothing.
TEST_F(ExplosiveDamageTest, AnEntityWithSeveralCollidersIsDamagedOncePerBlastAsItsFirstFoundPieceSays) {
  const glm::vec3 origin{0.0f};
  bool farFoundFirst = false, nearFoundFirst = false;
  for (const std::vector<float>& distances : {std::vector<float>{1, 2, 7}, std::vector<float>{7, 1, 2}}) {
    SCOPED_TRACE(::testing::Message() << "pieces made at " << distances[0] << ", " << distances[1] << ", "
                                      << distances[2]);
    std::vector<RecordingDamageable*> pieces;
    for (float d : distances) {
      pieces.push_back(&Target("Piece" + std::to_string(pieces.size()), {d, 0, 0}, glm::vec3(0.5f)));
      pieces.back()->hash = 42;
    }
    Step();
    std::array<rs::physics::Collider*, 64> found{};
    const int count = world.FindSystem<rs::physics::PhysicsSystem>()->OverlapSphere(origin, 10.0f, found);
    ASSERT_EQ(count, 3);
    const float first = found[0]->GetTransform().Position().x;
    (first > 5.0f ? farFoundFirst : nearFoundFirst) = true;
    auto hits = [&] {
      std::vector<size_t> counts;
      for (RecordingDamageable* piece : pieces) counts.push_back(piece->hits.size());
      return counts;
    };
    auto only = [&](float d, size_t times) {
      std::vector<size_t> counts;
      for (float at : distances) counts.push_back(at == d ? times : 0u);
      return counts;
    };

    GameUtils::ExplosiveDamage(origin, 100.0f, 10.0f, 2.0f, Source(), true);
    EXPECT_EQ(hits(), first > 5.0f ? only(first, 0) : only(first, 1));
    GameUtils::ExplosiveDamage(origin, 100.0f, 10.0f, 2.0f, Source(), true);  // a new blast decides anew
    EXPECT_EQ(hits(), first > 5.0f ? only(first, 0) : only(first, 2));
    for (RecordingDamageable* piece : pieces) piece->hits.clear();
    // Without the rule every piece in reach is hurt, and the far one still is not.
    GameUtils::ExplosiveDamage(origin, 100.0f, 10.0f, 2.0f, Source(), false);
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->hits.size(), distances[i] < 5.0f ? 1u : 0u);
    for (RecordingDamageable* piece : pieces) world.Destroy(piece->Object());
    Step();
  }
  EXPECT_TRUE(farFoundFirst) << "no order had the blast find the out-of-reach piece first";
  EXPECT_TRUE(nearFoundFirst) << "no order had the blast find a piece in reach first";
}

// Barrels go off in the middle of fights: a blast must not touch the heap per entity it hurts.
TEST_F(ExplosiveDamageTest, ABlastAllocatesNothingOnceItsStorageExists) {
  std::vector<RecordingDamageable*> targets;
  for (int i = 0; i < 30; ++i) {
    const glm::vec3 at{0.3f * static_cast<float>(i % 6), 0.3f * static_cast<float>(i / 6), 0.0f};
    targets.push_back(&Target("Target" + std::to_string(i), at, glm::vec3(0.1f)));
    targets.back()->hits.reserve(4);
  }
  rs::SceneObject& source = Source();
  Step();
  GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, 10.0f, 0.1f, source, true);  // makes the storage
  const uint64_t before = rs::bench::AllocationCount();
  GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, 10.0f, 0.1f, source, true);
  EXPECT_EQ(rs::bench::AllocationCount() - before, 0u);
  for (RecordingDamageable* target : targets) EXPECT_EQ(target->hits.size(), 2u);
}

TEST_F(ExplosiveDamageTest, ADamageableOnAParentOfTheColliderTakesNothing) {
  rs::SceneObject& enemy = world.CreateObject("Enemy");
  RecordingDamageable& entity = enemy.AddComponent<RecordingDamageable>();
  Box("Arm", {1, 0, 0}, glm::vec3(0.5f), &enemy.GetTransform());
  GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, 5.0f, 1.0f, Source(), true);
  EXPECT_TRUE(entity.hits.empty());
}

TEST_F(ExplosiveDamageTest, OnlyTheFirstSixtyFourCollidersFoundAreConsidered) {
  std::vector<RecordingDamageable*> targets;
  for (int i = 0; i < 80; ++i) {
    const float angle = static_cast<float>(i) * 0.0785f;
    targets.push_back(
        &Target("T" + std::to_string(i), {std::cos(angle) * 2.0f, 0.0f, std::sin(angle) * 2.0f}, glm::vec3(0.05f)));
  }
  GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, 5.0f, 1.0f, Source(), true);
  const auto hit = std::count_if(targets.begin(), targets.end(), [](auto* t) { return !t->hits.empty(); });
  EXPECT_EQ(hit, GameUtils::kColliderBufferSize);
}

// A prop that blows up through the shared routine when a hit empties its health; once dead it
// ignores further hits.
class TestBarrel : public rs::Component, public IDamageable {
 public:
  float health = 1.0f;
  float damageRadius = 4.0f;
  std::vector<std::string>* journal = nullptr;

  void TakeDamage(int damage, rs::SceneObject* source) override {
    journal->push_back(Object().Name() + " <- " + source->Name());
    if (health <= 0.0f) return;
    health -= static_cast<float>(damage);
    if (health > 0.0f) return;
    journal->push_back(Object().Name() + " explodes");
    GameUtils::ExplosiveDamage(GetTransform().Position(), 100.0f, damageRadius, 1.0f, Object(), true);
    journal->push_back(Object().Name() + " done");
  }
  int SourceObjectHash() const override { return static_cast<int>(Slot()); }
};

TEST_F(ExplosiveDamageTest, ABarrelChainExplodesNestedAndEveryBlastDamagesEachTargetOnce) {
  std::vector<std::string> journal;
  auto barrel = [&](const std::string& name, const glm::vec3& at) -> TestBarrel& {
    TestBarrel& b = Box(name, at, glm::vec3(0.5f)).AddComponent<TestBarrel>();
    b.journal = &journal;
    return b;
  };
  // The rocket reaches A and the soldier; A reaches B and the soldier; B reaches C; C reaches B
  // again (already dead) and the far soldier.
  barrel("A", {1, 0, 0});
  barrel("B", {4, 0, 0});
  barrel("C", {7, 0, 0});
  RecordingDamageable& soldier = Target("Soldier", {0, 0, 2}, glm::vec3(0.5f));
  RecordingDamageable& farSoldier = Target("FarSoldier", {9, 0, 0}, glm::vec3(0.5f));
  soldier.journal = farSoldier.journal = &journal;

  GameUtils::ExplosiveDamage({0, 0, 0}, 100.0f, 3.0f, 1.0f, Source(), true);

  auto count = [&](const std::string& line) { return std::count(journal.begin(), journal.end(), line); };
  auto at = [&](const std::string& line) { return std::find(journal.begin(), journal.end(), line) - journal.begin(); };
  EXPECT_EQ(count("A <- Blast"), 1);
  EXPECT_EQ(count("Soldier <- Blast"), 1);
  EXPECT_EQ(count("Soldier <- A"), 1);
  EXPECT_EQ(count("B <- A"), 1);
  EXPECT_EQ(count("C <- B"), 1);
  EXPECT_EQ(count("B <- C"), 1);  // caught again while dead: ignored
  EXPECT_EQ(count("FarSoldier <- C"), 1);
  EXPECT_EQ(count("A explodes") + count("B explodes") + count("C explodes"), 3);
  // Each inner blast runs to its end inside the one that set it off.
  EXPECT_LT(at("A explodes"), at("B explodes"));
  EXPECT_LT(at("B explodes"), at("C explodes"));
  EXPECT_LT(at("C done"), at("B done"));
  EXPECT_LT(at("B done"), at("A done"));
  // The rocket's own pass goes on after A's chain with its remaining targets.
  EXPECT_EQ(soldier.hits.size(), 2u);
  EXPECT_EQ(farSoldier.hits.size(), 1u);
}

}  // namespace
}  // namespace game
