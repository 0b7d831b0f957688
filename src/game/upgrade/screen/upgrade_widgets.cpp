/*
 * Builds the upgrade slot as a tree of images, labels and components from the tuning values, and
 * registers that builder as a template. BuildUpgradeSlot assembles the option icons, the face, the
 * price pill and the bubble, then hands references to them to the slot component, which works on
 * them later. Creation order matters, since later siblings draw over earlier ones. Of the images
 * made here, only the face's disc takes raycasts, so decoration does not get in the way of a
 * press.
 */
#include "game/upgrade/screen/upgrade_widgets.h"

#include <array>
#include <string>

#include <glm/common.hpp>

#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/progress_ui.h"
#include "game/upgrade/screen/upgrade_icon.h"
#include "game/upgrade/screen/upgrade_option_ui.h"
#include "game/upgrade/screen/upgrade_root_ui.h"
#include "game/upgrade/screen/upgrade_slot_ui.h"
#include "game/widgets/hud_widgets.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace {

using namespace hud;
using namespace UI::Upgrade;

// The raycast target is switched off so that a disc laid over the face lets the press through to
// it.
rs::ui::Image& Disc(rs::World& world, rs::Transform& parent, std::string name, float size, const rs::ui::Color& color,
                    glm::vec2 at = {0.0f, 0.0f}) {
  rs::ui::Image& image = MakeImage(world, parent, std::move(name), At(kCentre, glm::vec2(size), at), "circle", color);
  image.raycastTarget = false;
  return image;
}

// The options of the held slot's row, lowest level first: an arc over the face.
std::array<glm::vec2, kUpgradeSlotOptions> OptionPositions(const UpgradeSlotTuning& look) {
  // The position in this array is the option's index, the same one used for its level icon.
  // Raising kUpgradeSlotOptions needs another tuned position here.
  return {look.level1At, look.level2At, look.level3At};
}

// The layers go from back to front: shadow, disc, full track ring, gold ring, icon, tick and level
// dots. The returned component holds references to the parts that change later.
UpgradeRootUI& BuildFace(rs::World& world, rs::Transform& slot, const UpgradeSlotTuning& look) {
  const float size = look.faceSize;
  rs::ui::UiRect& root = MakeRect(world, slot, "UpgradeRootUI", At(kCentre, glm::vec2(size)));
  rs::Transform& t = root.GetTransform();
  auto& face = root.Object().AddComponent<UpgradeRootUI>();
  face.fadeSeconds = look.faceFadeSeconds;
  face.canvasGroup = &root.Object().AddComponent<rs::ui::CanvasGroup>();
  Disc(world, t, "Shadow", size, palette::kShadow, look.faceShadowOffset);
  rs::ui::Image& disc = MakeImage(world, t, "Disc", Fill(), "circle", look.faceColor);
  disc.raycastTarget = true;  // the whole face takes the press
  MakeImage(world, t, "Track", Fill(), "ring", look.trackColor).raycastTarget = false;
  rs::ui::Image& fill = MakeImage(world, t, "RoundFill", Fill(), "ring", palette::kGold);
  // The gold ring lies exactly on the track and shows only its filled share, starting from the
  // top: a fillAmount of 0.25 covers a quarter of the circle. It starts at 0, with just the track
  // visible.
  fill.type = rs::ui::ImageType::Filled;
  fill.fillMethod = rs::ui::FillMethod::Radial360;
  fill.fillOrigin = rs::ui::FillOrigin::Top;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  face.roundFill = &fill;

  rs::ui::Image& icon =
      MakeImage(world, t, "Icon", At(kCentre, glm::vec2(size * look.faceIconShare)), "", palette::kWhite);
  icon.raycastTarget = false;
  face.icon = &icon;
  rs::ui::Image& tick =
      MakeImage(world, t, "Tick", At(kCentre, glm::vec2(size * look.tickShare)), "tick", palette::kWhite);
  tick.raycastTarget = false;
  // The tick starts inactive, and face.tick keeps its object so that it can be switched on later.
  tick.Object().SetActive(false);
  face.tick = &tick.Object();

  // One dot per level over the face; the gold ones light up as levels are bought.
  for (int i = 0; i < kUpgradeSlotOptions; ++i) {
    // Subtracting 1 centres three dots, at minus one spacing, zero and plus one spacing; the 1 is
    // the middle index, so it depends on kUpgradeSlotOptions being 3. Half the face size brings
    // the dot to the face's top edge, and levelDotRise lifts it from there.
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * look.levelDotSpacing, size * 0.5f + look.levelDotRise};
    Disc(world, t, "Level" + std::to_string(i), look.levelDotSize, look.faceColor, at);
    // The gold dot shares its place with the plain one made just before and so covers it while
    // active. The objects are added in level order, so an entry's index is its level.
    face.progressIndex.emplace_back(
        &Disc(world, t, "LevelBought" + std::to_string(i), look.boughtDotSize, palette::kGold, at).Object());
  }
  return face;
}

// The price pill hangs under the face's icon, so it goes away with it once the part is complete.
rs::ui::Text& BuildPrice(rs::World& world, rs::Transform& icon, const UpgradeSlotTuning& look) {
  // Anchored to the middle of the icon's bottom edge, so the pill follows if the icon's size is
  // retuned.
  rs::ui::Image& pill =
      MakePanel(world, icon, "Price", At({0.5f, 0.0f}, look.priceSize, {0.0f, -look.priceDrop}), palette::kInk);
  pill.raycastTarget = false;
  MakeImage(world, pill.GetTransform(), "Coin", At({0.0f, 0.5f}, look.priceCoinSize, look.priceCoinOffset), "coin",
            palette::kWhite)
      .raycastTarget = false;
  return MakeLabel(world, pill.GetTransform(), "Amount",
                   {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, look.priceAmountInset, look.priceAmountOffset}, "0",
                   look.priceFontSize, palette::kGold);
}

// Stacks one disc per state in the same place, with the icon above the bought and paying discs and
// below the locked shade. The index picks the resting place from OptionPositions and must be below
// kUpgradeSlotOptions.
UpgradeIcon& BuildOption(rs::World& world, rs::Transform& slot, const UpgradeSlotTuning& look, size_t index) {
  const float size = look.optionSize;
  rs::ui::UiRect& root = MakeRect(world, slot, "Option" + std::to_string(index),
                                  At(kCentre, glm::vec2(size), OptionPositions(look)[index]));
  rs::Transform& t = root.GetTransform();
  root.Object().AddComponent<UpgradeOptionUI>();
  auto& option = root.Object().AddComponent<UpgradeIcon>();
  Disc(world, t, "Shadow", size, palette::kShadow, look.optionShadowOffset);
  rs::ui::Image& bought = Disc(world, t, "Active", size, palette::kSuccess);
  rs::ui::Image& paying = Disc(world, t, "Current", size, palette::kOrange);
  // The ring is a child of the paying disc, so it appears and disappears with it; the padlock
  // hangs under the locked shade for the same reason.
  MakeImage(world, paying.GetTransform(), "Ring", Fill(), "ring", palette::kWhite).raycastTarget = false;
  rs::ui::Image& icon =
      MakeImage(world, t, "Icon", At(kCentre, glm::vec2(size * look.optionIconShare)), "", palette::kWhite);
  icon.raycastTarget = false;
  // Over the icon: a shade and a padlock for a level not reachable yet.
  rs::ui::Image& locked = Disc(world, t, "Locked", size, look.lockedColor);
  MakeImage(world, locked.GetTransform(), "Lock", At(look.lockAnchor, look.lockSize), "lock", palette::kWhite)
      .raycastTarget = false;
  option.icon = &icon;
  option.active = &bought.Object();
  option.current = &paying.Object();
  option.locked = &locked.Object();
  // Called after the state objects are assigned, so that it has them to work on. An option
  // therefore starts locked until the slot is given its level.
  option.SetVisualLocked();
  return option;
}

// The face with its price pill under it, every option of the row, and the bubble over each.
rs::ui::Rect ExpandedReach(const UpgradeScreenTuning& tuning) {
  // Starts from the face and pill, then grows to take in each option and its bubble card. With a
  // face of 100, an icon share of 0.6 and a price drop of 40, the start is (-50, -70) to (50, 50).
  // An option of size 60 at (0, 120), with a lift of 60 and an 80 by 40 card, reaches up to 150
  // and its card to 200, so the top becomes 200 while the sides stay at 50.
  const UpgradeSlotTuning& look = tuning.slot;
  const float face = look.faceSize;
  rs::ui::Rect reach{{-face * 0.5f, -(face * look.faceIconShare * 0.5f + look.priceDrop)}, {face * 0.5f, face * 0.5f}};
  const glm::vec2 option(look.optionSize * 0.5f);
  const glm::vec2 card = tuning.bubble.cardSize * 0.5f;
  for (const glm::vec2& at : OptionPositions(look)) {
    // Uses the same bubbleLift that BuildUpgradeSlot passes to the bubble; if the two differed,
    // the reach would no longer match what is drawn.
    const glm::vec2 bubble = at + glm::vec2(0.0f, look.bubbleLift);
    reach.min = glm::min(reach.min, glm::min(at - option, bubble - card));
    reach.max = glm::max(reach.max, glm::max(at + option, bubble + card));
  }
  return reach;
}

rs::SceneObject& BuildUpgradeSlot(rs::World& world, rs::Transform* parent, const UpgradeScreenTuning& tuning) {
  const UpgradeSlotTuning& look = tuning.slot;
  rs::SceneObject& root = world.CreateObject(kUpgradeSlotTemplate, parent);
  auto& rect = root.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta(glm::vec2(look.faceSize));
  auto& slot = root.AddComponent<UpgradeSlotUI>();
  slot.dimAlpha = look.dimAlpha;
  slot.affordablePriceColor = look.affordablePriceColor;
  slot.dearPriceColor = look.dearPriceColor;
  slot.slideSeconds = look.slideSeconds;
  slot.expandWaitSeconds = look.expandWaitSeconds;
  slot.canvasGroup = &root.AddComponent<rs::ui::CanvasGroup>();
  slot.holdButton = &root.AddComponent<HoldButton>();
  rs::Transform& t = root.GetTransform();
  // Options come before the face, so that while collapsed the face draws over the icons gathered
  // behind it. Their order also makes the index in upgradeIcons the level index.
  for (size_t i = 0; i < kUpgradeSlotOptions; ++i) slot.upgradeIcons.emplace_back(&BuildOption(world, t, look, i));
  UpgradeRootUI& face = BuildFace(world, t, look);
  slot.upgradeRootUI = &face;
  // The price needs the face's icon as its parent, so the face has to be built first.
  slot.remainingPrice = &BuildPrice(world, face.icon->GetTransform(), look);
  // Last, so the bubble draws over the row; its pointer sits on the face, aimed at the option.
  slot.progressUI = &BuildProgressBubble(world, t, tuning.bubble, look.bubbleLift, {0.0f, 0.0f});
  slot.expandedReach = ExpandedReach(tuning);
  return root;
}

}  // namespace

// The owner fills the parent and carries the component, the canvas group and the pointer. The card
// sits under a separate ProgressRoot, so moving that root carries the card along and leaves the
// pointer where it is.
UI::Upgrade::ProgressUI& BuildProgressBubble(rs::World& world, rs::Transform& parent, const ProgressBubbleTuning& look,
                                             float lift, glm::vec2 pointerAt) {
  rs::ui::UiRect& owner = MakeRect(world, parent, "ProgressUI", Fill());
  auto& bubble = owner.Object().AddComponent<ProgressUI>();
  bubble.fillSpeed = look.fillSpeed;
  bubble.openSeconds = look.openSeconds;
  bubble.fillSeconds = look.fillSeconds;
  bubble.openDelay = look.openDelay;
  bubble.fillDelay = look.fillDelay;
  auto& group = owner.Object().AddComponent<rs::ui::CanvasGroup>();
  // Keeps the open bubble from taking a press meant for the widgets beneath it.
  group.blocksRaycasts = false;
  bubble.canvasGroup = &group;

  rs::ui::Image& pointer = MakeImage(world, owner.GetTransform(), "Pointer", At(kCentre, look.pointerSize, pointerAt),
                                     "evolve", palette::kWhite);
  pointer.raycastTarget = false;
  bubble.pointer = &pointer.Object();

  rs::ui::UiRect& root = MakeRect(world, owner.GetTransform(), "ProgressRoot", At(kCentre, {10.0f, 10.0f}));
  bubble.progressRoot = &root.Object();
  rs::ui::Image& card =
      MakePanel(world, root.GetTransform(), "Bubble", At(kCentre, look.cardSize, {0.0f, lift}), palette::kInk);
  card.raycastTarget = false;
  rs::ui::Image& fill =
      MakeImage(world, card.GetTransform(), "Fill", {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, look.fillInset, {0.0f, 0.0f}},
                "panel_rounded", palette::kGold);
  // The bar is revealed along its width rather than resized, so a fillAmount of 0.4 shows 40
  // percent of it and the rounded image is not squeezed.
  fill.type = rs::ui::ImageType::Filled;
  fill.fillMethod = rs::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  bubble.fillImage = &fill;
  rs::ui::Text& text = MakeLabel(world, card.GetTransform(), "Percent", Fill(), "0 %", look.fontSize);
  text.effect = rs::ui::TextEffect::Outline;
  text.effectColor = palette::kInk;
  text.effectDistance = look.outline;
  bubble.text = &text;
  return bubble;
}

void RegisterUpgradeTemplates(rs::TemplateRegistry& templates, const UpgradeScreenTuning& tuning) {
  // The tuning is captured by value because the builder runs at each spawn, when the caller's
  // object may be gone.
  templates.Register(kUpgradeSlotTemplate, [tuning](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
    return BuildUpgradeSlot(world, parent, tuning);
  });
}

void RegisterUpgradeTemplates(rs::TemplateRegistry& templates) {
  // The tuning is loaded once, at registration; slots spawned later use that copy even if the file
  // has changed since.
  RegisterUpgradeTemplates(templates, UpgradeScreenTuning::Load());
}

}  // namespace game
