// The ammunition column against a real weapon root: icons per shot with rockets at the
// launcher's interval, the column gliding up as shots are fired, the flights of spent rounds
// from the pool, refills on reload and rebuilds that keep the shots already fired.
#include <vector>

#include "game/hud/ammo/ammo_panel.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/screen/hud.h"
#include "game/hud/screen/hud_fixture.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/random/random.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_rect.h"

namespace game::test {
namespace {

// Fires a real weapon root and checks the column of ammunition icons that follows it. AmmoLevel
// sets the weapon's capacities, builds the HUD and raises the weapon-changed signal so the panel
// reads them; Fire then shoots and steps one frame per shot. The tests read the icons back as
// lists of rocket and spent flags, and compare positions with the start point, where the next
// round to fire settles. The later ones cover the pooled flights of spent rounds, rebuilding after
// an upgrade and fitting a large magazine on two screen shapes.
struct AmmoLevel : HudScene {
  AmmoLevel(int bullets, int rockets) {
    // A fixed seed for the shared generator makes whatever draws from it repeat from run to run.
    rs::Random::Shared().Seed(7);
    // The controller only hands over its weapon here, so it never starts.
    rs::SceneObject& holder = world.CreateObject("Gun");
    // Switched off before the controller is added, so the component is inactive from its first
    // moment.
    holder.SetActive(false);
    gun = &holder.AddComponent<PlayerGunController>();
    weapon = &world.CreateObject("Weapon").AddComponent<WeaponRoot>();
    weapon->weaponStats.baseMagazineCapacity = bullets;
    weapon->weaponStats.launcherCapacity = rockets;
    // Without a cooldown, Fire can shoot again on the very next frame.
    weapon->weaponStats.fireCooldown = 0.0f;
    weapon->weaponStats.reloadTime = 1.0f;
    // Has to be pushed before Build, so that the controller can be resolved when the HUD is put
    // together.
    registrations.push_back([](rs::di::ContainerBuilder& b) { b.RegisterComponentInHierarchy<PlayerGunController>(); });
    hud = BuildHud(world, nullptr, ShippedHudTuning());
    Build();
    weapon->Init({}, {}, rs::Ref<GameSignals>::Of(signals, *signals));
    gun->currentWeapon = weapon;
    // The inactive controller does not announce the weapon assigned above, so the signal is raised
    // here by hand.
    signals->OnPlayerWeaponChanged.Raise();
    Step();
  }
  AmmoPanel& panel() { return *hud.ammo; }
  void Fire(int shots) {
    for (int i = 0; i < shots; ++i) {
      weapon->Fire({0.0f, 1.0f, -5.0f});
      Step();
    }
  }
  std::vector<bool> Rockets() {
    std::vector<bool> out;
    for (const auto& icon : panel().ammo()) out.push_back(icon->isRocket);
    return out;
  }
  std::vector<bool> Spent() {
    std::vector<bool> out;
    for (const auto& icon : panel().ammo()) out.push_back(icon->isSpent());
    return out;
  }
  // Both positions are local, so the comparison holds as long as the icons and the start point
  // share the same parent space.
  void ExpectAtStartPoint(size_t index) {
    const glm::vec3 at = panel().ammo()[index]->GetTransform().LocalPosition();
    const glm::vec3 start = panel().ammoVisualStartPoint->LocalPosition();
    EXPECT_NEAR(at.x, start.x, 0.01f);
    EXPECT_NEAR(at.y, start.y, 0.01f);
  }
  std::string Count() { return panel().ammoCountText->text; }

  PlayerGunController* gun = nullptr;
  WeaponRoot* weapon = nullptr;
  HudPieces hud;
};

TEST(AmmoPanel, SixBulletsAndTwoRocketsShowEightIconsWithRocketsAtThreeAndSix) {
  AmmoLevel level(6, 2);
  // Six bullets and two rockets make eight icons. The indices count from zero, so the rockets are
  // the fourth and the seventh shot.
  EXPECT_EQ(level.Rockets(), (std::vector<bool>{false, false, false, true, false, false, true, false}));
  EXPECT_EQ(level.Count(), "8");
  level.ExpectAtStartPoint(0);
  const float below = level.panel().ammo()[1]->GetTransform().LocalPosition().y;
  EXPECT_NEAR(below, level.panel().ammoVisualStartPoint->LocalPosition().y - level.panel().verticalOffset, 0.01f)
      << "later shots sit below the start point";

  level.Fire(3);
  EXPECT_EQ(level.Count(), "5");
  EXPECT_EQ(level.Spent(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_EQ(level.panel().ammoVisualStartIndex(), 3);
  // The start index jumps to 3 at once while the icons take time to follow, so positions are
  // compared after the glide.
  level.Run(2.0f);  // the column glides up
  level.ExpectAtStartPoint(3);
  EXPECT_GT(level.panel().ammo()[2]->GetTransform().LocalPosition().y,
            level.panel().ammoVisualStartPoint->LocalPosition().y)
      << "spent shots sit above it";
}

TEST(AmmoPanel, TheLastShotEmptiesTheColumnAndTheReloadRefillsItAtOnce) {
  AmmoLevel level(6, 2);
  level.Fire(8);
  EXPECT_EQ(level.Count(), "0");
  EXPECT_EQ(level.Spent(), std::vector<bool>(8, true));
  ASSERT_TRUE(level.weapon->isReloading());

  // Covers the 1 s reload time set in AmmoLevel, the weapon's own margin and a few extra frames.
  level.Run(1.0f + WeaponRoot::kCycleMargin + 0.05f);
  ASSERT_FALSE(level.weapon->isReloading());
  EXPECT_EQ(level.Count(), "8");
  EXPECT_EQ(level.Spent(), std::vector<bool>(8, false));
  EXPECT_EQ(level.panel().ammoVisualStartIndex(), 0);
  level.ExpectAtStartPoint(0);
  EXPECT_EQ(level.Rockets(), (std::vector<bool>{false, false, false, true, false, false, true, false}));
}

TEST(AmmoPanel, SpentRoundsFlyFromThePoolInTurnAndAReusedOneStartsAgain) {
  AmmoLevel level(12, 0);
  const auto& pool = level.panel().ammoSpentAnimPool;
  // The counts below depend on this size: a seventh shot has to wrap round to the first entry.
  ASSERT_EQ(pool.size(), 6u);
  // Read before firing, because the column starts gliding as soon as the shot is spent.
  const glm::vec3 firedAt = level.panel().ammo()[0]->GetTransform().Position();
  level.Fire(1);
  AmmoUI& first = *pool[0];
  EXPECT_TRUE(first.Object().ActiveSelf());
  EXPECT_FALSE(pool[1]->Object().ActiveSelf());
  EXPECT_NEAR(first.GetTransform().Position().x, firedAt.x, 20.0f) << "it starts at the fired icon";

  for (int shot = 0; shot < 6; ++shot) {  // seven rounds in flight at once: the first entry is taken again
    level.Run(0.12f);
    level.Fire(1);
  }
  // Seven shots over six entries take 0 to 5 and then 0 again, which leaves entry 1 as the next.
  EXPECT_EQ(level.panel().nextAmmoSpentAnimIndex(), 1);
  EXPECT_TRUE(first.Object().ActiveSelf());
  EXPECT_GT(first.image->color.a, 0.95f) << "the reused round starts its flight afresh";
  // Taken right after the seventh shot, so it marks where the reused entry began its second
  // flight. The icon it left is ammo()[6].
  const float restartX = first.GetTransform().Position().x;
  EXPECT_NEAR(restartX, level.panel().ammo()[6]->GetTransform().Position().x, 60.0f);

  level.Run(1.1f);
  for (const auto& round : pool) EXPECT_FALSE(round->Object().ActiveSelf()) << "each switches off after its flight";
  // A casing, smaller than a round, flicked out towards the left edge: never over the column's
  // right or into the screen's middle.
  const SpentRoundTuning& flight = first.spentFlight;
  // The sideways range is in the parent's local units while the positions are in world units, so
  // the range is scaled before they are compared.
  const float scale = first.GetTransform().Parent()->LossyScale().x;
  const float flown = first.GetTransform().Position().x - restartX;
  EXPECT_GE(flown, flight.sideways.x * scale - 0.01f);
  EXPECT_LE(flown, flight.sideways.y * scale + 0.01f);
  // The upper end of the range is negative too, so every permitted drift goes to the left.
  EXPECT_LT(flight.sideways.y, 0.0f);
  EXPECT_LT(first.GetTransform().LocalScale().x, 1.0f) << "smaller than the round it came from";
  EXPECT_LT(first.image->color.a, 0.05f);
}

TEST(AmmoPanel, AnUpgradeRebuildsTheColumnAndKeepsTheShotsAlreadyFired) {
  AmmoLevel level(6, 2);
  level.Fire(2);
  // The column shrinks from 8 icons to 9 minus nothing for rockets, that is 9 bullets. Two shots
  // were already fired, so 7 must remain on the counter.
  level.weapon->weaponStats.baseMagazineCapacity = 9;
  level.weapon->weaponStats.launcherCapacity = 0;
  level.signals->OnPlayerWeaponUpgraded.Raise();
  ASSERT_EQ(level.panel().ammo().size(), 9u);
  EXPECT_EQ(level.Rockets(), std::vector<bool>(9, false));
  EXPECT_EQ(level.Spent(), (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
  EXPECT_EQ(level.Count(), "7");
  level.ExpectAtStartPoint(2);
  // A frame is stepped before counting, so icons of the old column that are still waiting to be
  // removed are not counted.
  level.Step();
  size_t icons = 0;
  // Children are filtered by component, since the root may hold objects other than icons.
  for (rs::Transform* child : level.panel().ammoRoot->Children())
    if (child->Object().GetComponent<AmmoUI>()) ++icons;
  EXPECT_EQ(icons, 9u) << "the old icons are gone";
}

// A rifle's magazine packs into the column's height, spent rounds stack in the one slot above
// the next shot's, and the whole column stays on screen, clear of the money counter, in
// portrait and in landscape.
TEST(AmmoColumn, ABigMagazineFitsTheColumnOnScreenAndClearOfTheMoneyCounter) {
  for (glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(960, 540)}) {
    AmmoLevel level(20, 0);
    // The screen is resized after the HUD was built, so the layout has to adapt while the frames
    // below are stepped.
    level.world.GetScreen().width = screen.x;
    level.world.GetScreen().height = screen.y;
    level.Fire(8);
    level.Step(120);
    AmmoPanel& panel = level.panel();
    const float spacing = panel.Spacing();
    // Twenty icons have nineteen gaps between them, hence the division by 19.
    EXPECT_NEAR(spacing, ShippedHudTuning().ammoColumnHeight / 19.0f, 1e-3f);
    const glm::vec3 start = panel.ammoVisualStartPoint->LocalPosition();
    const rs::ui::Rect counter = level.hud.currency->Object().GetComponent<rs::ui::UiRect>()->WorldRect();
    for (size_t i = 0; i < panel.ammo().size(); ++i) {
      const glm::vec3 at = panel.ammo()[i]->GetTransform().LocalPosition();
      // With eight shots fired, icons 0 to 7 share the slot one spacing above the start point.
      // Icon 8 sits on the start point and icon 19 lies eleven spacings below it.
      const float expected = i < 8 ? start.y + spacing : start.y - static_cast<float>(i - 8) * spacing;
      EXPECT_NEAR(at.y, expected, 0.5f) << i;
      const rs::ui::Rect icon = panel.ammo()[i]->Object().GetComponent<rs::ui::UiRect>()->WorldRect();
      EXPECT_GE(icon.Center().y, 0.0f) << "round " << i << " below the screen at " << screen.x;
      // An icon collides when its centre is both right of the counter's left edge and above its
      // bottom edge. Being clear in one direction is enough.
      EXPECT_FALSE(icon.Center().x > counter.min.x && icon.Center().y > counter.min.y)
          << "round " << i << " under the counter";
    }
  }
}

}  // namespace
}  // namespace game::test
