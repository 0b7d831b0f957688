#pragma once
// The weapon upgrade screen's look, read from content/templates/upgrade_screen.json: where its
// widgets stand, how big they are, their font sizes, colours and pulses. Sizes and positions are
// in the HUD's 1080 x 1920 reference units (a slot's in its own units, before the screen scales
// it). Anything missing or faulty in the installed file keeps the shipped file's value, and the
// fault is logged with the file and its JSON path.
#include <filesystem>

#include <glm/vec2.hpp>

#include "game/content/tables/tuning_table.h"
#include "platform/ui/color.h"

namespace game {

// Each record a row a value (see game/content/tables/tuning_table.h); the key is the member's name.
#define GAME_UPGRADE_SLOT_TUNING(ROW)                                                                                  \
  /* The face: a disc `faceSize` across with the level's icon and, once complete, a tick, each that share of the face; \
   * its shadow `faceShadowOffset` under it. */                                                                        \
  ROW(float, faceSize, 0.0f, Tuned(Between(0, 1e4)))                                                                   \
  ROW(float, faceIconShare, 0.0f, Tuned(Between(0, 10)))                                                               \
  ROW(float, tickShare, 0.0f, Tuned(Between(0, 10)))                                                                   \
  ROW(glm::vec2, faceShadowOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                         \
  ROW(glm::vec4, faceColor, glm::vec4(0.0f), Tuned(Rgba{}))                                                            \
  /* the ring the paid fill runs round */                                                                              \
  ROW(glm::vec4, trackColor, glm::vec4(0.0f), Tuned(Rgba{}))                                                           \
  /* One dot per level in a row over the face, `levelDotSpacing` apart, `levelDotRise` above its top edge; a bought    \
   * level's gold dot is smaller than its plate. */                                                                    \
  ROW(float, levelDotSpacing, 0.0f, Tuned(Between(-1e4, 1e4)))                                                         \
  ROW(float, levelDotRise, 0.0f, Tuned(Between(-1e4, 1e4)))                                                            \
  ROW(float, levelDotSize, 0.0f, Tuned(Between(0, 1e4)))                                                               \
  ROW(float, boughtDotSize, 0.0f, Tuned(Between(0, 1e4)))                                                              \
  /* The price pill hangs `priceDrop` under the face's icon: a coin at its left and the amount. */                     \
  ROW(glm::vec2, priceSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                                   \
  ROW(float, priceDrop, 0.0f, Tuned(Between(-1e4, 1e4)))                                                               \
  ROW(glm::vec2, priceCoinSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                               \
  ROW(glm::vec2, priceCoinOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                          \
  /* the amount's box against the pill's (negative: smaller) */                                                        \
  ROW(glm::vec2, priceAmountInset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                         \
  ROW(glm::vec2, priceAmountOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                        \
  ROW(float, priceFontSize, 0.0f, Tuned(Between(0, 1e4)))                                                              \
  ROW(glm::vec4, affordablePriceColor, glm::vec4(0.0f), Tuned(Rgba{}))                                                 \
  ROW(glm::vec4, dearPriceColor, glm::vec4(0.0f), Tuned(Rgba{}))                                                       \
  /* The held slot's row: the options for the first, second and third level bought, each a disc `optionSize` across    \
   * around its centre, with its icon that share of it. */                                                             \
  ROW(float, optionSize, 0.0f, Tuned(Between(0, 1e4)))                                                                 \
  ROW(glm::vec2, level1At, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                                 \
  ROW(glm::vec2, level2At, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                                 \
  ROW(glm::vec2, level3At, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                                 \
  ROW(glm::vec2, optionShadowOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                       \
  ROW(float, optionIconShare, 0.0f, Tuned(Between(0, 10)))                                                             \
  /* the shade over a level not reachable yet */                                                                       \
  ROW(glm::vec4, lockedColor, glm::vec4(0.0f), Tuned(Rgba{}))                                                          \
  /* where the padlock sits on it, 0..1 of its size */                                                                 \
  ROW(glm::vec2, lockAnchor, glm::vec2(0.0f), Tuned(Between(0, 1)))                                                    \
  ROW(glm::vec2, lockSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                                    \
  /* the progress bubble over the option being paid */                                                                 \
  ROW(float, bubbleLift, 0.0f, Tuned(Between(-1e4, 1e4)))                                                              \
  /* On the screen: a slot's scale at rest, the alpha of the others while one is held, and the pulse of a slot the     \
   * player can pay for (a punch of its scale, over seconds). */                                                       \
  ROW(float, restingScale, 0.0f, Tuned(Above(0).AtMost(100)))                                                          \
  ROW(float, dimAlpha, 0.0f, Tuned(Between(0, 1)))                                                                     \
  ROW(float, hintPunch, 0.0f, Tuned(Between(0, 10)))                                                                   \
  ROW(float, hintPunchSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                                       \
  /* Real seconds: the row's slide out of the face and back, the wait after a slot opens before it spends, and the     \
   * face's fade as the row opens and closes. */                                                                       \
  ROW(float, slideSeconds, 0.0f, Tuned(Between(0, 60)))                                                                \
  ROW(float, expandWaitSeconds, 0.0f, Tuned(Between(0, 60)))                                                           \
  ROW(float, faceFadeSeconds, 0.0f, Tuned(Between(0, 60)))

// The "UpgradeSlotUI" template: its face, its price pill and its row of level options.
struct UpgradeSlotTuning {
  GAME_UPGRADE_SLOT_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_PROGRESS_BUBBLE_TUNING(ROW)                                                                            \
  ROW(glm::vec2, cardSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                                 \
  ROW(glm::vec2, pointerSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                              \
  /* the fill's box against the card's */                                                                           \
  ROW(glm::vec2, fillInset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                             \
  ROW(float, fontSize, 0.0f, Tuned(Between(0, 1e4)))                                                                \
  /* the percentage's outline offset */                                                                             \
  ROW(glm::vec2, outline, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                               \
  /* Real seconds: the fill's pace towards a new progress (fill units a second), the bubble's opening and its first \
   * fill, and, when a held slot opens it, the waits before each. */                                                \
  ROW(float, fillSpeed, 0.0f, Tuned(Above(0).AtMost(1e3)))                                                          \
  ROW(float, openSeconds, 0.0f, Tuned(Between(0, 60)))                                                              \
  ROW(float, fillSeconds, 0.0f, Tuned(Between(0, 60)))                                                              \
  ROW(float, openDelay, 0.0f, Tuned(Between(0, 60)))                                                                \
  ROW(float, fillDelay, 0.0f, Tuned(Between(0, 60)))

// The progress bubble over a held slot's option or over the evolve slot.
struct ProgressBubbleTuning {
  GAME_PROGRESS_BUBBLE_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_MODE_SWITCH_TUNING(ROW)                                                                   \
  ROW(glm::vec2, size, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                        \
  /* its centre from the canvas's bottom-left corner */                                                \
  ROW(glm::vec2, position, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                 \
  ROW(glm::vec2, iconSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))                                    \
  /* the icons' scale at rest */                                                                       \
  ROW(float, iconScale, 0.0f, Tuned(Above(0).AtMost(100)))                                             \
  /* Seconds of a pass of each flip-book: the idle upgrade icon, a turn between the two, the gun. */   \
  ROW(float, idleSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                            \
  ROW(float, turnSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                            \
  ROW(float, gunSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                             \
  /* The upgrade icon's pulse when something new is affordable: a punch of its scale, over seconds. */ \
  ROW(float, pulse, 0.0f, Tuned(Between(0, 10)))                                                       \
  ROW(float, pulseSeconds, 0.0f, Tuned(Above(0).AtMost(60)))

// The round button at the bottom left that opens and closes the screen, and its flip-books.
struct ModeSwitchTuning {
  GAME_MODE_SWITCH_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_HAPTIC_SWITCH_TUNING(ROW)                                 \
  ROW(glm::vec2, size, glm::vec2(0.0f), Tuned(Between(0, 1e4)))        \
  /* its centre from the canvas's top-left corner */                   \
  ROW(glm::vec2, position, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  ROW(glm::vec2, iconSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))

// The vibration switch at the top left.
struct HapticSwitchTuning {
  GAME_HAPTIC_SWITCH_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_EVOLVE_SLOT_TUNING(ROW)                                        \
  /* its centre from the canvas's bottom edge */                            \
  ROW(glm::vec2, position, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))      \
  ROW(float, size, 0.0f, Tuned(Between(0, 1e4)))                            \
  ROW(glm::vec2, shadowOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))  \
  /* where a lesson's hand puts its finger, from the centre */              \
  ROW(glm::vec2, handPoint, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))     \
  ROW(float, arrowSize, 0.0f, Tuned(Between(0, 1e4)))                       \
  ROW(glm::vec2, arrowOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))   \
  ROW(glm::vec2, captionSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))      \
  ROW(glm::vec2, captionOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  ROW(float, captionFontSize, 0.0f, Tuned(Between(0, 1e4)))                 \
  ROW(float, captionOutline, 0.0f, Tuned(Between(0, 1e4)))                  \
  /* the scale the caption breathes to */                                   \
  ROW(float, captionPulse, 0.0f, Tuned(Above(0).AtMost(100)))               \
  ROW(float, bubbleLift, 0.0f, Tuned(Between(-1e4, 1e4)))                   \
  ROW(glm::vec2, bubblePointer, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  /* real seconds after a press before money flows */                       \
  ROW(float, expandWaitSeconds, 0.0f, Tuned(Between(0, 60)))

// An evolve stage's single slot, low in the middle, with its caption under it.
struct EvolveSlotTuning {
  GAME_EVOLVE_SLOT_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_UPGRADE_HINT_TUNING(ROW)                                  \
  ROW(glm::vec2, size, glm::vec2(0.0f), Tuned(Between(0, 1e4)))        \
  /* its centre from the canvas's bottom edge */                       \
  ROW(glm::vec2, position, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  ROW(float, fontSize, 0.0f, Tuned(Between(0, 1e4)))                   \
  ROW(float, outline, 0.0f, Tuned(Between(0, 1e4)))                    \
  /* Its pulse while shown: a punch of its scale, over seconds. */     \
  ROW(float, punch, 0.0f, Tuned(Between(0, 10)))                       \
  ROW(float, punchSeconds, 0.0f, Tuned(Above(0).AtMost(60)))

// "HOLD A PART TO UPGRADE", low on the screen.
struct UpgradeHintTuning {
  GAME_UPGRADE_HINT_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_EVOLVE_CANVAS_TUNING(ROW)                                        \
  ROW(glm::vec2, captionSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))        \
  /* its centre from the canvas's centre */                                   \
  ROW(glm::vec2, captionPosition, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4))) \
  ROW(float, captionOutline, 0.0f, Tuned(Between(0, 1e4)))                    \
  ROW(glm::vec4, glowColor, glm::vec4(0.0f), Tuned(Rgba{}))                   \
  ROW(float, glowScale, 0.0f, Tuned(Above(0).AtMost(100)))

// The evolve animation's canvas: the caption naming the new gun (its time, pop and font size are
// hud.json's evolveCaption) and the glow round the model, the model's picture again, tinted and
// a little larger.
struct EvolveCanvasTuning {
  GAME_EVOLVE_CANVAS_TUNING(GAME_TUNING_MEMBER)
};

#define GAME_UPGRADE_SCREEN_TUNING(ROW)                                                                                \
  /* The dim over the fight while the screen is open. */                                                               \
  ROW(float, backdropAlpha, 0.0f, Tuned(Between(0, 1)))                                                                \
  /* The area the slots keep to: the canvas grown by `slotAreaInset` (negative: shrunk), moved by `slotAreaOffset`. */ \
  ROW(glm::vec2, slotAreaInset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                            \
  ROW(glm::vec2, slotAreaOffset, glm::vec2(0.0f), Tuned(Between(-1e4, 1e4)))                                           \
  /* a coin flying from the money counter into a held slot */                                                          \
  ROW(glm::vec2, coinSize, glm::vec2(0.0f), Tuned(Between(0, 1e4)))

struct UpgradeScreenTuning {
  GAME_UPGRADE_SCREEN_TUNING(GAME_TUNING_MEMBER)
  static constexpr const char* kFile = "templates/upgrade_screen.json";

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
