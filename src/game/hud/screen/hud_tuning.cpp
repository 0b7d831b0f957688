#include "game/hud/screen/hud_tuning.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// The panels divide by the counts and the bar's width.
constexpr auto kHudTuningTable = GAME_TUNING_TABLE(HudTuning, GAME_HUD_TUNING);

// The pools hand out their pieces in turn; the lives divide the fades.
constexpr auto kHitFeedbackTuningTable = GAME_TUNING_TABLE(HitFeedbackTuning, GAME_HIT_FEEDBACK_TUNING);

constexpr auto kCoinFeedbackTuningTable = GAME_TUNING_TABLE(CoinFeedbackTuning, GAME_COIN_FEEDBACK_TUNING);

constexpr auto kWinTuningTable = GAME_TUNING_TABLE(WinFeedbackTuning, GAME_WIN_FEEDBACK_TUNING);

constexpr auto kEvolveCaptionTuningTable = GAME_TUNING_TABLE(EvolveCaptionTuning, GAME_EVOLVE_CAPTION_TUNING);

constexpr auto kSpentRoundTuningTable = GAME_TUNING_TABLE(SpentRoundTuning, GAME_SPENT_ROUND_TUNING);

void ReadHud(ContentFile& content, HudTuning& tuning) {
  ContentObject& root = content.Root();
  ReadTuning(root, kHudTuningTable, tuning);
  ReadTuning(root.Object("feedback"), kHitFeedbackTuningTable, tuning.feedback);
  ReadTuning(root.Object("coins"), kCoinFeedbackTuningTable, tuning.coins);
  ReadTuning(root.Object("spentRound"), kSpentRoundTuningTable, tuning.spentRound);
  ReadTuning(root.Object("evolveCaption"), kEvolveCaptionTuningTable, tuning.evolveCaption);
  ContentObject win = root.Object("win");
  ReadTuning(win, kWinTuningTable, tuning.win);
  // The confetti picks its colours in turn.
  if (auto colors = win.Get<std::vector<Rgba>>("confettiColors")) {
    if (colors->empty())
      content.Reader().Error("win.confettiColors", "needs at least one colour");
    else
      tuning.win.confettiColors = std::move(*colors);
  }
  // The panels index the scales by scope level.
  if (std::optional<std::vector<float>> scales = root.Get<std::vector<float>>("gunLevelScales")) {
    if (scales->empty())
      content.Reader().Error("gunLevelScales", "needs an entry for every scope level");
    else
      tuning.gunLevelScales = std::move(*scales);
  }
}

}  // namespace

const HudTuning& ShippedHudTuning() { return ShippedRecord<HudTuning, ReadHud>(HudTuning::kFile); }

HudTuning LoadHudTuning(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedHudTuning(), file, ReadHud);
}

HudTuning LoadHudTuning() { return LoadHudTuning(ContentPath(HudTuning::kFile)); }

}  // namespace game
