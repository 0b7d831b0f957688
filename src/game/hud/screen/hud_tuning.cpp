/*
 * Fills a HudTuning from JSON with the help of tables that pair a key with the member it sets and
 * the range it may take. ReadHud walks the root object and its nested sections, one table to each,
 * then reads two lists by hand because the tables hold single values. ShippedHudTuning runs it on
 * the shipped file to get the base record, and LoadHudTuning runs it again to lay an installed
 * file over that base, so both files obey the same ranges.
 */
#include "game/hud/screen/hud_tuning.h"

#include <tuple>

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// The panels divide by the counts and the bar's width.
constexpr std::tuple kHudTuningTable{
    TuningValue("maxCurrencyCount", &HudTuning::maxCurrencyCount, Above(0).AtMost(1e4)),
    TuningValue("ammoVerticalOffset", &HudTuning::ammoVerticalOffset, Between(-1e4, 1e4)),
    TuningValue("ammoColumnHeight", &HudTuning::ammoColumnHeight, Above(0).AtMost(1e4)),
    TuningValue("ammoSpentPoolSize", &HudTuning::ammoSpentPoolSize, Above(0).AtMost(100)),
    TuningValue("crossHairHideDuration", &HudTuning::crossHairHideDuration, Between(0, 60)),
    TuningValue("healthBarMaxWidth", &HudTuning::healthBarMaxWidth, Above(0).AtMost(100)),
    TuningValue("healthBarScale", &HudTuning::healthBarScale, Between(0, 100)),
    TuningValue("healthBarHeight", &HudTuning::healthBarHeight, Between(0, 100)),
    TuningValue("healthBarBorder", &HudTuning::healthBarBorder, Between(0, 100)),
    TuningValue("healthBarOutline", &HudTuning::healthBarOutline, Between(0, 100)),
    TuningValue<Rgba>("healthBarPlateColor", &HudTuning::healthBarPlateColor),
    TuningValue<Rgba>("healthBarOutlineColor", &HudTuning::healthBarOutlineColor),
    TuningValue("progressMarkerSpacing", &HudTuning::progressMarkerSpacing, Between(0, 1e4)),
    TuningValue("hintSeconds", &HudTuning::hintSeconds, Between(0, 60)),
    TuningValue("spendStartRate", &HudTuning::spendStartRate, Above(0).AtMost(1e4)),
    TuningValue("spendRateGrowth", &HudTuning::spendRateGrowth, Between(0, 1e4)),
    TuningValue("spendTopRate", &HudTuning::spendTopRate, Above(0).AtMost(1e4)),
    TuningValue("spendFullHoldSeconds", &HudTuning::spendFullHoldSeconds, Above(0).AtMost(600)),
};

// The pools hand out their pieces in turn; the lives divide the fades.
constexpr std::tuple kFeedbackTuningTable{
    TuningValue("markerPoolSize", &HitFeedbackTuning::markerPoolSize, Above(0).AtMost(64)),
    TuningValue("markerSize", &HitFeedbackTuning::markerSize, Between(0, 1e4)),
    TuningValue("markerStroke", &HitFeedbackTuning::markerStroke, Between(0, 1e4)),
    TuningValue("markerSeconds", &HitFeedbackTuning::markerSeconds, Above(0).AtMost(60)),
    TuningValue("markerPop", &HitFeedbackTuning::markerPop, Between(0, 100)),
    TuningValue<Rgba>("markerColor", &HitFeedbackTuning::markerColor),
    TuningValue<Rgba>("headMarkerColor", &HitFeedbackTuning::headMarkerColor),
    TuningValue("numberPoolSize", &HitFeedbackTuning::numberPoolSize, Above(0).AtMost(64)),
    TuningValue("numberFontSize", &HitFeedbackTuning::numberFontSize, Between(0, 1e4)),
    TuningValue("headNumberFontSize", &HitFeedbackTuning::headNumberFontSize, Between(0, 1e4)),
    TuningValue("numberSeconds", &HitFeedbackTuning::numberSeconds, Above(0).AtMost(60)),
    TuningValue("numberRise", &HitFeedbackTuning::numberRise, Between(-1e4, 1e4)),
    TuningValue("numberPop", &HitFeedbackTuning::numberPop, Between(0, 100)),
    TuningValue("numberOffset", &HitFeedbackTuning::numberOffset, Between(-1e4, 1e4)),
    TuningValue<Rgba>("numberColor", &HitFeedbackTuning::numberColor),
    TuningValue<Rgba>("headNumberColor", &HitFeedbackTuning::headNumberColor),
    TuningValue<Rgba>("blockedNumberColor", &HitFeedbackTuning::blockedNumberColor),
    TuningValue("calloutFontSize", &HitFeedbackTuning::calloutFontSize, Between(0, 1e4)),
    TuningValue("calloutSeconds", &HitFeedbackTuning::calloutSeconds, Above(0).AtMost(60)),
    TuningValue("calloutPop", &HitFeedbackTuning::calloutPop, Between(0, 100)),
    TuningValue<Rgba>("calloutColor", &HitFeedbackTuning::calloutColor),
    TuningValue("killShakeStrength", &HitFeedbackTuning::killShakeStrength, Between(0, 100)),
    TuningValue("hitStopSeconds", &HitFeedbackTuning::hitStopSeconds, Between(0, 1)),
};

// The zero limits differ on purpose: a bumpScale or tickResetSeconds of 0 is accepted, while
// bumpSeconds has to be above 0. The keys are looked up inside the "coins" object, not at the
// root.
constexpr std::tuple kCoinTuningTable{
    TuningValue("bumpScale", &CoinFeedbackTuning::bumpScale, Between(0, 10)),
    TuningValue("bumpSeconds", &CoinFeedbackTuning::bumpSeconds, Above(0).AtMost(60)),
    TuningValue("tickResetSeconds", &CoinFeedbackTuning::tickResetSeconds, Between(0, 60)),
};

// Both counts, confettiCount and coinFlights, may be 0, so a file can ask for none, but the two
// flight times must stay above 0. Gravity takes either sign. The confetti's colours are a list,
// which no row here can hold; ReadHud reads them separately.
constexpr std::tuple kWinTuningTable{
    TuningValue("punchScale", &WinFeedbackTuning::punchScale, Between(0, 100)),
    TuningValue("punchSeconds", &WinFeedbackTuning::punchSeconds, Above(0).AtMost(60)),
    TuningValue("confettiCount", &WinFeedbackTuning::confettiCount, Between(0, 500)),
    TuningValue("confettiSeconds", &WinFeedbackTuning::confettiSeconds, Above(0).AtMost(60)),
    TuningValue("confettiSpeed", &WinFeedbackTuning::confettiSpeed, Between(0, 1e5)),
    TuningValue("confettiGravity", &WinFeedbackTuning::confettiGravity, Between(-1e5, 1e5)),
    TuningValue("confettiSize", &WinFeedbackTuning::confettiSize, Between(0, 1e4)),
    TuningValue("coinFlights", &WinFeedbackTuning::coinFlights, Between(0, 64)),
    TuningValue("coinFlightSeconds", &WinFeedbackTuning::coinFlightSeconds, Above(0).AtMost(60)),
    TuningValue("coinLeaveInterval", &WinFeedbackTuning::coinLeaveInterval, Between(0, 60)),
    TuningValue("coinFlightDelay", &WinFeedbackTuning::coinFlightDelay, Between(0, 60)),
};

// Short keys such as "seconds" are enough because they are looked up only inside the
// "evolveCaption" object; kSpentRoundTuningTable uses the same key within its own section without
// a clash.
constexpr std::tuple kEvolveCaptionTuningTable{
    TuningValue("seconds", &EvolveCaptionTuning::seconds, Above(0).AtMost(60)),
    TuningValue("pop", &EvolveCaptionTuning::pop, Between(0, 100)),
    TuningValue("fontSize", &EvolveCaptionTuning::fontSize, Between(0, 1e4)),
};

// The three offsets may be negative, down to -1e4, so a round can be sent either way along them.
// Scale and seconds must be above 0.
constexpr std::tuple kSpentRoundTuningTable{
    TuningValue("scale", &SpentRoundTuning::scale, Above(0).AtMost(100)),
    TuningValue("sideways", &SpentRoundTuning::sideways, Between(-1e4, 1e4)),
    TuningValue("rise", &SpentRoundTuning::rise, Between(-1e4, 1e4)),
    TuningValue("drop", &SpentRoundTuning::drop, Between(-1e4, 1e4)),
    TuningValue("seconds", &SpentRoundTuning::seconds, Above(0).AtMost(60)),
};

// Serves as a template argument for ShippedRecord and as a plain argument for ReadOverShipped, so
// its signature has to suit both. It writes into the record it is given, which for an installed
// file already holds the shipped values; a new section needs its table and its call here.
void ReadHud(ContentFile& content, HudTuning& tuning) {
  // Taken by reference, as the same root gives the top-level values, the nested sections and, at
  // the end, the gunLevelScales list.
  ContentObject& root = content.Root();
  ReadTuning(root, kHudTuningTable, tuning);
  ReadTuning(root.Object("feedback"), kFeedbackTuningTable, tuning.feedback);
  ReadTuning(root.Object("coins"), kCoinTuningTable, tuning.coins);
  ReadTuning(root.Object("spentRound"), kSpentRoundTuningTable, tuning.spentRound);
  ReadTuning(root.Object("evolveCaption"), kEvolveCaptionTuningTable, tuning.evolveCaption);
  // Kept in a variable because this section is read twice, first through its table and then for
  // its list of colours.
  ContentObject win = root.Object("win");
  ReadTuning(win, kWinTuningTable, tuning.win);
  // The confetti picks its colours in turn.
  if (auto colors = win.Get<std::vector<Rgba>>("confettiColors")) {
    // An empty list is reported and the colours already in the record stay. A list with entries
    // replaces the earlier one whole instead of merging with it: three colours read over five
    // leave three. The error goes to the reader, so its path is spelled out from the root, "win."
    // included.
    if (colors->empty())
      content.Reader().Error("win.confettiColors", "needs at least one colour");
    else
      tuning.win.confettiColors = std::move(*colors);
  }
  // The panels index the scales by scope level.
  if (std::optional<std::vector<float>> scales = root.Get<std::vector<float>>("gunLevelScales")) {
    // Handled like the colours above: an empty list would leave nothing to index, so it is logged
    // and the earlier scales are kept.
    if (scales->empty())
      content.Reader().Error("gunLevelScales", "needs an entry for every scope level");
    else
      tuning.gunLevelScales = std::move(*scales);
  }
}

}  // namespace

// Hands out a const reference, so the record is shared by its callers; one that wants to change a
// number has to copy it first.
const HudTuning& ShippedHudTuning() { return ShippedRecord<HudTuning, ReadHud>(HudTuning::kFile); }

// Returns a record of the caller's own, so changing the result leaves the shipped one as it was.
HudTuning LoadHudTuning(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedHudTuning(), file, ReadHud);
}

// The same relative name, HudTuning::kFile, picks both the shipped record and the installed file,
// so the two cannot drift apart when the file is renamed in one place.
HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
