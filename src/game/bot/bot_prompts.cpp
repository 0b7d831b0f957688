/*
 * Finds the one press that the game's prompts ask for at this moment. The checks run in a fixed
 * order, advert, start prompt, result panels, then the screen without a level, and the first one
 * present decides alone, even when it cannot be pressed yet. Nothing is remembered between calls;
 * each press carries a reference to what it is for, so the caller can tell a new prompt from the
 * last.
 */
#include "game/bot/bot_prompts.h"

#include "game/flow/levels/level_root.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "platform/core/world.h"
#include "platform/publisher/interstitial_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace game {

namespace {

std::optional<BotPress> PressButton(rs::ui::Button* button) {
  // A hidden or disabled button gives no press, so a panel still on its way in is waited for.
  if (!button || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) return std::nullopt;
  const auto* rect = button->Object().GetComponent<rs::ui::UiRect>();
  if (!rect) return std::nullopt;
  return BotPress{rect->WorldRect().Center(), rs::Ref<rs::Tracked>(button)};
}

std::optional<BotPress> PressButtonOf(rs::Component* owner) {
  if (!owner) return std::nullopt;
  return PressButton(owner->Object().GetComponentInChildren<rs::ui::Button>());
}

}  // namespace

std::optional<BotPress> FindPromptPress(rs::World& world) {
  if (auto* advert = world.FindComponent<Corvale::InterstitialOverlay>(); advert && advert->IsShowing())
    return PressButtonOf(advert);

  if (auto* tapToPlay = world.FindComponent<TapToPlayPanel>()) {
    // An unarmed prompt ends the search here, so nothing further down is pressed in its place.
    if (!tapToPlay->hasStartComplete()) return std::nullopt;
    const rs::Transform* hint = tapToPlay->crossHair.Get();
    const rs::Screen& screen = world.GetScreen();
    // Without a hint the press goes to the middle of the screen: 400, 300 on a screen of 800 by
    // 600.
    const glm::vec2 at = hint ? glm::vec2(hint->Position())
                              : glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) * 0.5f;
    return BotPress{at, rs::Ref<rs::Tracked>(tapToPlay)};
  }

  if (auto* success = world.FindComponent<SuccessPanel>()) return PressButtonOf(success);
  if (auto* fail = world.FindComponent<FailPanel>()) return PressButtonOf(fail);

  // A screen with no level to play is the error screen: its one button leads back.
  if (!world.FindComponent<LevelRoot>(/*includeInactive=*/true)) {
    // Hidden or disabled buttons are passed over; the first that can take a press wins.
    std::vector<rs::ui::Button*> buttons;
    world.FindComponents(buttons);
    for (rs::ui::Button* button : buttons)
      if (std::optional<BotPress> press = PressButton(button)) return press;
  }
  return std::nullopt;
}

bool WaitingForStart(const rs::World& world) { return world.FindComponent<TapToPlayPanel>() != nullptr; }

}  // namespace game
