#include "game/hud/screen/hud.h"

#include "game/content/preferences/sound_preference.h"
#include "game/hud/ammo/ammo_panel.h"
#include "game/hud/ammo/cross_hair_panel.h"
#include "game/hud/feedback/build_hit_feedback.h"
#include "game/hud/feedback/hit_feedback_panel.h"
#include "game/hud/level_progress/level_progress_panel.h"
#include "game/hud/panels/coins_earned_label.h"
#include "game/hud/panels/currency_panel.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/first_time_hint.h"
#include "game/hud/panels/save_problem_notice.h"
#include "game/hud/panels/success_panel.h"
#include "game/hud/panels/tap_to_play_panel.h"
#include "game/hud/player_health/damage_flash.h"
#include "game/hud/player_health/player_health_panel.h"
#include "game/hud/screen/hud_templates.h"
#include "game/widgets/hud_widgets.h"
#include "game/widgets/preference_toggle.h"
#include "game/widgets/row_layout.h"
#include "game/widgets/ui_pulse.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace {

using namespace hud;

// The lowest round of the ammunition column stands this far above the screen's bottom edge.
constexpr float kAmmoColumnBottom = 400.0f;  // above the mode switch button

// The crosshair that marks the first enemy, with a tapping hand beside it.
rs::Transform& BuildStartHint(rs::World& world, rs::Transform& parent) {
  rs::ui::UiRect& hint = MakeRect(world, parent, "StartCrossHair",
                                  {{0.0f, 0.0f}, {0.0f, 0.0f}, kCentre, {170.0f, 170.0f}, {540.0f, 1100.0f}});
  rs::ui::Image& ring = MakeImage(world, hint.GetTransform(), "Ring", Fill(), "crosshair", palette::kWhite);
  ring.raycastTarget = false;
  ring.Object().AddComponent<UiPulse>().scale = 1.12f;
  rs::ui::Image& hand = MakeImage(world, hint.GetTransform(), "Hand", At(kCentre, {150.0f, 150.0f}, {70.0f, -95.0f}),
                                  "hand", palette::kWhite);
  hand.raycastTarget = false;
  auto& tap = hand.Object().AddComponent<UiPulse>();
  tap.scale = 0.9f;
  tap.period = 0.45f;
  tap.drift = {-14.0f, 18.0f};
  return hint.GetTransform();
}

TapToPlayPanel& BuildTapToPlay(rs::World& world, rs::Transform& canvas) {
  rs::ui::UiRect& panel = MakeRect(world, canvas, "TapToPlayPanel", Fill());
  auto& tapToPlay = panel.Object().AddComponent<TapToPlayPanel>();
  tapToPlay.crossHair = rs::TransformRef(&BuildStartHint(world, panel.GetTransform()));
  rs::ui::Text& label =
      MakeLabel(world, panel.GetTransform(), "TapToPlayText",
                {kBottom, kBottom, kCentre, {1000.0f, 170.0f}, {0.0f, 420.0f}}, "TAP TO PLAY", 124.0f);
  Outline(label, 7.0f);
  label.Object().AddComponent<UiPulse>().scale = 1.08f;
  return tapToPlay;
}

struct CurrencyBuild {
  CurrencyPanel* panel = nullptr;
  rs::ui::UiRect* coin = nullptr;
};

// Top right: a dark pill with a gold fill bar, the balance in big digits and the coin that
// collected coins fly to.
CurrencyBuild BuildCurrency(rs::World& world, rs::Transform& canvas, const HudTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "CurrencyPanel", At(kTopRight, {330.0f, 92.0f}, {-30.0f, -40.0f}));
  rs::Transform& t = root.GetTransform();
  MakePanel(world, t, "Track", Fill(), palette::kGlass).raycastTarget = false;
  rs::ui::Image& fill =
      MakeImage(world, t, "Fill", {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-48.0f, -44.0f}, {14.0f, 0.0f}}, "white",
                {palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.55f});
  fill.type = rs::ui::ImageType::Filled;
  fill.fillMethod = rs::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  rs::ui::Text& amount =
      MakeLabel(world, t, "Amount", {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-110.0f, 0.0f}, {30.0f, 0.0f}}, "0", 64.0f);
  amount.horizontalAlign = rs::ui::HorizontalAlign::Right;
  rs::ui::Image& coin =
      MakeImage(world, t, "Coin", {{0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {100.0f, 100.0f}, {-4.0f, 0.0f}}, "coin",
                palette::kWhite);
  coin.raycastTarget = false;

  auto& panel = root.Object().AddComponent<CurrencyPanel>();
  panel._currencyText = &amount;
  panel.fillImage = &fill;
  panel.maxCurrencyCount = tuning.maxCurrencyCount;
  panel.tuning = tuning.coins;
  return {&panel, coin.Object().GetComponent<rs::ui::UiRect>()};
}

// Top left: the sound switch, a glass button showing a speaker or a crossed-out one.
PreferenceToggle& BuildSoundButton(rs::World& world, rs::Transform& canvas) {
  rs::ui::Image& face =
      MakePanel(world, canvas, "SoundButton", At(kTopLeft, {112.0f, 112.0f}, {84.0f, -226.0f}), palette::kGlass);
  auto& button = face.Object().AddComponent<rs::ui::Button>();
  rs::ui::Image& on =
      MakeImage(world, face.GetTransform(), "On", At(kCentre, {76.0f, 76.0f}), "sound_on", palette::kWhite);
  rs::ui::Image& off =
      MakeImage(world, face.GetTransform(), "Off", At(kCentre, {76.0f, 76.0f}), "sound_off", palette::kWhite);
  on.raycastTarget = off.raycastTarget = false;
  auto& toggle = face.Object().AddComponent<PreferenceToggle>(kSoundSwitch);
  toggle.activeRoot = &on.Object();
  toggle.disabledRoot = &off.Object();
  button.onClick.Subscribe(&toggle, &PreferenceToggle::OnClick);
  return toggle;
}

// Top right under the money counter, in its style: a dark pill holding the heart and the health
// pips, clear of the mission label, the haptics switch and the street where the enemies walk.
PlayerHealthPanel& BuildPlayerHealth(rs::World& world, rs::Transform& canvas) {
  rs::ui::UiRect& root =
      MakeRect(world, canvas, "PlayerHealthPanel", At(kTopRight, {270.0f, 92.0f}, {-30.0f, -156.0f}));
  rs::Transform& t = root.GetTransform();
  MakePanel(world, t, "Track", Fill(), palette::kGlass).raycastTarget = false;
  rs::ui::Image& heart =
      MakeImage(world, t, "Heart", {{0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {96.0f, 96.0f}, {44.0f, 0.0f}}, "heart",
                palette::kWhite);
  heart.raycastTarget = false;
  rs::ui::UiRect& pips =
      MakeRect(world, t, "Pips", {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-116.0f, 0.0f}, {46.0f, 0.0f}});
  pips.Object().AddComponent<RowLayout>();

  auto& panel = root.Object().AddComponent<PlayerHealthPanel>();
  panel.pipRoot = rs::TransformRef(&pips.GetTransform());
  panel.heart = &heart;
  panel.rowWidth = 270.0f - 116.0f;
  return panel;
}

// The whole screen's edge, red for a moment when the player is hit. Presses pass through.
DamageFlash& BuildDamageFlash(rs::World& world, rs::Transform& canvas) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "DamageFlash", Fill());
  auto& group = root.Object().AddComponent<rs::ui::CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  // Half the screen drawn at twice the size: the sliced rim keeps its pixels, so this doubles
  // its depth to read at a glance on a phone.
  rs::ui::Image& edge = MakeImage(world, root.GetTransform(), "Edge", {{0.25f, 0.25f}, {0.75f, 0.75f}, kCentre, {}, {}},
                                  "edge_glow", {0.95f, 0.08f, 0.06f, 1.0f});
  edge.GetTransform().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
  edge.type = rs::ui::ImageType::Sliced;
  edge.raycastTarget = false;
  auto& flash = root.Object().AddComponent<DamageFlash>();
  flash.edge = &group;
  return flash;
}

// Top centre: the mission label over a glass pill holding one marker per stage.
LevelProgressPanel& BuildLevelProgress(rs::World& world, rs::Transform& canvas, const HudTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "LevelProgressPanel", At(kTop, {560.0f, 220.0f}, {-60.0f, -40.0f}));
  rs::Transform& t = root.GetTransform();
  rs::ui::Text& label = MakeLabel(world, t, "MissionText", At(kTop, {360.0f, 84.0f}), "MISSION 1", 60.0f);
  rs::ui::UiRect& backdrop = MakeRect(world, t, "Backdrop", Fill());
  MakePanel(world, backdrop.GetTransform(), "Pill", At(kBottom, {520.0f, 104.0f}, {0.0f, 16.0f}), palette::kGlass)
      .raycastTarget = false;
  rs::ui::UiRect& markers = MakeRect(world, t, "Markers", At(kBottom, {500.0f, 80.0f}, {0.0f, 28.0f}));
  markers.Object().AddComponent<RowLayout>().spacing = tuning.progressMarkerSpacing;

  auto& panel = root.Object().AddComponent<LevelProgressPanel>();
  panel.pfProgress = kProgressUITemplate;
  panel.progressRoot = rs::TransformRef(&markers.GetTransform());
  panel.levelText = &label;
  panel.backdrop = &backdrop.Object();
  return panel;
}

CrossHairPanel& BuildCrossHair(rs::World& world, rs::Transform& canvas, const HudTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "CrossHairPanel", Fill());
  rs::ui::UiRect& cross = MakeRect(world, root.GetTransform(), "CrossHair",
                                   {{0.0f, 0.0f}, {0.0f, 0.0f}, kCentre, {180.0f, 180.0f}, {540.0f, 960.0f}});
  auto& group = cross.Object().AddComponent<rs::ui::CanvasGroup>();
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  MakeImage(world, cross.GetTransform(), "Image", Fill(), "crosshair", palette::kWhite).raycastTarget = false;

  auto& panel = root.Object().AddComponent<CrossHairPanel>();
  panel.crossHair = &group;
  panel.crossHairHideDuration = tuning.crossHairHideDuration;
  panel.gunLevelScales = tuning.gunLevelScales;
  return panel;
}

// Bottom left, clear of where enemies walk and of the gun: the ammunition column under a glass
// slot marking the next shot, the spent rounds stacked just above it and the count of shots left
// beside it. The flying spent rounds draw over the column.
AmmoPanel& BuildAmmo(rs::World& world, rs::Transform& canvas, const HudTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "AmmoPanel", Fill());
  rs::Transform& t = root.GetTransform();
  const glm::vec2 slot{84.0f, kAmmoColumnBottom + tuning.ammoColumnHeight};
  MakePanel(world, t, "Chamber", {kBottomLeft, kBottomLeft, kCentre, {132.0f, 76.0f}, slot}, palette::kGlass)
      .raycastTarget = false;
  rs::ui::Text& count =
      MakeLabel(world, t, "AmmoCount",
                {kBottomLeft, kBottomLeft, {0.0f, 0.5f}, {220.0f, 110.0f}, slot + glm::vec2(74.0f, 0.0f)}, "0", 84.0f);
  count.horizontalAlign = rs::ui::HorizontalAlign::Left;
  Outline(count, 5.0f);
  rs::ui::UiRect& column = MakeRect(world, t, "AmmoRoot", Fill());
  rs::ui::UiRect& start = MakeRect(world, column.GetTransform(), "AmmoStartPoint",
                                   {kBottomLeft, kBottomLeft, kCentre, {10.0f, 10.0f}, slot});
  rs::ui::UiRect& pool = MakeRect(world, t, "SpentRounds", Fill());

  auto& panel = root.Object().AddComponent<AmmoPanel>();
  panel.pfAmmoUI = kAmmoUITemplate;
  panel.ammoRoot = rs::TransformRef(&column.GetTransform());
  panel.ammoVisualStartPoint = rs::TransformRef(&start.GetTransform());
  panel.ammoCountText = &count;
  panel.verticalOffset = tuning.ammoVerticalOffset;
  panel.maxColumnHeight = tuning.ammoColumnHeight;
  for (int32_t i = 0; i < tuning.ammoSpentPoolSize; ++i) {
    rs::SceneObject* round = world.Spawn(kAmmoUITemplate, &pool.GetTransform());
    if (!round) break;
    round->SetActive(false);
    AmmoUI* flight = round->GetComponent<AmmoUI>();
    if (flight) flight->spentFlight = tuning.spentRound;
    panel.ammoSpentAnimPool.emplace_back(flight);
  }
  return panel;
}

// A result panel: a dim backdrop that keeps taps off the game, a coloured card with a ribbon,
// a headline, a centre piece and one big button.
struct ResultCard {
  rs::SceneObject* root = nullptr;
  rs::ui::CanvasGroup* group = nullptr;
  rs::Transform* card = nullptr;
  rs::ui::Text* ribbon = nullptr;
  rs::ui::Button* button = nullptr;
};

ResultCard BuildResultCard(rs::World& world, rs::Transform& canvas, std::string name, const rs::ui::Color& face,
                           const rs::ui::Color& ribbonColor, std::string headline, std::string caption) {
  ResultCard out;
  rs::ui::UiRect& root = MakeRect(world, canvas, name, Fill());
  out.root = &root.Object();
  out.group = &root.Object().AddComponent<rs::ui::CanvasGroup>();
  MakeImage(world, root.GetTransform(), "Backdrop", Fill(), "", palette::kDim);
  rs::ui::Image& card =
      MakePanel(world, root.GetTransform(), "Card", At(kCentre, {840.0f, 820.0f}, {0.0f, 40.0f}), face);
  out.card = &card.GetTransform();
  MakePanel(world, *out.card, "Ribbon", At(kTop, {620.0f, 130.0f}, {0.0f, 52.0f}), ribbonColor);
  out.ribbon =
      &MakeLabel(world, *out.card, "RibbonText", At(kTop, {600.0f, 130.0f}, {0.0f, 52.0f}), "MISSION 1", 64.0f);
  rs::ui::Text& title =
      MakeLabel(world, *out.card, "Headline", At(kTop, {800.0f, 150.0f}, {0.0f, -150.0f}), std::move(headline), 110.0f);
  Outline(title, 6.0f, ribbonColor);
  out.button = &MakeButton(world, *out.card, name + "Button", At(kBottom, {500.0f, 150.0f}, {0.0f, 70.0f}),
                           std::move(caption), palette::kGold, palette::kInk);
  return out;
}

SuccessPanel& BuildSuccess(rs::World& world, rs::Transform& canvas, CoinsEarnedLabel& coinsEarned,
                           const CurrencyBuild& counter, const WinFeedbackTuning& tuning) {
  ResultCard card =
      BuildResultCard(world, canvas, "SuccessPanel", palette::kSuccess, palette::kSuccessDark, "COMPLETE!", "NEXT");
  rs::ui::UiRect& row = MakeRect(world, *card.card, "CoinsEarned", At(kCentre, {520.0f, 150.0f}, {0.0f, -10.0f}));
  MakePanel(world, row.GetTransform(), "Well", Fill(), palette::kSuccessDark).raycastTarget = false;
  rs::ui::Image& coin = MakeImage(world, row.GetTransform(), "Coin", At({0.0f, 0.5f}, {124.0f, 124.0f}, {30.0f, 0.0f}),
                                  "coin", palette::kWhite);
  coin.raycastTarget = false;
  rs::ui::Text& earned =
      MakeLabel(world, row.GetTransform(), "Amount",
                {{0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-180.0f, 0.0f}, {70.0f, 0.0f}}, "+0", 92.0f, palette::kGold);
  coinsEarned.label = &earned;

  auto& panel = card.root->AddComponent<SuccessPanel>();
  panel.canvasGroup = card.group;
  panel.levelText = card.ribbon;
  panel.tuning = tuning;
  panel.card = rs::TransformRef(card.card);
  // The card's drop shadow, its sibling, punches with it.
  panel.cardShadow = rs::TransformRef(card.root->GetTransform().Find("CardShadow"));
  panel.coinSource = rs::TransformRef(&coin.GetTransform());
  panel.coinTarget = rs::TransformRef(counter.coin ? &counter.coin->GetTransform() : nullptr);
  panel.currency = counter.panel;
  panel.coinsEarned = &coinsEarned;
  // Over the card: the confetti, then the coins flying to the counter.
  rs::Transform& root = card.root->GetTransform();
  const float size = tuning.confettiSize;
  for (int32_t i = 0; i < tuning.confettiCount && !tuning.confettiColors.empty(); ++i) {
    const glm::vec4& color = tuning.confettiColors[static_cast<size_t>(i) % tuning.confettiColors.size()];
    rs::ui::Image& bit =
        MakeImage(world, root, "Confetti", At(kCentre, {size, size * (i % 2 ? 0.5f : 1.6f)}), "white", color);
    bit.raycastTarget = false;
    panel.confetti.push_back({rs::TransformRef(&bit.GetTransform())});
  }
  for (int32_t i = 0; i < tuning.coinFlights; ++i) {
    rs::ui::Image& flyer = MakeImage(world, root, "FlyingCoin", At(kCentre, {90.0f, 90.0f}), "coin", palette::kWhite);
    flyer.raycastTarget = false;
    panel.coins.push_back({rs::TransformRef(&flyer.GetTransform())});
  }
  card.button->onClick.Subscribe(&panel, &SuccessPanel::OnNextButtonClick);
  return panel;
}

// The heart over what the retry costs and what is kept, above the button.
FailPanel& BuildFail(rs::World& world, rs::Transform& canvas, CoinsEarnedLabel& coinsEarned) {
  ResultCard card =
      BuildResultCard(world, canvas, "FailPanel", palette::kFail, palette::kFailDark, "FAILED", "TRY AGAIN");
  card.ribbon->SetText("OUCH!");
  MakeImage(world, *card.card, "HeartWell", At(kCentre, {150.0f, 150.0f}, {0.0f, 50.0f}), "circle", palette::kFailDark)
      .raycastTarget = false;
  rs::ui::Image& heart =
      MakeImage(world, *card.card, "Heart", At(kCentre, {128.0f, 128.0f}, {0.0f, 50.0f}), "heart", palette::kWhite);
  heart.raycastTarget = false;
  heart.Object().AddComponent<UiPulse>().scale = 1.08f;
  rs::ui::Text& lost = MakeLabel(world, *card.card, "LostText", At(kCentre, {740.0f, 110.0f}, {0.0f, -72.0f}),
                                 FailPanel::kLostText, 44.0f);
  lost.wrap = true;
  Outline(lost, 4.0f, palette::kFailDark);
  rs::ui::Text& kept = MakeLabel(world, *card.card, "KeptText", At(kCentre, {740.0f, 60.0f}, {0.0f, -150.0f}),
                                 "YOU KEEP 0 COINS", 46.0f, palette::kGold);
  Outline(kept, 4.0f);

  auto& panel = card.root->AddComponent<FailPanel>();
  panel.canvasGroup = card.group;
  panel.keptText = &kept;
  panel.coinsEarned = &coinsEarned;
  card.button->onClick.Subscribe(&panel, &FailPanel::OnTryAgainButtonClick);
  return panel;
}

// Under the top bar, in the HUD's style: a glass pill with the hint. Presses pass through.
FirstTimeHint& BuildFirstTimeHint(rs::World& world, rs::Transform& canvas, float seconds) {
  rs::SceneObject& holder = MakeRect(world, canvas, "FirstTimeHint", Fill()).Object();
  auto& hint = holder.AddComponent<FirstTimeHint>();
  // The hint stays active to count its time; this hides the pill and its shadow, a sibling.
  rs::ui::UiRect& banner = MakeRect(world, holder.GetTransform(), "Banner", Fill());
  rs::ui::Image& pill =
      MakePanel(world, banner.GetTransform(), "Pill", At(kTop, {920.0f, 140.0f}, {0.0f, -340.0f}), palette::kGlass);
  pill.raycastTarget = false;
  rs::ui::Text& message =
      MakeLabel(world, pill.GetTransform(), "Message", At(kCentre, {880.0f, 120.0f}), "", 42.0f, palette::kGold);
  message.wrap = true;
  hint.banner = &banner.Object();
  hint.message = &message;
  hint.seconds = seconds;
  return hint;
}

// Over everything, under the top bar, and never in the way of a tap.
SaveProblemNotice& BuildSaveProblemNotice(rs::World& world, rs::Transform& canvas) {
  rs::SceneObject& holder = MakeRect(world, canvas, "SaveProblemNotice", Fill()).Object();
  auto& notice = holder.AddComponent<SaveProblemNotice>();
  // The notice stays active to count its time; this hides the panel and its shadow.
  rs::ui::UiRect& banner = MakeRect(world, holder.GetTransform(), "Banner", Fill());
  rs::ui::Image& panel = MakePanel(world, banner.GetTransform(), "Panel", At(kTop, {1000.0f, 250.0f}, {0.0f, -230.0f}),
                                   palette::kFailDark);
  panel.raycastTarget = false;
  rs::ui::Text& message = MakeLabel(world, panel.GetTransform(), "Message", At(kCentre, {940.0f, 220.0f}), "", 44.0f);
  message.wrap = true;
  notice.banner = &banner.Object();
  notice.message = &message;
  return notice;
}

}  // namespace

HudPieces BuildHud(rs::World& world, rs::Transform* root, const HudTuning& tuning) {
  HudPieces pieces;
  rs::SceneObject& canvasObject = world.CreateObject("HudCanvas", root);
  auto& canvas = canvasObject.AddComponent<rs::ui::Canvas>();
  canvas.referenceResolution = {1080.0f, 1920.0f};
  // Scaled by the width on every phone taller than 9:16, which then gets the whole row of the top
  // bar and more room between the top and the bottom; by the height on a wider screen (a
  // tablet), so the ammo column is no taller there than on a phone.
  canvas.expand = true;
  pieces.canvas = &canvas;
  rs::Transform& t = canvasObject.GetTransform();

  auto& coinsEarned = canvasObject.AddComponent<CoinsEarnedLabel>();
  pieces.coinsEarned = &coinsEarned;

  // Later siblings draw on top: the crosshair over the HUD, the result panels over everything.
  pieces.levelProgress = &BuildLevelProgress(world, t, tuning);
  CurrencyBuild currency = BuildCurrency(world, t, tuning);
  pieces.currency = currency.panel;
  pieces.currencyTarget = currency.coin;
  pieces.playerHealth = &BuildPlayerHealth(world, t);
  pieces.ammo = &BuildAmmo(world, t, tuning);
  pieces.sound = &BuildSoundButton(world, t);
  pieces.crossHair = &BuildCrossHair(world, t, tuning);
  // Over the fight, under the result panels.
  pieces.hitFeedback = &BuildHitFeedback(world, t, tuning.feedback);
  pieces.damageFlash = &BuildDamageFlash(world, t);
  BuildFirstTimeHint(world, t, tuning.hintSeconds);
  pieces.tapToPlay = &BuildTapToPlay(world, t);
  pieces.success = &BuildSuccess(world, t, coinsEarned, currency, tuning.win);
  pieces.fail = &BuildFail(world, t, coinsEarned);
  BuildSaveProblemNotice(world, t);
  return pieces;
}

}  // namespace game
