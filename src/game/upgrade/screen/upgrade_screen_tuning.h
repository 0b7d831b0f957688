#pragma once
// The weapon upgrade screen's look, read from content/templates/upgrade_screen.json: where its
// widgets stand, how big they are, their font sizes, colours and pulses. Sizes and positions are
// in the HUD's 1080 x 1920 reference units (a slot's in its own units, before the screen scales
// it). Anything missing or faulty in the installed file keeps the shipped file's value, and the
// fault is logged with the file and its JSON path.
#include <filesystem>

#include <glm/vec2.hpp>

#include "platform/ui/color.h"

namespace game {

// The "UpgradeSlotUI" template: its face, its price pill and its row of level options.
struct UpgradeSlotTuning {
  // The face: a disc `faceSize` across with the level's icon and, once complete, a tick, each
  // that share of the face; its shadow `faceShadowOffset` under it.
  float faceSize = 0.0f;
  float faceIconShare = 0.0f;
  float tickShare = 0.0f;
  glm::vec2 faceShadowOffset{0.0f};
  rs::ui::Color faceColor{0.0f};
  rs::ui::Color trackColor{0.0f};  // the ring the paid fill runs round
  // One dot per level in a row over the face, `levelDotSpacing` apart, `levelDotRise` above its
  // top edge; a bought level's gold dot is smaller than its plate.
  float levelDotSpacing = 0.0f;
  float levelDotRise = 0.0f;
  float levelDotSize = 0.0f;
  float boughtDotSize = 0.0f;
  // The price pill hangs `priceDrop` under the face's icon: a coin at its left and the amount.
  glm::vec2 priceSize{0.0f};
  float priceDrop = 0.0f;
  glm::vec2 priceCoinSize{0.0f};
  glm::vec2 priceCoinOffset{0.0f};
  glm::vec2 priceAmountInset{0.0f};  // the amount's box against the pill's (negative: smaller)
  glm::vec2 priceAmountOffset{0.0f};
  float priceFontSize = 0.0f;
  rs::ui::Color affordablePriceColor{0.0f};
  rs::ui::Color dearPriceColor{0.0f};
  // The held slot's row: the options for the first, second and third level bought, each a disc
  // `optionSize` across around its centre, with its icon that share of it.
  float optionSize = 0.0f;
  glm::vec2 level1At{0.0f};
  glm::vec2 level2At{0.0f};
  glm::vec2 level3At{0.0f};
  glm::vec2 optionShadowOffset{0.0f};
  float optionIconShare = 0.0f;
  rs::ui::Color lockedColor{0.0f};  // the shade over a level not reachable yet
  glm::vec2 lockAnchor{0.0f};       // where the padlock sits on it, 0..1 of its size
  glm::vec2 lockSize{0.0f};
  float bubbleLift = 0.0f;  // the progress bubble over the option being paid
  // On the screen: a slot's scale at rest, the alpha of the others while one is held, and the
  // pulse of a slot the player can pay for (a punch of its scale, over seconds).
  float restingScale = 0.0f;
  float dimAlpha = 0.0f;
  float hintPunch = 0.0f;
  float hintPunchSeconds = 0.0f;
  // Real seconds: the row's slide out of the face and back, the wait after a slot opens before it
  // spends, and the face's fade as the row opens and closes.
  float slideSeconds = 0.0f;
  float expandWaitSeconds = 0.0f;
  float faceFadeSeconds = 0.0f;
};

// The progress bubble over a held slot's option or over the evolve slot.
struct ProgressBubbleTuning {
  glm::vec2 cardSize{0.0f};
  glm::vec2 pointerSize{0.0f};
  glm::vec2 fillInset{0.0f};  // the fill's box against the card's
  float fontSize = 0.0f;
  glm::vec2 outline{0.0f};  // the percentage's outline offset
  // Real seconds: the fill's pace towards a new progress (fill units a second), the bubble's
  // opening and its first fill, and, when a held slot opens it, the waits before each.
  float fillSpeed = 0.0f;
  float openSeconds = 0.0f;
  float fillSeconds = 0.0f;
  float openDelay = 0.0f;
  float fillDelay = 0.0f;
};

// The round button at the bottom left that opens and closes the screen, and its flip-books.
struct ModeSwitchTuning {
  glm::vec2 size{0.0f};
  glm::vec2 position{0.0f};  // its centre from the canvas's bottom-left corner
  glm::vec2 iconSize{0.0f};
  float iconScale = 0.0f;  // the icons' scale at rest
  // Seconds of a pass of each flip-book: the idle upgrade icon, a turn between the two, the gun.
  float idleSeconds = 0.0f;
  float turnSeconds = 0.0f;
  float gunSeconds = 0.0f;
  // The upgrade icon's pulse when something new is affordable: a punch of its scale, over seconds.
  float pulse = 0.0f;
  float pulseSeconds = 0.0f;
};

// The vibration switch at the top left.
struct HapticSwitchTuning {
  glm::vec2 size{0.0f};
  glm::vec2 position{0.0f};  // its centre from the canvas's top-left corner
  glm::vec2 iconSize{0.0f};
};

// An evolve stage's single slot, low in the middle, with its caption under it.
struct EvolveSlotTuning {
  glm::vec2 position{0.0f};  // its centre from the canvas's bottom edge
  float size = 0.0f;
  glm::vec2 shadowOffset{0.0f};
  glm::vec2 handPoint{0.0f};  // where a lesson's hand puts its finger, from the centre
  float arrowSize = 0.0f;
  glm::vec2 arrowOffset{0.0f};
  glm::vec2 captionSize{0.0f};
  glm::vec2 captionOffset{0.0f};
  float captionFontSize = 0.0f;
  float captionOutline = 0.0f;
  float captionPulse = 0.0f;  // the scale the caption breathes to
  float bubbleLift = 0.0f;
  glm::vec2 bubblePointer{0.0f};
  float expandWaitSeconds = 0.0f;  // real seconds after a press before money flows
};

// "HOLD A PART TO UPGRADE", low on the screen.
struct UpgradeHintTuning {
  glm::vec2 size{0.0f};
  glm::vec2 position{0.0f};  // its centre from the canvas's bottom edge
  float fontSize = 0.0f;
  float outline = 0.0f;
  // Its pulse while shown: a punch of its scale, over seconds.
  float punch = 0.0f;
  float punchSeconds = 0.0f;
};

// The evolve animation's canvas: the caption naming the new gun (its time, pop and font size are
// hud.json's evolveCaption) and the glow round the model, the model's picture again, tinted and
// a little larger.
struct EvolveCanvasTuning {
  glm::vec2 captionSize{0.0f};
  glm::vec2 captionPosition{0.0f};  // its centre from the canvas's centre
  float captionOutline = 0.0f;
  rs::ui::Color glowColor{0.0f};
  float glowScale = 0.0f;
};

struct UpgradeScreenTuning {
  static constexpr const char* kFile = "templates/upgrade_screen.json";

  // The dim over the fight while the screen is open.
  float backdropAlpha = 0.0f;
  // The area the slots keep to: the canvas grown by `slotAreaInset` (negative: shrunk), moved by
  // `slotAreaOffset`.
  glm::vec2 slotAreaInset{0.0f};
  glm::vec2 slotAreaOffset{0.0f};
  glm::vec2 coinSize{0.0f};  // a coin flying from the money counter into a held slot
  UpgradeSlotTuning slot;
  ProgressBubbleTuning bubble;
  ModeSwitchTuning modeSwitch;
  HapticSwitchTuning hapticSwitch;
  EvolveSlotTuning evolveSlot;
  UpgradeHintTuning hint;
  EvolveCanvasTuning evolveCanvas;

  // The shipped file's values.
  static const UpgradeScreenTuning& Shipped();
  // The installed `file` read over the shipped values.
  static UpgradeScreenTuning Load(const std::filesystem::path& file);
  // The installed file of the content folder.
  static UpgradeScreenTuning Load();
};

}  // namespace game
