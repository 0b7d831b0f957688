/*
 * Builds the weapon upgrade screen under the HUD's canvas and wires its widgets together.
 * BuildUpgradeScreen calls one helper for each piece, and the order matters twice: the panel must
 * exist before the mode switch subscribes to open and close it, and later siblings draw over
 * earlier ones. The helpers create objects from the tuning, hand them to the components that drive
 * them and connect the buttons' events. What comes back is a set of references to the panel, the
 * two switches and the coin pool.
 */
#include "game/hud/screen/upgrade_screen.h"

#include <cctype>
#include <string>

#include "game/content/preferences/haptic_preference.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/upgrade/screen/evolve_slot_ui.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/ui_sprites_animation.h"
#include "game/upgrade/screen/upgrade_widgets.h"
#include "game/upgrade/screen/weapon_upgrade_panel.h"
#include "game/widgets/hud_icons.h"
#include "game/widgets/hud_widgets.h"
#include "game/widgets/icon_designs.h"
#include "game/widgets/preference_toggle.h"
#include "game/widgets/ui_pulse.h"
#include "game/world/currency/currency_transfer_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

namespace game {

namespace {

using namespace hud;

// At 60 frames a second a fifth of a second is 12 flights, so this pool holds twice that.
constexpr int kCoinFlights = 24;  // a fifth of a second of flights at one a frame, with room to spare
// Tied to the shared frame count so that the highest frame asked for by name follows it.
constexpr int kModeIconFrames = kModeSwitchFrames;

// Frame numbers between two ends, both included, in either direction: Range(0, 3) gives 0, 1, 2, 3
// and Range(3, 0) gives 3, 2, 1, 0.
std::vector<int> Range(int from, int to) {
  std::vector<int> frames;
  // The loop has no condition of its own; the break after the push ends it, which is what gets the
  // last frame in. With equal ends it stops on the first pass, holding one frame.
  for (int f = from;; f += from < to ? 1 : -1) {
    frames.push_back(f);
    if (f == to) break;
  }
  return frames;
}

// Lets a call to ModeIcon say Shown::No where a bare false would tell the reader nothing.
enum class Shown { Yes, No };

// The flip-book's frames drawn with `gun`.
void SetGunFrames(UISpritesAnimation& animation, WeaponKey gun, const std::vector<int>& frames) {
  // Frame 3 is looked up as "mode_switch_shotgun_3" for the shotgun and "mode_switch_rifle_3" for
  // the assault rifle; other guns get no prefix and share "mode_switch_3".
  const char* prefix = gun == WeaponKey::SHOTGUN ? "shotgun_" : gun == WeaponKey::ASSAULT_RIFLE ? "rifle_" : "";
  // The list is rebuilt on each change of gun; without the clear the new frames would queue up
  // behind the old gun's.
  animation.sprites.clear();
  for (int f : frames)
    animation.sprites.push_back(GameIcons().Get("mode_switch_" + std::string(prefix) + std::to_string(f)));
  // Puts the new gun on the image at once instead of waiting for the animation to step. The index
  // is clamped because it may come from a longer list: index 9 with 6 frames shows frame 5. The
  // empty check also keeps the clamp's upper bound from falling to -1, below its lower one.
  if (rs::ui::Image* image = animation.image.Get(); image && !animation.sprites.empty())
    image->sprite =
        animation.sprites[static_cast<size_t>(std::clamp(animation.index, 0, static_cast<int>(frames.size()) - 1))];
}

UISpritesAnimation& ModeIcon(rs::World& world, rs::Transform& parent, const ModeSwitchTuning& look, std::string name,
                             const std::vector<int>& frames, float duration, Shown shown) {
  rs::ui::Image& image = MakeImage(world, parent, std::move(name), At(kCentre, look.iconSize), "", palette::kWhite);
  // Lets a press through to the disc underneath, which carries the button.
  image.raycastTarget = false;
  image.GetTransform().SetLocalScale(glm::vec3(look.iconScale));
  auto& animation = image.Object().AddComponent<UISpritesAnimation>();
  animation.duration = duration;
  // Has to be set before SetGunFrames, which reaches the image through this reference to give it
  // its first sprite; the image was made without one.
  animation.image = &image;
  SetGunFrames(animation, WeaponKey::DESERT_EAGLE, frames);
  image.Object().SetActive(shown == Shown::Yes);
  return animation;
}

// Bottom left, where a thumb rests: the wrench to open the screen, the gun to go back.
ModeSwitchButton& BuildModeSwitch(rs::World& world, rs::Transform& canvas, WeaponUpgradePanel& panel,
                                  const ModeSwitchTuning& look) {
  // Anchored to the corner but pivoted at its centre, so the tuned position is that of the disc's
  // middle.
  rs::ui::Image& disc =
      MakeImage(world, canvas, "ModeSwitchButton", {kBottomLeft, kBottomLeft, kCentre, look.size, look.position},
                "circle", palette::kGlass);
  rs::Transform& t = disc.GetTransform();
  MakeImage(world, t, "Ring", Fill(), "ring", palette::kGold).raycastTarget = false;
  auto& button = disc.Object().AddComponent<rs::ui::Button>();
  auto& mode = disc.Object().AddComponent<ModeSwitchButton>();
  mode.restScale = look.iconScale;
  mode.pulse = look.pulse;
  mode.pulseSeconds = look.pulseSeconds;
  // Frames count from 0, so ten of them would end at 9 and the idle list below would be 9, 9, 9,
  // 8, 7, 8. That list steps back two frames, so there must be at least three.
  const int last = kModeIconFrames - 1;
  // The upgrade icon idles on its last frame and, when announcing, twitches towards the gun.
  const std::vector<int> idle{last, last, last, last - 1, last - 2, last - 1};
  // The four icons lie on the same spot, and just this one starts shown, which matches the screen
  // starting closed.
  mode.mod = &ModeIcon(world, t, look, "Mod", idle, look.idleSeconds, Shown::Yes);
  // Frame 0 is the gun and the last frame the wrench, so this turn runs downwards and the next one
  // upwards.
  mode.modToWeapon = &ModeIcon(world, t, look, "ModToWeapon", Range(last, 0), look.turnSeconds, Shown::No);
  mode.weaponToMod = &ModeIcon(world, t, look, "WeaponToMod", Range(0, last), look.turnSeconds, Shown::No);
  mode.weapon = &ModeIcon(world, t, look, "Weapon", {0}, look.gunSeconds, Shown::No);
  // Keeps each icon with its frame numbers, since SetGunFrames needs them to rebuild the sprites.
  // The references are copied here, so the four icons must already be assigned, and the lists must
  // match those given to ModeIcon above or a change of gun would alter the animation.
  mode.showGun = [books = std::array<std::pair<rs::Ref<UISpritesAnimation>, std::vector<int>>, 4>{
                      {{mode.mod, idle},
                       {mode.modToWeapon, Range(last, 0)},
                       {mode.weaponToMod, Range(0, last)},
                       {mode.weapon, {0}}}}](WeaponKey gun) {
    for (const auto& [book, frames] : books)
      if (UISpritesAnimation* animation = book.Get()) SetGunFrames(*animation, gun, frames);
  };
  button.onClick.Subscribe(&mode, &ModeSwitchButton::OnButtonClick);
  // The handlers hold a reference they check on each call, so they do nothing if the screen's
  // object has gone.
  rs::Ref<rs::SceneObject> screen = &panel.Object();
  mode.SwitchUpgrade.Subscribe(&mode, &panel, [screen] {
    if (rs::SceneObject* o = screen.Get()) o->SetActive(true);
  });
  // The button is a child of the canvas, not of the panel, so it stays on show while the panel is
  // switched off and can open it again.
  mode.SwitchWeapon.Subscribe(&mode, &mode, [screen] {
    if (rs::SceneObject* o = screen.Get()) o->SetActive(false);
  });
  return mode;
}

PreferenceToggle& BuildHapticSwitch(rs::World& world, rs::Transform& canvas, const HapticSwitchTuning& look) {
  rs::ui::Image& disc =
      MakeImage(world, canvas, "HapticButton", At(kTopLeft, look.size, look.position), "circle", palette::kGlass);
  rs::Transform& t = disc.GetTransform();
  auto& button = disc.Object().AddComponent<rs::ui::Button>();
  auto& haptics = disc.Object().AddComponent<PreferenceToggle>(kHapticsSwitch);
  rs::ui::Image& on = MakeImage(world, t, "On", At(kCentre, look.iconSize), "vibrate", palette::kWhite);
  rs::ui::Image& off = MakeImage(world, t, "Off", At(kCentre, look.iconSize), "vibrate_off", palette::kWhite);
  on.raycastTarget = off.raycastTarget = false;
  // Neither icon is hidden here; the toggle is given both roots and is left to choose between
  // them.
  haptics.activeRoot = &on.Object();
  haptics.disabledRoot = &off.Object();
  button.onClick.Subscribe(&haptics, &PreferenceToggle::OnClick);
  return haptics;
}

// Lower centre: a big gold button to hold, its bubble over it and a caption under it.
UI::Upgrade::EvolveSlotUI& BuildEvolveSlot(rs::World& world, rs::Transform& evolveRoot,
                                           const UpgradeScreenTuning& tuning) {
  const EvolveSlotTuning& look = tuning.evolveSlot;
  const glm::vec2 size(look.size);
  // A small rect that serves as a common origin: the shadow, button, caption and bubble are placed
  // relative to it, so moving it moves the whole group.
  rs::ui::UiRect& area =
      MakeRect(world, evolveRoot, "EvolveArea", {kBottom, kBottom, kCentre, {10.0f, 10.0f}, look.position});
  rs::Transform& t = area.GetTransform();
  // Made before the disc so that it draws behind it.
  MakeImage(world, t, "Shadow", At(kCentre, size, look.shadowOffset), "circle", palette::kShadow).raycastTarget = false;
  rs::ui::Image& disc = MakeImage(world, t, "EvolveSlotUI", At(kCentre, size), "circle", palette::kGold);
  auto& slot = disc.Object().AddComponent<UI::Upgrade::EvolveSlotUI>();
  slot.expandWaitSeconds = look.expandWaitSeconds;
  // The hold button sits on the disc itself, which remains a raycast target, while the shadow and
  // the arrow opt out of taking presses.
  slot.holdButton = &disc.Object().AddComponent<HoldButton>();
  // Where a lesson's hand puts its finger: high on the button, so the hand's "HOLD" under it
  // stays clear of the caption.
  MakeRect(world, disc.GetTransform(), "HandPoint", At(kCentre, {10.0f, 10.0f}, look.handPoint));
  // A child of the disc, so it follows the disc's scale and movement; the caption and the bubble
  // hang from the area and do not.
  MakeImage(world, disc.GetTransform(), "Arrow", At(kCentre, glm::vec2(look.arrowSize), look.arrowOffset), "evolve",
            palette::kWhite)
      .raycastTarget = false;
  rs::ui::Text& caption = MakeLabel(world, t, "Caption", At(kCentre, look.captionSize, look.captionOffset),
                                    "HOLD TO EVOLVE", look.captionFontSize);
  Outline(caption, look.captionOutline);
  caption.Object().AddComponent<UiPulse>().scale = look.captionPulse;
  slot.progressUI = &BuildProgressBubble(world, t, tuning.bubble, look.bubbleLift, look.bubblePointer);
  return slot;
}

// The icons of every level a slot's part may be bought to, after the starting part.
void AddPartIcons(WeaponUpgradePanel& panel) {
  // Adds one row for each upgradeable part, in the order of kUpgradeableParts. A type whose name
  // was BARREL would look up "barrel_1", "barrel_2" and so on.
  for (WeaponPartType type : kUpgradeableParts) {
    WeaponPartIcons row{type, {}};
    const std::string prefix = [&] {
      std::string name(EnumName(type));
      // The cast to unsigned char is needed because std::tolower is undefined for negative values
      // other than EOF.
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return name + "_";
    }();
    // The levels bought after the starting part.
    for (int level = 1; level <= kUpgradeSlotOptions; ++level)
      row.icons.push_back(GameIcons().Get(prefix + std::to_string(level)));
    // The icons start at level 1, so the icon for level n is at index n - 1.
    panel.weaponPartIcons.push_back(std::move(row));
  }
}

// The screen itself, closed: the gun's views, the evolve slot, the hint and the slots' area.
WeaponUpgradePanel& BuildPanel(rs::World& world, rs::Transform& c, const HudPieces& hud,
                               const UpgradeScreenTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, c, "WeaponUpgradePanel", Fill());
  rs::Transform& t = root.GetTransform();
  // The first child, so the rest of the panel draws over it; only its opacity comes from the
  // tuning.
  MakeImage(world, t, "Backdrop", Fill(), "",
            {palette::kDim.r, palette::kDim.g, palette::kDim.b, tuning.backdropAlpha});
  auto& panel = root.Object().AddComponent<WeaponUpgradePanel>();
  panel.slotLook = tuning.slot;
  panel.hintLook = tuning.hint;
  // Makes a full-size picture with no texture yet, which is why it starts disabled.
  auto gunView = [&](const char* name) {
    rs::ui::UiRect& rect = MakeRect(world, t, name, Fill());
    auto& image = rect.Object().AddComponent<rs::ui::RawImage>();
    image.raycastTarget = false;
    image.SetEnabled(false);
    return &image;
  };
  panel.weaponRT = gunView("WeaponRT");
  panel.weaponRTParticle = gunView("WeaponRTParticle");
  rs::ui::UiRect& evolveRoot = MakeRect(world, t, "EvolveRoot", Fill());
  panel.evolveSlotUI = &BuildEvolveSlot(world, evolveRoot.GetTransform(), tuning);
  panel.evolveRoot = &evolveRoot.Object();
  // Hidden through its container, so the slot, its caption and its bubble appear and disappear
  // together.
  evolveRoot.Object().SetActive(false);
  // Low on the screen, under the lowest slot; the forced upgrade that shows it hides the mode
  // switch button there.
  rs::ui::Text& hint = MakeLabel(world, t, "HintText", At(kBottom, tuning.hint.size, tuning.hint.position),
                                 "HOLD A PART TO UPGRADE", tuning.hint.fontSize);
  Outline(hint, tuning.hint.outline);
  hint.Object().SetActive(false);
  panel.hintText = &hint;

  // The slots keep clear of the HUD's bar at the top, of the mode switch button and the hint at
  // the bottom, and a little in from the sides.
  panel.slotArea = &MakeRect(world, t, "SlotArea",
                             {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, tuning.slotAreaInset, tuning.slotAreaOffset});

  panel.pfUpgradeSlot = kUpgradeSlotTemplate;
  // Filled from the same constant that AddPartIcons walks, so each part listed has its row of
  // icons.
  panel.upgradeableWeaponPartList.assign(kUpgradeableParts.begin(), kUpgradeableParts.end());
  AddPartIcons(panel);
  // The money counter's target is optional; without it the panel's starting point for the coins is
  // left unset.
  if (hud.currencyTarget) panel.currencyStartSource = rs::TransformRef(&hud.currencyTarget->GetTransform());
  // Closed once everything beneath it is built and wired; the mode switch's SwitchUpgrade event
  // turns it on.
  root.Object().SetActive(false);
  return panel;
}

// The coins that fly from the money counter into a held slot.
CurrencyTransferAnimation& BuildCoinFlights(rs::World& world, rs::Transform& c, glm::vec2 coinSize) {
  rs::ui::UiRect& pool = MakeRect(world, c, "CurrencyTransferAnimation", Fill());
  auto& flights = pool.Object().AddComponent<CurrencyTransferAnimation>();
  for (int i = 0; i < kCoinFlights; ++i) {
    rs::ui::Image& coin = MakeImage(world, pool.GetTransform(), "Coin" + std::to_string(i), At({0.0f, 0.0f}, coinSize),
                                    "coin", palette::kWhite);
    // A coin in flight must not catch the press that is holding a slot.
    coin.raycastTarget = false;
    flights.sourcePool.push_back(rs::TransformRef(&coin.GetTransform()));
  }
  return flights;
}

}  // namespace

// Without a canvas nothing is built and the references come back empty, so a caller has to check
// them before use.
UpgradeScreenPieces BuildUpgradeScreen(rs::World& world, const HudPieces& hud, const UpgradeScreenTuning& tuning) {
  UpgradeScreenPieces pieces;
  rs::ui::Canvas* canvas = hud.canvas.Get();
  if (!canvas) return pieces;
  rs::Transform& c = canvas->GetTransform();

  WeaponUpgradePanel& panel = BuildPanel(world, c, hud, tuning);
  pieces.panel = &panel;

  pieces.modeSwitch = &BuildModeSwitch(world, c, panel, tuning.modeSwitch);
  pieces.haptics = &BuildHapticSwitch(world, c, tuning.hapticSwitch);

  // The money counter over the screen, and the coins over the counter.
  if (CurrencyPanel* currency = hud.currency.Get()) currency->GetTransform().SetSiblingIndex(c.Children().size() - 1);
  // Created after the counter was moved to the end, so the pool becomes the last child and draws
  // above it.
  pieces.coinFlights = &BuildCoinFlights(world, c, tuning.coinSize);

  // Each one found is moved to the end in turn, so the later in this list lies higher:
  // tap-to-play, then success, then fail on top. With nine children the last index is 8. Panels
  // that are absent are skipped.
  for (rs::Component* top :
       std::initializer_list<rs::Component*>{hud.tapToPlay.Get(), hud.success.Get(), hud.fail.Get()})
    if (top) top->GetTransform().SetSiblingIndex(c.Children().size() - 1);
  return pieces;
}

}  // namespace game
