/*
 * Builds a complete canvas in code: a backdrop, a card with ribbon and headline, the list of
 * problems and the skip button. The failure is stored twice, as data on the canvas object's
 * component and as text on the card, so it can be read without parsing labels. The caller decides
 * what skipping means through the callback.
 */
#include "game/hud/panels/error_screen.h"

#include "game/widgets/hud_widgets.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace game {

using namespace hud;

namespace {

// Alpha 1 makes the backdrop opaque, not a dimming layer.
constexpr rs::ui::Color kBackdrop{0.16f, 0.18f, 0.27f, 1.0f};
constexpr rs::ui::Color kCard{0.24f, 0.27f, 0.38f, 1.0f};

}  // namespace

void BuildErrorScreen(rs::World& world, const std::string& levelName, const std::vector<std::string>& problems,
                      std::function<void()> onSkip, const std::string& button) {
  rs::SceneObject& canvasObject = world.CreateObject("ErrorCanvas");
  auto& screen = canvasObject.AddComponent<LevelErrorScreen>();
  // These assignments copy, so the component's data outlives the caller's arguments.
  screen.levelName = levelName;
  screen.problems = problems;
  auto& canvas = canvasObject.AddComponent<rs::ui::Canvas>();
  canvas.referenceResolution = {1080.0f, 1920.0f};
  canvas.matchWidthOrHeight = 0.5f;
  rs::Transform& root = canvasObject.GetTransform();
  MakeImage(world, root, "Backdrop", Fill(), "", kBackdrop);

  rs::Transform& card = MakePanel(world, root, "ErrorPanel", At(kCentre, {900.0f, 1100.0f}), kCard).GetTransform();
  // The ribbon and its text are separate children of the card and share anchor and offset; move
  // both together.
  MakePanel(world, card, "Ribbon", At(kTop, {620.0f, 130.0f}, {0.0f, 52.0f}), palette::kOrange);
  MakeLabel(world, card, "RibbonText", At(kTop, {600.0f, 130.0f}, {0.0f, 52.0f}), "OOPS!", 64.0f);
  rs::ui::Text& title = MakeLabel(world, card, "Headline", At(kTop, {820.0f, 220.0f}, {0.0f, -130.0f}),
                                  "THIS LEVEL\nCOULD NOT LOAD", 76.0f);
  Outline(title, 5.0f);

  std::string details = levelName;
  // One line for each problem below the level name; with an empty list the name stands alone.
  for (const std::string& problem : problems) details += "\n" + problem;
  rs::ui::Text& message =
      MakeLabel(world, card, "Message", At(kCentre, {780.0f, 460.0f}, {0.0f, 0.0f}), details, 40.0f);
  // Problem texts vary in length and may exceed the 780-unit box on one line.
  message.wrap = true;

  rs::ui::Button& skip = MakeButton(world, card, "SkipButton", At(kBottom, {560.0f, 150.0f}, {0.0f, 70.0f}), button,
                                    palette::kGold, palette::kInk);
  // The move empties onSkip, so this must stay its last use.
  skip.onClick.Subscribe(&skip, &skip, std::move(onSkip));
}

}  // namespace game
