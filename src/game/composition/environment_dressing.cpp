/*
 * Adds box-shaped detail to a level's plain buildings and lamp posts. Build walks the shapes and
 * picks tall boxes and tall, thin cylinders by size. A building's faces are kept only when near
 * the route, turned towards it and not hidden by a neighbour; those get windows, ledges, a kerb
 * and now and then a street prop. Piece creates and counts each box, and Material shares the
 * materials. Nothing is random, but _fronts runs on from building to building, so the order of the
 * shapes decides where props stand.
 */
#include "game/composition/environment_dressing.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "game/composition/level_environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"

namespace game {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

// A building's face: its centre on the ground, its outward normal and along-face direction.
struct Face {
  glm::vec3 centre;
  glm::vec3 normal;
  glm::vec3 along;
  float width;
  float height;
};

class Dresser {
 public:
  // Keeps references to the level and the look, and _d points into the look, so a Dresser must not
  // outlive either.
  Dresser(rs::World& world, const LevelDescription& level, rs::Transform* parent, const EnvironmentLook& look)
      : _world(world),
        _level(level),
        _parent(parent),
        _look(look),
        _d(look.dressing),
        _route(RoutePoints(level)),
        _floorY(level.environment.floor.center.y) {}

  int Build() {
    for (const ShapeDescription& shape : _level.environment.shapes) {
      // A height setting of 0 turns that kind of dressing off instead of matching every shape. A
      // cylinder's size.x is its diameter: a post 0.4 wide is compared as radius 0.2.
      if (shape.shape == ShapeKind::Box && _d.buildingHeight > 0.0f && shape.size.y >= _d.buildingHeight)
        DressBuilding(shape);
      else if (shape.shape == ShapeKind::Cylinder && _d.lampHeight > 0.0f && shape.size.y >= _d.lampHeight &&
               shape.size.x * 0.5f <= _d.lampRadius)
        DressLampPost(shape);
    }
    return _placed;
  }

 private:
  // The point of the route nearest `p` on the ground (between its points too), and how far it is.
  std::pair<glm::vec3, float> NearestRoute(const glm::vec3& p) const {
    const glm::vec2 at(p.x, p.z);
    // With an empty route the point itself comes back at distance 0, which callers skip along with
    // points on the route.
    glm::vec2 best = _route.empty() ? at : glm::vec2(_route[0].x, _route[0].z);
    for (size_t i = 1; i < _route.size(); ++i) {
      const glm::vec2 a(_route[i - 1].x, _route[i - 1].z), b(_route[i].x, _route[i].z);
      const glm::vec2 ab = b - a;
      const float length2 = glm::dot(ab, ab);
      // Projects the point onto the segment and clamps it to the ends. From (0,0) to (10,0), the
      // point (4,3) gives t = 40 / 100 = 0.4, so q is (4,0) at distance 3. Two equal route points
      // give t = 0 instead of a division by zero.
      const float t = length2 > 0.0f ? glm::clamp(glm::dot(at - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
      const glm::vec2 q = a + ab * t;
      if (glm::length(q - at) < glm::length(best - at)) best = q;
    }
    return {{best.x, p.y, best.y}, glm::length(best - at)};
  }

  // Inside the footprint of a shape other than `self` (a neighbour's wall, a prop), grown by `margin`.
  bool InsideShape(const glm::vec3& p, const ShapeDescription* self, float margin) const {
    for (const ShapeDescription& s : _level.environment.shapes) {
      // A shape's position is taken as the middle of its base, so its height runs from position.y
      // up to position.y + size.y.
      if (&s == self || p.y > s.position.y + s.size.y + margin || p.y < s.position.y - margin) continue;
      // Undoes the shape's yaw, so that a plain half-size test works for turned shapes; cylinders
      // are tested as their bounding box.
      const glm::vec3 local = glm::inverse(Yaw(s.yaw)) * (p - s.position);
      if (std::abs(local.x) <= s.size.x * 0.5f + margin && std::abs(local.z) <= s.size.z * 0.5f + margin) return true;
    }
    return false;
  }

  // Clear of every placed enemy, money box and prop, so nothing walks or stands inside a piece.
  bool ClearOfPlacements(const glm::vec3& p, float margin) const {
    // Measures on the ground only, ignoring height; a placement exactly `margin` away counts as
    // clear.
    auto near = [&](const PlacementDescription& placed) {
      return glm::length(glm::vec2(placed.position.x - p.x, placed.position.z - p.z)) < margin;
    };
    for (const PlacementDescription& prop : _level.props)
      if (near(prop)) return false;
    for (const StageDescription& stage : _level.stages) {
      for (const PlacementDescription& e : stage.enemies)
        if (near(e)) return false;
      for (const PlacementDescription& m : stage.moneyBoxes)
        if (near(m)) return false;
    }
    return true;
  }

  static glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }
  // The turn that points a box's local +z along the horizontal `normal`.
  static glm::quat Facing(const glm::vec3& normal) { return glm::angleAxis(std::atan2(normal.x, normal.z), kUp); }

  rs::MaterialPtr Material(const glm::vec3& color, float glow = 0.0f) {
    // Keyed by the colour before restyling, so a repeated request returns the shared material
    // without restyling it again. Glow is in the key because a glowing and a plain material of one
    // colour differ.
    const auto key = std::make_tuple(color.r, color.g, color.b, glow);
    auto it = _materials.find(key);
    if (it != _materials.end()) return it->second;
    const glm::vec3 restyled = _look.Restyle(color);
    auto material = rs::Material::Create("Dressing", rs::ShaderKind::ToonLit, glm::vec4(restyled, 1.0f));
    if (glow > 0.0f) material->SetColor("_EmissionColor", glm::vec4(restyled * glow, 1.0f));
    return _materials.emplace(key, std::move(material)).first->second;
  }

  // `centre` is the middle of the box, so callers add half the depth along the normal to set a
  // piece against a wall, and half the height to stand it on the ground.
  void Piece(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& size, rs::MaterialPtr material) {
    rs::SceneObject& o = _world.CreateObject("Dressing", _parent);
    o.GetTransform().SetPositionAndRotation(centre, rotation);
    o.GetTransform().SetLocalScale(size);
    o.AddComponent<rs::MeshRenderer>(rs::shapes::Unit(rs::shapes::Primitive::Box), std::move(material));
    ++_placed;
  }

  void DressBuilding(const ShapeDescription& shape) {
    const glm::quat turn = Yaw(shape.yaw);
    const glm::vec3 half = shape.size * 0.5f;
    // Faces start at the floor's height, not at the shape's own base, so storeys are counted from
    // the street.
    const glm::vec3 base{shape.position.x, _floorY, shape.position.z};
    // The two faces across local x are as wide as the box is deep (size.z); the two across local z
    // take size.x.
    const Face faces[4] = {
        {base + turn * glm::vec3(half.x, 0, 0), turn * glm::vec3(1, 0, 0), turn * glm::vec3(0, 0, 1), shape.size.z,
         shape.size.y},
        {base - turn * glm::vec3(half.x, 0, 0), turn * glm::vec3(-1, 0, 0), turn * glm::vec3(0, 0, 1), shape.size.z,
         shape.size.y},
        {base + turn * glm::vec3(0, 0, half.z), turn * glm::vec3(0, 0, 1), turn * glm::vec3(1, 0, 0), shape.size.x,
         shape.size.y},
        {base - turn * glm::vec3(0, 0, half.z), turn * glm::vec3(0, 0, -1), turn * glm::vec3(1, 0, 0), shape.size.x,
         shape.size.y},
    };
    for (const Face& face : faces) {
      const auto [route, distance] = NearestRoute(face.centre);
      // At almost no distance the direction to the route could not be normalised below.
      if (distance < 1e-3f || distance > _d.faceReach) continue;
      const glm::vec3 toRoute = glm::normalize(glm::vec3(route.x - face.centre.x, 0.0f, route.z - face.centre.z));
      // Both vectors have unit length, so the dot product is the cosine of the angle between them:
      // a limit of 0.5 would admit faces up to 60 degrees off the route.
      if (glm::dot(face.normal, toRoute) < _d.faceFacing) continue;
      // A face against a neighbour's wall is not seen.
      if (InsideShape(face.centre + face.normal * 0.3f + kUp * 1.0f, &shape, 0.0f)) continue;
      DressFace(face, distance, &shape);
    }
  }

  void DressFace(const Face& face, float routeDistance, const ShapeDescription* shape) {
    const glm::quat facing = Facing(face.normal);
    const float top = face.height - _d.ledgeHeight * 2.0f;  // keep clear of the roof's edge
    if (_d.windowWidth > 0.0f && _d.windowHeight > 0.0f && _d.storey > 0.0f) {
      // Leaves room for a gap at both ends. A face 10 wide with windows and gaps of 1 gives 9 / 2,
      // cut to 4 columns, in a row 7 wide. A face too narrow gives no columns, and the loop below
      // places nothing.
      const int columns = static_cast<int>((face.width - _d.windowGap) / (_d.windowWidth + _d.windowGap));
      const float row = static_cast<float>(columns) * _d.windowWidth + static_cast<float>(columns - 1) * _d.windowGap;
      const rs::MaterialPtr glass = Material(_d.windowColor, _d.windowGlow);
      const rs::MaterialPtr sill = _d.ledgeHeight > 0.0f ? Material(_d.ledgeColor) : nullptr;
      // `floor` is the height of a storey's base, and a whole window must fit below `top`. With
      // storeys of 3, a sill at 1, windows 1.5 high and a top of 8, window tops at 2.5 and 5.5 fit
      // and 8.5 does not, so there are two rows.
      for (float floor = 0.0f; floor + _d.windowSill + _d.windowHeight <= top; floor += _d.storey) {
        const float middle = floor + _d.windowSill + _d.windowHeight * 0.5f;
        for (int c = 0; c < columns; ++c) {
          // Centres the row on the face: the four windows of that 7-wide row stand at -3, -1, 1
          // and 3.
          const float along =
              -row * 0.5f + _d.windowWidth * 0.5f + static_cast<float>(c) * (_d.windowWidth + _d.windowGap);
          const glm::vec3 column = face.centre + face.along * along;
          Piece(column + face.normal * (_d.windowDepth * 0.5f) + kUp * middle, facing,
                {_d.windowWidth, _d.windowHeight, _d.windowDepth}, glass);
          if (sill)
            Piece(column + face.normal * (_d.ledgeDepth * 0.5f) + kUp * (floor + _d.windowSill), facing,
                  {_d.windowWidth + _d.ledgeDepth, _d.ledgeHeight, _d.ledgeDepth}, sill);
        }
      }
    }
    // The storey check is needed to end the loop, which would never advance with a step of 0.
    if (_d.ledgeHeight > 0.0f && _d.ledgeDepth > 0.0f && _d.storey > 0.0f) {
      const rs::MaterialPtr ledge = Material(_d.ledgeColor);
      // Starts one storey up, so no ledge runs along the ground.
      for (float line = _d.storey; line < top; line += _d.storey)
        Piece(face.centre + face.normal * (_d.ledgeDepth * 0.5f) + kUp * line, facing,
              {face.width, _d.ledgeHeight, _d.ledgeDepth}, ledge);
    }
    // The kerb and the pavement's props only where the street is wide enough for them.
    const bool hasPavement = routeDistance > _d.kerbOffset + 1.0f;
    if (_d.kerbHeight > 0.0f && _d.kerbWidth > 0.0f && hasPavement)
      Piece(face.centre + face.normal * _d.kerbOffset + kUp * (_d.kerbHeight * 0.5f), facing,
            {face.width, _d.kerbHeight, _d.kerbWidth}, Material(_d.kerbColor));
    // The order of the tests matters: _fronts grows only for fronts with a pavement, and propEvery
    // is at least 1 before it becomes the divisor. A value of 3.7 is cut to 3, so every third such
    // front gets a turn.
    if (_d.propEvery >= 1.0f && hasPavement && ++_fronts % static_cast<int>(_d.propEvery) == 0) StreetProp(face, shape);
  }

  // Crates and barriers take turns; each stands on the pavement off the face's middle.
  void StreetProp(const Face& face, const ShapeDescription* shape) {
    // Counts the turns so far: with propEvery at 3, front 3 is turn 1 and gets crates, front 6 is
    // turn 2 and gets a barrier.
    const bool crates = (_fronts / static_cast<int>(_d.propEvery)) % 2 == 1;
    // A quarter of the width off the middle, on the other side when the count divides by 3: with
    // propEvery at 2, fronts 2 and 4 use one side and front 6 the other.
    const float side = (_fronts % 3 == 0 ? -0.25f : 0.25f) * face.width;
    const glm::vec3 at = face.centre + face.along * side + face.normal * (_d.kerbOffset * 0.5f);
    // A blocked spot is given up, not moved, and its turn is still spent. The building itself is
    // left out of the test, as the margin could otherwise reach its wall.
    if (!ClearOfPlacements(at, 2.0f) || InsideShape(at + kUp * 0.1f, shape, 0.3f)) return;
    const glm::quat facing = Facing(face.normal);
    if (crates && _d.crateSize > 0.0f) {
      const float s = _d.crateSize;
      const rs::MaterialPtr wood = Material(_d.crateColor);
      // Two side by side, a little apart, and a smaller one turned on top of them.
      Piece(at - face.along * (s * 0.55f) + kUp * (s * 0.5f), facing, glm::vec3(s), wood);
      // For a crate of size 1 the two centres are 1.1 apart, which leaves a gap of 0.1.
      Piece(at + face.along * (s * 0.55f) + kUp * (s * 0.5f), facing, glm::vec3(s), wood);
      Piece(at + kUp * (s * 1.5f), facing * Yaw(_d.crateTurn), glm::vec3(s * 0.9f), wood);
    } else if (!crates && _d.barrierLength > 0.0f && _d.barrierHeight > 0.0f) {
      // Two legs, a bar across them, and two stripes on the bar's street side.
      const float length = _d.barrierLength, height = _d.barrierHeight;
      const float leg = height * 0.08f, bar = height * 0.3f;
      const rs::MaterialPtr frame = Material(_d.barrierColor);
      for (float end : {-0.42f, 0.42f})
        Piece(at + face.along * (end * length) + kUp * (height * 0.5f), facing, {leg, height, leg * 3.0f}, frame);
      // Lowered by half the bar, so that its upper edge is at the barrier's full height.
      const glm::vec3 barAt = at + kUp * (height - bar * 0.5f);
      Piece(barAt, facing, {length, bar, leg}, frame);
      const rs::MaterialPtr stripe = Material(_d.stripeColor);
      // The stripe's middle lies 0.6 of a leg out and it is 0.3 thick, so it spans 0.45 to 0.75
      // while the bar's front is at 0.5. It sinks in slightly and stands proud, so the two front
      // surfaces never coincide.
      for (float end : {-0.25f, 0.25f})
        Piece(barAt + face.along * (end * length) + face.normal * (leg * 0.6f), facing,
              {length * 0.18f, bar, leg * 0.3f}, stripe);
    }
  }

  void DressLampPost(const ShapeDescription& post) {
    if (_d.lampArm <= 0.0f || _d.lampSize <= 0.0f) return;
    const glm::vec3 foot{post.position.x, _floorY, post.position.z};
    const auto [route, distance] = NearestRoute(foot);
    // Covers an empty route as well as a post standing on the route; neither gives a direction for
    // the arm.
    if (distance < 1e-3f) return;
    const glm::vec3 out = glm::normalize(glm::vec3(route.x - foot.x, 0.0f, route.z - foot.z));
    const float thick = post.size.x * 0.6f;
    // Half the arm's thickness below the post's height, so the arm's upper side is level with the
    // post's top.
    const float top = post.size.y - thick * 0.5f;
    // The arm's length runs along local z, turned towards the route.
    Piece(foot + out * (_d.lampArm * 0.5f) + kUp * top, Facing(out), {thick, thick, _d.lampArm}, Material(post.color));
    // The lamp hangs at the arm's far end, with its middle 0.3 of its size below the arm's centre
    // line, and glows where the arm does not.
    Piece(foot + out * _d.lampArm + kUp * (top - _d.lampSize * 0.3f), Facing(out),
          {_d.lampSize, _d.lampSize * 0.45f, _d.lampSize * 1.4f}, Material(_d.lampColor, 0.6f));
  }

  rs::World& _world;
  const LevelDescription& _level;
  rs::Transform* _parent;
  const EnvironmentLook& _look;
  const EnvironmentDressing& _d;
  std::vector<glm::vec3> _route;
  float _floorY;
  // Lives only as long as this Dresser, so materials are shared within one build and not between
  // builds.
  std::map<std::tuple<float, float, float, float>, rs::MaterialPtr> _materials;
  int _placed = 0;
  int _fronts = 0;  // building fronts that had room for the pavement's props, in level order
};

}  // namespace

// Returns the number of boxes placed under `parent`, 0 when no shape qualified.
int BuildEnvironmentDressing(rs::World& world, const LevelDescription& level, rs::Transform* parent,
                             const EnvironmentLook& look) {
  return Dresser(world, level, parent, look).Build();
}

}  // namespace game
