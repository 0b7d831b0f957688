// The upgrade screen's look in content/templates/upgrade_screen.json: a value of the installed
// file moves the widget it names, and every other widget keeps the shipped layout.
#include <gtest/gtest.h>

#include <fstream>

#include "game/composition/runtime_systems.h"
#include "game/hud/screen/hud_templates.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/hud/screen/upgrade_screen.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/upgrade_icon.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/upgrade/screen/upgrade_widgets.h"
#include "game/widgets/preference_toggle.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace game {
namespace {

// The upgrade screen built by `tuning` over the HUD, with one slot spawned on it.
struct BuiltScreen {
  rs::World world;
  UpgradeScreenPieces pieces;
  UI::Upgrade::UpgradeSlotUI* slot = nullptr;

  explicit BuiltScreen(const UpgradeScreenTuning& tuning) {
    AddRuntimeSystems(world);
    RegisterHudTemplates(world.Templates());
    RegisterUpgradeTemplates(world.Templates(), tuning);
    const HudPieces hud = BuildHud(world, nullptr, ShippedHudTuning());
    pieces = BuildUpgradeScreen(world, hud, tuning);
    if (rs::SceneObject* spawned = world.Spawn(kUpgradeSlotTemplate, &hud.canvas->GetTransform()))
      slot = spawned->GetComponent<UI::Upgrade::UpgradeSlotUI>();
  }
  static glm::vec2 At(const rs::Component& widget) {
    return widget.Object().GetComponent<rs::ui::UiRect>()->AnchoredPosition();
  }
  // Where the held slot's option for `level` stands once its row has slid out.
  glm::vec2 Option(size_t level) {
    if (!slot->isExpanded()) {
      slot->Expand();
      for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    }
    return At(*slot->upgradeIcons[level]);
  }
};

TEST(UpgradeScreenTuning, AValueInTheInstalledFileMovesTheWidgetItNamesAndNoOther) {
  rs::testing::TempFolder folder;
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  const auto file = folder / "upgrade_screen.json";
  std::ofstream(file) << R"({"modeSwitch": {"position": [300, 420]}, "slot": {"level2At": [10, 150]}})";
  rs::log::Capture log(rs::log::Level::Warning);
  const UpgradeScreenTuning tuning = UpgradeScreenTuning::Load(file);
  EXPECT_TRUE(log.Lines().empty());

  BuiltScreen shipped(UpgradeScreenTuning::Shipped());
  BuiltScreen changed(tuning);
  ASSERT_TRUE(shipped.slot && changed.slot);
  EXPECT_EQ(changed.At(*changed.pieces.modeSwitch), glm::vec2(300.0f, 420.0f));
  EXPECT_NE(shipped.At(*shipped.pieces.modeSwitch), glm::vec2(300.0f, 420.0f));
  EXPECT_EQ(changed.Option(1), glm::vec2(10.0f, 150.0f));
  EXPECT_NE(shipped.Option(1), glm::vec2(10.0f, 150.0f));
  // The widgets the file leaves alone stand where the shipped file puts them.
  EXPECT_EQ(changed.At(*changed.pieces.haptics), shipped.At(*shipped.pieces.haptics));
  EXPECT_EQ(changed.Option(0), shipped.Option(0));
  EXPECT_EQ(changed.Option(2), shipped.Option(2));
  EXPECT_EQ(changed.Option(0), UpgradeScreenTuning::Shipped().slot.level1At);
}

}  // namespace
}  // namespace game
