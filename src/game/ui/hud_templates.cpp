#include "game/ui/hud_templates.h"

#include "game/ui/ammo/ammo_ui.h"
#include "game/ui/hud_icons.h"
#include "game/ui/hud_widgets.h"
#include "game/ui/level_progress/progress_ui.h"

namespace game {

namespace {

using namespace hud;

constexpr float kMarkerSize = 72.0f;

// A dark disc with a white ring; the ring turns into a green tick once the stage is won and
// an orange disc lights up behind it on the stage being played.
rs::SceneObject& BuildProgressMarker(rs::World& world, rs::Transform* parent) {
  rs::SceneObject& root = world.CreateObject(kProgressUITemplate, parent);
  auto& rect = root.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta(glm::vec2(kMarkerSize));
  rs::Transform& t = root.GetTransform();
  MakeImage(world, t, "Shadow", At({0.5f, 0.5f}, glm::vec2(kMarkerSize), {0.0f, -6.0f}), "circle", palette::kShadow);
  MakeImage(world, t, "Disc", Fill(), "circle", {0.1f, 0.12f, 0.2f, 0.8f});
  rs::ui::Image& current = MakeImage(world, t, "Current", Fill(), "circle", palette::kOrange);
  current.Object().SetActive(false);
  rs::ui::Image& face = MakeImage(world, t, "Face", Fill(), "ring", palette::kWhite);

  auto& marker = root.AddComponent<UI::LevelProgress::ProgressUI>();
  marker.image = &face;
  marker.completedSprite = GameIcons().Get("tick");
  marker.backgroundSprite = GameIcons().Get("ring");
  marker.currentObject = &current.Object();
  return root;
}

// A round lying on its side, nose to the left, so the column reads as the magazine seen from
// the side.
rs::SceneObject& BuildAmmoIcon(rs::World& world, rs::Transform* parent) {
  rs::SceneObject& root = world.CreateObject(kAmmoUITemplate, parent);
  auto& rect = root.AddComponent<rs::ui::UiRect>();
  rect.SetSizeDelta({104.0f, 104.0f});
  root.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  auto& image = root.AddComponent<rs::ui::Image>();
  image.raycastTarget = false;
  auto& icon = root.AddComponent<AmmoUI>();
  icon.image = &image;
  icon.activeBullet = GameIcons().Get("bullet");
  icon.spentBullet = GameIcons().Get("bullet_spent");
  icon.activeRocket = GameIcons().Get("rocket");
  icon.spentRocket = GameIcons().Get("rocket_spent");
  icon.ActiveBullet();
  return root;
}

}  // namespace

void RegisterHudTemplates(rs::TemplateRegistry& templates, const HudTuning&) {
  templates.Register(kProgressUITemplate, BuildProgressMarker);
  templates.Register(kAmmoUITemplate, BuildAmmoIcon);
}

void RegisterHudTemplates(rs::TemplateRegistry& templates) { RegisterHudTemplates(templates, LoadHudTuning()); }

}  // namespace game
