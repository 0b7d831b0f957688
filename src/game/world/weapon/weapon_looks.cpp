/*
 * Builds the looks of three guns out of boxes, cylinders and cones, in a frame where the barrel
 * points along -z and y is up. Each gun function makes a fixed frame, a separate slide with its
 * rest position, and four upgrade rows; Row sets a row's type and mount, then a part builder fills
 * its four models, one per level. Shape does the composing and scaling, and Colors supplies the
 * shared materials. GetWeaponLook builds the whole set on its first call and hands out references
 * to it.
 */
#include "game/world/weapon/weapon_looks.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "platform/render/material.h"
#include "platform/render/shapes.h"

namespace game {

namespace {

using rs::shapes::Primitive;
using rs::shapes::Unit;

// The members' initialisers create the materials, so constructing a Palette is what makes them.
// Lens and glass are Unlit and keep their full colour whatever the lighting, while the rest are
// ToonLit.
struct Palette {
  rs::MaterialPtr steel = rs::Material::Create("Weapon_Steel", rs::ShaderKind::ToonLit, {0.70f, 0.72f, 0.76f, 1.0f});
  rs::MaterialPtr gunmetal =
      rs::Material::Create("Weapon_Gunmetal", rs::ShaderKind::ToonLit, {0.24f, 0.25f, 0.28f, 1.0f});
  rs::MaterialPtr black = rs::Material::Create("Weapon_Black", rs::ShaderKind::ToonLit, {0.10f, 0.10f, 0.12f, 1.0f});
  rs::MaterialPtr wood = rs::Material::Create("Weapon_Wood", rs::ShaderKind::ToonLit, {0.56f, 0.32f, 0.16f, 1.0f});
  rs::MaterialPtr tan = rs::Material::Create("Weapon_Tan", rs::ShaderKind::ToonLit, {0.74f, 0.62f, 0.42f, 1.0f});
  rs::MaterialPtr shell = rs::Material::Create("Weapon_Shell", rs::ShaderKind::ToonLit, {0.82f, 0.16f, 0.12f, 1.0f});
  rs::MaterialPtr brass = rs::Material::Create("Weapon_Brass", rs::ShaderKind::ToonLit, {0.88f, 0.68f, 0.26f, 1.0f});
  rs::MaterialPtr lens = rs::Material::Create("Weapon_RedDot", rs::ShaderKind::Unlit, {1.0f, 0.18f, 0.12f, 1.0f});
  rs::MaterialPtr glass = rs::Material::Create("Weapon_Glass", rs::ShaderKind::Unlit, {0.30f, 0.75f, 0.95f, 1.0f});
  // One colour per part level, so an upgrade reads at a glance.
  std::array<rs::MaterialPtr, 4> level = {
      rs::Material::Create("Weapon_Level0", rs::ShaderKind::ToonLit, {0.38f, 0.39f, 0.43f, 1.0f}),
      rs::Material::Create("Weapon_Level1", rs::ShaderKind::ToonLit, {0.18f, 0.64f, 0.48f, 1.0f}),
      rs::Material::Create("Weapon_Level2", rs::ShaderKind::ToonLit, {0.22f, 0.45f, 0.88f, 1.0f}),
      rs::Material::Create("Weapon_Level3", rs::ShaderKind::ToonLit, {0.96f, 0.76f, 0.22f, 1.0f}),
  };
};

// One palette, made on first use and kept to the end of the program. Models share its materials,
// so changing one material would show on every gun that uses it.
const Palette& Colors() {
  static const Palette palette;
  return palette;
}

// Takes degrees; glm's quaternion constructor wants radians.
glm::quat Euler(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

// Composes one model from unit primitives, all sizes scaled by `scale` (the same part design
// serves a pistol and a long gun).
class Shape {
 public:
  // The scale applies to centres and sizes alike, so a design keeps its proportions about its own
  // origin; angles are untouched. Mount points are set in Row and are not scaled.
  explicit Shape(float scale = 1.0f) : _scale(scale) {}

  // Returns the shape itself so that calls can be chained; a temporary Shape lives to the end of
  // that expression, so Build has to close the same chain.
  Shape& Box(const rs::MaterialPtr& m, glm::vec3 center, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
    _model->Add(Unit(Primitive::Box), m, center * _scale, size * _scale, Euler(euler));
    return *this;
  }
  // A cylinder along z.
  Shape& TubeZ(const rs::MaterialPtr& m, glm::vec3 center, float radius, float length) {
    // The unit cylinder stands along y, and a quarter turn about x lays it along z.
    return Cylinder(m, center, radius, length, {90.0f, 0.0f, 0.0f});
  }
  Shape& TubeY(const rs::MaterialPtr& m, glm::vec3 center, float radius, float length) {
    return Cylinder(m, center, radius, length, {0.0f, 0.0f, 0.0f});
  }
  Shape& TubeX(const rs::MaterialPtr& m, glm::vec3 center, float radius, float length) {
    return Cylinder(m, center, radius, length, {0.0f, 0.0f, 90.0f});
  }
  // A cone whose tip points along -z.
  Shape& NoseZ(const rs::MaterialPtr& m, glm::vec3 center, float radius, float length) {
    // The unit cone's tip points up y, so the turn is -90 degrees here: +90 would aim the tip
    // backwards along +z.
    _model->Add(Unit(Primitive::Cone), m, center * _scale, glm::vec3(2 * radius, length, 2 * radius) * _scale,
                Euler({-90.0f, 0.0f, 0.0f}));
    return *this;
  }
  Shape& Cylinder(const rs::MaterialPtr& m, glm::vec3 center, float radius, float length, glm::vec3 euler) {
    // The unit cylinder is 1 across and 1 long, so the diameter, twice the radius, scales x and z
    // and the length scales y. A radius of 0.016 gives 0.032.
    _model->Add(Unit(Primitive::Cylinder), m, center * _scale, glm::vec3(2 * radius, length, 2 * radius) * _scale,
                Euler(euler));
    return *this;
  }
  // Gives the model away and leaves the shape without one, so Build is the last call on a Shape;
  // adding a primitive afterwards would go through a null pointer.
  rs::ModelPtr Build() { return std::move(_model); }
  float Scale() const { return _scale; }

 private:
  float _scale;
  std::shared_ptr<rs::Model> _model = std::make_shared<rs::Model>();
};

// Muzzle devices, from the plain crown to a long gold suppressor; they grow along -z.
void Muzzles(PartRowLook& row, float s) {
  // The origin is the mount on the barrel's end, and every device starts at z 0 and runs forward
  // from it.
  const Palette& c = Colors();
  const auto& L = c.level;
  row.models[0] = Shape(s).TubeZ(L[0], {0, 0, -0.01f}, 0.011f, 0.02f).Build();
  row.models[1] = Shape(s)
                      .TubeZ(L[1], {0, 0, -0.02f}, 0.014f, 0.04f)
                      .Box(c.black, {0, 0.012f, -0.016f}, {0.006f, 0.006f, 0.008f})
                      .Box(c.black, {0, 0.012f, -0.03f}, {0.006f, 0.006f, 0.008f})
                      .Build();
  row.models[2] = Shape(s)
                      .TubeZ(L[2], {0, 0, -0.03f}, 0.016f, 0.06f)
                      .Box(L[2], {0.019f, 0, -0.036f}, {0.008f, 0.022f, 0.034f})
                      .Box(L[2], {-0.019f, 0, -0.036f}, {0.008f, 0.022f, 0.034f})
                      .TubeZ(c.black, {0, 0, -0.061f}, 0.012f, 0.004f)
                      .Build();
  row.models[3] = Shape(s)
                      .TubeZ(L[3], {0, 0, -0.06f}, 0.02f, 0.12f)
                      .TubeZ(c.black, {0, 0, -0.012f}, 0.022f, 0.01f)
                      .TubeZ(c.black, {0, 0, -0.108f}, 0.022f, 0.01f)
                      .Build();
  // How far each device reaches in front of the mount, written by hand to match the models above,
  // so a changed length has to be changed here too. The third counts the black disc at the front,
  // hence 0.062 for a tube of 0.06. They are scaled like the models: the shotgun's longest tip is
  // -0.12 * 1.15 = -0.138.
  const float lengths[4] = {0.02f, 0.04f, 0.062f, 0.12f};
  for (size_t i = 0; i < 4; ++i) row.tips[i] = glm::vec3(0, 0, -lengths[i] * s);
}

// Sights on the top of the gun: iron sights, a red dot, a short scope, a long gold scope.
void Scopes(PartRowLook& row, float s, float sightSpan) {
  // The origin lies on the gun's top surface, and the parts that carry each sight stand on y 0.
  const Palette& c = Colors();
  const auto& L = c.level;
  // sightSpan is half the distance between front and rear sight, before scaling, and only the iron
  // sights use it. The two rear posts leave a gap of 0.008, in which the front post of 0.005
  // shows.
  row.models[0] = Shape(s)
                      .Box(L[0], {0, 0.008f, -sightSpan}, {0.005f, 0.016f, 0.006f})
                      .Box(L[0], {0.006f, 0.007f, sightSpan}, {0.004f, 0.014f, 0.006f})
                      .Box(L[0], {-0.006f, 0.007f, sightSpan}, {0.004f, 0.014f, 0.006f})
                      .Build();
  // The lens reaches 0.0015 beyond the frame's front face, so the two surfaces do not coincide and
  // flicker; the glass of both scopes below stands out by the same amount.
  row.models[1] = Shape(s)
                      .Box(L[1], {0, 0.006f, 0}, {0.022f, 0.012f, 0.034f})
                      .Box(L[1], {0, 0.024f, -0.008f}, {0.024f, 0.024f, 0.006f})
                      .Box(c.lens, {0, 0.024f, -0.0115f}, {0.016f, 0.016f, 0.002f})
                      .Build();
  row.models[2] = Shape(s)
                      .Box(c.black, {0, 0.008f, 0.026f}, {0.012f, 0.016f, 0.01f})
                      .Box(c.black, {0, 0.008f, -0.026f}, {0.012f, 0.016f, 0.01f})
                      .TubeZ(L[2], {0, 0.026f, 0}, 0.013f, 0.11f)
                      .TubeZ(L[2], {0, 0.026f, -0.062f}, 0.018f, 0.022f)
                      .TubeZ(c.glass, {0, 0.026f, -0.0735f}, 0.014f, 0.002f)
                      .Build();
  row.models[3] = Shape(s)
                      .Box(c.black, {0, 0.01f, 0.035f}, {0.014f, 0.02f, 0.012f})
                      .Box(c.black, {0, 0.01f, -0.035f}, {0.014f, 0.02f, 0.012f})
                      .TubeZ(L[3], {0, 0.032f, 0}, 0.016f, 0.16f)
                      .TubeZ(L[3], {0, 0.032f, -0.09f}, 0.023f, 0.03f)
                      .TubeZ(L[3], {0, 0.032f, 0.085f}, 0.02f, 0.02f)
                      .TubeZ(c.glass, {0, 0.032f, -0.1055f}, 0.019f, 0.002f)
                      .TubeY(c.black, {0, 0.052f, 0}, 0.007f, 0.012f)
                      .Build();
}

// Box magazines hanging down from the mount, longer with each level and a drum at the top.
void BoxMagazines(PartRowLook& row, float s, float baseLength, float width, float depth) {
  // The origin is the top of the magazine, and everything hangs below it.
  const Palette& c = Colors();
  const auto& L = c.level;
  // The growth has a fixed part, so a short base still gains visible length. A base of 0.11 gives
  // a step of 0.0585 and lengths of 0.11, 0.1685 and 0.227; a base of 0.012 gives 0.012, 0.0362
  // and 0.0604.
  const float step = baseLength * 0.35f + 0.02f;
  for (size_t i = 0; i < 3; ++i) {
    const float length = baseLength + step * static_cast<float>(i);
    // The box is centred half its length down, which puts its top at the mount; the black plate
    // starts where the box ends.
    row.models[i] = Shape(s)
                        .Box(L[i], {0, -length / 2, 0}, {width, length, depth})
                        .Box(c.black, {0, -length - 0.004f, 0}, {width + 0.004f, 0.008f, depth + 0.006f})
                        .Build();
  }
  const float neck = baseLength * 0.6f;
  const float drum = baseLength * 0.55f + 0.02f;
  // The drum's centre lies only 0.8 of its radius below the neck, so the two overlap and leave no
  // gap. The black hub is slightly wider than the drum and so shows on both sides. With a base of
  // 0.11 the neck is 0.066 long and the drum's radius 0.0805.
  row.models[3] = Shape(s)
                      .Box(L[3], {0, -neck / 2, 0}, {width, neck, depth})
                      .TubeX(L[3], {0, -neck - drum * 0.8f, 0}, drum, width * 2.2f)
                      .TubeX(c.black, {0, -neck - drum * 0.8f, 0}, drum * 0.45f, width * 2.3f)
                      .Build();
}

// Shell holders on the shotgun's side: 2, 3, 4 and 6 shells.
void ShellCarriers(PartRowLook& row, float s) {
  const Palette& c = Colors();
  const int counts[4] = {2, 3, 4, 6};
  for (size_t i = 0; i < 4; ++i) {
    // The distance from shell to shell; the brass is 0.016 across, which leaves 0.002 between
    // neighbours.
    const float pitch = 0.018f;
    const float span = pitch * static_cast<float>(counts[i]);
    Shape shape(s);
    shape.Box(c.level[i], {0.004f, 0, 0}, {0.008f, 0.04f, span + 0.006f});
    for (int n = 0; n < counts[i]; ++n) {
      // Centres the row on z 0: two shells span 0.036 and sit at -0.009 and 0.009. The half pitch
      // puts each shell in the middle of its share of the span.
      const float z = -span / 2 + pitch * (static_cast<float>(n) + 0.5f);
      // The shell sinks 0.0015 into the plate, whose outer face is at x 0.008, so it does not
      // float beside it.
      shape.TubeY(c.shell, {0.014f, 0.002f, z}, 0.0075f, 0.032f).TubeY(c.brass, {0.014f, -0.017f, z}, 0.008f, 0.008f);
    }
    row.models[i] = shape.Build();
  }
}

// Under-barrel rocket launchers: a bare rail, then one, two and three tubes with red noses.
void Launchers(PartRowLook& row, float s) {
  const Palette& c = Colors();
  const auto& L = c.level;
  // The rail's top is at y 0, flush with the underside it is mounted to.
  auto rail = [&](Shape& shape, size_t level) { shape.Box(L[level], {0, -0.004f, 0}, {0.016f, 0.008f, 0.08f}); };
  auto tube = [&](Shape& shape, size_t level, glm::vec3 at) {
    // The black ring at the back and the nose at the front each start 0.001 inside the tube, so no
    // gap opens between the pieces.
    shape.TubeZ(L[level], at, 0.016f, 0.12f).TubeZ(c.black, at + glm::vec3(0, 0, 0.062f), 0.017f, 0.006f);
    shape.NoseZ(c.shell, at + glm::vec3(0, 0, -0.07f), 0.013f, 0.022f);
  };
  Shape bare(s);
  rail(bare, 0);
  row.models[0] = bare.Build();
  // Tube centres for levels 1 to 3, read with level - 1 because level 0 has none. Centres must
  // stay more than 0.032 apart, twice the tube's radius, or the tubes cut into each other: the
  // pair is 0.034 apart, and the lower tube of the three about 0.035 from the upper ones.
  const std::array<std::vector<glm::vec3>, 3> layouts = {
      std::vector<glm::vec3>{{0, -0.026f, 0}}, std::vector<glm::vec3>{{-0.017f, -0.026f, 0}, {0.017f, -0.026f, 0}},
      std::vector<glm::vec3>{{-0.018f, -0.024f, 0}, {0.018f, -0.024f, 0}, {0, -0.054f, 0}}};
  for (size_t level = 1; level < 4; ++level) {
    Shape shape(s);
    rail(shape, level);
    for (const glm::vec3& at : layouts[level - 1]) tube(shape, level, at);
    row.models[level] = shape.Build();
  }
}

// Fills in the placement only; the models, and a muzzle row's tips, stay empty until a part
// builder has run on the row.
PartRowLook Row(WeaponPartType type, std::string group, glm::vec3 mount, glm::vec3 euler = glm::vec3(0.0f)) {
  PartRowLook row;
  row.type = type;
  row.groupName = std::move(group);
  row.mount = mount;
  row.mountEuler = euler;
  return row;
}

// The four rows stand in the same order in all three guns: muzzle, scope, magazine, launcher.
WeaponLook Pistol() {
  const Palette& c = Colors();
  WeaponLook look;
  look.frame = Shape()
                   .Box(c.gunmetal, {0, 0.004f, -0.07f}, {0.028f, 0.02f, 0.2f})            // frame under the slide
                   .Box(c.black, {0, -0.06f, 0.022f}, {0.03f, 0.13f, 0.05f}, {-14, 0, 0})  // grip
                   .Box(c.gunmetal, {0, -0.026f, -0.045f}, {0.006f, 0.006f, 0.05f})        // trigger guard
                   .Box(c.gunmetal, {0, -0.012f, -0.07f}, {0.006f, 0.03f, 0.006f})
                   .Box(c.black, {0, -0.012f, -0.035f}, {0.005f, 0.018f, 0.006f})  // trigger
                   .Build();
  look.slide = Shape()
                   .Box(c.steel, {0, 0, 0}, {0.032f, 0.036f, 0.26f})
                   .Box(c.gunmetal, {0, 0.0f, 0.1f}, {0.034f, 0.026f, 0.004f})
                   .Box(c.gunmetal, {0, 0.0f, 0.09f}, {0.034f, 0.026f, 0.004f})
                   .Box(c.black, {0, 0.015f, 0.134f}, {0.012f, 0.012f, 0.012f})  // hammer
                   .TubeZ(c.black, {0, 0.004f, -0.131f}, 0.008f, 0.004f)         // bore
                   .Build();
  // The mounts below follow from this rest position: the slide's front is at -0.08 - 0.13 = -0.21
  // and its top at 0.032 + 0.018 = 0.05, so moving or resizing the slide means moving the muzzle
  // and scope mounts.
  look.slidePosition = {0, 0.032f, -0.08f};
  look.rows[0] = Row(WeaponPartType::MUZZLE, "Muzzles", {0, 0.036f, -0.21f});
  Muzzles(look.rows[0], 1.0f);
  look.rows[1] = Row(WeaponPartType::SCOPE, "Scopes", {0, 0.05f, -0.07f});
  Scopes(look.rows[1], 1.0f, 0.1f);
  // Shares the grip's tilt of -14 degrees and sits at its lower end: half the grip's length,
  // 0.065, along the tilted axis leads from its centre to about y -0.123, z 0.038.
  look.rows[2] = Row(WeaponPartType::MAGAZINE, "Magazine", {0, -0.122f, 0.038f}, {-14, 0, 0});
  BoxMagazines(look.rows[2], 1.0f, 0.012f, 0.026f, 0.044f);
  look.rows[3] = Row(WeaponPartType::LAUNCHER, "Launchers", {0, -0.006f, -0.12f});
  Launchers(look.rows[3], 0.9f);
  return look;
}

WeaponLook PumpShotgun() {
  const Palette& c = Colors();
  WeaponLook look;
  look.frame = Shape()
                   .Box(c.gunmetal, {0, 0.022f, -0.02f}, {0.042f, 0.062f, 0.2f})          // receiver
                   .TubeZ(c.gunmetal, {0, 0.04f, -0.36f}, 0.012f, 0.48f)                  // barrel
                   .TubeZ(c.black, {0, 0.012f, -0.33f}, 0.01f, 0.42f)                     // tube magazine
                   .Box(c.wood, {0, -0.005f, 0.22f}, {0.038f, 0.062f, 0.3f}, {6, 0, 0})   // stock
                   .Box(c.black, {0, -0.01f, 0.375f}, {0.04f, 0.09f, 0.012f}, {6, 0, 0})  // butt pad
                   .Box(c.wood, {0, -0.05f, 0.1f}, {0.032f, 0.09f, 0.045f}, {-22, 0, 0})  // grip
                   .Box(c.gunmetal, {0, -0.02f, 0.03f}, {0.006f, 0.006f, 0.06f})          // trigger guard
                   .Box(c.black, {0, 0.052f, -0.6f}, {0.004f, 0.008f, 0.006f})            // bead sight
                   .Build();
  look.slide = Shape()
                   .TubeZ(c.wood, {0, 0, 0}, 0.021f, 0.17f)
                   .Box(c.black, {0, 0, -0.05f}, {0.045f, 0.02f, 0.006f})
                   .Box(c.black, {0, 0, 0.0f}, {0.045f, 0.02f, 0.006f})
                   .Box(c.black, {0, 0, 0.05f}, {0.045f, 0.02f, 0.006f})
                   .Build();
  // At the tube magazine's height, so the wooden fore-end wraps around the tube and stays centred
  // on it when moved along z.
  look.slidePosition = {0, 0.012f, -0.3f};
  // The barrel's front end: -0.36 - 0.48 / 2 = -0.6.
  look.rows[0] = Row(WeaponPartType::MUZZLE, "Muzzles", {0, 0.04f, -0.6f});
  Muzzles(look.rows[0], 1.15f);
  look.rows[1] = Row(WeaponPartType::SCOPE, "Scopes", {0, 0.053f, -0.03f});
  Scopes(look.rows[1], 1.15f, 0.08f);
  // x 0.021 is half the receiver's width of 0.042, which puts the shell plate flat on its right
  // side.
  look.rows[2] = Row(WeaponPartType::MAGAZINE, "Magazines", {0.021f, 0.022f, -0.02f});
  ShellCarriers(look.rows[2], 1.0f);
  // Ahead of the fore-end: at scale 1.1 the launcher's back ring ends near z -0.3985, just clear
  // of the fore-end's front at -0.385.
  look.rows[3] = Row(WeaponPartType::LAUNCHER, "Launchers", {0, -0.01f, -0.47f});
  Launchers(look.rows[3], 1.1f);
  return look;
}

WeaponLook AssaultRifle() {
  const Palette& c = Colors();
  WeaponLook look;
  look.frame = Shape()
                   .Box(c.black, {0, 0.03f, -0.03f}, {0.036f, 0.046f, 0.26f})            // upper receiver
                   .Box(c.gunmetal, {0, -0.005f, -0.02f}, {0.032f, 0.036f, 0.16f})       // lower receiver
                   .Box(c.black, {0, 0.056f, -0.03f}, {0.018f, 0.008f, 0.22f})           // top rail
                   .Box(c.tan, {0, 0.03f, -0.27f}, {0.046f, 0.046f, 0.22f})              // handguard
                   .TubeZ(c.gunmetal, {0, 0.03f, -0.47f}, 0.008f, 0.18f)                 // barrel
                   .Box(c.black, {0, 0.06f, -0.4f}, {0.008f, 0.04f, 0.01f})              // front sight post
                   .Box(c.tan, {0, 0.012f, 0.22f}, {0.036f, 0.06f, 0.22f})               // stock
                   .Box(c.black, {0, 0.012f, 0.335f}, {0.038f, 0.074f, 0.012f})          // butt pad
                   .Box(c.tan, {0, -0.05f, 0.06f}, {0.028f, 0.08f, 0.04f}, {-20, 0, 0})  // pistol grip
                   .Box(c.gunmetal, {0, -0.028f, 0.0f}, {0.006f, 0.006f, 0.06f})         // trigger guard
                   .Build();
  look.slide = Shape()
                   .Box(c.gunmetal, {0, 0, 0}, {0.03f, 0.01f, 0.03f})
                   .Box(c.gunmetal, {0.0f, 0, 0.018f}, {0.05f, 0.01f, 0.008f})
                   .Build();
  look.slidePosition = {0, 0.05f, 0.085f};
  // The mounts touch the frame's surfaces: the barrel ends at -0.47 - 0.09 = -0.56, the top rail's
  // upper face is at 0.06 and the handguard's underside at 0.007.
  look.rows[0] = Row(WeaponPartType::MUZZLE, "Muzzles", {0, 0.03f, -0.56f});
  Muzzles(look.rows[0], 1.0f);
  look.rows[1] = Row(WeaponPartType::SCOPE, "Scopes", {0, 0.06f, -0.05f});
  Scopes(look.rows[1], 1.1f, 0.09f);
  // The positive tilt swings the lower end forward, opposite to the pistol's; the mount lies 0.001
  // inside the lower receiver, so the joint is closed.
  look.rows[2] = Row(WeaponPartType::MAGAZINE, "Magazine", {0, -0.022f, -0.085f}, {12, 0, 0});
  BoxMagazines(look.rows[2], 1.0f, 0.11f, 0.024f, 0.055f);
  look.rows[3] = Row(WeaponPartType::LAUNCHER, "Launchers", {0, 0.007f, -0.3f});
  Launchers(look.rows[3], 1.2f);
  return look;
}

}  // namespace

const WeaponLook& GetWeaponLook(WeaponKey weaponKey) {
  // Indexed by the key's numeric value, so the order must match WeaponKey; entry 0 is an empty
  // look.
  static const std::array<WeaponLook, 4> looks = {WeaponLook{}, Pistol(), PumpShotgun(), AssaultRifle()};
  const auto index = static_cast<size_t>(weaponKey);
  // A key outside the table gets the empty look; a negative one turns into a huge size_t and lands
  // there as well.
  return looks[index < looks.size() ? index : 0];
}

}  // namespace game
