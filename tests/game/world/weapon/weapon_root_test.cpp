// The weapon's side of a shot: kinds of shot over a magazine, reload and bolt timing on the real
// clock, tap against automatic fire, the cooldown boundary, and the parts it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/composition/runtime_systems.h"
#include "game/content/config/weapon_config.h"
#include "game/content/signals/game_signals.h"
#include "game/world/weapon/fake_projectile_handler.h"
#include "game/world/weapon/magazine.h"
#include "game/world/weapon/muzzle.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/render/camera_shake_source.h"
#include "platform/render/virtual_camera_system.h"

namespace game {
namespace {

// A power of two, so frame times and cooldowns add up exactly.
constexpr float kFrame = 1.0f / 64.0f;
// Each recorded shot must carry this point unchanged. It differs from the muzzle position, so a
// spawn and target passed in the wrong order would show.
const glm::vec3 kTarget{0.0f, 1.0f, -20.0f};

// Builds one weapon in a world of its own and wires it to a recording handler, a configuration
// with nothing loaded and live signals. A test fires, steps frames and then compares both sides:
// the handler's list of shots and the counters driven by the signals.
struct Rig {
  rs::World world;
  GameSignals signals;
  WeaponConfig config;
  test::FakeProjectileHandler handler;
  WeaponRoot* weapon = nullptr;
  int reloadStarts = 0;
  int reloads = 0;
  int fired = 0;

  // The weapon's fields and its Init call all fall between BeginBatch and EndBatch, so it is fully
  // wired before the batch closes. The counters subscribe after that, so they count only what the
  // test itself sets off.
  explicit Rig(const WeaponStats& stats, WeaponKey key = WeaponKey::DESERT_EAGLE) {
    AddRuntimeSystems(world);
    world.BeginBatch();
    rs::SceneObject& root = world.CreateObject("Gun");
    weapon = &root.AddComponent<WeaponRoot>();
    rs::SceneObject& muzzle = world.CreateObject("tempMuzzle", &root.GetTransform());
    // Placed one unit along -z, away from the weapon's origin, so a spawn point of (0, 0, -1)
    // proves that a shot leaves from tempMuzzle and not from the root.
    muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    weapon->tempMuzzle = rs::TransformRef(&muzzle.GetTransform());
    weapon->cameraImpulseSource = &root.AddComponent<rs::CameraShakeSource>();
    weapon->weaponKey = key;
    weapon->weaponStats = stats;
    // The two argument sets get different keys because Kinds() tells bullets from rockets by the
    // key alone.
    weapon->projectileArgs.projectileKey = ProjectileKey::GUN;
    weapon->rocketArgs.projectileKey = ProjectileKey::ROCKET;
    weapon->Init(&handler, &config, &signals);
    world.EndBatch();
    signals.OnPlayerWeaponReloadStart.Subscribe(this, &reloadStarts, [this] { ++reloadStarts; });
    signals.OnPlayerWeaponReload.Subscribe(this, &reloads, [this] { ++reloads; });
    signals.OnPlayerWeaponFired.Subscribe(this, &fired, [this] { ++fired; });
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Adding a half rounds to the nearest frame instead of cutting off: 1.5 s gives 96 frames, 0.75
  // s gives 48, and 1.1 s, which is 70.4 frames, gives 70.
  int FramesFor(float seconds) const { return static_cast<int>(seconds / kFrame + 0.5f); }
  // A running total for the world, so tests compare it with the number of accepted shots or with
  // an earlier reading.
  uint64_t Impacts() const { return world.FindSystem<rs::Haptics>()->ImpactCount(); }
  // "B" for a bullet, "R" for a rocket, in firing order.
  std::string Kinds() const {
    std::string kinds;
    for (const auto& shot : handler.shots) kinds += shot.args.projectileKey == ProjectileKey::ROCKET ? 'R' : 'B';
    return kinds;
  }
};

// The times are whole numbers of 1/64 s frames: 8 for the cooldown, 64 for the reload time and 16
// for the bolt. The weapon adds half a second to the last two, so a reload takes 96 frames and a
// bolt cycle 48. Fields not set here keep their defaults.
WeaponStats Stats(int bullets, int rockets) {
  WeaponStats stats;
  stats.fireCooldown = 0.125f;
  stats.baseMagazineCapacity = bullets;
  stats.launcherCapacity = rockets;
  stats.reloadTime = 1.0f;
  stats.boltActionCockTime = 0.25f;
  return stats;
}

struct MagazineCase {
  int bullets;
  int rockets;
  // Expected rocketAmmoInterval(): bullets divided by rockets, rounded up, so 10 bullets and 3
  // rockets give 4. It is 0 when either number is 0.
  int interval;
  std::string kinds;  // one magazine
};

class OneMagazine : public testing::TestWithParam<MagazineCase> {};

TEST_P(OneMagazine, RocketsReplaceBulletsAtTheIntervalAndTheLastShotStartsTheReload) {
  const MagazineCase& c = GetParam();
  Rig rig(Stats(c.bullets, c.rockets));
  EXPECT_EQ(rig.weapon->weaponStats.rocketAmmoInterval(), c.interval);
  const int capacity = c.bullets + c.rockets;
  // Eight frames are exactly one cooldown, so each shot is fired at the first moment it can be
  // accepted. When the loop ends, the reload begun by the last shot is only 8 of its 96 frames
  // old.
  for (int shot = 1; shot <= capacity; ++shot) {
    EXPECT_FALSE(rig.weapon->isReloading()) << "before shot " << shot;
    rig.weapon->Fire(kTarget);
    rig.Frames(8);
  }
  EXPECT_EQ(rig.Kinds(), c.kinds);
  EXPECT_TRUE(rig.weapon->isReloading());
  EXPECT_TRUE(rig.weapon->shouldReload());
  EXPECT_EQ(rig.weapon->ammoCount(), 0);
  EXPECT_EQ(rig.reloadStarts, 1);
  EXPECT_EQ(rig.fired, capacity);
  for (const auto& shot : rig.handler.shots) {
    EXPECT_EQ(shot.spawn, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(shot.target, kTarget);
  }

  // While reloading a tap does nothing at all.
  const uint64_t impacts = rig.Impacts();
  // The cooldown has run out by now, so only the reload can refuse this tap.
  rig.weapon->Fire(kTarget);
  EXPECT_EQ(rig.handler.shots.size(), static_cast<size_t>(capacity));
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), capacity);
  EXPECT_EQ(rig.Impacts(), impacts);
}

// A rocket is fired when the number of shots already fired is a non-zero multiple of the interval.
// With 6 bullets and 2 rockets the interval is 3, so rockets follow 3 and 6 shots: BBBRBBRB. With
// 10 and 3 it is 4, so they follow 4, 8 and 12. An interval of 0 means no rockets, so a launcher
// capacity of 2 without bullets still fires two bullets. The expected string also names the test,
// so it must differ between cases.
INSTANTIATE_TEST_SUITE_P(Magazines, OneMagazine,
                         testing::Values(MagazineCase{6, 2, 3, "BBBRBBRB"}, MagazineCase{6, 1, 6, "BBBBBBR"},
                                         MagazineCase{6, 0, 0, "BBBBBB"}, MagazineCase{10, 3, 4, "BBBBRBBBRBBBR"},
                                         MagazineCase{0, 2, 0, "BB"}),
                         [](const auto& info) { return "Shots" + info.param.kinds; });

TEST(WeaponReload, EndsAfterTheReloadTimePlusHalfASecondOfRealTimeEvenInSlowMotion) {
  Rig rig(Stats(6, 2));
  for (int shot = 0; shot < 8; ++shot) {
    rig.weapon->Fire(kTarget);
    rig.Frames(8);
  }
  ASSERT_TRUE(rig.weapon->isReloading());
  // 8 frames have passed since the emptying shot; the slow motion must not stretch the reload.
  rig.world.GetClock().SetTimeScale(0.2f);
  // Of the reload's 96 frames 8 are gone, so 87 more stop one frame short and the next single
  // frame must end it. Measured in game time at a fifth of the speed, those 88 frames would count
  // as only 17.6.
  rig.Frames(rig.FramesFor(1.5f) - 8 - 1);
  EXPECT_TRUE(rig.weapon->isReloading());
  // The fired count stays at the full magazine during the reload and goes back to 0 only when it
  // ends.
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 8);
  EXPECT_EQ(rig.reloads, 0);
  rig.Frames(1);
  EXPECT_FALSE(rig.weapon->isReloading());
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 0);
  EXPECT_EQ(rig.weapon->ammoCount(), 8);
  EXPECT_EQ(rig.reloads, 1);

  rig.world.GetClock().SetTimeScale(1.0f);
  rig.weapon->Fire(kTarget);  // a new magazine starts with a bullet
  EXPECT_EQ(rig.Kinds(), "BBBRBBRBB");
}

// A bolt cycle and a reload both make isReloading() true, so the reloadStarts and reloads counters
// are what tell them apart: a bolt cycle moves neither.
TEST(WeaponReload, ABoltActionCyclesAfterEachShotAndItsLastShotOnlyReloads) {
  WeaponStats stats = Stats(3, 0);
  stats.isBoltAction = true;
  Rig rig(stats);
  rig.weapon->Fire(kTarget);
  EXPECT_TRUE(rig.weapon->isReloading());
  EXPECT_EQ(rig.reloadStarts, 0);
  // 47 frames are well past the 8-frame cooldown but one short of the 48-frame bolt cycle, so the
  // refusal that follows comes from the bolt alone.
  rig.Frames(rig.FramesFor(0.75f) - 1);
  rig.weapon->Fire(kTarget);
  EXPECT_EQ(rig.handler.shots.size(), 1u);  // still cycling the bolt
  rig.Frames(1);
  EXPECT_FALSE(rig.weapon->isReloading());
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 1);  // the bolt keeps the count
  EXPECT_EQ(rig.reloads, 0);

  rig.weapon->Fire(kTarget);
  rig.Frames(rig.FramesFor(0.75f));
  rig.weapon->Fire(kTarget);  // empties the magazine: a reload, no bolt cycle
  EXPECT_EQ(rig.reloadStarts, 1);
  // A bolt cycle would be over after these 48 frames, yet the weapon is still busy. The 48 frames
  // after them complete the 96 of a full reload.
  rig.Frames(rig.FramesFor(0.75f));
  EXPECT_TRUE(rig.weapon->isReloading());
  rig.Frames(rig.FramesFor(1.5f - 0.75f));
  EXPECT_FALSE(rig.weapon->isReloading());
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 0);
  EXPECT_EQ(rig.reloads, 1);
}

// With a capacity of 1, a single shot starts the reload. The 128 frames run well past the 96 it
// would need, and the result is read from the rig's own counter because the weapon has been
// destroyed.
TEST(WeaponReload, AWeaponDestroyedWhileReloadingDropsItsScheduledEnd) {
  Rig rig(Stats(1, 0));
  rig.weapon->Fire(kTarget);
  ASSERT_TRUE(rig.weapon->isReloading());
  rig.world.Destroy(rig.weapon->Object());
  rig.Frames(rig.FramesFor(2.0f));
  EXPECT_EQ(rig.reloads, 0);
}

struct FireModeCase {
  bool isAutomatic;
  size_t shots;
};

class HeldFinger : public testing::TestWithParam<FireModeCase> {};

TEST_P(HeldFinger, AnAutomaticWeaponFiresAtEachCooldownATapWeaponOncePerPress) {
  WeaponStats stats = Stats(30, 0);
  stats.isAutomatic = GetParam().isAutomatic;
  Rig rig(stats);
  rig.weapon->OnTapDown(kTarget);
  // The hold is reported after each frame, so the automatic weapon fires on the press and again at
  // frames 8, 16, 24 and 32, which makes 5 shots.
  for (int frame = 0; frame < 32; ++frame) {  // held for half a second: cooldowns end at 0.125, 0.25, ...
    rig.Frames(1);
    rig.weapon->OnTapHold(kTarget);
  }
  rig.weapon->OnTapUp(kTarget);
  // Counted after the release, so the tap weapon's one shot stands for press, hold and release
  // together.
  EXPECT_EQ(rig.handler.shots.size(), GetParam().shots);
  EXPECT_EQ(rig.Impacts(), GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(FireModes, HeldFinger, testing::Values(FireModeCase{true, 5}, FireModeCase{false, 1}),
                         [](const auto& info) { return std::string(info.param.isAutomatic ? "Automatic" : "Tap"); });

// The cooldown and the frame time are both exact in binary, so the eighth frame lands on the
// boundary itself and shows that equality counts as ready.
TEST(WeaponCooldown, AShotExactlyAtTheNextValidTimeIsAcceptedAnEarlierOneLeavesNoTrace) {
  Rig rig(Stats(30, 0));
  rig.weapon->Fire(kTarget);
  const size_t shakes = rig.world.FindSystem<rs::VirtualCameraSystem>()->ActiveImpulseCount();
  EXPECT_EQ(shakes, 1u);
  rig.Frames(7);  // 0.109375 s
  rig.weapon->Fire(kTarget);
  // A refused shot must not reach the handler, the fired count, the haptics or the signal, so each
  // is checked separately.
  EXPECT_EQ(rig.handler.shots.size(), 1u);
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 1);
  EXPECT_EQ(rig.Impacts(), 1u);
  EXPECT_EQ(rig.fired, 1);
  rig.Frames(1);  // exactly 0.125 s
  rig.weapon->Fire(kTarget);
  EXPECT_EQ(rig.handler.shots.size(), 2u);
  EXPECT_EQ(rig.Impacts(), 2u);
}

TEST(WeaponRecoil, AShotKicksTheWeaponAndItReturnsToRest) {
  WeaponStats stats = Stats(30, 0);
  stats.directionalKnockBack = {0.0f, 0.0f, 0.2f};
  stats.directionalKnockBackDuration = 0.2f;
  stats.directionalKnockBackVibrato = 4;
  stats.directionalKnockBackElasticity = 0.5f;
  stats.rotationalKnockBack = {-12.0f, 0.0f, 0.0f};
  stats.rotationalKnockBackDuration = 0.05f;
  stats.rotationalRecoveryDuration = 0.2f;
  Rig rig(stats);
  rs::Transform& gun = rig.weapon->GetTransform();
  rig.weapon->Fire(kTarget);
  // Two frames are about 0.031 s, inside both the 0.05 s rotation kick and the 0.2 s knock-back,
  // so the weapon is caught while displaced.
  rig.Frames(2);
  EXPECT_GT(glm::length(gun.LocalPosition()), 0.01f);
  // A tilt of -12 degrees may read back as 348, so 360 is taken off values above 180 to restore
  // the sign before comparing.
  EXPECT_LT(gun.LocalEulerAngles().x > 180.0f ? gun.LocalEulerAngles().x - 360.0f : gun.LocalEulerAngles().x, -1.0f);
  // These 32 frames outlast the 0.2 s knock-back and the 0.25 s of rotation kick plus recovery.
  rig.Frames(rig.FramesFor(0.5f));
  EXPECT_NEAR(glm::length(gun.LocalPosition()), 0.0f, 1e-4f);
  // A quaternion and its negation describe the same rotation, so the absolute dot product with the
  // identity is compared with 1.
  EXPECT_NEAR(glm::abs(glm::dot(gun.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

// A weapon with a row of four muzzles and four magazines, each with a model child.
struct PartRig : Rig {
  std::vector<WeaponPart*> muzzles;
  std::vector<WeaponPart*> magazines;

  // The configuration record is for DESERT_EAGLE whatever key is passed, so another key gives a
  // weapon that has parts but no numbers for them.
  explicit PartRig(WeaponKey key = WeaponKey::DESERT_EAGLE) : Rig(Stats(6, 0), key) {
    WeaponSt record;
    record.weaponKey = WeaponKey::DESERT_EAGLE;
    // The lists are indexed by part level: muzzle level 2 gives 3 projectiles, and magazine level
    // 3 gives 12 rounds.
    record.weaponPartConfigs.push_back({WeaponPartType::MUZZLE, {}, {1, 2, 3, 4}, {}, {}});
    record.weaponPartConfigs.push_back({WeaponPartType::MAGAZINE, {}, {}, {6, 8, 10, 12}, {}});
    config.weaponSts.push_back(record);
    // A second weapon built from the same rig: parts must be in place before the weapon's creation.
    world.Destroy(weapon->Object());
    world.BeginBatch();
    rs::SceneObject& root = world.CreateObject("PartGun");
    weapon = &root.AddComponent<WeaponRoot>();
    weapon->weaponKey = key;
    weapon->weaponStats = Stats(6, 0);
    weapon->tempMuzzle = rs::TransformRef(&root.GetTransform());
    for (int i = 0; i < 4; ++i) {
      muzzles.push_back(&AddPart<Muzzle>(root, "Muzzle_" + std::to_string(i)));
      magazines.push_back(&AddPart<Magazine>(root, "Magazine_" + std::to_string(i)));
    }
    weapon->Init(&handler, &config, &signals);
    world.EndBatch();
  }

  // The object is switched off before its part is added, so each part starts hidden. Entering it
  // in weaponParts is what lets the weapon find it.
  template <typename T>
  T& AddPart(rs::SceneObject& root, const std::string& name) {
    rs::SceneObject& object = world.CreateObject(name, &root.GetTransform());
    world.CreateObject("Model", &object.GetTransform());
    object.SetActive(false);
    T& part = object.AddComponent<T>();
    weapon->weaponParts.emplace_back(&part);
    return part;
  }
  // One digit per part in level order, so "0010" means that only level 2 is switched on.
  std::string Shown(const std::vector<WeaponPart*>& row) const {
    std::string shown;
    for (WeaponPart* part : row) shown += part->Object().ActiveSelf() ? '1' : '0';
    return shown;
  }
};

TEST(WeaponParts, TheChosenPartIsShownTheOthersHiddenAndItsNumberApplied) {
  PartRig rig;
  rig.weapon->ActivatePart(WeaponPartType::MUZZLE, 2, false);
  EXPECT_EQ(rig.Shown(rig.muzzles), "0010");
  EXPECT_EQ(rig.weapon->projectileArgs.projectileAmount, 3);
  EXPECT_EQ(rig.weapon->activatedWeaponParts[1], 2);
  EXPECT_EQ(rig.weapon->GetWeaponPart(WeaponPartType::MUZZLE, 2), rig.muzzles[2]);
  EXPECT_EQ(rig.weapon->GetWeaponPart(WeaponPartType::LAUNCHER, 0), nullptr);

  // The part already shown stays as it is, but its number is applied again.
  rig.weapon->projectileArgs.projectileAmount = 99;
  rig.weapon->ActivatePart(WeaponPartType::MUZZLE, 2, false);
  EXPECT_EQ(rig.Shown(rig.muzzles), "0010");
  EXPECT_EQ(rig.weapon->projectileArgs.projectileAmount, 3);

  // -1 hides the whole row and changes no number.
  rig.weapon->ActivatePart(WeaponPartType::MUZZLE, -1, false);
  rig.Frames(rig.FramesFor(1.1f));  // the shown muzzle falls off first
  EXPECT_EQ(rig.Shown(rig.muzzles), "0000");
  EXPECT_EQ(rig.weapon->projectileArgs.projectileAmount, 3);
  // Hiding the row does not clear the recorded choice: the entry still holds level 2.
  EXPECT_EQ(rig.weapon->activatedWeaponParts[1], 2);
}

// No frame runs between the swap and the checks, so the old magazine must be hidden at once. One
// shot out of 12 leaves 11; resetting the count would leave 12.
TEST(WeaponParts, ABiggerMagazineKeepsTheShotsAlreadyFired) {
  PartRig rig;
  rig.weapon->ActivatePart(WeaponPartType::MAGAZINE, 0, false);
  rig.weapon->Fire(kTarget);
  rig.weapon->ActivatePart(WeaponPartType::MAGAZINE, 3, false);
  EXPECT_EQ(rig.Shown(rig.magazines), "0001");
  EXPECT_EQ(rig.weapon->weaponStats.magazineCapacity(), 12);
  EXPECT_EQ(rig.weapon->weaponFiredAmount(), 1);
  EXPECT_EQ(rig.weapon->ammoCount(), 11);
}

TEST(WeaponParts, ActivateDefaultShowsTheFirstMuzzleOnly) {
  PartRig rig;
  rig.weapon->ActivatePart(WeaponPartType::MAGAZINE, 1, false);
  rig.weapon->ActivateDefault();
  EXPECT_EQ(rig.Shown(rig.muzzles), "1000");
  EXPECT_EQ(rig.Shown(rig.magazines), "0000");
  EXPECT_EQ(rig.weapon->weaponStats.baseMagazineCapacity, 8);  // hiding changes no number
}

TEST(WeaponParts, AWeaponMissingFromTheConfigurationShowsThePartButChangesNothing) {
  rs::log::ExpectFaults expected;
  rs::log::Capture log;
  PartRig rig(WeaponKey::SHOTGUN);
  rig.weapon->ActivatePart(WeaponPartType::MUZZLE, 3, false);
  EXPECT_EQ(rig.Shown(rig.muzzles), "0001");
  // Level 3 would set 4 projectiles if a record were found; 1 is the amount the weapon started
  // with.
  EXPECT_EQ(rig.weapon->projectileArgs.projectileAmount, 1);
  EXPECT_TRUE(log.Contains("This should not happen"));
}

TEST(WeaponParts, TheUpgradeSlotMarkerIsTheFirstActiveOneOfItsType) {
  Rig rig(Stats(6, 0));
  rs::SceneObject& gun = rig.weapon->Object();
  auto marker = [&](const char* name, WeaponPartType type, bool active) {
    rs::SceneObject& object = rig.world.CreateObject(name, &gun.GetTransform());
    object.AddComponent<UpgradeSlotUIRef>().upgradeSlotType = type;
    object.SetActive(active);
    return object.GetComponent<UpgradeSlotUIRef>();
  };
  // An inactive marker comes first and a second active one last, so a search that ignored the
  // active state or kept the last match would return the wrong scope.
  marker("HiddenScope", WeaponPartType::SCOPE, false);
  UpgradeSlotUIRef* scope = marker("Scope", WeaponPartType::SCOPE, true);
  marker("LaterScope", WeaponPartType::SCOPE, true);
  UpgradeSlotUIRef* muzzle = marker("Muzzle", WeaponPartType::MUZZLE, true);
  EXPECT_EQ(rig.weapon->GetWeaponUpgradeSlotUIRef(WeaponPartType::SCOPE), scope);
  EXPECT_EQ(rig.weapon->GetWeaponUpgradeSlotUIRef(WeaponPartType::MUZZLE), muzzle);
  EXPECT_EQ(rig.weapon->GetWeaponUpgradeSlotUIRef(WeaponPartType::LAUNCHER), nullptr);
}

}  // namespace
}  // namespace game
