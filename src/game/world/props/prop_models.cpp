/*
 * Builds the prop models from unit primitives, placed by position, scale and sometimes rotation,
 * with toon materials coloured from the tuning records or fixed here. The origins differ and
 * callers depend on them: the barrel, rack and door parts stand at or just above y = 0, boards and
 * logs are centred, and the gate hangs below its origin.
 */
#include "game/world/props/prop_models.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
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
  auto sign = Toon("Barrel_Sign", {0.96f, 0.95f, 0.9f});
  auto flame = Toon("Barrel_Flame", {0.14f, 0.12f, 0.12f});
  const float r = t.radius;
  const float d = r * 2.0f;
  const float h = t.height;
  auto model = std::make_shared<rs::Model>();
  // The drum spans 0.01 to 0.99 of the height, and the lid below starts at 0.99, where it ends.
  model->Add(Unit(Primitive::Cylinder), body, {0, h * 0.5f, 0}, {d, h * 0.98f, d});
  for (float at : {0.06f, 0.3f, 0.7f, 0.94f})
    model->Add(Unit(Primitive::Cylinder), rim, {0, h * at, 0}, {d * 1.05f, h * 0.045f, d * 1.05f});
  // The band covers 0.42 to 0.58 of the height, clear of the hoops at 0.3 and 0.7, and is 2% wider
  // than the drum so that it shows.
  model->Add(Unit(Primitive::Cylinder), band, {0, h * 0.5f, 0}, {d * 1.02f, h * 0.16f, d * 1.02f});
  model->Add(Unit(Primitive::Cylinder), lid, {0, h, 0}, {d * 0.9f, h * 0.02f, d * 0.9f});
  model->Add(Unit(Primitive::Cylinder), rim, {r * 0.45f, h * 1.01f, 0}, {d * 0.18f, h * 0.05f, d * 0.18f});
  // The sign: a white diamond on the band with a dark flame, on both sides so any turn shows one.
  // The plate sinks into the drum so its corners never float off the curve.
  const float plate = r * 0.6f;
  // With r = 1 the plate's corners lie 0.42 to the side, where the drum's surface has curved back
  // to z = 0.91. The plate runs from z = 0.78 to 1.03, so its back stays buried there.
  const float depth = r * 0.25f;
  const glm::quat diamond = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 0, 1));
  for (float side : {1.0f, -1.0f}) {
    // The half turn about y carries both position and rotation to the -z side. In facing * diamond
    // the 45 degree tilt applies first.
    const glm::quat facing = glm::angleAxis(side > 0.0f ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0));
    auto at = [&](float y, float z) { return facing * glm::vec3(0, y, z); };
    model->Add(Unit(Primitive::Box), sign, at(h * 0.5f, r * 1.03f - depth * 0.5f), {plate, plate, depth},
               facing * diamond);
    // A flattened ball and cone make the flame, centred just in front of the plate's face so the
    // plate does not hide them.
    model->Add(Unit(Primitive::Sphere), flame, at(h * 0.5f - plate * 0.12f, r * 1.035f),
               {plate * 0.36f, plate * 0.36f, 0.02f}, facing);
    model->Add(Unit(Primitive::Cone), flame, at(h * 0.5f + plate * 0.16f, r * 1.035f),
               {plate * 0.34f, plate * 0.5f, 0.02f}, facing);
  }
  return model;
}

// A board is half the crate's size wide and full height, so two cover a square face. The frame has
// no upright at -x: a second board turned 180 degrees about z joins there, and the two braces then
// form one diagonal.
rs::ModelPtr CrateBoard(const BoxTuning& t, float thickness) {
  auto frame = Toon("Crate_Frame", t.frameColor);
  auto board = Toon("Crate_Board", t.woodColor);
  const float w = t.size * 0.5f;
  const float h = t.size;
  const float strip = t.size * 0.14f;
  // The frame and the brace stand proud of the board, so where two faces meet their frames
  // close the edge. No two parts share a face (a flying board would flicker there).
  const float hair = 0.01f;
  // For a thickness of 0.1, the back is at -0.04, the board's front at 0.05, the brace's at 0.085
  // and the frame's at 0.11. These steps keep the faces apart, and the brace's ends sink into the
  // frame.
  const float back = -thickness * 0.5f + hair;
  const float frameFront = thickness * 0.5f + thickness * 0.6f;
  const float braceFront = thickness * 0.5f + thickness * 0.35f;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Box), board, {0, 0, 0}, {w - hair, h - hair, thickness});
  const float frameZ = (frameFront + back) * 0.5f;
  const float frameDepth = frameFront - back;
  for (float y : {-1.0f, 1.0f})
    model->Add(Unit(Primitive::Box), frame, {0, y * (h - strip) * 0.5f, frameZ}, {w, strip, frameDepth});
  model->Add(Unit(Primitive::Box), frame, {(w - strip) * 0.5f, 0, frameZ}, {strip, h, frameDepth});
  const glm::vec2 from{-w * 0.5f, 0.0f};
  const glm::vec2 to{w * 0.5f, h * 0.5f};
  const glm::vec2 mid = (from + to) * 0.5f;
  // The brace rises from the middle of the left edge to the top right corner. As w is half of h,
  // both legs equal w and the angle is 45 degrees.
  const float angle = std::atan2(to.y - from.y, to.x - from.x);
  model->Add(Unit(Primitive::Box), frame, {mid.x, mid.y, (braceFront + back) * 0.5f},
             {glm::distance(from, to), strip * 0.8f, braceFront - back}, glm::angleAxis(angle, glm::vec3(0, 0, 1)));
  return model;
}

// The log lies along its local y axis, centred on the origin.
rs::ModelPtr Log(const LogPileTuning& t, float length) {
  auto bark = Toon("Log_Bark", t.barkColor);
  auto cut = Toon("Log_Cut", t.cutColor);
  const float d = t.logRadius * 2.0f;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Cylinder), bark, {0, 0, 0}, {d, length, d});
  // The cut discs straddle the ends, so half of their 0.02 shows, and their smaller diameter
  // leaves a ring of bark.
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
  for (float x : {-1.0f, 1.0f}) {
    // The posts' inner faces are 0.01 outside the width on either side, so the full t.width stays
    // free between them.
    for (float z : {-1.0f, 1.0f})
      model->Add(Unit(Primitive::Box), wood,
                 {x * (w * 0.5f + 0.08f), height * 0.5f + 0.05f, z * (depth * 0.5f - 0.06f)},
                 {0.14f, height + 0.1f, 0.14f});
    for (float y : {0.35f, 0.75f})
      model->Add(Unit(Primitive::Box), light, {x * (w * 0.5f + 0.08f), height * y, 0}, {0.08f, 0.12f, depth - 0.1f});
  }
  // Boards close the -z side, while +z stays open. Each is 0.24 of the height at a spacing of 0.3,
  // which leaves gaps of 0.06.
  for (float y : {0.2f, 0.5f, 0.8f})
    model->Add(Unit(Primitive::Box), light, {0, height * y, -depth * 0.5f + 0.04f}, {w + 0.1f, height * 0.24f, 0.05f});
  return model;
}

// The parts extend down from y = 0, so rotating the model about its origin swings the gate from
// its top edge.
rs::ModelPtr LogGate(const LogPileTuning& t, float height) {
  auto planks = Toon("LogGate_Planks", glm::mix(t.frameColor, t.cutColor, 0.5f));
  auto battens = Toon("LogGate_Battens", t.frameColor);
  auto model = std::make_shared<rs::Model>();
  for (float y : {0.12f, 0.5f, 0.88f})
    model->Add(Unit(Primitive::Box), planks, {0, -height * y, 0}, {t.width + 0.1f, height * 0.16f, 0.05f});
  for (float x : {-0.35f, 0.35f})
    model->Add(Unit(Primitive::Box), battens, {t.width * x, -height * 0.5f, 0.03f}, {0.1f, height, 0.04f});
  return model;
}

// The hinge edge is at x = 0 and the leaf reaches towards +x, or -x when mirrored, so a turn about
// the origin swings it like a door.
rs::ModelPtr DoorLeaf(const DoorTuning& t, bool mirrored) {
  auto leaf = Toon("Door_Leaf", t.leafColor);
  auto panel = Toon("Door_Panel", glm::mix(t.leafColor, glm::vec3(1.0f), 0.3f));
  auto handle = Toon("Door_Handle", {0.92f, 0.78f, 0.3f});
  const float side = mirrored ? -1.0f : 1.0f;
  // A doorway 2 wide gives leaves of 0.97, which leaves 0.06 between them when they hang at its
  // sides. The height loses 0.04, split between floor and lintel.
  const float w = t.width * 0.5f - 0.03f;
  const float h = t.height - 0.04f;
  auto model = std::make_shared<rs::Model>();
  model->Add(Unit(Primitive::Box), leaf, {side * w * 0.5f, h * 0.5f + 0.02f, 0}, {w, h, 0.12f});
  for (float y : {0.3f, 0.72f})
    model->Add(Unit(Primitive::Box), panel, {side * w * 0.5f, h * y, 0}, {w * 0.7f, h * 0.32f, 0.14f});
  // The handle is deeper than the leaf and panels, so one sphere sticks out on both faces.
  model->Add(Unit(Primitive::Sphere), handle, {side * w * 0.88f, h * 0.5f, 0}, {0.12f, 0.12f, 0.24f});
  return model;
}

rs::ModelPtr DoorFrame(const DoorTuning& t) {
  auto frame = Toon("Door_Frame", t.frameColor);
  const float w = t.width;
  const float h = t.height;
  auto model = std::make_shared<rs::Model>();
  // The opening keeps the exact tuned size: for a width of 2 the posts run from 1.0 to 1.24 on
  // either side, and the lintel starts at h and spans 2.48 to cover both.
  for (float x : {-1.0f, 1.0f})
    model->Add(Unit(Primitive::Box), frame, {x * (w * 0.5f + 0.12f), (h + 0.24f) * 0.5f, 0}, {0.24f, h + 0.24f, 0.3f});
  model->Add(Unit(Primitive::Box), frame, {0, h + 0.12f, 0}, {w + 0.48f, 0.24f, 0.3f});
  return model;
}

}  // namespace game::prop_models
