#include "game/upgrade/screen/upgrade_widgets.h"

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

constexpr float kFace = 92.0f;
constexpr float kFaceIcon = kFace * 0.66f;
constexpr float kPriceDrop = 52.0f;  // the price pill's bottom, under the face's icon
constexpr float kOption = 78.0f;
constexpr glm::vec2 kBubbleCard{168.0f, 76.0f};
constexpr float kSlotBubbleLift = 92.0f;
// The expanded row: an arc over the face, lowest level on the left.
constexpr glm::vec2 kOptionPositions[kUpgradeSlotOptions] = {{-96.0f, 70.0f}, {0.0f, 104.0f}, {96.0f, 70.0f}};
constexpr rs::ui::Color kFaceDisc{0.1f, 0.12f, 0.2f, 0.92f};
constexpr rs::ui::Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};

rs::ui::Image& Disc(rs::World& world, rs::Transform& parent, std::string name, float size, const rs::ui::Color& color,
                    glm::vec2 at = {0.0f, 0.0f}) {
  rs::ui::Image& image = MakeImage(world, parent, std::move(name), At(kCentre, glm::vec2(size), at), "circle", color);
  image.raycastTarget = false;
  return image;
}

UpgradeRootUI& BuildFace(rs::World& world, rs::Transform& slot) {
  rs::ui::UiRect& root = MakeRect(world, slot, "UpgradeRootUI", At(kCentre, glm::vec2(kFace)));
  rs::Transform& t = root.GetTransform();
  auto& face = root.Object().AddComponent<UpgradeRootUI>();
  face.canvasGroup = &root.Object().AddComponent<rs::ui::CanvasGroup>();
  Disc(world, t, "Shadow", kFace, palette::kShadow, {0.0f, -8.0f});
  rs::ui::Image& disc = MakeImage(world, t, "Disc", Fill(), "circle", kFaceDisc);
  disc.raycastTarget = true;  // the whole face takes the press
  MakeImage(world, t, "Track", Fill(), "ring", kTrack).raycastTarget = false;
  rs::ui::Image& fill = MakeImage(world, t, "RoundFill", Fill(), "ring", palette::kGold);
  fill.type = rs::ui::ImageType::Filled;
  fill.fillMethod = rs::ui::FillMethod::Radial360;
  fill.fillOrigin = rs::ui::FillOrigin::Top;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  face.roundFill = &fill;

  rs::ui::Image& icon = MakeImage(world, t, "Icon", At(kCentre, glm::vec2(kFaceIcon)), "", palette::kWhite);
  icon.raycastTarget = false;
  face.icon = &icon;
  rs::ui::Image& tick = MakeImage(world, t, "Tick", At(kCentre, glm::vec2(kFace * 0.6f)), "tick", palette::kWhite);
  tick.raycastTarget = false;
  tick.Object().SetActive(false);
  face.tick = &tick.Object();

  // One dot per level over the face; the gold ones light up as levels are bought.
  for (int i = 0; i < kUpgradeSlotOptions; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * 24.0f, kFace * 0.5f + 14.0f};
    Disc(world, t, "Level" + std::to_string(i), 20.0f, kFaceDisc, at);
    face.progressIndex.emplace_back(
        &Disc(world, t, "LevelBought" + std::to_string(i), 14.0f, palette::kGold, at).Object());
  }
  return face;
}

// The price pill hangs under the face's icon, so it goes away with it once the part is complete.
rs::ui::Text& BuildPrice(rs::World& world, rs::Transform& icon) {
  rs::ui::Image& pill =
      MakePanel(world, icon, "Price", At({0.5f, 0.0f}, {96.0f, 38.0f}, {0.0f, -kPriceDrop}), palette::kInk);
  pill.raycastTarget = false;
  MakeImage(world, pill.GetTransform(), "Coin", At({0.0f, 0.5f}, {32.0f, 32.0f}, {18.0f, 0.0f}), "coin",
            palette::kWhite)
      .raycastTarget = false;
  rs::ui::Text& price =
      MakeLabel(world, pill.GetTransform(), "Amount",
                {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-40.0f, 0.0f}, {16.0f, 0.0f}}, "0", 28.0f, palette::kGold);
  return price;
}

UpgradeIcon& BuildOption(rs::World& world, rs::Transform& slot, int index) {
  rs::ui::UiRect& root =
      MakeRect(world, slot, "Option" + std::to_string(index), At(kCentre, glm::vec2(kOption), kOptionPositions[index]));
  rs::Transform& t = root.GetTransform();
  root.Object().AddComponent<UpgradeOptionUI>();
  auto& option = root.Object().AddComponent<UpgradeIcon>();
  Disc(world, t, "Shadow", kOption, palette::kShadow, {0.0f, -6.0f});
  rs::ui::Image& bought = Disc(world, t, "Active", kOption, palette::kSuccess);
  rs::ui::Image& paying = Disc(world, t, "Current", kOption, palette::kOrange);
  MakeImage(world, paying.GetTransform(), "Ring", Fill(), "ring", palette::kWhite).raycastTarget = false;
  rs::ui::Image& icon = MakeImage(world, t, "Icon", At(kCentre, glm::vec2(kOption * 0.7f)), "", palette::kWhite);
  icon.raycastTarget = false;
  // Over the icon: a shade and a padlock for a level not reachable yet.
  rs::ui::Image& locked = Disc(world, t, "Locked", kOption, {0.06f, 0.07f, 0.12f, 0.62f});
  MakeImage(world, locked.GetTransform(), "Lock", At({0.8f, 0.2f}, {40.0f, 40.0f}), "lock", palette::kWhite)
      .raycastTarget = false;
  option.icon = &icon;
  option.active = &bought.Object();
  option.current = &paying.Object();
  option.locked = &locked.Object();
  option.SetVisualLocked();
  return option;
}

// The face with its price pill under it, every option of the row, and the bubble over each.
rs::ui::Rect ExpandedReach() {
  rs::ui::Rect reach{{-kFace * 0.5f, -(kFaceIcon * 0.5f + kPriceDrop)}, {kFace * 0.5f, kFace * 0.5f}};
  for (const glm::vec2& option : kOptionPositions) {
    const glm::vec2 bubble = option + glm::vec2(0.0f, kSlotBubbleLift);
    reach.min = glm::min(reach.min, glm::min(option - glm::vec2(kOption * 0.5f), bubble - kBubbleCard * 0.5f));
    reach.max = glm::max(reach.max, glm::max(option + glm::vec2(kOption * 0.5f), bubble + kBubbleCard * 0.5f));
  }
  return reach;
}

rs::SceneObject& BuildUpgradeSlot(rs::World& world, rs::Transform* parent) {
  rs::SceneObject& root = world.CreateObject(kUpgradeSlotTemplate, parent);
  auto& rect = root.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta(glm::vec2(kFace));
  auto& slot = root.AddComponent<UpgradeSlotUI>();
  slot.canvasGroup = &root.AddComponent<rs::ui::CanvasGroup>();
  slot.holdButton = &root.AddComponent<HoldButton>();
  rs::Transform& t = root.GetTransform();
  for (int i = 0; i < kUpgradeSlotOptions; ++i) slot.upgradeIcons.emplace_back(&BuildOption(world, t, i));
  UpgradeRootUI& face = BuildFace(world, t);
  slot.upgradeRootUI = &face;
  slot.remainingPrice = &BuildPrice(world, face.icon->GetTransform());
  // Last, so the bubble draws over the row; its pointer sits on the face, aimed at the option.
  slot.progressUI = &BuildProgressBubble(world, t, kSlotBubbleLift, {0.0f, 0.0f});
  slot.expandedReach = ExpandedReach();
  return root;
}

}  // namespace

UI::Upgrade::ProgressUI& BuildProgressBubble(rs::World& world, rs::Transform& parent, float lift, glm::vec2 pointerAt) {
  rs::ui::UiRect& owner = MakeRect(world, parent, "ProgressUI", Fill());
  auto& bubble = owner.Object().AddComponent<ProgressUI>();
  auto& group = owner.Object().AddComponent<rs::ui::CanvasGroup>();
  group.blocksRaycasts = false;
  bubble.canvasGroup = &group;

  rs::ui::Image& pointer = MakeImage(world, owner.GetTransform(), "Pointer", At(kCentre, {44.0f, 44.0f}, pointerAt),
                                     "evolve", palette::kWhite);
  pointer.raycastTarget = false;
  bubble.pointer = &pointer.Object();

  rs::ui::UiRect& root = MakeRect(world, owner.GetTransform(), "ProgressRoot", At(kCentre, {10.0f, 10.0f}));
  bubble.progressRoot = &root.Object();
  rs::ui::Image& card =
      MakePanel(world, root.GetTransform(), "Bubble", At(kCentre, kBubbleCard, {0.0f, lift}), palette::kInk);
  card.raycastTarget = false;
  rs::ui::Image& fill =
      MakeImage(world, card.GetTransform(), "Fill",
                {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-16.0f, -16.0f}, {0.0f, 0.0f}}, "panel_rounded", palette::kGold);
  fill.type = rs::ui::ImageType::Filled;
  fill.fillMethod = rs::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  bubble.fillImage = &fill;
  rs::ui::Text& text = MakeLabel(world, card.GetTransform(), "Percent", Fill(), "0 %", 44.0f);
  text.effect = rs::ui::TextEffect::Outline;
  text.effectColor = palette::kInk;
  text.effectDistance = {4.0f, 0.0f};
  bubble.text = &text;
  return bubble;
}

void RegisterUpgradeTemplates(rs::TemplateRegistry& templates) {
  templates.Register(kUpgradeSlotTemplate, [](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
    return BuildUpgradeSlot(world, parent);
  });
}

}  // namespace game
