#include "game/hud/screen/hud_templates.h"

#include "game/hud/ammo/ammo_ui.h"
#include "game/hud/health_bar/health_bar_ui.h"
#include "game/hud/level_progress/progress_ui.h"
#include "game/widgets/hud_icons.h"
#include "game/widgets/hud_widgets.h"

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

// Each layer of a health bar sits this much nearer the camera than the one behind it, which is
// enough for the far-to-near sprite order to keep the fill on top even when it has slid left.
constexpr float kHealthBarLayerGap = 0.08f;

rs::SpriteRenderer& AddBarLayer(rs::World& world, rs::Transform& bar, std::string name, const glm::vec3& at,
                                const glm::vec2& size, const glm::vec4& color) {
  rs::SceneObject& layer = world.CreateObject(std::move(name), &bar);
  layer.GetTransform().SetLocalPosition(at);
  auto& sprite = layer.AddComponent<rs::SpriteRenderer>();
  sprite.size = size;
  sprite.color = color;
  return sprite;
}

// An enemy's floating bar: a dark plate with a thin light rim behind the coloured fill.
rs::SceneObject& BuildHealthBar(rs::World& world, rs::Transform* parent, const HudTuning& tuning) {
  rs::SceneObject& root = world.CreateObject(kHealthBarTemplate, parent);
  rs::Transform& t = root.GetTransform();
  t.SetLocalScale(glm::vec3(tuning.healthBarScale));
  const float width = tuning.healthBarMaxWidth;
  // A full fill runs from -kFillShift to width - kFillShift; the plate is centred on it.
  const glm::vec2 plate = glm::vec2(width, tuning.healthBarHeight) + 2.0f * tuning.healthBarBorder;
  const float centre = 0.5f * width - HealthBarUI::kFillShift;
  AddBarLayer(world, t, "Outline", {centre, 0.0f, 0.0f}, plate + 2.0f * tuning.healthBarOutline,
              tuning.healthBarOutlineColor);
  AddBarLayer(world, t, "Plate", {centre, 0.0f, kHealthBarLayerGap}, plate, tuning.healthBarPlateColor);
  rs::SpriteRenderer& fill = AddBarLayer(world, t, "Fill", {0.0f, 0.0f, 2.0f * kHealthBarLayerGap},
                                         {width, tuning.healthBarHeight}, {1.0f, 1.0f, 1.0f, 1.0f});
  // The fill's width is negative while health remains (the quad is mirrored about its pivot):
  // with this pivot its left end stays at -kFillShift while it slides left and narrows.
  fill.pivot = {1.0f - HealthBarUI::kFillShift / width, 0.5f};

  auto& bar = root.AddComponent<HealthBarUI>();
  bar.fill = &fill;
  bar.maxWidth = width;
  bar.SetFill(1.0f);
  return root;
}

}  // namespace

void RegisterHudTemplates(rs::TemplateRegistry& templates, const HudTuning& tuning) {
  templates.Register(kProgressUITemplate, BuildProgressMarker);
  templates.Register(kAmmoUITemplate, BuildAmmoIcon);
  templates.Register(kHealthBarTemplate, [tuning](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
    return BuildHealthBar(world, parent, tuning);
  });
}

void RegisterHudTemplates(rs::TemplateRegistry& templates) { RegisterHudTemplates(templates, LoadHudTuning()); }

}  // namespace game
