/*
 * Creates the tutorial objects a level asks for and fills in the references they work with. One
 * hand is built on the HUD canvas and shared by both lessons, then each lesson gets its own scene
 * object. Pieces that are absent are passed on as null, and the lesson's own check when it starts
 * reports them and removes the lesson.
 */
#include "game/tutorial/build_tutorials.h"

#include <algorithm>

#include "game/content/keys/weapon_part_type.h"
#include "game/content/reading/enum_names.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/tutorial/show_evolve_tutorial.h"
#include "game/tutorial/show_upgrade_tutorial.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/widgets/hud_widgets.h"
#include "game/world/player/player_tap_hit.h"
#include "platform/log/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {

using namespace hud;

// The fingertip is the pivot, so putting the hand at a point puts the finger on it.
constexpr glm::vec2 kFingertip{0.42f, 0.93f};
constexpr glm::vec2 kHandSize{190.0f, 190.0f};

// Returns null when there is no canvas; the lessons are still created and find the missing hand
// themselves.
rs::Transform* BuildHand(rs::World& world, const HudPieces& pieces) {
  rs::ui::Canvas* canvas = pieces.canvas.Get();
  if (!canvas) return nullptr;
  rs::Transform& c = canvas->GetTransform();
  rs::ui::Image& hand =
      MakeImage(world, c, "TutorialHand", {{0.0f, 0.0f}, {0.0f, 0.0f}, kFingertip, kHandSize, {0.0f, 0.0f}}, "hand",
                palette::kWhite);
  // The hand lies right over the button or slot it points at and must not catch the press meant
  // for it.
  hand.raycastTarget = false;
  // This must be the hand's first child: the lesson shows and hides the hint as child 0.
  rs::ui::Text& hint = MakeLabel(world, hand.GetTransform(), "HoldHint",
                                 At({0.5f, 0.0f}, {300.0f, 80.0f}, {0.0f, -40.0f}), "HOLD", 60.0f);
  hint.effect = rs::ui::TextEffect::Outline;
  hint.effectColor = palette::kInk;
  hint.effectDistance = {5.0f, 0.0f};
  hand.Object().SetActive(false);
  // Over the upgrade screen and the coins, under the prompt and the result panels.
  size_t under = c.Children().size() - 1;
  // Finds the lowest index among the prompt and the result panels that exist. With the hand last
  // at 9 and those panels at 5, 7 and 8, the result is 5, so the hand goes in below all three.
  // With none of them it stays last.
  for (const rs::Component* top :
       {static_cast<const rs::Component*>(pieces.tapToPlay.Get()),
        static_cast<const rs::Component*>(pieces.success.Get()), static_cast<const rs::Component*>(pieces.fail.Get())})
    if (top) under = std::min(under, static_cast<size_t>(top->GetTransform().SiblingIndex()));
  hand.GetTransform().SetSiblingIndex(under);
  return &hand.GetTransform();
}

// Sets what both kinds of lesson share. The lesson's Start checks these references, so they have
// to be in place before it runs.
void Wire(TutorialLesson& lesson, const std::string& levelName, bool disableButton, rs::Transform* hand,
          const UpgradeScreenPieces& screen, PlayerTapHit* playerTapHit) {
  lesson.levelName = levelName;
  lesson.disableWeaponButtonOnStart = disableButton;
  lesson.tutorialHand = rs::TransformRef(hand);
  lesson.upgradePanel = screen.panel;
  if (ModeSwitchButton* button = screen.modeSwitch.Get()) lesson.weaponModButton = &button->Object();
  lesson.playerTapHit = playerTapHit;
}

}  // namespace

TutorialPieces BuildTutorials(rs::World& world, const LevelDescription& level, const HudPieces& hud,
                              const UpgradeScreenPieces& upgradeScreen, PlayerTapHit* playerTapHit) {
  TutorialPieces pieces;
  // With no lesson asked for, not even the hand is built.
  if (!level.upgradeTutorial && !level.evolveTutorial) return pieces;
  rs::Transform* hand = BuildHand(world, hud);
  pieces.hand = rs::TransformRef(hand);
  if (const UpgradeTutorialDescription* authored = level.upgradeTutorial ? &*level.upgradeTutorial : nullptr) {
    auto& lesson = world.CreateObject("ShowUpgradeTutorial").AddComponent<ShowUpgradeTutorial>();
    Wire(lesson, level.name, authored->disableWeaponButtonOnStart, hand, upgradeScreen, playerTapHit);
    for (size_t i = 0; i < authored->upgradeList.size(); ++i) {
      const std::string& name = authored->upgradeList[i];
      // An unknown name drops only its own entry; the others keep their order, which is the order
      // they are taught in.
      if (std::optional<WeaponPartType> type = EnumFromName<WeaponPartType>(name))
        lesson.upgradeList.push_back(*type);
      else
        rs::log::Error("Level \"{}\": upgradeTutorial.upgradeList[{}]: \"{}\" is no part type; the lesson is skipped",
                       level.name, i, name);
    }
    pieces.upgrade = &lesson;
  }
  if (level.evolveTutorial) {
    auto& lesson = world.CreateObject("ShowEvolveTutorial").AddComponent<ShowEvolveTutorial>();
    Wire(lesson, level.name, level.evolveTutorial->disableWeaponButtonOnStart, hand, upgradeScreen, playerTapHit);
    pieces.evolve = &lesson;
  }
  return pieces;
}

}  // namespace game
