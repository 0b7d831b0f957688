/*
 * Mirrors the world's paused flag onto a card by polling it each Update, and clears the flag when
 * the card is tapped. The component sits on the canvas root while the card is a child, so hiding
 * the card does not switch off the object that has to show it again.
 */
#include "game/hud/panels/pause_card.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"
#include "game/widgets/hud_widgets.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace game {

namespace {
// Over the HUD and over an advert on show.
constexpr int kOverEverything = 2000;
}  // namespace

void PauseCard::Update() {
  rs::SceneObject* shown = card.Get();
  // Comparing first means SetActive is called only when the paused state and the card disagree.
  if (shown && shown->ActiveSelf() != GetWorld().Paused()) shown->SetActive(GetWorld().Paused());
}

void PauseCard::Resume() {
  GetWorld().SetPaused(false);
  // Hides the card at once instead of leaving it to the next Update.
  if (rs::SceneObject* shown = card.Get()) shown->SetActive(false);
  PlaySound(GetWorld(), sound::kUiPress);
}

PauseCard& BuildPauseCard(rs::World& world) {
  using namespace hud;
  rs::SceneObject& root = world.CreateObject("PauseCanvas");
  world.DontDestroyOnLoad(root);
  auto& canvas = root.AddComponent<rs::ui::Canvas>();
  canvas.referenceResolution = {1080.0f, 1920.0f};
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortOrder = kOverEverything;
  auto& pause = root.AddComponent<PauseCard>();

  // The backdrop is the button: a tap anywhere resumes.
  rs::ui::Image& backdrop = MakeImage(world, root.GetTransform(), "PauseCard", Fill(), "", palette::kDim);
  auto& button = backdrop.Object().AddComponent<rs::ui::Button>();
  // A scale of 1 keeps the full-screen backdrop, and the card and texts inside it, from shrinking
  // under a press.
  button.pressScale = 1.0f;
  button.onClick.Subscribe(&pause, &PauseCard::Resume);
  rs::Transform& t = backdrop.GetTransform();
  // The panel takes no raycasts, so a tap on it reaches the backdrop's button.
  MakePanel(world, t, "Card", At({0.5f, 0.5f}, {760.0f, 420.0f}, {0.0f, 40.0f}), palette::kInk).raycastTarget = false;
  rs::ui::Text& title =
      MakeLabel(world, t, "Paused", At({0.5f, 0.5f}, {700.0f, 150.0f}, {0.0f, 110.0f}), "PAUSED", 120.0f);
  Outline(title, 6.0f);
  MakeLabel(world, t, "TapToResume", At({0.5f, 0.5f}, {700.0f, 90.0f}, {0.0f, -50.0f}), "TAP TO RESUME", 64.0f,
            palette::kGold);
  pause.card = &backdrop.Object();
  // Only the backdrop is switched off; deactivating the root would stop the Update that brings it
  // back.
  backdrop.Object().SetActive(false);
  return pause;
}

}  // namespace game
