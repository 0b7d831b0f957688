/*
 * Checks how a hit on a body piece becomes lost health, and at last death, on the entity above it.
 * The hit reaches the entity scaled by the piece's multiplier, and the entity answers through its
 * hooks and its events. Both are written as strings into one list, the hooks by JournalEntity and
 * the events by the fixture's subscriptions, so comparing that list checks the order as well as
 * the content. Tests that hit more than once clear the list in between.
 */
#include "game/world/target/base_entity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/target/damageable_body_piece.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Writes every hook and event into one journal so the order can be checked.
class JournalEntity : public BaseEntity {
 public:
  // Not owned, and dereferenced unchecked by both hooks, so it must be set before the first hit,
  // as SetUp does.
  std::vector<std::string>* journal = nullptr;
  float dieMultiplier = -1;
  // The damage passed in is the amount after the multiplier: a hit of 3 at 1.5 is written as
  // "taken 4".
  void OnDamageTaken(int damage, rs::SceneObject*, BodyPiece piece) override {
    journal->push_back("taken " + std::to_string(damage) + (piece == BodyPiece::HEAD ? " head" : ""));
  }
  void Die(rs::SceneObject*, float multiplier) override {
    dieMultiplier = multiplier;
    journal->push_back(isDead() ? "die (already dead!)" : "die");
  }
};

struct Entity : ::testing::Test {
  rs::World world;
  std::vector<std::string> journal;
  JournalEntity* entity = nullptr;
  DamageableBodyPiece* body = nullptr;
  DamageableBodyPiece* head = nullptr;

  void SetUp() override {
    world.BeginBatch();  // the entity is created with its authored health, as a spawned template
    rs::SceneObject& root = world.CreateObject("Enemy");
    entity = &root.AddComponent<JournalEntity>();
    entity->journal = &journal;
    entity->maxHealth = 5;
    body = &world.CreateObject("Spine", &root.GetTransform()).AddComponent<DamageableBodyPiece>();
    // The head hangs under the spine, which is a body piece itself, so its search for the entity
    // has to go up more than one level.
    head = &world.CreateObject("Head", &body->GetTransform()).AddComponent<DamageableBodyPiece>();
    head->bodyPiece = BodyPiece::HEAD;
    head->damageMultiplier = 2.0f;
    world.EndBatch();
    entity->OnDamage.Subscribe(this, this, [this](BaseEntity*) { journal.push_back("OnDamage"); });
    entity->OnDead.Subscribe(
        this, this, [this](BaseEntity* e) { journal.push_back(e->isDead() ? "OnDead" : "OnDead (not dead yet!)"); });
  }
};

TEST_F(Entity, AppliedDamageIsTruncatedTowardsZero) {
  struct Case {
    int damage;
    float multiplier;
    int healthAfter;
    std::vector<std::string> journal;
  };
  // In the third row 3 x 1.5 = 4.5 is cut to 4, leaving 1 of 5. The first two rows both apply 0,
  // but only an incoming 0 is silent. Healing is not capped: 7 and 9 are above the maxHealth of 5.
  const std::vector<Case> cases = {
      {0, 5.0f, 5, {}},                       // nothing at all, whatever the multiplier
      {1, 0.5f, 5, {"taken 0", "OnDamage"}},  // 0 applied, still reported
      {3, 1.5f, 1, {"taken 4", "OnDamage"}},
      {-2, 1.0f, 7, {"taken -2", "OnDamage"}},  // negative damage heals
      {-3, 1.5f, 9, {"taken -4", "OnDamage"}},  // -4.5 towards zero, not down to -5
  };
  for (const Case& c : cases) {
    entity->currentHealth = 5;
    journal.clear();
    body->damageMultiplier = c.multiplier;
    body->TakeDamage(c.damage, nullptr);
    EXPECT_EQ(entity->currentHealth, c.healthAfter) << c.damage << " x " << c.multiplier;
    EXPECT_EQ(journal, c.journal) << c.damage << " x " << c.multiplier;
  }
}

// Health is not clamped at zero: 5 - 8 leaves -3. isDead() is still false inside Die and true by
// the time OnDead is raised, and later hits change and report nothing.
TEST_F(Entity, TheKillingHitDiesOnceWithItsMultiplierBeforeOnDead) {
  head->TakeDamage(4, nullptr);  // 8 > 5: overkill
  EXPECT_EQ(entity->currentHealth, -3);
  EXPECT_EQ(journal, (std::vector<std::string>{"taken 8 head", "OnDamage", "die", "OnDead"}));
  EXPECT_FLOAT_EQ(entity->dieMultiplier, 2.0f);
  EXPECT_TRUE(entity->isDead());

  journal.clear();
  body->TakeDamage(10, nullptr);
  head->TakeDamage(10, nullptr);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(entity->currentHealth, -3);
}

TEST_F(Entity, PiecesFindTheirEntityAndShareItsIdentity) {
  EXPECT_EQ(body->baseEntity.Get(), entity);
  EXPECT_EQ(head->baseEntity.Get(), entity);
  EXPECT_EQ(body->SourceObjectHash(), head->SourceObjectHash());
  EXPECT_TRUE(head->shouldNotTakeExplosiveDamage());
  EXPECT_FALSE(body->shouldNotTakeExplosiveDamage());

  rs::SceneObject& other = world.CreateObject("Other");
  world.BeginBatch();
  other.AddComponent<BaseEntity>();
  auto& otherPiece = other.AddComponent<DamageableBodyPiece>();
  world.EndBatch();
  EXPECT_NE(otherPiece.SourceObjectHash(), body->SourceObjectHash());
}

TEST_F(Entity, APieceWithoutAnEntityIsReportedAndIgnoresHits) {
  // Set up before the piece is added, because the report comes while it is being added and not at
  // the first hit.
  rs::log::ExpectFaults expected;
  rs::log::Capture capture;
  auto& stray = world.CreateObject("Stray").AddComponent<DamageableBodyPiece>();
  EXPECT_TRUE(capture.Contains("Body piece \"Stray\" belongs to no entity"));
  // There is no entity to pass this on to; the check is that the call returns without a crash.
  stray.TakeDamage(5, nullptr);
}

// Death is recorded by a hit and not read off the health, so standing at 0 does not count as dead.
TEST(EntityHealth, AZeroMaxHealthEntityLivesUntilItsFirstHit) {
  rs::World world;
  auto& e = world.CreateObject("Box").AddComponent<BaseEntity>();
  e.maxHealth = 0;
  e.currentHealth = 0;
  EXPECT_FALSE(e.isDead());
  e.TakeDamage(1, 0.5f, nullptr, BodyPiece::NONE);  // applies 0, yet health is not above 0
  EXPECT_TRUE(e.isDead());
}

}  // namespace
}  // namespace game
