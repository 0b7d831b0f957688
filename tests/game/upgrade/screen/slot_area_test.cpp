// Where the upgrade slots stand: over their markers, moved only as far as it takes for a slot
// held open (its row of level icons and its bubble) to stay on the screen and clear of the HUD's
// bar, the vibration and sound switches at the top left included.
#include "game/upgrade/screen/slot_area.h"

#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/upgrade_icon.h"
#include "game/world/weapon/upgrade_slot_ui_ref.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/ui/ui_rect.h"
#include "upgrade_level.h"

namespace game::test {
namespace {

using UI::Upgrade::UpgradeSlotUI;

TEST(SlotArea, ASlotMovesOnlyAsFarAsItsReachNeedsAndCentresWhereItCannotFit) {
  const rs::ui::Rect area{{0.0f, 0.0f}, {100.0f, 200.0f}};
  const rs::ui::Rect reach{{-10.0f, -5.0f}, {10.0f, 30.0f}};
  struct Case {
    const char* what;
    rs::ui::Rect area;
    glm::vec2 at, expected;
  } cases[] = {
      {"inside: stays", area, {50.0f, 100.0f}, {50.0f, 100.0f}},
      {"past the left and bottom edges", area, {2.0f, 1.0f}, {10.0f, 5.0f}},
      {"past the right and top edges", area, {99.0f, 190.0f}, {90.0f, 170.0f}},
      {"exactly at the limits", area, {10.0f, 170.0f}, {10.0f, 170.0f}},
      {"an area narrower than the reach", {{0.0f, 0.0f}, {12.0f, 20.0f}}, {0.0f, 0.0f}, {6.0f, -2.5f}},
  };
  for (const Case& c : cases) {
    const glm::vec2 got = KeepSlotInside(c.area, reach, c.at);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  }
}

bool Overlap(const rs::ui::Rect& a, const rs::ui::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const rs::ui::Rect& inner, const rs::ui::Rect& outer, float slack = 0.5f) {
  return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
         inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

rs::ui::Rect RectOf(const rs::Component& widget) { return widget.Object().GetComponent<rs::ui::UiRect>()->WorldRect(); }

// Every gun, in a small and a large portrait screen: each slot held open keeps its level icons
// and its bubble on the screen, inside the slot area and off the switches; a slot stands over
// its marker unless its reach meets the area's edge on that axis.
TEST(SlotArea, EveryHeldSlotOfEveryGunStaysOnScreenAndOffTheSwitches) {
  for (glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    for (int32_t gun = 0; gun < 3; ++gun) {
      UpgradeLevel level(0);
      level.world.GetScreen().width = screen.x;
      level.world.GetScreen().height = screen.y;
      level.Data().currentWeapon = gun;
      level.Gun().SwitchGunUsingData();
      level.Run(0.1f);
      level.Open();
      level.Run(0.5f);
      const std::string where =
          std::to_string(screen.x) + "x" + std::to_string(screen.y) + " gun " + std::to_string(gun);
      const rs::ui::Rect screenRect{{0.0f, 0.0f}, glm::vec2(screen)};
      const rs::ui::Rect area = level.Panel().slotArea->WorldRect();
      const rs::ui::Rect haptics = RectOf(*level.world.FindObject("HapticButton")->GetComponent<rs::ui::UiRect>());
      const rs::ui::Rect sound = RectOf(*level.world.FindObject("SoundButton")->GetComponent<rs::ui::UiRect>());
      const rs::Camera& camera = *level.world.System<rs::VirtualCameraSystem>().ActiveCamera();
      const auto& markers = level.Panel().weaponUpgradeReferencePoints();
      ASSERT_EQ(markers.size(), kUpgradeableParts.size()) << where;

      for (size_t i = 0; i < markers.size(); ++i) {
        UpgradeSlotUI& slot = *level.Panel().currentUpgradeSlots()[i];
        const std::string part = where + " " + std::string(EnumName(markers[i]->upgradeSlotType));
        const glm::vec2 at(slot.GetTransform().Position());
        const glm::vec2 marker(camera.WorldToScreenPoint(markers[i]->GetTransform().Position()));
        const float scale = slot.GetTransform().Parent()->LossyScale().x * level.Panel().slotLook.restingScale;
        const rs::ui::Rect reach{at + slot.expandedReach.min * scale, at + slot.expandedReach.max * scale};
        EXPECT_TRUE(Inside(reach, area)) << part;
        EXPECT_TRUE(std::abs(at.x - marker.x) < 0.5f || std::abs(reach.min.x - area.min.x) < 0.5f ||
                    std::abs(reach.max.x - area.max.x) < 0.5f)
            << part << ": moved sideways with room to spare";
        EXPECT_TRUE(std::abs(at.y - marker.y) < 0.5f || std::abs(reach.min.y - area.min.y) < 0.5f ||
                    std::abs(reach.max.y - area.max.y) < 0.5f)
            << part << ": moved up or down with room to spare";

        // Held open, what it really shows lies within its reach.
        level.Press(slot);
        level.Run(1.0f);
        ASSERT_TRUE(slot.isExpanded()) << part;
        std::vector<rs::ui::Rect> shown;
        for (const auto& icon : slot.upgradeIcons) shown.push_back(RectOf(*icon));
        const rs::Transform* bubble = slot.progressUI->progressRoot->GetTransform().Find("Bubble");
        ASSERT_NE(bubble, nullptr);
        shown.push_back(bubble->Object().GetComponent<rs::ui::UiRect>()->WorldRect());
        for (const rs::ui::Rect& r : shown) {
          EXPECT_TRUE(Inside(r, reach)) << part;
          EXPECT_TRUE(Inside(r, screenRect)) << part << ": off the screen";
          EXPECT_FALSE(Overlap(r, haptics)) << part << ": over the vibration switch";
          EXPECT_FALSE(Overlap(r, sound)) << part << ": over the sound switch";
        }
        level.Release(slot);
        level.Run(0.2f);
      }
    }
  }
}

}  // namespace
}  // namespace game::test
