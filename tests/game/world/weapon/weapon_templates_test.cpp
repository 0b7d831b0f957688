// The three weapon templates: what each is made of, their reload and bolt animations on the
// shipped controller, and their tuning file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/config/weapon_config.h"
#include "game/content/reading/content_path.h"
#include "game/content/signals/game_signals.h"
#include "game/world/weapon/fake_projectile_handler.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_part.h"
#include "game/world/weapon/weapon_root.h"
#include "game/world/weapon/weapon_templates.h"
#include "game/world/weapon/weapon_tuning.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/render/camera_shake_source.h"

namespace game {
namespace {

// This step is exact in binary, so repeated frames add up without rounding drift.
constexpr float kFrame = 1.0f / 64.0f;

// Holds a world with the weapon templates registered and the authored configuration loaded, plus
// the signals and handler a weapon needs. Unlike a weapon assembled by hand, what Spawn returns
// comes entirely from its template and the content files.
struct Armoury {
  rs::World world;
  GameSignals signals;
  WeaponConfig config;
  test::FakeProjectileHandler handler;

  Armoury() {
    AddRuntimeSystems(world);
    RegisterWeaponTemplates(world.Templates());
    config.LoadAuthored(ContentPath(WeaponConfig::kAuthoredFile));
  }
  // Init is called from the callback given to the world's Spawn, so the weapon gets its handler,
  // configuration and signals as part of spawning. A null result means that nothing was spawned or
  // that the object has no WeaponRoot; tests assert on it before using the weapon.
  WeaponRoot* Spawn(const std::string& name) {
    rs::SceneObject* object = world.Spawn(name, nullptr, [this](rs::SceneObject& root) {
      if (auto* weapon = root.GetComponent<WeaponRoot>()) weapon->Init(&handler, &config, &signals);
    });
    return object ? object->GetComponent<WeaponRoot>() : nullptr;
  }
  void Run(float seconds) {
    // Rounds to whole frames, so short waits are approximate: 0.1 s is 6.4 frames and runs 6, and
    // 0.05 s is 3.2 frames and runs 3.
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
  }
};

struct TemplateCase {
  const char* name;
  WeaponKey key;
  ProjectileKey projectile;
  bool isAutomatic;
  bool isBoltAction;
};

class WeaponTemplate : public testing::TestWithParam<TemplateCase> {};

TEST_P(WeaponTemplate, HasFourHiddenPartsPerTypeTheMarkersTheMuzzleAndTheAnimator) {
  const TemplateCase& c = GetParam();
  // The capture starts before the armoury is built, so errors logged while registering templates
  // or loading the configuration also fail the test.
  rs::log::Capture log;
  Armoury armoury;
  WeaponRoot* weapon = armoury.Spawn(c.name);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Object().Name(), c.name);
  EXPECT_EQ(weapon->weaponKey, c.key);
  EXPECT_EQ(weapon->projectileArgs.projectileKey, c.projectile);
  EXPECT_EQ(weapon->rocketArgs.projectileKey, ProjectileKey::ROCKET);
  EXPECT_EQ(weapon->weaponStats.isAutomatic, c.isAutomatic);
  EXPECT_EQ(weapon->weaponStats.isBoltAction, c.isBoltAction);
  for (WeaponPartType type : kUpgradeableParts) {
    for (int level = 0; level < 4; ++level) {
      WeaponPart* part = weapon->GetWeaponPart(type, level);
      ASSERT_NE(part, nullptr) << EnumName(type) << " " << level;
      EXPECT_FALSE(part->isPartActive());
      EXPECT_GT(part->GetTransform().ChildCount(), 0u);  // the model that falls off
    }
    // Level 4 is one past the last level, so there are exactly four parts per type and asking
    // beyond them gives null.
    EXPECT_EQ(weapon->GetWeaponPart(type, 4), nullptr);
    EXPECT_NE(weapon->GetWeaponUpgradeSlotUIRef(type), nullptr) << EnumName(type);
  }
  ASSERT_TRUE(weapon->tempMuzzle);
  EXPECT_LT(weapon->tempMuzzle->Position().z, -0.2f);  // ahead of the grip, along the barrel
  ASSERT_TRUE(weapon->gunAnimator);
  EXPECT_NE(weapon->gunAnimator->GetController(), nullptr);
  // The animator has its controller from the start but stays disabled until a reload or bolt cycle
  // needs it.
  EXPECT_FALSE(weapon->gunAnimator->IsEnabled());
  EXPECT_TRUE(weapon->cameraImpulseSource);
  // The message after << is evaluated only when the expectation fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_P(WeaponTemplate, CarriesItsTuningsStanceAndCameraShake) {
  const TemplateCase& c = GetParam();
  Armoury armoury;
  WeaponRoot* weapon = armoury.Spawn(c.name);
  ASSERT_NE(weapon, nullptr);
  // The tunings are indexed by the numeric value of WeaponKey, so the order of the keys and of
  // this table must agree.
  const WeaponTuning& shipped = ShippedWeaponTunings()[static_cast<size_t>(c.key)];
  EXPECT_EQ(weapon->stance.weaponUpgradeStanceRotation, shipped.stance.weaponUpgradeStanceRotation);
  EXPECT_EQ(weapon->stance.weaponUpgradeStanceOffset, shipped.stance.weaponUpgradeStanceOffset);
  ASSERT_TRUE(weapon->cameraImpulseSource);
  const rs::CameraShakeSource& shake = *weapon->cameraImpulseSource;
  EXPECT_EQ(shake.amplitude, shipped.cameraShake.amplitude);
  EXPECT_EQ(shake.rotationDegrees, shipped.cameraShake.rotationDegrees);
  EXPECT_EQ(shake.frequency, shipped.cameraShake.frequency);
  EXPECT_EQ(shake.duration, shipped.cameraShake.duration);
  // Matching values alone would also pass if both amplitudes were zero, so the shake must be above
  // zero as well.
  EXPECT_GT(shake.amplitude, 0.0f);
}

TEST_P(WeaponTemplate, TheSavedLevelsTakeTheirNumbersFromTheShippedConfiguration) {
  const TemplateCase& c = GetParam();
  Armoury armoury;
  WeaponRoot* weapon = armoury.Spawn(c.name);
  ASSERT_NE(weapon, nullptr);
  // Each part type is set to its top level, 3. The expected numbers are then read from the same
  // configuration object the weapon was given, so changing the authored values does not break the
  // test.
  for (WeaponPartType type : kUpgradeableParts) weapon->ActivatePart(type, 3, false);
  auto part = [&](WeaponPartType type) { return armoury.config.GetWeaponPartConfig(c.key, type); };
  EXPECT_EQ(weapon->projectileArgs.projectileAmount, part(WeaponPartType::MUZZLE).overrideProjectileCount[3]);
  EXPECT_EQ(weapon->projectileArgs.projectileErrorMinMax, part(WeaponPartType::SCOPE).overrideProjectileErrorMinMax[3]);
  EXPECT_EQ(weapon->weaponStats.baseMagazineCapacity, part(WeaponPartType::MAGAZINE).overrideMagazine[3]);
  EXPECT_EQ(weapon->weaponStats.launcherCapacity, part(WeaponPartType::LAUNCHER).overrideLauncher[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, WeaponTemplate,
    testing::Values(TemplateCase{"DESERT_EAGLE", WeaponKey::DESERT_EAGLE, ProjectileKey::GUN, false, false},
                    TemplateCase{"SHOTGUN", WeaponKey::SHOTGUN, ProjectileKey::SHOTGUN, false, true},
                    TemplateCase{"ASSAULT_RIFLE", WeaponKey::ASSAULT_RIFLE, ProjectileKey::RIFLE, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CycleCase {
  const char* weapon;
  int shots;          // shots until the cycle under test starts
  const char* state;  // the animator's state while it plays
  float length;       // authored reload or bolt time
};

class CycleAnimation : public testing::TestWithParam<CycleCase> {};

TEST_P(CycleAnimation, PlaysFromThreeTenthsOfASecondUntilTheCycleEnds) {
  const CycleCase& c = GetParam();
  Armoury armoury;
  WeaponRoot* weapon = armoury.Spawn(c.weapon);
  ASSERT_NE(weapon, nullptr);
  // Fixing the magazine at level 0 makes the number of shots to empty it known: 6 for DESERT_EAGLE
  // and 4 for SHOTGUN.
  weapon->ActivatePart(WeaponPartType::MAGAZINE, 0, false);
  for (int shot = 0; shot < c.shots; ++shot) {
    // 1.5 s is longer than the shotgun's bolt cycle of 0.35 + 0.5 = 0.85 s, so each shot finds the
    // weapon ready.
    armoury.Run(1.5f);
    weapon->Fire({0, 0, -10});
  }
  ASSERT_TRUE(weapon->isReloading());
  rs::anim::Animator& animator = *weapon->gunAnimator;
  // The three short waits look at the weapon 16, 22 and 25 frames after the shot, about 0.25, 0.34
  // and 0.39 s. The first falls before the 0.3 s start of the animation and the others after it.
  armoury.Run(0.25f);
  EXPECT_FALSE(animator.IsEnabled());
  armoury.Run(0.1f);
  EXPECT_TRUE(animator.IsEnabled());
  armoury.Run(0.05f);
  EXPECT_EQ(animator.CurrentStateName(), c.state);
  // The cycle lasts its authored length plus 0.5 s, about 0.4 s of which has passed; the extra
  // 0.05 s steps just beyond the end. For 0.9 s this runs 67 frames, 92 in all or about 1.44 s,
  // against an end at 1.4 s.
  armoury.Run(c.length + 0.5f - 0.4f + 0.05f);
  EXPECT_FALSE(weapon->isReloading());
  EXPECT_FALSE(animator.IsEnabled());
}

// The shotgun appears twice because its first shot leaves rounds and cycles the bolt, while its
// fourth empties the magazine and reloads.
INSTANTIATE_TEST_SUITE_P(Cycles, CycleAnimation,
                         testing::Values(CycleCase{"DESERT_EAGLE", 6, "Reload", 0.9f},
                                         CycleCase{"SHOTGUN", 1, "BoltAction", 0.35f},
                                         CycleCase{"SHOTGUN", 4, "Reload", 1.1f}),
                         [](const auto& info) { return std::string(info.param.weapon) + "_" + info.param.state; });

TEST(WeaponTuning, TheShippedFileReadsCleanly) {
  rs::log::Capture log;
  const WeaponTunings tunings = ReadWeaponTunings(ContentPath("templates/weapons.json"));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // Stricter than the check for errors: the shipped file must not cause a single log line of any
  // kind.
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(tunings[static_cast<size_t>(WeaponKey::SHOTGUN)].projectileArgs.projectileAmount, 5);
}

// The text holds three faults: a string where a number belongs, a vector with two elements and an
// unknown weapon name. Each must log one error, while the valid reloadTime beside the bad
// fireCooldown is still read as 2.5.
TEST(WeaponTuning, AFaultyFieldIsNamedAndKeepsItsBuiltInValue) {
  rs::testing::TempFolder folder;
  const auto file = folder.Path() / "weapons.json";
  // The stream is a temporary, destroyed at the end of this statement, so the text is written and
  // the file closed before it is read below.
  std::ofstream(file) << R"({"SHOTGUN": {"weaponStats": {"fireCooldown": "fast", "reloadTime": 2.5},
                             "weaponUpgradeStanceOffset": [1, 2]},
                            "BLASTER": {}})";
  rs::log::Capture log;
  const WeaponTunings tunings = ReadWeaponTunings(file);
  const WeaponTuning& shotgun = tunings[static_cast<size_t>(WeaponKey::SHOTGUN)];
  const WeaponTuning& builtIn = ShippedWeaponTunings()[static_cast<size_t>(WeaponKey::SHOTGUN)];
  EXPECT_EQ(shotgun.weaponStats.fireCooldown, builtIn.weaponStats.fireCooldown);
  EXPECT_EQ(shotgun.weaponStats.reloadTime, 2.5f);
  EXPECT_EQ(shotgun.stance.weaponUpgradeStanceOffset, builtIn.stance.weaponUpgradeStanceOffset);
  ASSERT_EQ(log.Errors().size(), 3u);
  EXPECT_TRUE(log.Contains("weapons.json: SHOTGUN.weaponStats.fireCooldown"));
  EXPECT_TRUE(log.Contains("SHOTGUN.weaponUpgradeStanceOffset"));
  EXPECT_TRUE(log.Contains("BLASTER"));
}

// An unreadable path is logged by name, and registration still goes through using the built-in
// values. Nothing is spawned here, so the world needs no runtime systems.
TEST(WeaponTuning, AMissingFileLeavesTheBuiltInWeapons) {
  rs::log::Capture log;
  rs::World world;
  RegisterWeaponTemplates(world.Templates(), "/nonexistent/weapons.json");
  EXPECT_TRUE(log.Contains("/nonexistent/weapons.json"));
  EXPECT_TRUE(world.Templates().Has("ASSAULT_RIFLE"));
}

}  // namespace
}  // namespace game
