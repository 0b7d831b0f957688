/*
 * Draws a test advert card in a world and plays the view's side of the exchange with AdManager.
 * Create builds the objects once, hides the card and attaches the overlay; Show stores the close
 * function, notes the real time and reveals the card. Update then counts down, and TryClose ends
 * the showing by hiding the card and calling the stored function. That function is the state they
 * share: while it is set, the advert counts as on screen.
 */
#include "platform/publisher/interstitial_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/icon_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace Corvale {
namespace {

constexpr int kOverEverything = 1000;
constexpr rs::ui::Color kBackdrop{0.05f, 0.06f, 0.1f, 1.0f};
constexpr rs::ui::Color kCard{0.13f, 0.42f, 0.66f, 1.0f};
constexpr rs::ui::Color kCardDark{0.08f, 0.27f, 0.45f, 1.0f};
constexpr rs::ui::Color kBadge{1.0f, 0.8f, 0.2f, 1.0f};
constexpr rs::ui::Color kInk{0.1f, 0.11f, 0.17f, 1.0f};
constexpr rs::ui::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

rs::SceneObject& Part(rs::World& world, rs::Transform& parent, const char* name, glm::vec2 size, glm::vec2 position) {
  rs::SceneObject& object = world.CreateObject(name, &parent);
  auto& rect = object.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

rs::ui::Image& Picture(rs::World& world, rs::Transform& parent, const char* name, glm::vec2 size, glm::vec2 position,
                       std::string_view icon, const rs::ui::Color& color) {
  auto& image = Part(world, parent, name, size, position).AddComponent<rs::ui::Image>();
  image.sprite = rs::ui::IconAtlas::Shared().Get(icon);
  // This sprite is used at sizes as different as 900x1300 and 300x96; slicing keeps its rounded
  // corners from being stretched.
  if (icon == "panel_rounded") image.type = rs::ui::ImageType::Sliced;
  image.color = color;
  // Decoration must not catch presses meant for the close button or the backdrop.
  image.raycastTarget = false;
  return image;
}

rs::ui::Text& Label(rs::World& world, rs::Transform& parent, const char* text, float size, glm::vec2 position,
                    const rs::ui::Color& color = kWhite) {
  auto& label = Part(world, parent, "Label", {820, size * 1.6f}, position).AddComponent<rs::ui::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.style = rs::ui::FontStyle::Bold;
  label.color = color;
  label.effect = rs::ui::TextEffect::Shadow;
  label.effectColor = {0.0f, 0.0f, 0.0f, 0.35f};
  // The shadow's drop grows with the text: 8.4 units at size 120, 2.8 at size 40.
  label.effectDistance = {0.0f, -size * 0.07f};
  return label;
}

}  // namespace

InterstitialOverlay& InterstitialOverlay::Create(rs::World& world, bool autoClose) {
  rs::SceneObject& root = world.CreateObject("Interstitial");
  world.DontDestroyOnLoad(root);
  auto& overlay = root.AddComponent<InterstitialOverlay>();
  overlay._autoClose = autoClose;

  // An opaque screen over everything, which takes every press.
  rs::SceneObject& card = world.CreateObject("Card", &root.GetTransform());
  card.AddComponent<rs::ui::Canvas>().sortOrder = kOverEverything;
  rs::Transform& screen = card.GetTransform();
  rs::SceneObject& backdrop = world.CreateObject("Backdrop", &screen);
  auto& backdropRect = backdrop.AddComponent<rs::ui::UiRect>();
  // Anchored to opposite corners with zero offsets, so it fills its parent at any screen size.
  backdropRect.SetAnchors({0, 0}, {1, 1});
  backdropRect.SetOffsets({0, 0}, {0, 0});
  backdrop.AddComponent<rs::ui::Image>().color = kBackdrop;

  // The test advert: a blue card with a yellow "TEST AD" badge, a target emblem and a headline.
  Picture(world, screen, "Shadow", {900, 1300}, {0, -26}, "panel_rounded", {0, 0, 0, 0.5f});
  rs::Transform& face = Picture(world, screen, "Face", {900, 1300}, {0, 0}, "panel_rounded", kCard).GetTransform();
  Picture(world, face, "Band", {820, 300}, {0, -420}, "panel_rounded", kCardDark);
  Picture(world, face, "Badge", {300, 96}, {-250, 570}, "panel_rounded", kBadge);
  Label(world, face, "TEST AD", 52, {-250, 570}, kInk);
  Picture(world, face, "Disc", {360, 360}, {0, 230}, "circle", kBadge);
  Picture(world, face, "Inner", {290, 290}, {0, 230}, "circle", kCardDark);
  Picture(world, face, "Emblem", {240, 240}, {0, 230}, "crosshair", kWhite);
  Label(world, face, "RAILSHOT", 120, {0, -40});
  Label(world, face, "Test advert", 56, {0, -150}, {1.0f, 1.0f, 1.0f, 0.85f});
  Label(world, face, "No advert network is connected:", 40, {0, -380}, {1.0f, 1.0f, 1.0f, 0.8f});
  Label(world, face, "this card stands in for one.", 40, {0, -450}, {1.0f, 1.0f, 1.0f, 0.8f});

  // The close button, top right of the card: a countdown, then a cross.
  rs::SceneObject& close = Part(world, face, "Close", {150, 150}, {340, 560});
  auto& closeFace = close.AddComponent<rs::ui::Image>();
  closeFace.sprite = rs::ui::IconAtlas::Shared().Get("circle");
  closeFace.color = kInk;
  auto& button = close.AddComponent<rs::ui::Button>();
  // The handler holds a Ref, not a plain pointer, so a press after the overlay has gone does
  // nothing.
  rs::Ref<InterstitialOverlay> self(&overlay);
  button.onClick.Subscribe(&button, &button, [self] {
    if (InterstitialOverlay* o = self.Get()) o->TryClose();
  });
  overlay._closeLabel = &Label(world, close.GetTransform(), "", 64, {0, 0});

  // Only the child card is switched off; the root that carries this component stays active.
  card.SetActive(false);
  overlay._card = &card;
  AdManager::Instance().SetInterstitialView(&overlay);
  return overlay;
}

void InterstitialOverlay::Show(std::string_view, std::function<void()> close) {
  // Must not be empty: IsShowing tests this function, so without one Update and TryClose would do
  // nothing while the card is up.
  _close = std::move(close);
  _shownAt = GetWorld().GetClock().RealTime();
  if (rs::SceneObject* card = _card.Get()) card->SetActive(true);
}

double InterstitialOverlay::Elapsed() const { return GetWorld().GetClock().RealTime() - _shownAt; }

void InterstitialOverlay::Update() {
  if (!IsShowing()) return;
  // Rounded up for the label: with a 2 second delay, 0.5 s elapsed leaves 1.5 and shows "2", 1.2 s
  // leaves 0.8 and shows "1", and from 2 s on it shows "X".
  const double left = AdManager::kCloseDelaySeconds - Elapsed();
  if (rs::ui::Text* label = _closeLabel.Get())
    label->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "X");
  if (_autoClose && left <= 0) TryClose();
}

void InterstitialOverlay::TryClose() {
  // The button can be pressed from the first frame; a press before the delay is over is dropped
  // here.
  if (!IsShowing() || Elapsed() < AdManager::kCloseDelaySeconds) return;
  // The card is hidden and _close emptied before the callback runs, so a callback that shows
  // another advert starts from a closed overlay and its card is not hidden afterwards.
  if (rs::SceneObject* card = _card.Get()) card->SetActive(false);
  std::exchange(_close, nullptr)();
}

void InterstitialOverlay::OnDestroy() {
  AdManager& ads = AdManager::Instance();
  // Detached before the callback below, so a request made from it is not sent to this dying
  // overlay. If another view has been attached since, that one is left in place.
  if (ads.InterstitialView() == this) ads.SetInterstitialView(nullptr);
  // An advert torn down on screen still counts as closed, so nobody waits for it forever.
  if (IsShowing()) std::exchange(_close, nullptr)();
}

}  // namespace Corvale
