/*
 * Builds the five level props as small trees of scene objects. RegisterPropTemplates makes one
 * factory per prop from the tuning; each constructor copies its tuning and builds the models its
 * prop needs. The factory's const call operator then creates a root under the given parent and
 * adds colliders, behaviours and children, so instances share models and leave no state behind in
 * the factory. For the barrel, crate, log pile and door, ApplyTuning carries the tuning onto the
 * behaviour, and the factory then hands over the parts that behaviour works with.
 */
#include "game/world/props/prop_templates.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "game/content/reading/content_path.h"
#include "game/content/sound/sound_names.h"
#include "game/world/props/destructible_box.h"
#include "game/world/props/destructible_object_collider.h"
#include "game/world/props/door.h"
#include "game/world/props/explosive_barrel.h"
#include "game/world/props/killer_collider.h"
#include "game/world/props/prop_models.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/props/prop_tuning_tables.h"
#include "game/world/props/wood_logs.h"
#include "game/world/target/hit_surface.h"
#include "platform/core/template_registry.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace game {

namespace {

// The position is in the parent's space, so parts stay in place relative to the root wherever a
// level puts it. Callers that need a turned part set its rotation afterwards.
rs::SceneObject& Child(rs::World& world, rs::SceneObject& parent, std::string name, const glm::vec3& localPosition) {
  rs::SceneObject& child = world.CreateObject(std::move(name), &parent.GetTransform());
  child.GetTransform().SetLocalPosition(localPosition);
  return child;
}

// The size is full edge lengths, not half extents: a crate of size 1 passes 1 with its centre at y
// = 0.5 to stand on the floor.
rs::physics::BoxCollider& AddBox(rs::SceneObject& object, const glm::vec3& size, const glm::vec3& center) {
  auto& box = object.AddComponent<rs::physics::BoxCollider>();
  box.SetSize(size);
  box.SetCenter(center);
  return box;
}

// The mass is that of this one body, so twelve boards weigh twelve times boardMass together.
// Callers keep the returned body in the prop's own list.
rs::physics::RigidBody& AddLooseBody(rs::SceneObject& object, float mass) {
  auto& body = object.AddComponent<rs::physics::RigidBody>();
  body.SetMass(mass);
  return body;
}

// One capsule on the root takes the barrel's shape, while the look and the blast effect are
// children. ExplosiveBarrel is handed a pointer to the effect.
class BarrelFactory {
 public:
  explicit BarrelFactory(const BarrelTuning& tuning) : _t(tuning), _model(prop_models::Barrel(tuning)) {}

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("ExplosiveBarrel", parent);
    auto& collider = root.AddComponent<rs::physics::CapsuleCollider>();
    collider.SetRadius(_t.radius);
    collider.SetHeight(_t.height);
    // The root's origin is the floor point, so the capsule is raised by half its height to stand
    // on it.
    collider.SetCenter({0, _t.height * 0.5f, 0});
    root.AddComponent<HitSurface>().sound = sound::kHitMetal;
    auto& barrel = root.AddComponent<ExplosiveBarrel>();
    ApplyTuning(kBarrelTuningTable, _t, barrel);
    auto& visual = Child(world, root, "Visual", {0, 0, 0}).AddComponent<rs::MeshRenderer>(_model);
    visual.blobShadowRadius = _t.radius * 1.4f;
    barrel.boomParticle = &AddBoom(world, root);
    return root;
  }

 private:
  // A ball of fire that rolls up into dark smoke, sized to the blast.
  rs::ParticleSystem& AddBoom(rs::World& world, rs::SceneObject& root) const {
    rs::SceneObject& object = Child(world, root, "BoomParticle", {0, _t.height * 0.5f, 0});
    auto& fire = object.AddComponent<rs::ParticleSystem>();
    // World space keeps particles that are already out where they are, whatever the barrel's
    // object does afterwards.
    fire.simulationSpace = rs::SimulationSpace::World;
    fire.duration = 0.7f;
    fire.bursts = {{0.0f, _t.blastCount}};
    fire.coneAngle = 180.0f;
    fire.shapeRadius = _t.radius;
    fire.startLifetime = {0.4f, 0.8f};
    // Speed follows damageRadius so that a wider blast looks wider: a radius of 5 gives 4 to 11.
    // The drag below then brakes the particles.
    fire.startSpeed = {_t.damageRadius * 0.8f, _t.damageRadius * 2.2f};
    fire.startSize = {0.35f, 0.7f};
    fire.startColor = {1.0f, 0.82f, 0.3f, 1.0f};
    fire.colorOverLifetimeEnd = {0.9f, 0.22f, 0.05f, 0.0f};
    fire.sizeOverLifetimeEnd = 2.0f;
    fire.drag = 4.0f;
    // Negative gravity makes the fire rise, as it does the smoke below.
    fire.gravityModifier = -0.2f;
    // The smoke hangs under the fire's object, because only the fire's system is returned and kept
    // in boomParticle.
    rs::SceneObject& smokeObject = Child(world, object, "Smoke", {0, 0, 0});
    auto& smoke = smokeObject.AddComponent<rs::ParticleSystem>();
    smoke.simulationSpace = rs::SimulationSpace::World;
    smoke.duration = 1.2f;
    // Starts 0.08 s after the fire, with a third as many particles. The division is between
    // integers: 40 gives 13, and a blastCount below 3 gives no smoke.
    smoke.bursts = {{0.08f, _t.blastCount / 3}};
    smoke.coneAngle = 180.0f;
    smoke.shapeRadius = _t.radius * 1.5f;
    smoke.startLifetime = {1.0f, 1.8f};
    smoke.startSpeed = {0.6f, 1.8f};
    smoke.startSize = {0.6f, 1.1f};
    smoke.startColor = {0.22f, 0.2f, 0.2f, 0.85f};
    smoke.sizeOverLifetimeEnd = 2.4f;
    smoke.gravityModifier = -0.12f;
    smoke.drag = 1.5f;
    return fire;
  }

  // A copy, because the factory outlives the PropTuning it was built from, which is a temporary in
  // the one-argument RegisterPropTemplates.
  BarrelTuning _t;
  rs::ModelPtr _model;
};

// Twelve boards, two to a face, that stand as one crate until it breaks.
class BoxFactory {
 public:
  // CrateBoard is given _thickness, so that member must stay declared before _board: members are
  // initialised in declaration order. A size of 1 gives boards 0.08 thick.
  explicit BoxFactory(const BoxTuning& tuning)
      : _t(tuning), _thickness(tuning.size * 0.08f), _board(prop_models::CrateBoard(tuning, _thickness)) {}

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("DestructibleBox", parent);
    // The whole crate's box, standing on the floor; the boards' own boxes all lie within it.
    AddBox(root, glm::vec3(_t.size), {0, _t.size * 0.5f, 0});
    root.AddComponent<HitSurface>().sound = sound::kHitWood;
    auto& box = root.AddComponent<DestructibleBox>();
    ApplyTuning(kBoxTuningTable, _t, box);
    const glm::vec3 y(0, 1, 0);
    const glm::vec3 x(1, 0, 0);
    // Each rotation turns a board's outside, +z, to point out of its face: +90 degrees about y
    // sends +z to +x, and -90 about x sends it to +y.
    const glm::quat faces[] = {
        glm::quat(1, 0, 0, 0),                      // front, +z
        glm::angleAxis(glm::pi<float>(), y),        // back
        glm::angleAxis(glm::half_pi<float>(), y),   // +x
        glm::angleAxis(-glm::half_pi<float>(), y),  // -x
        glm::angleAxis(-glm::half_pi<float>(), x),  // top
        glm::angleAxis(glm::half_pi<float>(), x),   // bottom
    };
    const glm::quat halfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    const glm::vec3 centre(0, _t.size * 0.5f, 0);
    for (const glm::quat& face : faces) {
      for (float side : {1.0f, -1.0f}) {
        // Puts the board a quarter of the size off the face's middle and flush with the crate's
        // outside. With size 1 and thickness 0.08 it sits 0.46 out, and its half thickness of 0.04
        // brings the surface to 0.5.
        const glm::vec3 at = centre + face * glm::vec3(side * _t.size * 0.25f, 0, (_t.size - _thickness) * 0.5f);
        rs::SceneObject& piece = Child(world, root, "Board", at);
        // The half turn applies first, in the board's own space, so its outside still points
        // outwards. In the other order it would turn about the crate's z axis and send a +x
        // board's outside to -x.
        piece.GetTransform().SetLocalRotation(side > 0.0f ? face : face * halfTurn);
        // Clear of the neighbouring faces' boards, so none starts inside another when they fly.
        const float gap = 0.01f;
        // For size 1 the box is 0.41 by 0.83 by 0.08. Shifted 0.04 towards the face's middle, it
        // spans 0.005 to 0.415 from that middle, clear of its twin on one side and of the next
        // face's boards, which begin at 0.42, on the other.
        AddBox(piece, {_t.size * 0.5f - _thickness - gap, _t.size - 2.0f * _thickness - gap, _thickness},
               {-_thickness * 0.5f, 0, 0});
        piece.AddComponent<rs::MeshRenderer>(_board).blobShadowRadius = _t.size * 0.3f;
        box.pieces.emplace_back(&AddLooseBody(piece, _t.boardMass));
      }
    }
    return root;
  }

 private:
  BoxTuning _t;
  float _thickness;
  rs::ModelPtr _board;
};

// The rack's layout follows the log radius r: three rows (3, 2, 1) of logs along x, a pusher
// behind them, the gate in front on a hinge at the top.
class LogPileFactory {
 public:
  // The models take _depth, _height and _logLength, so those must stay declared before them. A log
  // radius of 0.25 gives a rack 1.85 deep and 1.53 high, and the top log reaches 1.49.
  explicit LogPileFactory(const LogPileTuning& tuning)
      : _t(tuning),
        _r(tuning.logRadius),
        _depth(tuning.logRadius * 7.4f),
        _height(0.08f + tuning.logRadius * 5.8f),
        _logLength(tuning.width - 0.1f),
        _log(prop_models::Log(tuning, _logLength)),
        _rack(prop_models::LogRack(tuning, _depth, _height)),
        _gate(prop_models::LogGate(tuning, _height - 0.1f)) {}

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("LogPile", parent);
    root.AddComponent<HitSurface>().sound = sound::kHitWood;
    auto& pile = root.AddComponent<WoodLogs>();
    ApplyTuning(kLogPileTuningTable, _t, pile);
    AddRack(world, root);

    // Logs and capsules run along their local y; a quarter turn about z lays them along x.
    const glm::quat lying = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    // The bottom row rests on the base board, whose top is at 0.08.
    const float base = 0.08f + _r;
    const float row = _r * 1.82f;
    // Each place is a z offset in log radii and a row number. Neighbours in a row are 2.1 r apart,
    // and those in adjoining rows about the same (1.05 and 1.82 give 2.10), so no two logs start
    // inside each other.
    const glm::vec2 places[] = {{-2.1f, 0}, {0, 0}, {2.1f, 0}, {-1.05f, 1}, {1.05f, 1}, {0, 2}};
    for (const glm::vec2& place : places) {
      rs::SceneObject& log = Child(world, root, "Log", {0, base + place.y * row, place.x * _r});
      log.GetTransform().SetLocalRotation(lying);
      auto& capsule = log.AddComponent<rs::physics::CapsuleCollider>();
      capsule.SetRadius(_r);
      capsule.SetHeight(_logLength);
      log.AddComponent<rs::MeshRenderer>(_log);
      pile.logs.emplace_back(&AddLooseBody(log, _t.logMass));
    }

    // The lid is the hinge at the top front edge. The gate hangs below it as a child, so turning
    // the lid swings the model and its collider together.
    rs::SceneObject& lid = Child(world, root, "Lid", {0, _height, _depth * 0.5f + 0.03f});
    rs::SceneObject& gate = Child(world, lid, "Gate", {0, 0, 0});
    gate.AddComponent<rs::MeshRenderer>(_gate);
    AddBox(gate, {_t.width + 0.1f, _height - 0.1f, 0.08f}, {0, -(_height - 0.1f) * 0.5f, 0});
    // Ties this collider to the pile, as AddRack does for the rack's parts; the root has no
    // collider of its own.
    gate.AddComponent<DestructibleObjectCollider>().destructibleObject = &pile;
    // WoodLogs::OnCreate insists on logs, a lid and a helperCollider, so all three must be filled
    // in here.
    pile.lid = rs::TransformRef(&lid.GetTransform());

    // Kinematic, so it shoves the logs it moves into instead of passing through them.
    rs::SceneObject& pusher = Child(world, root, "HelperCollider", {0, base + _r * 0.5f, -_r * 3.4f});
    // Stands on the base board and reaches 3 r above it, past the centres of the second row. Its
    // front is at z = -3.2 r, just behind the rearmost log's back at -3.1 r.
    AddBox(pusher, {_t.width - 0.1f, _r * 3.0f, _r * 0.4f}, glm::vec3(0.0f));
    pusher.AddComponent<rs::physics::RigidBody>().SetKinematic(true);
    pile.helperCollider = rs::TransformRef(&pusher.GetTransform());
    return root;
  }

 private:
  // The fixed frame: one look, and the static colliders that hold the logs and take hits.
  void AddRack(rs::World& world, rs::SceneObject& root) const {
    // Needs WoodLogs on the root already, so AddRack must be called after that component is added.
    auto& pile = *root.GetComponent<WoodLogs>();
    rs::SceneObject& rack = Child(world, root, "Rack", {0, 0, 0});
    rack.AddComponent<rs::MeshRenderer>(_rack).blobShadowRadius = _t.width * 0.6f;
    // Parts sit at the rack's origin and are placed by their collider centres, which are therefore
    // measured from the floor point.
    auto part = [&](const char* name, const glm::vec3& size, const glm::vec3& center) {
      rs::SceneObject& object = Child(world, rack, name, {0, 0, 0});
      AddBox(object, size, center);
      object.AddComponent<DestructibleObjectCollider>().destructibleObject = &pile;
    };
    // The walls are 0.14 thick, so their inner faces lie 0.01 outside the width. The logs are 0.1
    // shorter than the width, which leaves 0.06 free at each end.
    const float side = _t.width * 0.5f + 0.08f;
    part("Base", {_t.width + 0.3f, 0.08f, _depth}, {0, 0.04f, 0});
    part("Back", {_t.width + 0.1f, _height, 0.06f}, {0, _height * 0.5f, -_depth * 0.5f + 0.04f});
    part("SideLeft", {0.14f, _height, _depth}, {-side, _height * 0.5f, 0});
    part("SideRight", {0.14f, _height, _depth}, {side, _height * 0.5f, 0});
  }

  LogPileTuning _t;
  float _r;
  float _depth;
  float _height;
  float _logLength;
  rs::ModelPtr _log;
  rs::ModelPtr _rack;
  rs::ModelPtr _gate;
};

// The leaves carry only renderers; the box on the root is what fills the opening, and Door
// receives it as doorCollider.
class DoorFactory {
 public:
  explicit DoorFactory(const DoorTuning& tuning)
      : _t(tuning),
        _left(prop_models::DoorLeaf(tuning, false)),
        _right(prop_models::DoorLeaf(tuning, true)),
        _frame(prop_models::DoorFrame(tuning)) {}

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("Door", parent);
    auto& blocker = AddBox(root, {_t.width, _t.height, 0.25f}, {0, _t.height * 0.5f, 0});
    root.AddComponent<HitSurface>().sound = sound::kHitWood;
    auto& door = root.AddComponent<Door>();
    ApplyTuning(kDoorTuningTable, _t, door);
    door.doorCollider = &blocker;

    // A leaf's model starts at its hinge, so each object stands at an edge of the opening and
    // turning it swings the leaf about that edge. The right leaf uses the mirrored model to reach
    // back to the middle.
    rs::SceneObject& left = Child(world, root, "DoorLeft", {-_t.width * 0.5f, 0, 0});
    left.AddComponent<rs::MeshRenderer>(_left);
    door.doorLeft = rs::TransformRef(&left.GetTransform());
    rs::SceneObject& right = Child(world, root, "DoorRight", {_t.width * 0.5f, 0, 0});
    right.AddComponent<rs::MeshRenderer>(_right);
    door.doorRight = rs::TransformRef(&right.GetTransform());

    rs::SceneObject& frame = Child(world, root, "Frame", {0, 0, 0});
    frame.AddComponent<rs::MeshRenderer>(_frame);
    for (float x : {-1.0f, 1.0f}) {
      // Posts are 0.24 wide and centred 0.12 outside the opening, so they never narrow it: a width
      // of 2 puts a post from 1 to 1.24.
      rs::SceneObject& post = Child(world, frame, "Post", {x * (_t.width * 0.5f + 0.12f), 0, 0});
      AddBox(post, {0.24f, _t.height + 0.24f, 0.3f}, {0, (_t.height + 0.24f) * 0.5f, 0});
    }
    rs::SceneObject& lintel = Child(world, frame, "Lintel", {0, _t.height + 0.12f, 0});
    // The extra 0.48 covers both posts, and the underside lies exactly at the door's height.
    AddBox(lintel, {_t.width + 0.48f, 0.24f, 0.3f}, glm::vec3(0.0f));
    return root;
  }

 private:
  DoorTuning _t;
  rs::ModelPtr _left;
  rs::ModelPtr _right;
  rs::ModelPtr _frame;
};

// Invisible: a kill zone below a drop, or round a crusher that has its own look.
class KillerFactory {
 public:
  explicit KillerFactory(const KillerTuning& tuning) : _t(tuning) {}

  rs::SceneObject& operator()(rs::World& world, rs::Transform* parent) const {
    rs::SceneObject& root = world.CreateObject("KillerCollider", parent);
    // Centred on the root, unlike the standing props. The size goes straight to the collider, as
    // its tuning row names no field on a behaviour.
    AddBox(root, _t.size, glm::vec3(0.0f));
    root.AddComponent<KillerCollider>();
    return root;
  }

 private:
  KillerTuning _t;
};

}  // namespace

void RegisterPropTemplates(rs::TemplateRegistry& templates) {
  RegisterPropTemplates(templates, PropTuning::Load(ContentPath(PropTuning::kFile)));
}

// The models are built during this call, so changing `tuning` later reaches no prop. The names are
// also the section keys in props.json.
void RegisterPropTemplates(rs::TemplateRegistry& templates, const PropTuning& tuning) {
  templates.Register("ExplosiveBarrel", BarrelFactory(tuning.barrel));
  templates.Register("DestructibleBox", BoxFactory(tuning.box));
  templates.Register("LogPile", LogPileFactory(tuning.logPile));
  templates.Register("KillerCollider", KillerFactory(tuning.killer));
  templates.Register("Door", DoorFactory(tuning.door));
}

}  // namespace game
