/*
 * Assembles chests and safes out of simple shapes and wires them to their money box components.
 * Build makes the kind's materials on its first call, then hands them with the tuning to
 * BuildChest or BuildSafe. Both let BoxRoot set up the collider, tuning, materials and hit sound
 * on the root, hang the visible parts under a turned child, and finally pass the hinge and the
 * flashing renderers to the component. Lid and door sit under empty hinge objects, so turning the
 * hinge swings whatever hangs from it.
 */
#include "game/world/target/money_box_templates.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "game/content/sound/sound_names.h"
#include "game/world/target/chest_box.h"
#include "game/world/target/damageable_body_piece.h"
#include "game/world/target/hit_surface.h"
#include "game/world/target/safe_box.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/shapes.h"

namespace game {

// Inside and money stay null for a chest, whose builder doesn't read them.
struct BoxLook {
  rs::MaterialPtr body, hit, dead, trim, inside, money;
};

namespace {

rs::MaterialPtr Toon(const char* name, const glm::vec3& color) {
  return rs::Material::Create(name, rs::ShaderKind::ToonLit, glm::vec4(color, 1.0f));
}

std::shared_ptr<BoxLook> ChestLook() {
  return std::make_shared<BoxLook>(
      BoxLook{Toon("ChestDefault", {0.62f, 0.4f, 0.2f}), Toon("ChestHit", {1.0f, 0.9f, 0.7f}),
              Toon("ChestDead", {0.35f, 0.27f, 0.2f}), Toon("ChestTrim", {0.95f, 0.75f, 0.2f}), nullptr, nullptr});
}

std::shared_ptr<BoxLook> SafeLook() {
  return std::make_shared<BoxLook>(
      BoxLook{Toon("SafeDefault", {0.35f, 0.45f, 0.55f}), Toon("SafeHit", {0.9f, 0.95f, 1.0f}),
              Toon("SafeDead", {0.25f, 0.27f, 0.3f}), Toon("SafeTrim", {0.95f, 0.78f, 0.25f}),
              Toon("SafeInside", {0.12f, 0.13f, 0.16f}), Toon("SafeMoney", {0.35f, 0.7f, 0.35f})});
}

// The position is in the parent's frame. Without a model the object gets no renderer and serves as
// a pivot, or as a holder for a model added later.
rs::SceneObject& Part(rs::World& world, rs::Transform& parent, const char* name, const glm::vec3& position,
                      rs::ModelPtr model = nullptr) {
  rs::SceneObject& o = world.CreateObject(name, &parent);
  o.GetTransform().SetLocalPosition(position);
  if (model) o.AddComponent<rs::MeshRenderer>(std::move(model));
  return o;
}

rs::ModelPtr One(const rs::MeshPtr& mesh, const rs::MaterialPtr& material, const glm::vec3& at = glm::vec3(0.0f)) {
  auto model = std::make_shared<rs::Model>();
  model->Add(mesh, material, at);
  return model;
}

// The boxes are modelled with their front towards +z; this child turns them half a turn so the
// lid and the door face the box's forward (-z), where the safe's coin fan sprays.
rs::Transform& FacingForward(rs::World& world, rs::Transform& root) {
  rs::SceneObject& model = Part(world, root, "Model", {0, 0, 0});
  // Half a turn about y sends (x, y, z) to (-x, y, -z), so the safe's hinge, modelled at x 0.4,
  // ends up at -0.4 in the root's frame.
  model.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  return model.GetTransform();
}

// The root of a box target: its collider and the body piece shots reach it through.
template <typename Box>
Box& BoxRoot(rs::SceneObject& root, const glm::vec3& size, const BoxLook& look, const MoneyBoxTuning& t,
             std::string_view hitSound) {
  auto& collider = root.AddComponent<rs::physics::BoxCollider>();
  collider.SetSize(size);
  // The root's origin is at the foot of the box, so the collider is raised by half its height:
  // 0.66 for a chest puts the centre at 0.33.
  collider.SetCenter({0, size.y * 0.5f, 0});
  Box& box = root.AddComponent<Box>();
  ApplyTuning(kMoneyBoxTuningTable, t, box);
  box.defaultMaterial = look.body;
  box.hitMaterial = look.hit;
  box.deadMaterial = look.dead;
  root.AddComponent<DamageableBodyPiece>().baseEntity = &box;
  root.AddComponent<HitSurface>().sound = hitSound;
  return box;
}

rs::SceneObject& BuildChest(rs::World& world, rs::Transform* parent, const MoneyBoxTuning& t, const BoxLook& look) {
  // Modelled facing +z; the lid hinges along the back (-z) edge and flips over backwards.
  constexpr glm::vec3 kSize{0.9f, 0.5f, 0.6f};
  constexpr float kLid = 0.16f;
  rs::SceneObject& root = world.CreateObject("Chest", parent);
  // The collider covers the closed lid as well: 0.5 + 0.16 = 0.66 high.
  ChestBox& chest = BoxRoot<ChestBox>(root, {kSize.x, kSize.y + kLid, kSize.z}, look, t, sound::kHitWood);
  rs::Transform& r = FacingForward(world, root.GetTransform());

  rs::SceneObject& body = Part(world, r, "Body", {0, kSize.y * 0.5f, 0}, One(rs::shapes::Box(kSize), look.body));
  rs::SceneObject& hinge = Part(world, r, "Lid", {0, kSize.y, -kSize.z * 0.5f});
  // The offset undoes the hinge's place at the back edge: z -0.3 + 0.3 = 0 centres the panel over
  // the body, while its turning point stays at the edge.
  rs::SceneObject& lidPanel = Part(world, hinge.GetTransform(), "LidPanel", {0, kLid * 0.5f, kSize.z * 0.5f},
                                   One(rs::shapes::Box({kSize.x, kLid, kSize.z}), look.body));
  auto trim = std::make_shared<rs::Model>();
  // Slightly larger than the body, so the bands stand 0.01 proud at front and back and their faces
  // don't coincide with the wood.
  for (float x : {-0.3f, 0.3f})
    trim->Add(rs::shapes::Box({0.07f, kSize.y + 0.01f, kSize.z + 0.02f}), look.trim, {x, 0, 0});
  Part(world, body.GetTransform(), "Bands", {0, 0, 0}, trim);
  // A child of the lid panel, so it swings up with the lid; its back face meets the panel's front
  // at z 0.3.
  Part(world, lidPanel.GetTransform(), "Lock", {0, -0.02f, kSize.z * 0.5f + 0.02f},
       One(rs::shapes::Box({0.12f, 0.14f, 0.04f}), look.trim));
  chest.lid = rs::TransformRef(&hinge.GetTransform());
  // Only these two take the hit and dead materials; bands and lock are left out and keep their
  // trim colour.
  chest.meshRenderers = {body.GetComponent<rs::MeshRenderer>(), lidPanel.GetComponent<rs::MeshRenderer>()};
  return root;
}

rs::SceneObject& BuildSafe(rs::World& world, rs::Transform* parent, const MoneyBoxTuning& t, const BoxLook& look) {
  // Modelled facing +z; the door hinges on the +x edge of the front and swings out towards +z.
  constexpr glm::vec3 kSize{0.8f, 0.95f, 0.75f};
  constexpr float kWall = 0.07f;
  rs::SceneObject& root = world.CreateObject("Safe", parent);
  SafeBox& safe = BoxRoot<SafeBox>(root, kSize, look, t, sound::kHitMetal);
  rs::Transform& r = FacingForward(world, root.GetTransform());

  // An open-fronted shell, so the money shows when the door swings away.
  auto shell = std::make_shared<rs::Model>();
  const float h = kSize.y, w = kSize.x, d = kSize.z;
  // Each wall is moved in by half its thickness to stay flush with the collider: the back one is
  // centred at -(0.75 - 0.07) / 2 = -0.34, with its outer face at -0.375.
  shell->Add(rs::shapes::Box({w, h, kWall}), look.body, {0, 0, -(d - kWall) * 0.5f});
  shell->Add(rs::shapes::Box({kWall, h, d}), look.body, {-(w - kWall) * 0.5f, 0, 0});
  shell->Add(rs::shapes::Box({kWall, h, d}), look.body, {(w - kWall) * 0.5f, 0, 0});
  shell->Add(rs::shapes::Box({w, kWall, d}), look.body, {0, (h - kWall) * 0.5f, 0});
  shell->Add(rs::shapes::Box({w, kWall, d}), look.body, {0, -(h - kWall) * 0.5f, 0});
  rs::SceneObject& body = Part(world, r, "Body", {0, h * 0.5f, 0}, shell);
  // The extra 0.005 is half the panel's thickness, so it lies against the back wall's inner face
  // instead of sinking into it.
  Part(world, body.GetTransform(), "Inside", {0, 0, -d * 0.5f + kWall + 0.005f},
       One(rs::shapes::Box({w - 2 * kWall, h - 2 * kWall, 0.01f}), look.inside));

  // The origin is on top of the shell's floor, so the stacks' heights are measured from there.
  rs::SceneObject& money = Part(world, body.GetTransform(), "Money", {0, -h * 0.5f + kWall, -0.05f});
  auto stacks = std::make_shared<rs::Model>();
  // Each stack is raised by half its own height, so all three stand on the floor: heights 0.09,
  // 0.14 and 0.19 give centres at 0.045, 0.07 and 0.095.
  for (int i = 0; i < 3; ++i)
    stacks->Add(rs::shapes::Box({0.18f, 0.09f + 0.05f * static_cast<float>(i), 0.3f}), look.money,
                {-0.2f + 0.2f * static_cast<float>(i), 0.045f + 0.025f * static_cast<float>(i), 0});
  stacks->Add(rs::shapes::Cylinder(0.06f, 0.04f, 10), look.trim, {0.22f, 0.27f, 0.05f});
  money.AddComponent<rs::MeshRenderer>(stacks);
  safe.moneyRoot = &money;

  rs::SceneObject& hinge = Part(world, r, "Door", {w * 0.5f, h * 0.5f, d * 0.5f});
  // Shifted back by half the width to close the front, and forward by half its thickness so it
  // rests against the shell's edge.
  rs::SceneObject& door = Part(world, hinge.GetTransform(), "DoorPanel", {-w * 0.5f, 0, 0.03f},
                               One(rs::shapes::Box({w, h, 0.06f}), look.body));
  // Hung on the hinge to swing with the door, yet an object of its own, so it can also turn by
  // itself.
  rs::SceneObject& handle = Part(world, hinge.GetTransform(), "Handle", {-w * 0.5f, 0, 0.08f});
  auto wheel = std::make_shared<rs::Model>();
  const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // axis along z
  wheel->Add(rs::shapes::Cylinder(0.05f, 0.04f, 10), look.trim, {0, 0, 0}, glm::vec3(1.0f), facing);
  // Three bars through the centre at 0, 60 and 120 degrees look like six evenly spaced spokes.
  for (int i = 0; i < 3; ++i) {
    const glm::quat spoke = glm::angleAxis(glm::radians(60.0f * static_cast<float>(i)), glm::vec3(0, 0, 1));
    wheel->Add(rs::shapes::Box({0.32f, 0.035f, 0.035f}), look.trim, {0, 0, 0.02f}, glm::vec3(1.0f), spoke);
  }
  handle.AddComponent<rs::MeshRenderer>(wheel);
  // The door's hinge goes into the field that holds the lid's hinge on a chest.
  safe.lid = rs::TransformRef(&hinge.GetTransform());
  safe.handle = rs::TransformRef(&handle.GetTransform());
  safe.meshRenderers = {body.GetComponent<rs::MeshRenderer>(), door.GetComponent<rs::MeshRenderer>()};
  return root;
}

}  // namespace

rs::SceneObject& MoneyBoxTemplate::Build(rs::World& world, rs::Transform* parent) {
  if (!_look) _look = _kind == Kind::Chest ? ChestLook() : SafeLook();
  return _kind == Kind::Chest ? BuildChest(world, parent, _tuning, *_look) : BuildSafe(world, parent, _tuning, *_look);
}

}  // namespace game
