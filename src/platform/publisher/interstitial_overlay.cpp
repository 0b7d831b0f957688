#include "platform/publisher/interstitial_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace Corvale {
namespace {

constexpr int kOverEverything = 1000;

rs::ui::UiRect& Rect(rs::SceneObject& object, glm::vec2 size, glm::vec2 position) {
  auto& rect = object.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

rs::ui::Text& Label(rs::World& world, rs::Transform* parent, const char* text, float size, glm::vec2 position) {
  rs::SceneObject& object = world.CreateObject("Label", parent);
  Rect(object, {900, size * 1.6f}, position);
  auto& label = object.AddComponent<rs::ui::Text>();
  label.SetText(text);
  label.fontSize = size;
  label.style = rs::ui::FontStyle::Bold;
  label.color = {1, 1, 1, 1};
  return label;
}

}  // namespace

InterstitialOverlay& InterstitialOverlay::Create(rs::World& world, bool autoClose) {
  rs::SceneObject& root = world.CreateObject("Interstitial");
  world.DontDestroyOnLoad(root);
  auto& overlay = root.AddComponent<InterstitialOverlay>();
  overlay._autoClose = autoClose;

  rs::SceneObject& card = world.CreateObject("Card", &root.GetTransform());
  card.AddComponent<rs::ui::Canvas>().sortOrder = kOverEverything;
  auto& cardRect = card.AddComponent<rs::ui::UiRect>();
  cardRect.SetAnchors({0, 0}, {1, 1});
  cardRect.SetOffsets({0, 0}, {0, 0});
  card.AddComponent<rs::ui::Image>().color = {0.08f, 0.09f, 0.13f, 0.97f};  // takes every press

  Label(world, &card.GetTransform(), "Advertisement", 96, {0, 300});
  Label(world, &card.GetTransform(), "Your advert could be here", 48, {0, 150});

  rs::SceneObject& close = world.CreateObject("Close", &card.GetTransform());
  Rect(close, {360, 130}, {0, -500});
  close.AddComponent<rs::ui::Image>().color = {0.3f, 0.32f, 0.4f, 1.0f};
  auto& button = close.AddComponent<rs::ui::Button>();
  rs::Ref<InterstitialOverlay> self(&overlay);
  button.onClick.Subscribe(&button, &button, [self] {
    if (InterstitialOverlay* o = self.Get()) o->TryClose();
  });
  overlay._closeLabel = &Label(world, &close.GetTransform(), "", 48, {0, 0});

  card.SetActive(false);
  overlay._card = &card;
  AdManager::Instance().SetInterstitialView(&overlay);
  return overlay;
}

void InterstitialOverlay::Show(std::string_view, std::function<void()> close) {
  _close = std::move(close);
  _shownAt = GetWorld().GetClock().RealTime();
  if (rs::SceneObject* card = _card.Get()) card->SetActive(true);
}

double InterstitialOverlay::Elapsed() const { return GetWorld().GetClock().RealTime() - _shownAt; }

void InterstitialOverlay::Update() {
  if (!IsShowing()) return;
  const double left = AdManager::kCloseDelaySeconds - Elapsed();
  if (rs::ui::Text* label = _closeLabel.Get())
    label->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "CLOSE X");
  if (_autoClose && left <= 0) TryClose();
}

void InterstitialOverlay::TryClose() {
  if (!IsShowing() || Elapsed() < AdManager::kCloseDelaySeconds) return;
  if (rs::SceneObject* card = _card.Get()) card->SetActive(false);
  std::exchange(_close, nullptr)();
}

void InterstitialOverlay::OnDestroy() {
  AdManager& ads = AdManager::Instance();
  if (ads.InterstitialView() == this) ads.SetInterstitialView(nullptr);
  // An advert torn down on screen still counts as closed, so nobody waits for it forever.
  if (IsShowing()) std::exchange(_close, nullptr)();
}

}  // namespace Corvale
