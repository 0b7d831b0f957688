// The shipped projectile templates and the reading of their tuning file.
#include <gtest/gtest.h>

#include <fstream>

#include "game/content/reading/content_path.h"
#include "game/content/reading/enum_names.h"
#include "game/world/projectile/combat_scene.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/projectile/rocket_projectile.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {

class ProjectileTemplatesTest : public testing::CombatScene {};

TEST_F(ProjectileTemplatesTest, EveryKeyHasATemplateWithItsParts) {
  rs::log::Capture log;
  for (ProjectileKey key : {ProjectileKey::GUN, ProjectileKey::SHOTGUN, ProjectileKey::RIFLE, ProjectileKey::ROCKET}) {
    SCOPED_TRACE(EnumName(key));
    const std::string* name = handler->GetPrefab(key);
    // Stops the test here on a missing template, since the name is dereferenced on the next line.
    ASSERT_NE(name, nullptr);
    rs::SceneObject* object = world.Spawn(*name);
    ASSERT_NE(object, nullptr);
    auto* projectile = object->GetComponent<Projectile>();
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->key, key);
    EXPECT_TRUE(projectile->visual && projectile->visual->model);
    EXPECT_TRUE(projectile->hitParticle);
    // Comparing two booleans checks both directions: the rocket key must build a RocketProjectile
    // and the other three keys must not.
    EXPECT_EQ(dynamic_cast<RocketProjectile*>(projectile) != nullptr, key == ProjectileKey::ROCKET);
    EXPECT_EQ(static_cast<bool>(projectile->decalParticle), key == ProjectileKey::ROCKET);
  }
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The values of the tuning that live on the projectile reach the one the template builds.
TEST_F(ProjectileTemplatesTest, TheTemplatesCarryTheirTuningOntoTheProjectile) {
  const ProjectileTuning& shipped = ProjectileTuning::Shipped();
  rs::SceneObject* rifle = world.Spawn(*handler->GetPrefab(ProjectileKey::RIFLE));
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->GetComponent<Projectile>()->tuning.tracerLength, shipped.rifle.tracerLength);
  rs::SceneObject* rocketObject = world.Spawn(*handler->GetPrefab(ProjectileKey::ROCKET));
  ASSERT_NE(rocketObject, nullptr);
  const auto& rocket = *rocketObject->GetComponent<RocketProjectile>();
  EXPECT_EQ(rocket.rocketTuning.movementAmplitude, shipped.rocket.movementAmplitude);
  EXPECT_EQ(rocket.rocketTuning.damageFallOffScale, shipped.rocket.damageFallOffScale);
  // Equal amplitudes would also pass if both were zero; this makes sure that a real value was
  // carried over.
  EXPECT_GT(rocket.rocketTuning.movementAmplitude, 0.0f);
}

TEST(ProjectileTuning, TheShippedFileReadsCleanly) {
  rs::log::Capture log;
  const ProjectileTuning tuning = ProjectileTuning::Load(ContentPath("templates/projectiles.json"));
  // Looks at every captured line and not just the errors, so a mere warning about the shipped file
  // fails the test too.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FLOAT_EQ(tuning.rocket.movementAmplitude, 3.0f);
}

TEST(ProjectileTuning, FaultsAreReportedWithTheirPathAndKeepTheBuiltInValues) {
  rs::testing::TempFolder folder;
  const ProjectileTuning& defaults = ProjectileTuning::Shipped();
  struct Case {
    const char* text;
    const char* logged;
  };
  // One text is not JSON at all, one has a color of two numbers, one a string for a number and one
  // a number for a whole section. The second column is a part of the first error, which must name
  // the file or the path of the bad value.
  for (const Case& c : {Case{"{ not json", "projectiles.json"},
                        Case{R"({"GUN": {"color": [1, 0], "sparkCount": 20}})", "GUN.color: expected [r, g, b]"},
                        Case{R"({"ROCKET": {"smokeRate": "lots"}, "GUN": {"sparkCount": 20}})", "ROCKET.smokeRate"},
                        Case{R"({"RIFLE": 3, "GUN": {"sparkCount": 20}})", "RIFLE: expected an object"}}) {
    SCOPED_TRACE(c.text);
    const auto file = folder / "projectiles.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it. Opening it again for the next case empties the file first.
    std::ofstream(file) << c.text;
    // A new capture for each case, so that front() below is an error of this text and not of the
    // one before.
    rs::log::Capture log;
    const ProjectileTuning tuning = ProjectileTuning::Load(file);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().front().find(c.logged), std::string::npos) << log.Errors().front();
    // The three fields checked are those that the bad texts touch, or a member of the section they
    // touch. They are compared with Shipped(), so what is kept on a fault has to equal what
    // Shipped() returns for them.
    EXPECT_EQ(tuning.gun.color, defaults.gun.color);
    EXPECT_FLOAT_EQ(tuning.rocket.smokeRate, defaults.rocket.smokeRate);
    EXPECT_FLOAT_EQ(tuning.rifle.tracerLength, defaults.rifle.tracerLength);
  }
}

}  // namespace
}  // namespace game
