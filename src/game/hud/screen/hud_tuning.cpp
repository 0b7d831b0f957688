#include "game/hud/screen/hud_tuning.h"

#include <tuple>

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/setting_table.h"

namespace game {

namespace {

// The panels divide by the counts and the bar's width.
constexpr std::tuple kHudSettings{
    TuningValue("maxCurrencyCount", &HudTuning::maxCurrencyCount, Above(0)),
    TuningValue("ammoVerticalOffset", &HudTuning::ammoVerticalOffset),
    TuningValue("ammoColumnHeight", &HudTuning::ammoColumnHeight, Above(0)),
    TuningValue("ammoSpentPoolSize", &HudTuning::ammoSpentPoolSize, Above(0)),
    TuningValue("crossHairHideDuration", &HudTuning::crossHairHideDuration),
    TuningValue("healthBarMaxWidth", &HudTuning::healthBarMaxWidth, Above(0)),
    TuningValue("healthBarScale", &HudTuning::healthBarScale),
    TuningValue("healthBarHeight", &HudTuning::healthBarHeight),
    TuningValue("healthBarBorder", &HudTuning::healthBarBorder),
    TuningValue("healthBarOutline", &HudTuning::healthBarOutline),
    TuningValue<Rgba>("healthBarPlateColor", &HudTuning::healthBarPlateColor),
    TuningValue<Rgba>("healthBarOutlineColor", &HudTuning::healthBarOutlineColor),
    TuningValue("progressMarkerSpacing", &HudTuning::progressMarkerSpacing),
    TuningValue("hintSeconds", &HudTuning::hintSeconds),
    TuningValue("spendStartRate", &HudTuning::spendStartRate, Above(0)),
    TuningValue("spendRateGrowth", &HudTuning::spendRateGrowth),
    TuningValue("spendTopRate", &HudTuning::spendTopRate, Above(0)),
    TuningValue("spendFullHoldSeconds", &HudTuning::spendFullHoldSeconds, Above(0)),
};

// The pools hand out their pieces in turn; the lives divide the fades.
constexpr std::tuple kFeedbackSettings{
    TuningValue("markerPoolSize", &HitFeedbackTuning::markerPoolSize, Above(0)),
    TuningValue("markerSize", &HitFeedbackTuning::markerSize),
    TuningValue("markerStroke", &HitFeedbackTuning::markerStroke),
    TuningValue("markerSeconds", &HitFeedbackTuning::markerSeconds, Above(0)),
    TuningValue("markerPop", &HitFeedbackTuning::markerPop),
    TuningValue<Rgba>("markerColor", &HitFeedbackTuning::markerColor),
    TuningValue<Rgba>("headMarkerColor", &HitFeedbackTuning::headMarkerColor),
    TuningValue("numberPoolSize", &HitFeedbackTuning::numberPoolSize, Above(0)),
    TuningValue("numberFontSize", &HitFeedbackTuning::numberFontSize),
    TuningValue("headNumberFontSize", &HitFeedbackTuning::headNumberFontSize),
    TuningValue("numberSeconds", &HitFeedbackTuning::numberSeconds, Above(0)),
    TuningValue("numberRise", &HitFeedbackTuning::numberRise),
    TuningValue("numberPop", &HitFeedbackTuning::numberPop),
    TuningValue("numberOffset", &HitFeedbackTuning::numberOffset),
    TuningValue<Rgba>("numberColor", &HitFeedbackTuning::numberColor),
    TuningValue<Rgba>("headNumberColor", &HitFeedbackTuning::headNumberColor),
    TuningValue<Rgba>("blockedNumberColor", &HitFeedbackTuning::blockedNumberColor),
    TuningValue("calloutFontSize", &HitFeedbackTuning::calloutFontSize),
    TuningValue("calloutSeconds", &HitFeedbackTuning::calloutSeconds, Above(0)),
    TuningValue("calloutPop", &HitFeedbackTuning::calloutPop),
    TuningValue<Rgba>("calloutColor", &HitFeedbackTuning::calloutColor),
    TuningValue("killShakeStrength", &HitFeedbackTuning::killShakeStrength),
    TuningValue("hitStopSeconds", &HitFeedbackTuning::hitStopSeconds),
};

constexpr std::tuple kCoinSettings{
    TuningValue("bumpScale", &CoinFeedbackTuning::bumpScale),
    TuningValue("bumpSeconds", &CoinFeedbackTuning::bumpSeconds, Above(0)),
    TuningValue("tickResetSeconds", &CoinFeedbackTuning::tickResetSeconds),
};

constexpr std::tuple kWinSettings{
    TuningValue("punchScale", &WinFeedbackTuning::punchScale),
    TuningValue("punchSeconds", &WinFeedbackTuning::punchSeconds, Above(0)),
    TuningValue("confettiCount", &WinFeedbackTuning::confettiCount),
    TuningValue("confettiSeconds", &WinFeedbackTuning::confettiSeconds, Above(0)),
    TuningValue("confettiSpeed", &WinFeedbackTuning::confettiSpeed),
    TuningValue("confettiGravity", &WinFeedbackTuning::confettiGravity),
    TuningValue("confettiSize", &WinFeedbackTuning::confettiSize),
    TuningValue("coinFlights", &WinFeedbackTuning::coinFlights),
    TuningValue("coinFlightSeconds", &WinFeedbackTuning::coinFlightSeconds, Above(0)),
    TuningValue("coinLeaveInterval", &WinFeedbackTuning::coinLeaveInterval),
    TuningValue("coinFlightDelay", &WinFeedbackTuning::coinFlightDelay),
};

constexpr std::tuple kEvolveCaptionSettings{
    TuningValue("seconds", &EvolveCaptionTuning::seconds, Above(0)),
    TuningValue("pop", &EvolveCaptionTuning::pop),
    TuningValue("fontSize", &EvolveCaptionTuning::fontSize),
};

constexpr std::tuple kSpentRoundSettings{
    TuningValue("scale", &SpentRoundTuning::scale, Above(0)),
    TuningValue("sideways", &SpentRoundTuning::sideways),
    TuningValue("rise", &SpentRoundTuning::rise),
    TuningValue("drop", &SpentRoundTuning::drop),
    TuningValue("seconds", &SpentRoundTuning::seconds, Above(0)),
};

void ReadHud(ContentFile& content, HudTuning& tuning) {
  ContentObject& root = content.Root();
  ReadSettings(root, kHudSettings, tuning);
  ReadSettings(root.Object("feedback"), kFeedbackSettings, tuning.feedback);
  ReadSettings(root.Object("coins"), kCoinSettings, tuning.coins);
  ReadSettings(root.Object("spentRound"), kSpentRoundSettings, tuning.spentRound);
  ReadSettings(root.Object("evolveCaption"), kEvolveCaptionSettings, tuning.evolveCaption);
  ContentObject win = root.Object("win");
  ReadSettings(win, kWinSettings, tuning.win);
  // The confetti picks its colours in turn.
  if (auto colors = win.Get<std::vector<Rgba>>("confettiColors")) {
    if (colors->empty()) content.Reader().Error("win.confettiColors", "needs at least one colour");
    else tuning.win.confettiColors = std::move(*colors);
  }
  // The panels index the scales by scope level.
  if (std::optional<std::vector<float>> scales = root.Get<std::vector<float>>("gunLevelScales")) {
    if (scales->empty()) content.Reader().Error("gunLevelScales", "needs an entry for every scope level");
    else tuning.gunLevelScales = std::move(*scales);
  }
}

}  // namespace

const HudTuning& ShippedHudTuning() { return ShippedRecord<HudTuning, ReadHud>(HudTuning::kFile); }

HudTuning LoadHudTuning(const std::filesystem::path& file) { return ReadOverShipped(ShippedHudTuning(), file, ReadHud); }

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
