#pragma once
// A level scene as read from its file: plain values, no scene objects. The level builder turns
// it into the scene; nothing here is checked again there.
//
// Positions are world units, y up, forward is -z. A yaw is in degrees about +y: 0 faces -z,
// 90 faces -x (a turn to the left), 180 faces +z.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/content/tables/placement_values.h"
#include "game/world/movement/movement_args.h"
#include "platform/tween/ease.h"

namespace game {

struct FloorDescription {
  glm::vec3 center{0.0f};         // the floor's top is at center.y
  glm::vec2 size{30.0f, 100.0f};  // extent along x and z
  glm::vec3 color{0.5f};
};

// A wall standing on the floor along a segment of the ground plane.
struct WallDescription {
  glm::vec2 from{0.0f};  // (x, z)
  glm::vec2 to{0.0f};
  float height = 3.0f;
  float thickness = 0.4f;
  glm::vec3 color{0.6f};
};

enum class ShapeKind { Box, Cylinder };

// A static, unshootable prop. `position` is the centre of its base.
struct ShapeDescription {
  ShapeKind shape = ShapeKind::Box;
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
  glm::vec3 size{1.0f};  // box: x, y, z extents; cylinder: diameter, height, diameter
  glm::vec3 color{0.5f};
};

struct SunDescription {
  glm::vec3 direction{-0.3f, -1.0f, -0.4f};  // the way the light travels
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
};

struct FogDescription {
  glm::vec3 color{0.7f};
  float start = 30.0f;
  float end = 120.0f;
};

struct EnvironmentDescription {
  std::string theme;  // a word for people reading the file ("street", "canyon")
  FloorDescription floor;
  std::vector<WallDescription> walls;
  std::vector<ShapeDescription> shapes;
  glm::vec3 skyTopColor{0.45f, 0.65f, 0.9f};
  glm::vec3 skyHorizonColor{0.8f, 0.88f, 0.95f};
  glm::vec3 ambientColor{0.4f};
  SunDescription sun;
  std::optional<FogDescription> fog;
};

struct SpawnDescription {
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
};

struct MovePathDescription {
  std::string name;
  std::vector<glm::vec3> points;  // control points of the spline, world space, at least two
  MovementArgs movementArgs;
  std::optional<float> lookAtYaw;  // the orientation the player turns to along the path
};

struct MoveToPointDescription {
  std::string name;
  glm::vec3 point{0.0f};
  float yaw = 0.0f;
  MovementArgs movementArgs;
  bool useSelfAsDestination = false;
};

using MovementDescription = std::variant<MovePathDescription, MoveToPointDescription>;

// One template instance. Template names are kept as written; the spawner reports unknown ones.
struct PlacementDescription {
  std::string templateName;
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
  PlacementValues values;
};

enum class StageKind { Fight, Evolve };

struct StageDescription {
  StageKind kind = StageKind::Fight;
  std::string name;                           // the stage's scene-object name; "Stage_<n>" when not given
  std::vector<MovementDescription> moves;     // the opening moves, in order
  std::vector<PlacementDescription> enemies;  // the enemy group: the stage is won when all are dead
  // Chests and safes standing with the stage for the coins they pay. The stage never waits for
  // them: a player gets no sign that a box holds a fight up, so none may.
  std::vector<PlacementDescription> moneyBoxes;
};

// The lessons a level places (docs/content-format.md). Part types stay words here: a word the
// upgrade screen cannot teach costs only its lesson, never the level.
struct UpgradeTutorialDescription {
  std::vector<std::string> upgradeList;
  bool disableWeaponButtonOnStart = false;
};

struct EvolveTutorialDescription {
  bool disableWeaponButtonOnStart = false;
};

struct LevelDescription {
  std::string name;  // the scene name, the file's stem
  EnvironmentDescription environment;
  SpawnDescription spawn;
  std::vector<StageDescription> stages;
  std::vector<PlacementDescription> props;  // barrels, boxes, log piles, killer colliders, doors
  std::optional<UpgradeTutorialDescription> upgradeTutorial;
  std::optional<EvolveTutorialDescription> evolveTutorial;
};

}  // namespace game
