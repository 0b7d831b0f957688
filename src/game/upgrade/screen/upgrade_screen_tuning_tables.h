#pragma once
// The tuning tables of content/templates/upgrade_screen.json, one per object of the file: the
// reader goes through them, and so does the test that walks every row to the widget it moves.
// Sizes may be 0 (a widget left out of sight) but never negative; a scale is above 0, or its
// widget would vanish, and so are a pulse's seconds, or the endless pulse would end at once; a
// wait or a tween's seconds may be 0 (at once).
#include <tuple>

#include "game/content/tables/tuning_table.h"
#include "game/upgrade/screen/upgrade_screen_tuning.h"

namespace game {

namespace upgrade_screen_tables {
inline constexpr Range kSize = Between(0, 1e4);
inline constexpr Range kOffset = Between(-1e4, 1e4);
inline constexpr Range kShare = Between(0, 10);
inline constexpr Range kScale = Above(0).AtMost(100);
inline constexpr Range kSeconds = Above(0).AtMost(60);
inline constexpr Range kWait = Between(0, 60);
}  // namespace upgrade_screen_tables

inline constexpr std::tuple kUpgradeScreenTuningTable{
    TuningValue("backdropAlpha", &UpgradeScreenTuning::backdropAlpha, Between(0, 1)),
    TuningValue("slotAreaInset", &UpgradeScreenTuning::slotAreaInset, upgrade_screen_tables::kOffset),
    TuningValue("slotAreaOffset", &UpgradeScreenTuning::slotAreaOffset, upgrade_screen_tables::kOffset),
    TuningValue("coinSize", &UpgradeScreenTuning::coinSize, upgrade_screen_tables::kSize),
};

inline constexpr std::tuple kUpgradeSlotTuningTable{
    TuningValue("faceSize", &UpgradeSlotTuning::faceSize, upgrade_screen_tables::kSize),
    TuningValue("faceIconShare", &UpgradeSlotTuning::faceIconShare, upgrade_screen_tables::kShare),
    TuningValue("tickShare", &UpgradeSlotTuning::tickShare, upgrade_screen_tables::kShare),
    TuningValue("faceShadowOffset", &UpgradeSlotTuning::faceShadowOffset, upgrade_screen_tables::kOffset),
    TuningValue<Rgba>("faceColor", &UpgradeSlotTuning::faceColor),
    TuningValue<Rgba>("trackColor", &UpgradeSlotTuning::trackColor),
    TuningValue("levelDotSpacing", &UpgradeSlotTuning::levelDotSpacing, upgrade_screen_tables::kOffset),
    TuningValue("levelDotRise", &UpgradeSlotTuning::levelDotRise, upgrade_screen_tables::kOffset),
    TuningValue("levelDotSize", &UpgradeSlotTuning::levelDotSize, upgrade_screen_tables::kSize),
    TuningValue("boughtDotSize", &UpgradeSlotTuning::boughtDotSize, upgrade_screen_tables::kSize),
    TuningValue("priceSize", &UpgradeSlotTuning::priceSize, upgrade_screen_tables::kSize),
    TuningValue("priceDrop", &UpgradeSlotTuning::priceDrop, upgrade_screen_tables::kOffset),
    TuningValue("priceCoinSize", &UpgradeSlotTuning::priceCoinSize, upgrade_screen_tables::kSize),
    TuningValue("priceCoinOffset", &UpgradeSlotTuning::priceCoinOffset, upgrade_screen_tables::kOffset),
    TuningValue("priceAmountInset", &UpgradeSlotTuning::priceAmountInset, upgrade_screen_tables::kOffset),
    TuningValue("priceAmountOffset", &UpgradeSlotTuning::priceAmountOffset, upgrade_screen_tables::kOffset),
    TuningValue("priceFontSize", &UpgradeSlotTuning::priceFontSize, upgrade_screen_tables::kSize),
    TuningValue<Rgba>("affordablePriceColor", &UpgradeSlotTuning::affordablePriceColor),
    TuningValue<Rgba>("dearPriceColor", &UpgradeSlotTuning::dearPriceColor),
    TuningValue("optionSize", &UpgradeSlotTuning::optionSize, upgrade_screen_tables::kSize),
    TuningValue("level1At", &UpgradeSlotTuning::level1At, upgrade_screen_tables::kOffset),
    TuningValue("level2At", &UpgradeSlotTuning::level2At, upgrade_screen_tables::kOffset),
    TuningValue("level3At", &UpgradeSlotTuning::level3At, upgrade_screen_tables::kOffset),
    TuningValue("optionShadowOffset", &UpgradeSlotTuning::optionShadowOffset, upgrade_screen_tables::kOffset),
    TuningValue("optionIconShare", &UpgradeSlotTuning::optionIconShare, upgrade_screen_tables::kShare),
    TuningValue<Rgba>("lockedColor", &UpgradeSlotTuning::lockedColor),
    TuningValue("lockAnchor", &UpgradeSlotTuning::lockAnchor, Between(0, 1)),
    TuningValue("lockSize", &UpgradeSlotTuning::lockSize, upgrade_screen_tables::kSize),
    TuningValue("bubbleLift", &UpgradeSlotTuning::bubbleLift, upgrade_screen_tables::kOffset),
    TuningValue("restingScale", &UpgradeSlotTuning::restingScale, upgrade_screen_tables::kScale),
    TuningValue("dimAlpha", &UpgradeSlotTuning::dimAlpha, Between(0, 1)),
    TuningValue("hintPunch", &UpgradeSlotTuning::hintPunch, Between(0, 10)),
    TuningValue("hintPunchSeconds", &UpgradeSlotTuning::hintPunchSeconds, upgrade_screen_tables::kSeconds),
    TuningValue("slideSeconds", &UpgradeSlotTuning::slideSeconds, upgrade_screen_tables::kWait),
    TuningValue("expandWaitSeconds", &UpgradeSlotTuning::expandWaitSeconds, upgrade_screen_tables::kWait),
    TuningValue("faceFadeSeconds", &UpgradeSlotTuning::faceFadeSeconds, upgrade_screen_tables::kWait),
};

inline constexpr std::tuple kProgressBubbleTuningTable{
    TuningValue("cardSize", &ProgressBubbleTuning::cardSize, upgrade_screen_tables::kSize),
    TuningValue("pointerSize", &ProgressBubbleTuning::pointerSize, upgrade_screen_tables::kSize),
    TuningValue("fillInset", &ProgressBubbleTuning::fillInset, upgrade_screen_tables::kOffset),
    TuningValue("fontSize", &ProgressBubbleTuning::fontSize, upgrade_screen_tables::kSize),
    TuningValue("outline", &ProgressBubbleTuning::outline, upgrade_screen_tables::kOffset),
    TuningValue("fillSpeed", &ProgressBubbleTuning::fillSpeed, Above(0).AtMost(1e3)),
    TuningValue("openSeconds", &ProgressBubbleTuning::openSeconds, upgrade_screen_tables::kWait),
    TuningValue("fillSeconds", &ProgressBubbleTuning::fillSeconds, upgrade_screen_tables::kWait),
    TuningValue("openDelay", &ProgressBubbleTuning::openDelay, upgrade_screen_tables::kWait),
    TuningValue("fillDelay", &ProgressBubbleTuning::fillDelay, upgrade_screen_tables::kWait),
};

inline constexpr std::tuple kModeSwitchTuningTable{
    TuningValue("size", &ModeSwitchTuning::size, upgrade_screen_tables::kSize),
    TuningValue("position", &ModeSwitchTuning::position, upgrade_screen_tables::kOffset),
    TuningValue("iconSize", &ModeSwitchTuning::iconSize, upgrade_screen_tables::kSize),
    TuningValue("iconScale", &ModeSwitchTuning::iconScale, upgrade_screen_tables::kScale),
    TuningValue("idleSeconds", &ModeSwitchTuning::idleSeconds, upgrade_screen_tables::kSeconds),
    TuningValue("turnSeconds", &ModeSwitchTuning::turnSeconds, upgrade_screen_tables::kSeconds),
    TuningValue("gunSeconds", &ModeSwitchTuning::gunSeconds, upgrade_screen_tables::kSeconds),
    TuningValue("pulse", &ModeSwitchTuning::pulse, Between(0, 10)),
    TuningValue("pulseSeconds", &ModeSwitchTuning::pulseSeconds, upgrade_screen_tables::kSeconds),
};

inline constexpr std::tuple kHapticSwitchTuningTable{
    TuningValue("size", &HapticSwitchTuning::size, upgrade_screen_tables::kSize),
    TuningValue("position", &HapticSwitchTuning::position, upgrade_screen_tables::kOffset),
    TuningValue("iconSize", &HapticSwitchTuning::iconSize, upgrade_screen_tables::kSize),
};

inline constexpr std::tuple kEvolveSlotTuningTable{
    TuningValue("position", &EvolveSlotTuning::position, upgrade_screen_tables::kOffset),
    TuningValue("size", &EvolveSlotTuning::size, upgrade_screen_tables::kSize),
    TuningValue("shadowOffset", &EvolveSlotTuning::shadowOffset, upgrade_screen_tables::kOffset),
    TuningValue("handPoint", &EvolveSlotTuning::handPoint, upgrade_screen_tables::kOffset),
    TuningValue("arrowSize", &EvolveSlotTuning::arrowSize, upgrade_screen_tables::kSize),
    TuningValue("arrowOffset", &EvolveSlotTuning::arrowOffset, upgrade_screen_tables::kOffset),
    TuningValue("captionSize", &EvolveSlotTuning::captionSize, upgrade_screen_tables::kSize),
    TuningValue("captionOffset", &EvolveSlotTuning::captionOffset, upgrade_screen_tables::kOffset),
    TuningValue("captionFontSize", &EvolveSlotTuning::captionFontSize, upgrade_screen_tables::kSize),
    TuningValue("captionOutline", &EvolveSlotTuning::captionOutline, upgrade_screen_tables::kSize),
    TuningValue("captionPulse", &EvolveSlotTuning::captionPulse, upgrade_screen_tables::kScale),
    TuningValue("bubbleLift", &EvolveSlotTuning::bubbleLift, upgrade_screen_tables::kOffset),
    TuningValue("bubblePointer", &EvolveSlotTuning::bubblePointer, upgrade_screen_tables::kOffset),
    TuningValue("expandWaitSeconds", &EvolveSlotTuning::expandWaitSeconds, upgrade_screen_tables::kWait),
};

inline constexpr std::tuple kUpgradeHintTuningTable{
    TuningValue("size", &UpgradeHintTuning::size, upgrade_screen_tables::kSize),
    TuningValue("position", &UpgradeHintTuning::position, upgrade_screen_tables::kOffset),
    TuningValue("fontSize", &UpgradeHintTuning::fontSize, upgrade_screen_tables::kSize),
    TuningValue("outline", &UpgradeHintTuning::outline, upgrade_screen_tables::kSize),
    TuningValue("punch", &UpgradeHintTuning::punch, Between(0, 10)),
    TuningValue("punchSeconds", &UpgradeHintTuning::punchSeconds, upgrade_screen_tables::kSeconds),
};

inline constexpr std::tuple kEvolveCanvasTuningTable{
    TuningValue("captionSize", &EvolveCanvasTuning::captionSize, upgrade_screen_tables::kSize),
    TuningValue("captionPosition", &EvolveCanvasTuning::captionPosition, upgrade_screen_tables::kOffset),
    TuningValue("captionOutline", &EvolveCanvasTuning::captionOutline, upgrade_screen_tables::kSize),
    TuningValue<Rgba>("glowColor", &EvolveCanvasTuning::glowColor),
    TuningValue("glowScale", &EvolveCanvasTuning::glowScale, upgrade_screen_tables::kScale),
};

}  // namespace game
