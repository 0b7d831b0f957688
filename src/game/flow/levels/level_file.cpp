/*
 * Turns a level's JSON, from a file or from text, into a LevelDescription of plain values.
 * ReadLevel walks the document from the root, and each part has a reader function that fills its
 * own struct and reports faults to the file's shared reader. A fault doesn't stop the walk, so one
 * pass gathers the faults of many parts, but a single one is enough for the caller to get no
 * level. The half-filled structs the readers return after a fault therefore never leave this code.
 */
#include "game/flow/levels/level_file.h"

#include <array>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/enum_names.h"
#include "game/flow/levels/level_placement.h"

namespace game {

// The kinds a level file names by word.
template <>
struct EnumNames<ShapeKind> {
  static constexpr std::string_view type = "shape";
  static constexpr std::array<std::string_view, 2> names = {"box", "cylinder"};
};

template <>
struct EnumNames<StageKind> {
  static constexpr std::string_view type = "stage kind";
  static constexpr std::array<std::string_view, 2> names = {"fight", "evolve"};
};

namespace {

using Json = ContentReader::Json;

// Only picks which reader a move goes through. The result doesn't store it: the alternative held
// by the MovementDescription variant tells the two kinds apart.
enum class MoveType { MovePath, MoveToPoint };

}  // namespace

// A specialization must stand in a namespace that encloses its template, so the unnamed namespace
// is closed before this one and opened again after it.
template <>
struct EnumNames<MoveType> {
  static constexpr std::string_view type = "move type";
  static constexpr std::array<std::string_view, 2> names = {"MovePath", "MoveToPoint"};
};

namespace {

// The yaw that faces along `direction` on the ground plane (0 faces -z, 90 faces -x).
float YawFacing(glm::vec2 directionXZ) { return glm::degrees(std::atan2(-directionXZ.x, -directionXZ.y)); }

FloorDescription ReadFloor(ContentObject& environment) {
  FloorDescription floor;
  ContentObject reader = environment.Object("floor", Need::Required);
  reader.Read<Coordinates>("center", floor.center);
  reader.Read<GroundCoordinates>("size", floor.size, Need::Required, Above(0));
  reader.Read<HexRgb>("color", floor.color, Need::Required);
  return floor;
}

std::vector<WallDescription> ReadWalls(ContentObject& environment) {
  std::vector<WallDescription> walls;
  environment.ForEachObject("walls", Need::Optional, [&](ContentObject& reader, size_t) {
    WallDescription& wall = walls.emplace_back();
    reader.Read<GroundCoordinates>("from", wall.from, Need::Required);
    reader.Read<GroundCoordinates>("to", wall.to, Need::Required);
    reader.Read<Distance>("height", wall.height, Above(0));
    reader.Read<Distance>("thickness", wall.thickness, Above(0));
    reader.Read<HexRgb>("color", wall.color, Need::Required);
    // Both ends start out as (0, 0), so without the Has checks a wall lacking them would also be
    // reported as having two equal points.
    if (reader.Has("from") && reader.Has("to") && wall.from == wall.to) {
      reader.Reader().Error(reader.Path(), "\"from\" and \"to\" are the same point");
    }
  });
  return walls;
}

std::vector<ShapeDescription> ReadShapes(ContentObject& environment) {
  std::vector<ShapeDescription> shapes;
  environment.ForEachObject("shapes", Need::Optional, [&](ContentObject& reader, size_t) {
    ShapeDescription& shape = shapes.emplace_back();
    std::optional<ShapeKind> kind = reader.Get<ShapeKind>("shape", Need::Required);
    reader.Read<Coordinates>("position", shape.position, Need::Required);
    reader.Read("yaw", shape.yaw);
    reader.Read<HexRgb>("color", shape.color, Need::Required);
    // An empty optional equals neither kind, so a shape whose word can't be read skips both
    // branches and its dimensions aren't read.
    if (kind == ShapeKind::Box) {
      shape.shape = ShapeKind::Box;
      reader.Read<Coordinates>("size", shape.size, Need::Required, Above(0));
    } else if (kind == ShapeKind::Cylinder) {
      shape.shape = ShapeKind::Cylinder;
      float radius = reader.Get<Distance>("radius", Need::Required, Above(0)).value_or(0.5f);
      float height = reader.Get<Distance>("height", Need::Required, Above(0)).value_or(1.0f);
      // The file gives a cylinder's radius, the description keeps its diameter: radius 2 and
      // height 3 become (4, 3, 4).
      shape.size = {radius * 2.0f, height, radius * 2.0f};
    }
  });
  return shapes;
}

SunDescription ReadSun(ContentObject& environment) {
  SunDescription sun;
  ContentObject reader = environment.Object("sun");
  if (std::optional<glm::vec3> direction = reader.Get<glm::vec3>("direction")) {
    // Normalizing a zero vector would divide by zero, so a length of 1e-4 or less is refused and
    // the default direction stays. Otherwise only the direction counts: (0, -2, 0) is kept as (0,
    // -1, 0).
    if (glm::length(*direction) > 1e-4f) {
      sun.direction = glm::normalize(*direction);
    } else {
      reader.Reader().Error(reader.PathOf("direction"), "must not be zero");
    }
  }
  reader.Read<HexRgb>("color", sun.color);
  reader.Read("intensity", sun.intensity, AtLeast(0));
  return sun;
}

std::optional<FogDescription> ReadFog(ContentObject& environment) {
  // Fog is optional as a whole, but once the key is there its colour, start and end are all
  // required.
  if (!environment.Has("fog")) return std::nullopt;
  ContentObject reader = environment.Object("fog");
  FogDescription fog;
  reader.Read<HexRgb>("color", fog.color, Need::Required);
  reader.Read("start", fog.start, Need::Required, AtLeast(0));
  reader.Read("end", fog.end, Need::Required, Above(0));
  // Fog needs some distance to thicken over, so start 30 with end 30 is refused as well as an end
  // below the start.
  if (reader.IsObject() && fog.end <= fog.start) {
    reader.Reader().Error(reader.PathOf("end"), fmt::format("must be above start ({})", fog.start));
  }
  return fog;
}

EnvironmentDescription ReadEnvironment(ContentObject& root) {
  EnvironmentDescription environment;
  ContentObject reader = root.Object("environment", Need::Required);
  // Without an object there is nothing to read the parts from; returning here spares the reader
  // the required floor and the rest.
  if (!reader.IsObject()) return environment;
  reader.Read("theme", environment.theme);
  environment.floor = ReadFloor(reader);
  environment.walls = ReadWalls(reader);
  environment.shapes = ReadShapes(reader);
  reader.Read<HexRgb>("skyTopColor", environment.skyTopColor);
  reader.Read<HexRgb>("skyHorizonColor", environment.skyHorizonColor);
  reader.Read<HexRgb>("ambientColor", environment.ambientColor);
  environment.sun = ReadSun(reader);
  environment.fog = ReadFog(reader);
  return environment;
}

SpawnDescription ReadSpawn(ContentObject& root) {
  SpawnDescription spawn;
  ContentObject reader = root.Object("spawn", Need::Required);
  reader.Read<Coordinates>("position", spawn.position, Need::Required);
  reader.Read("yaw", spawn.yaw);
  return spawn;
}

// A path turns to a yaw, or to face a point from where the path ends.
std::optional<float> ReadLookAt(ContentObject& move, const std::vector<glm::vec3>& points) {
  ContentObject reader = move.Object("lookAt");
  if (!reader.IsObject()) return std::nullopt;
  // Equal answers mean both keys are there or neither is, and either case leaves no single
  // direction to turn to.
  if (reader.Has("yaw") == reader.Has("point")) {
    reader.Reader().Error(reader.Path(), "needs exactly one of \"yaw\" and \"point\"");
    reader.Skip("yaw");
    reader.Skip("point");
    return std::nullopt;
  }
  if (reader.Has("yaw")) return reader.Get<float>("yaw");
  std::optional<glm::vec3> point = reader.Get<Coordinates>("point");
  // The direction starts at the path's last point, so without points there is none to work out.
  // ReadMovePath requires the points itself, so nothing is reported here.
  if (!point || points.empty()) return std::nullopt;
  // Height is left out. From a path ending at (0, 0, 0), the point (-5, 2, 0) gives (-5, 0) and so
  // a yaw of 90, while a point straight above the end gives no direction and is an error.
  glm::vec2 direction(point->x - points.back().x, point->z - points.back().z);
  if (glm::length(direction) < 1e-3f) {
    reader.Reader().Error(reader.PathOf("point"), "is where the path ends, so there is no direction to look");
    return std::nullopt;
  }
  return YawFacing(direction);
}

MovePathDescription ReadMovePath(ContentObject& reader) {
  MovePathDescription path;
  // The count is checked only when the list was read, so a missing list isn't also reported as too
  // short.
  if (reader.Read<std::vector<Coordinates>>("points", path.points, Need::Required) && path.points.size() < 2) {
    reader.Reader().Error(reader.PathOf("points"), "needs at least 2 points");
  }
  reader.Read("speed", path.movementArgs.speed, Need::Required, Above(0));
  reader.Read("rotationSpeed", path.movementArgs.rotationSpeed, AtLeast(0));
  // Must come after the points are read, because a "lookAt" point is seen from the last of them.
  path.lookAtYaw = ReadLookAt(reader, path.points);
  return path;
}

MoveToPointDescription ReadMoveToPoint(ContentObject& reader) {
  MoveToPointDescription move;
  reader.Read<Coordinates>("point", move.point, Need::Required);
  reader.Read("yaw", move.yaw, Need::Required);
  reader.Read("speed", move.movementArgs.speed, Need::Required, Above(0));
  reader.Read("syncRotation", move.movementArgs.syncRotation);
  reader.Read("useSelfAsDestination", move.useSelfAsDestination);
  return move;
}

std::vector<MovementDescription> ReadMoves(ContentObject& stage) {
  std::vector<MovementDescription> moves;
  stage.ForEachObject("moves", Need::Optional, [&](ContentObject& reader, size_t i) {
    // Unnamed moves are numbered from 1 by their place in the list, counting named ones too: the
    // third is "Move_3" whatever the first two are called.
    std::string name = reader.Get<std::string>("name").value_or(fmt::format("Move_{}", i + 1));
    std::optional<MoveType> type = reader.Get<MoveType>("type", Need::Required);
    // A type that can't be read adds no move.
    if (type == MoveType::MovePath) {
      MovePathDescription path = ReadMovePath(reader);
      path.name = std::move(name);
      moves.emplace_back(std::move(path));
    } else if (type == MoveType::MoveToPoint) {
      MoveToPointDescription move = ReadMoveToPoint(reader);
      move.name = std::move(name);
      moves.emplace_back(std::move(move));
    }
  });
  return moves;
}

// Reads one entry of "stages". stageCount is the length of the whole list, not the number read so
// far, and is passed on to ReadPlacements.
StageDescription ReadStage(ContentObject& root, const Json& value, size_t index, int stageCount) {
  StageDescription stage;
  // Set before anything is read, so an entry that isn't an object still comes back named. Index 0
  // gives "Stage_1", and a "name" in the file replaces it.
  stage.name = fmt::format("Stage_{}", index + 1);
  ContentObject reader(root.Reader(), value, root.ItemPath("stages", index));
  if (!reader.IsObject()) return stage;
  reader.Read("name", stage.name);
  std::optional<StageKind> kind = reader.Get<StageKind>("kind", Need::Required);
  if (kind == StageKind::Fight) {
    stage.kind = StageKind::Fight;
    stage.moves = ReadMoves(reader);
    stage.enemies = ReadPlacements(reader, "enemies", PlacementList::Enemies, stageCount);
    stage.moneyBoxes = ReadPlacements(reader, "moneyBoxes", PlacementList::MoneyBoxes, stageCount);
  } else if (kind == StageKind::Evolve) {
    stage.kind = StageKind::Evolve;
    // An evolve stage holds no fight, so these lists are refused rather than dropped silently;
    // each one present gets its own error.
    for (std::string_view key : {"moves", "enemies", "moneyBoxes"}) {
      if (!reader.Has(key)) continue;
      reader.Skip(key);
      reader.Reader().Error(reader.PathOf(key), fmt::format("an evolve stage has no {}", key));
    }
  }
  return stage;
}

std::vector<StageDescription> ReadStages(ContentObject& root) {
  std::vector<StageDescription> stages;
  const Json::array_t* items = root.Array("stages", Need::Required);
  if (!items) return stages;
  // A list that is there but empty is a fault of its own; a missing one has already returned
  // above.
  if (items->empty()) root.Reader().Error(root.PathOf("stages"), "a level needs at least one stage");
  for (size_t i = 0; i < items->size(); ++i) {
    // A faulty stage is added too, so a stage's index here stays its index in the file, which is
    // what StageEventRef counts by.
    stages.push_back(ReadStage(root, (*items)[i], i, static_cast<int>(items->size())));
  }
  return stages;
}

void ReadTutorials(ContentObject& root, LevelDescription& level) {
  // The key's presence alone turns the lesson on. "upgradeTutorial" must also bring its list,
  // while an empty "evolveTutorial" object is enough.
  if (root.Has("upgradeTutorial")) {
    ContentObject reader = root.Object("upgradeTutorial", Need::Optional);
    UpgradeTutorialDescription& tutorial = level.upgradeTutorial.emplace();
    reader.Read("upgradeList", tutorial.upgradeList, Need::Required);
    reader.Read("disableWeaponButtonOnStart", tutorial.disableWeaponButtonOnStart);
  }
  if (root.Has("evolveTutorial")) {
    ContentObject reader = root.Object("evolveTutorial", Need::Optional);
    reader.Read("disableWeaponButtonOnStart", level.evolveTutorial.emplace().disableWeaponButtonOnStart);
  }
}

std::optional<LevelDescription> ReadLevel(ContentFile& file, std::string_view levelName,
                                          std::vector<std::string>* errors) {
  LevelDescription level;
  level.name = std::string(levelName);
  ContentObject& root = file.Root();
  level.environment = ReadEnvironment(root);
  level.spawn = ReadSpawn(root);
  level.stages = ReadStages(root);
  // Props come after the stages because they need the stage count. ReadStages keeps one entry for
  // each item, so this is the same count the stages' own placements were given.
  level.props = ReadPlacements(root, "props", PlacementList::Props, static_cast<int>(level.stages.size()));
  ReadTutorials(root, level);
  // Copied before the check below, so the caller has the messages when no level is returned. The
  // copy replaces whatever the vector held.
  if (errors) *errors = file.Reader().Errors();
  if (file.Reader().HadErrors()) return std::nullopt;
  return level;
}

// "levels/Level_03.json": enough to find the file, short enough to read on an error panel.
std::string SourceName(const std::filesystem::path& path) {
  // A bare file name has no parent folder and is returned as it is. The generic form writes
  // forward slashes on every platform.
  std::filesystem::path folder = path.parent_path().filename();
  return (folder.empty() ? path.filename() : folder / path.filename()).generic_string();
}

}  // namespace

// Only builds the path, without looking whether the file exists; the name is given without its
// extension.
std::filesystem::path LevelFilePath(const std::filesystem::path& contentRoot, std::string_view levelName) {
  return contentRoot / "levels" / (std::string(levelName) + ".json");
}

// Text carries no file name, so the caller gives both the source and the level's name.
std::optional<LevelDescription> ParseLevel(std::string_view text, std::string_view source, std::string_view levelName,
                                           std::vector<std::string>* errors) {
  ContentFile file = ContentFile::FromText(text, std::string(source));
  return ReadLevel(file, levelName, errors);
}

// The level is named after the file, without folder or extension: "levels/Level_03.json" gives
// "Level_03". Pass null for errors when only success or failure matters.
std::optional<LevelDescription> LoadLevelFile(const std::filesystem::path& path, std::vector<std::string>* errors) {
  ContentFile file(path, SourceName(path));
  return ReadLevel(file, path.stem().string(), errors);
}

}  // namespace game
