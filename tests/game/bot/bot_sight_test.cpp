// What the bot picks to shoot in a level scene standing still before the start: heads first,
// the nearest enemy first, a barrel that would catch an enemy before that, money boxes after
// the enemies, and nothing dead, off screen or behind a wall.
#include "game/bot/bot_sight.h"

#include <optional>

#include "bot_level.h"
#include "game/world/target/enemy.h"
#include "platform/physics/collider.h"

namespace game::test {
namespace {

// Each row gets a fresh level, runs it for a few frames, may kill one entity, and then asks a
// BotSight directly for its best shot; the bot is not put at the pointer. Entities are told apart
// by where they stand: EntityAt finds the one to kill, and the target of the shot is compared with
// the row's ground point. For a head shot, HeadCentre gives the world point that must project,
// through the same camera, to the pixel the shot aims at.
struct Case {
  const char* name;
  std::string enemies;
  std::string props;
  std::string walls;
  std::optional<glm::vec2> kill;    // ground point of an entity killed first
  std::optional<glm::vec2> target;  // ground point of what is shot; none: nothing is
  // Read only in rows with a target; a row that expects no shot puts false here.
  bool head;
  std::string moneyBoxes = "";
};

// A ground point holds world x and z, so the vector's y is world z and height plays no part. The
// first entity nearer than 0.1 is returned, or null; a row's kill point must match a placed
// entity, as the caller uses the result at once.
BaseEntity* EntityAt(rs::World& world, glm::vec2 ground) {
  std::vector<BaseEntity*> entities;
  world.FindComponents(entities);
  for (BaseEntity* e : entities) {
    const glm::vec3 p = e->GetTransform().Position();
    if (glm::distance(glm::vec2(p.x, p.z), ground) < 0.1f) return e;
  }
  return nullptr;
}

// The collider's centre is local to the head muscle's object, so it is taken through that
// transform and follows the pose the enemy is in now.
glm::vec3 HeadCentre(const Enemy& enemy) {
  const rs::Transform& head = *enemy.ragrig()->FindMuscle("Head")->transform.Get();
  return head.TransformPoint(head.Object().GetComponent<rs::physics::Collider>()->Center());
}

TEST(BotSight, PicksWhatIsInPlainViewInItsOrder) {
  const std::string enemy = R"({"template": "Enemy", "position": [0, 0, -12], "yaw": 180})";
  const std::string chest = R"({"template": "Chest", "position": [-1.5, 0, -8], "yaw": 180})";
  const std::vector<Case> cases = {
      {"an enemy in view: its head", enemy, "", "", {}, glm::vec2(0, -12), true},
      {"the nearer of two enemies",
       R"({"template": "Enemy", "position": [-2, 0, -16], "yaw": 180}, {"template": "Enemy", "position": [2, 0, -10], "yaw": 180})",
       "",
       "",
       {},
       glm::vec2(2, -10),
       true},
      {"a dead enemy is passed over",
       R"({"template": "Enemy", "position": [-2, 0, -16], "yaw": 180}, {"template": "Enemy", "position": [2, 0, -10], "yaw": 180})",
       "", "", glm::vec2(2, -10), glm::vec2(-2, -16), true},
      {"an enemy off the side of the screen",
       R"({"template": "Enemy", "position": [25, 0, -8], "yaw": 180})",
       "",
       "",
       {},
       {},
       false},
      {"an enemy behind a wall",
       enemy,
       "",
       R"({"from": [-6, -8], "to": [6, -8], "height": 3, "color": "#808080"})",
       {},
       {},
       false},
      {"an enemy behind a low wall shows its head",
       enemy,
       "",
       R"({"from": [-6, -8], "to": [6, -8], "height": 1, "color": "#808080"})",
       {},
       glm::vec2(0, -12),
       true},
      {"a barrel beside an enemy goes first",
       enemy,
       R"({"template": "ExplosiveBarrel", "position": [1.5, 0, -12]})",
       "",
       {},
       glm::vec2(1.5f, -12),
       false},
      {"a barrel with no one near waits",
       enemy,
       R"({"template": "ExplosiveBarrel", "position": [-6, 0, -12]})",
       "",
       {},
       glm::vec2(0, -12),
       true},
      {"a chest waits for the enemies", enemy, "", "", {}, glm::vec2(0, -12), true, chest},
      {"a chest once they are dead", enemy, "", "", glm::vec2(0, -12), glm::vec2(-1.5f, -8), false, chest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotLevel level;
    level.Load(BotLevelText(c.enemies, c.props, c.walls, c.moneyBoxes));
    level.Run(0.2f);
    // With kFrame at 1/60 s the kill comes after 12 frames, and 6 more pass before the bot's sight
    // is asked.
    if (c.kill) EntityAt(level.world, *c.kill)->TakeDamage(1000, 1.0f, nullptr, BodyPiece::NONE);
    level.Run(0.1f);

    BotSight sight(level.world, level.tuning);
    const std::optional<BotShot> shot = sight.BestShot(level.Camera());
    // A mismatch ends the whole test here, which keeps the reads of c.target below valid.
    ASSERT_EQ(shot.has_value(), c.target.has_value());
    if (!shot) continue;
    const glm::vec3 at = shot->target->GetTransform().Position();
    EXPECT_NEAR(at.x, c.target->x, 0.1f);
    // The y of the ground point is compared with world z.
    EXPECT_NEAR(at.z, c.target->y, 0.1f);
    EXPECT_EQ(shot->isHead, c.head);
    if (c.head) {
      const glm::vec3 head = level.Camera().WorldToScreenPoint(HeadCentre(*shot->target->GetComponent<Enemy>()));
      EXPECT_NEAR(shot->screen.x, head.x, 0.5f);
      EXPECT_NEAR(shot->screen.y, head.y, 0.5f);
    }
  }
}

}  // namespace
}  // namespace game::test
