/*
 * Assembles props from unit boxes, cylinders and spheres, each added to a model with a material,
 * an offset and a size. The builders share no state: each call creates new materials and a new
 * model. Their origins differ, and placement depends on them. The barrel, rack and door parts rise
 * from the ground at y 0, the crate piece and log are centred on the origin, and the gate hangs
 * below it.
 */
#include "game/target/destructible/prop_models.h"

#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/shapes.h"

namespace game::prop_models {

namespace {

using rs::shapes::Primitive;
using rs::shapes::Unit;

rs::MaterialPtr Toon(std::string name, const glm::vec3& color) {
  return rs::Material::Create(std::move(name), rs::ShaderKind::ToonLit, glm::vec4(color, 1.0f));
}

glm::vec3 Darker(const glm::vec3& color, float factor) { return color * factor; }

}  // namespace

rs::ModelPtr Barrel(const BarrelTuning& t) {
  auto body = Toon("Barrel_Body", t.bodyColor);
  auto rim = Toon("Barrel_Rim", Darker(t.bodyColor, 0.55f));
  auto band = Toon("Barrel_Band", t.bandColor);
  auto lid = Toon("Barrel_Lid", {0.3f, 0.3f, 0.33f});
  const float d = t.radius * 2.0f;
  const float h = t.height;
  auto model = std::make_shared<rs::Model>();
  // Diameters step outwards so that the rings show: with a radius of 0.3 the body is 0.6 across,
  // the band 0.612 and the rims 0.63.
  model->Add(Unit(Primitive::Cylinder), body, {0, h * 0.5f, 0}, {d, h * 0.98f, d});
  for (float at : {0.06f, 0.3f, 0.7f, 0.94f})
    model->Add(Unit(Primitive::Cylinder), rim, {0, h * at, 0}, {d * 1.05f, h * 0.045f, d * 1.05f});
  model->Add(Unit(Primitive::Cylinder), band, {0, h * 0.5f, 0}, {d * 1.02f, h * 0.16f, d * 1.02f});
  // The body ends at 0.99 of the height and the lid fills 0.99 to 1.01, so it rests on top. The
  // small off-centre cap that follows reaches 1.035 and stays visible above it.
  model->Add(Unit(Primitive::Cylinder), lid, {0, h, 0}, {d * 0.9f, h * 0.02f, d * 0.9f});
  model->Add(Unit(Primitive::Cylinder), rim, {t.radius * 0.45f, h * 1.01f, 0}, {d * 0.18f, h * 0.05f, d * 0.18f});
  return model;
}

rs::ModelPtr CratePiece(const BoxTuning& t, float edge) {
  auto frame = Toon("Crate_Frame", t.frameColor);
  auto boards = Toon("Crate_Boards", t.woodColor);
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Box), frame, {0, 0, 0}, glm::vec3(edge));
  // One slab through the cube per axis: each pokes out of the two faces it crosses, leaving
  // the frame showing round the edges.
  const float inner = edge * 0.78f;
  // With an edge of 1 the boards stand out 0.015 from each face and leave a frame border 0.11
  // wide. Without that overhang the two colours would lie in the same plane and flicker.
  const float out = edge * 1.03f;
  model->Add(Unit(Primitive::Box), boards, {0, 0, 0}, {out, inner, inner});
  model->Add(Unit(Primitive::Box), boards, {0, 0, 0}, {inner, out, inner});
  model->Add(Unit(Primitive::Box), boards, {0, 0, 0}, {inner, inner, out});
  return model;
}

// The log's axis is local y, so whoever places it must turn it to lie flat. The end discs are
// centred on the end faces and stand out by 0.01; being narrower than the log, they leave a ring
// of bark.
rs::ModelPtr Log(const LogPileTuning& t, float length) {
  auto bark = Toon("Log_Bark", t.barkColor);
  auto cut = Toon("Log_Cut", t.cutColor);
  const float d = t.logRadius * 2.0f;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Cylinder), bark, {0, 0, 0}, {d, length, d});
  for (float end : {-0.5f, 0.5f})
    model->Add(Unit(Primitive::Cylinder), cut, {0, length * end, 0}, {d * 0.86f, 0.02f, d * 0.86f});
  return model;
}

rs::ModelPtr LogRack(const LogPileTuning& t, float depth, float height) {
  auto wood = Toon("LogRack_Wood", t.frameColor);
  auto light = Toon("LogRack_Boards", glm::mix(t.frameColor, t.cutColor, 0.35f));
  const float w = t.width;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Box), wood, {0, 0.04f, 0}, {w + 0.3f, 0.08f, depth});
  // Posts are 0.14 thick and centred 0.08 outside half the width, so their inner faces clear it by
  // 0.01: a width of 2 puts them at 1.01. The thinner side boards stay within the posts'
  // thickness.
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f})
      model->Add(Unit(Primitive::Box), wood, {x * (w * 0.5f + 0.08f), height * 0.5f + 0.05f, z * (depth * 0.5f - 0.06f)},
                 {0.14f, height + 0.1f, 0.14f});
    for (float y : {0.35f, 0.75f})
      model->Add(Unit(Primitive::Box), light, {x * (w * 0.5f + 0.08f), height * y, 0}, {0.08f, 0.12f, depth - 0.1f});
  }
  // Boards close the -z side only; the +z side stays open between the posts.
  for (float y : {0.2f, 0.5f, 0.8f})
    model->Add(Unit(Primitive::Box), light, {0, height * y, -depth * 0.5f + 0.04f}, {w + 0.1f, height * 0.24f, 0.05f});
  return model;
}

// The origin is the middle of the top edge and the parts extend down from it, so rotating the
// object swings the gate about that edge.
rs::ModelPtr LogGate(const LogPileTuning& t, float height) {
  auto planks = Toon("LogGate_Planks", glm::mix(t.frameColor, t.cutColor, 0.5f));
  auto battens = Toon("LogGate_Battens", t.frameColor);
  auto model = std::make_shared<rs::Model>();
  for (float y : {0.17f, 0.5f, 0.83f})
    model->Add(Unit(Primitive::Box), planks, {0, -height * y, 0}, {t.width + 0.1f, height * 0.26f, 0.05f});
  // The battens reach from z 0.01 to 0.05 while the planks end at 0.025, so they stand out on the
  // +z side only.
  for (float x : {-0.35f, 0.35f})
    model->Add(Unit(Primitive::Box), battens, {t.width * x, -height * 0.5f, 0.03f}, {0.1f, height, 0.04f});
  return model;
}

// The origin is at the foot of the hinge edge, so a yaw opens the leaf. It extends along +x, or
// along -x when mirrored.
rs::ModelPtr DoorLeaf(const DoorTuning& t, bool mirrored) {
  auto leaf = Toon("Door_Leaf", t.leafColor);
  auto panel = Toon("Door_Panel", glm::mix(t.leafColor, glm::vec3(1.0f), 0.3f));
  auto handle = Toon("Door_Handle", {0.92f, 0.78f, 0.3f});
  const float side = mirrored ? -1.0f : 1.0f;
  // Each leaf is 0.03 short of half the opening: with a width of 2 it measures 0.97, and two
  // leaves hinged at the sides leave a gap of 0.06 in the middle. The height leaves 0.02 free at
  // top and bottom.
  const float w = t.width * 0.5f - 0.03f;
  const float h = t.height - 0.04f;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Box), leaf, {side * w * 0.5f, h * 0.5f + 0.02f, 0}, {w, h, 0.12f});
  for (float y : {0.3f, 0.72f})
    model->Add(Unit(Primitive::Box), panel, {side * w * 0.5f, h * y, 0}, {w * 0.7f, h * 0.32f, 0.14f});
  // The handle sits near the free edge and is deeper than the leaf, so one sphere shows on both
  // sides.
  model->Add(Unit(Primitive::Sphere), handle, {side * w * 0.88f, h * 0.5f, 0}, {0.12f, 0.12f, 0.24f});
  return model;
}

rs::ModelPtr DoorFrame(const DoorTuning& t) {
  auto frame = Toon("Door_Frame", t.frameColor);
  const float w = t.width;
  const float h = t.height;
  auto model = std::make_shared<rs::Model>();
  // Each post is 0.24 wide and centred 0.12 outside the opening, so the full door width stays
  // free. The lintel starts at the door height and spans both posts: for a width of 2 it is 2.48
  // long.
  for (float x : {-1.0f, 1.0f})
    model->Add(Unit(Primitive::Box), frame, {x * (w * 0.5f + 0.12f), (h + 0.24f) * 0.5f, 0}, {0.24f, h + 0.24f, 0.3f});
  model->Add(Unit(Primitive::Box), frame, {0, h + 0.12f, 0}, {w + 0.48f, 0.24f, 0.3f});
  return model;
}

}  // namespace game::prop_models
