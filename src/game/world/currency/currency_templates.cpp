/*
 * Registers the factory for coin objects: the tuning is loaded once at registration, and the
 * factory gives each new coin a renderer on one shared model.
 */
#include "game/world/currency/currency_templates.h"

#include <memory>
#include <string>

#include "game/content/reading/content_path.h"
#include "game/world/currency/coin_tuning.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"

namespace game {

namespace {

rs::ModelPtr CoinModel(const CoinTuning& t) {
  auto model = std::make_shared<rs::Model>();
  // Half the height of the taller face cylinder, which puts its underside at y 0. With thickness
  // 0.2 and faceRelief 0.05 the centre is at 0.15: the face spans 0 to 0.3 and the rim 0.05 to
  // 0.25.
  const glm::vec3 center{0.0f, t.thickness * 0.5f + t.faceRelief, 0.0f};
  model->Add(rs::shapes::Cylinder(t.radius, t.thickness, t.sides),
             rs::Material::Create("Coin", rs::ShaderKind::ToonLit, glm::vec4(t.color, 1.0f)), center);
  model->Add(rs::shapes::Cylinder(t.faceRadius, t.thickness + 2.0f * t.faceRelief, t.sides),
             rs::Material::Create("CoinFace", rs::ShaderKind::ToonLit, glm::vec4(t.faceColor, 1.0f)), center);
  return model;
}

}  // namespace

void RegisterCurrencyTemplates(rs::TemplateRegistry& templates) {
  const CoinTuning tuning = CoinTuning::Load(ContentPath("templates/currency.json"));
  // A pointer to the model pointer, because the lambda's captures are const: it can still fill the
  // slot, and copies of the lambda share it.
  auto model = std::make_shared<rs::ModelPtr>();
  // Built at the first spawn and shared by every coin of the run.
  templates.Register(std::string(kCoinTemplate),
                     [tuning, model](rs::World& world, rs::Transform* parent) -> rs::SceneObject& {
                       if (!*model) *model = CoinModel(tuning);
                       rs::SceneObject& coin = world.CreateObject(std::string(kCoinTemplate), parent);
                       coin.AddComponent<rs::MeshRenderer>(*model);
                       return coin;
                     });
}

}  // namespace game
