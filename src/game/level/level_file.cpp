/*
 * Turns a level's JSON text into a LevelDescription, or into nothing once an error has been
 * recorded. LoadLevelFile fetches the text and ParseLevel parses it, then reads environment,
 * spawn, stages and props through nested ObjectReaders that share one LevelIssues. A bad value
 * leaves a default in the description and reading goes on, so it is Finish, after the whole walk,
 * that decides whether the result is handed out. Stages are read before props because the number
 * of stages bounds the stage indices a prop's events may name.
 */
#include "game/level/level_file.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/level/level_json_reader.h"
#include "game/level/level_placement.h"
#include "platform/files/files.h"
#include "platform/files/json_text.h"

namespace game {
namespace {

using level_json::IndexPath;
using level_json::Json;
using level_json::LevelIssues;
using level_json::Need;
using level_json::ObjectReader;
using level_json::PlacementList;

// The yaw that faces along `direction` on the ground plane (0 faces -z, 90 faces -x).
float YawFacing(glm::vec2 directionXZ) {
  // Both components are negated to make -z the zero angle: (-1, 0) gives atan2(1, 0) = 90 and (1,
  // 0) gives -90. Results lie between -180 and 180 degrees.
  return glm::degrees(std::atan2(-directionXZ.x, -directionXZ.y));
}

// The center may be left out; size and color may not. Defaults returned for a missing or bad value
// never reach the game, because the recorded error makes Finish drop the level.
FloorDescription ReadFloor(ObjectReader& environment) {
  FloorDescription floor;
  const Json* value = environment.Find("floor", Need::Required);
  if (!value) return floor;
  ObjectReader reader(environment.Issues(), *value, environment.PathOf("floor"));
  floor.center = reader.Vec3("center").value_or(floor.center);
  if (const Json* size = reader.Find("size", Need::Required)) {
    std::optional<glm::vec2> extent = level_json::ReadVec2(reader.Issues(), *size, reader.PathOf("size"));
    // The size is stored only when both extents pass, so 10 by 0 leaves the default whole instead
    // of half replaced.
    if (extent && (extent->x <= 0.0f || extent->y <= 0.0f)) {
      reader.Issues().Error(reader.PathOf("size"), "both extents must be greater than 0");
    } else if (extent) {
      floor.size = *extent;
    }
  }
  floor.color = reader.Color("color", Need::Required).value_or(floor.color);
  return floor;
}

std::vector<WallDescription> ReadWalls(ObjectReader& environment) {
  std::vector<WallDescription> walls;
  const Json::array_t* items = environment.Array("walls");
  if (!items) return walls;
  for (size_t i = 0; i < items->size(); ++i) {
    ObjectReader reader(environment.Issues(), (*items)[i], IndexPath(environment.PathOf("walls"), i));
    if (!reader.IsObject()) continue;
    // The wall is added before its values are read, so a faulty item still takes a place in the
    // list, filled with defaults. The reference stays valid because nothing else is added during
    // this pass.
    WallDescription& wall = walls.emplace_back();
    wall.from = reader.Vec2("from", Need::Required).value_or(wall.from);
    wall.to = reader.Vec2("to", Need::Required).value_or(wall.to);
    wall.height = reader.PositiveFloat("height").value_or(wall.height);
    wall.thickness = reader.PositiveFloat("thickness").value_or(wall.thickness);
    wall.color = reader.Color("color", Need::Required).value_or(wall.color);
    // Points are compared only when both keys were written; otherwise two equal defaults could add
    // a second error beside the one for the missing key. The comparison is exact, so a very short
    // wall passes.
    if (reader.Has("from") && reader.Has("to") && wall.from == wall.to) {
      reader.Issues().Error(reader.Path(), "\"from\" and \"to\" are the same point");
    }
  }
  return walls;
}

// Position, yaw and color are read alike for both kinds, while the size comes from keys that
// depend on "shape". Only the chosen kind's keys are asked for, so a radius on a box is warned
// about as an unknown key.
std::vector<ShapeDescription> ReadShapes(ObjectReader& environment) {
  std::vector<ShapeDescription> shapes;
  const Json::array_t* items = environment.Array("shapes");
  if (!items) return shapes;
  for (size_t i = 0; i < items->size(); ++i) {
    ObjectReader reader(environment.Issues(), (*items)[i], IndexPath(environment.PathOf("shapes"), i));
    if (!reader.IsObject()) continue;
    ShapeDescription& shape = shapes.emplace_back();
    std::optional<std::string> kind = reader.String("shape", Need::Required);
    shape.position = reader.Vec3("position", Need::Required).value_or(shape.position);
    shape.yaw = reader.Float("yaw").value_or(0.0f);
    shape.color = reader.Color("color", Need::Required).value_or(shape.color);
    // A missing or unreadable kind is an empty optional: it equals neither literal and fails the
    // last test too, so it gets no second message.
    if (kind == "box") {
      shape.shape = ShapeKind::Box;
      if (std::optional<glm::vec3> size = reader.Vec3("size", Need::Required)) {
        if (size->x > 0.0f && size->y > 0.0f && size->z > 0.0f) {
          shape.size = *size;
        } else {
          reader.Issues().Error(reader.PathOf("size"), "every extent must be greater than 0");
        }
      }
    } else if (kind == "cylinder") {
      shape.shape = ShapeKind::Cylinder;
      float radius = reader.PositiveFloat("radius", Need::Required).value_or(0.5f);
      float height = reader.PositiveFloat("height", Need::Required).value_or(1.0f);
      // A cylinder keeps the size of the box around it: radius 0.5 and height 2 become {1, 2, 1}.
      // The fallbacks above only fill in a level that is already in error, since both keys are
      // required.
      shape.size = {radius * 2.0f, height, radius * 2.0f};
    } else if (kind) {
      reader.Issues().Error(reader.PathOf("shape"), fmt::format("expected \"box\" or \"cylinder\", found \"{}\"", *kind));
    }
  }
  return shapes;
}

// Within the environment only the floor is required. Theme, walls, shapes, colors, sun and fog may
// be left out, and the colors then keep the defaults of EnvironmentDescription.
EnvironmentDescription ReadEnvironment(ObjectReader& root) {
  EnvironmentDescription environment;
  const Json* value = root.Find("environment", Need::Required);
  if (!value) return environment;
  ObjectReader reader(root.Issues(), *value, "environment");
  if (!reader.IsObject()) return environment;
  environment.theme = reader.String("theme").value_or("");
  environment.floor = ReadFloor(reader);
  environment.walls = ReadWalls(reader);
  environment.shapes = ReadShapes(reader);
  environment.skyTopColor = reader.Color("skyTopColor").value_or(environment.skyTopColor);
  environment.skyHorizonColor = reader.Color("skyHorizonColor").value_or(environment.skyHorizonColor);
  environment.ambientColor = reader.Color("ambientColor").value_or(environment.ambientColor);
  if (const Json* sunValue = reader.Find("sun")) {
    ObjectReader sun(reader.Issues(), *sunValue, reader.PathOf("sun"));
    if (std::optional<glm::vec3> direction = sun.Vec3("direction")) {
      // Normalizing a zero vector would divide by zero, so lengths up to 0.0001 are refused.
      // Longer ones are stored at unit length: (0, -2, 0) becomes (0, -1, 0).
      if (glm::length(*direction) > 1e-4f) {
        environment.sun.direction = glm::normalize(*direction);
      } else {
        sun.Issues().Error(sun.PathOf("direction"), "must not be zero");
      }
    }
    environment.sun.color = sun.Color("color").value_or(environment.sun.color);
    environment.sun.intensity = sun.NonNegativeFloat("intensity").value_or(environment.sun.intensity);
  }
  if (const Json* fogValue = reader.Find("fog")) {
    ObjectReader fog(reader.Issues(), *fogValue, reader.PathOf("fog"));
    FogDescription description;
    description.color = fog.Color("color", Need::Required).value_or(description.color);
    description.start = fog.NonNegativeFloat("start", Need::Required).value_or(description.start);
    description.end = fog.PositiveFloat("end", Need::Required).value_or(description.end);
    // When "fog" is not an object both distances are defaults, and comparing them would add an
    // error about keys nobody wrote. Equal distances are refused too: start 10 needs an end above
    // 10.
    if (fog.IsObject() && description.end <= description.start) {
      fog.Issues().Error(fog.PathOf("end"), fmt::format("must be greater than start ({})", description.start));
    }
    environment.fog = description;
  }
  return environment;
}

SpawnDescription ReadSpawn(ObjectReader& root) {
  SpawnDescription spawn;
  const Json* value = root.Find("spawn", Need::Required);
  if (!value) return spawn;
  ObjectReader reader(root.Issues(), *value, "spawn");
  spawn.position = reader.Vec3("position", Need::Required).value_or(spawn.position);
  spawn.yaw = reader.Float("yaw").value_or(0.0f);
  return spawn;
}

// A path turns to a yaw, or to face a point from where the path ends.
std::optional<float> ReadLookAt(ObjectReader& move, const std::vector<glm::vec3>& points) {
  const Json* value = move.Find("lookAt");
  if (!value) return std::nullopt;
  ObjectReader reader(move.Issues(), *value, move.PathOf("lookAt"));
  if (!reader.IsObject()) return std::nullopt;
  // Equal answers mean that both keys are there or neither is. Skip marks them as known, so the
  // one error is not followed by unknown-key warnings.
  if (reader.Has("yaw") == reader.Has("point")) {
    reader.Issues().Error(reader.Path(), "needs exactly one of \"yaw\" and \"point\"");
    reader.Skip("yaw");
    reader.Skip("point");
    return std::nullopt;
  }
  if (reader.Has("yaw")) return reader.Float("yaw");
  std::optional<glm::vec3> point = reader.Vec3("point");
  // With no valid point there is no end to look from. ReadMovePath has by then reported why:
  // points missing, not an array, too few or malformed.
  if (!point || points.empty()) return std::nullopt;
  // Height is dropped, so a point straight above the path's end has no direction either. From an
  // end at (0, 0, 0), the point (-5, 1, 0) gives (-5, 0) and a yaw of 90.
  glm::vec2 direction(point->x - points.back().x, point->z - points.back().z);
  if (glm::length(direction) < 1e-3f) {
    reader.Issues().Error(reader.PathOf("point"), "is where the path ends, so there is no direction to look");
    return std::nullopt;
  }
  return YawFacing(direction);
}

MovePathDescription ReadMovePath(ObjectReader& reader) {
  MovePathDescription path;
  if (const Json::array_t* items = reader.Array("points", Need::Required)) {
    for (size_t i = 0; i < items->size(); ++i) {
      if (std::optional<glm::vec3> point =
              level_json::ReadVec3(reader.Issues(), (*items)[i], IndexPath(reader.PathOf("points"), i))) {
        path.points.push_back(*point);
      }
    }
    // Counts the items written, not those that could be read: two items with one malformed give
    // only the malformed item's error.
    if (items->size() < 2) reader.Issues().Error(reader.PathOf("points"), "needs at least 2 points");
  }
  path.movementArgs.speed = reader.PositiveFloat("speed", Need::Required).value_or(path.movementArgs.speed);
  path.movementArgs.rotationSpeed =
      reader.NonNegativeFloat("rotationSpeed").value_or(path.movementArgs.rotationSpeed);
  // Has to follow the loop above, because a "point" to look at is measured from the last path
  // point.
  path.lookAtYaw = ReadLookAt(reader, path.points);
  return path;
}

// The point and yaw are required even when useSelfAsDestination is true.
MoveToPointDescription ReadMoveToPoint(ObjectReader& reader) {
  MoveToPointDescription move;
  move.point = reader.Vec3("point", Need::Required).value_or(move.point);
  move.yaw = reader.Float("yaw", Need::Required).value_or(0.0f);
  move.movementArgs.speed = reader.PositiveFloat("speed", Need::Required).value_or(move.movementArgs.speed);
  move.movementArgs.syncRotation = reader.Bool("syncRotation").value_or(false);
  move.useSelfAsDestination = reader.Bool("useSelfAsDestination").value_or(false);
  return move;
}

std::vector<MovementDescription> ReadMoves(ObjectReader& stage) {
  std::vector<MovementDescription> moves;
  const Json::array_t* items = stage.Array("moves");
  if (!items) return moves;
  for (size_t i = 0; i < items->size(); ++i) {
    ObjectReader reader(stage.Issues(), (*items)[i], IndexPath(stage.PathOf("moves"), i));
    if (!reader.IsObject()) continue;
    // The default name uses the place in the array counted from 1, so an item that was passed over
    // still uses up its number: an unnamed third item is Move_3 whatever became of the first two.
    std::string name = reader.String("name").value_or(fmt::format("Move_{}", i + 1));
    std::optional<std::string> type = reader.String("type", Need::Required);
    // The type decides which function goes on with the same reader. Each asks only for its own
    // keys, so a "lookAt" on a MoveToPoint is warned about as unknown.
    if (type == "MovePath") {
      MovePathDescription path = ReadMovePath(reader);
      path.name = std::move(name);
      moves.emplace_back(std::move(path));
    } else if (type == "MoveToPoint") {
      MoveToPointDescription move = ReadMoveToPoint(reader);
      move.name = std::move(name);
      moves.emplace_back(std::move(move));
    } else if (type) {
      reader.Issues().Error(reader.PathOf("type"), fmt::format("expected \"MovePath\" or \"MoveToPoint\", found \"{}\"", *type));
    }
  }
  return moves;
}

// Returns a stage even for a faulty value, so the list keeps one entry for each array item and a
// stage's index matches its place in the file.
StageDescription ReadStage(LevelIssues& issues, const Json& value, const std::string& path, size_t index,
                           int stageCount) {
  StageDescription stage;
  stage.name = fmt::format("Stage_{}", index + 1);
  ObjectReader reader(issues, value, path);
  if (!reader.IsObject()) return stage;
  stage.name = reader.String("name").value_or(stage.name);
  std::optional<std::string> kind = reader.String("kind", Need::Required);
  if (kind == "fight") {
    stage.kind = StageKind::Fight;
    stage.moves = ReadMoves(reader);
    stage.enemies = level_json::ReadPlacements(reader, "enemies", PlacementList::Enemies, stageCount);
  } else if (kind == "evolve") {
    stage.kind = StageKind::Evolve;
    // An evolve stage that carries these keys is an error, not just a warning. Their contents are
    // not read, and Skip keeps the reader from reporting the same key again as unknown.
    for (std::string_view key : {"moves", "enemies"}) {
      if (!reader.Has(key)) continue;
      reader.Skip(key);
      issues.Error(reader.PathOf(key), fmt::format("an evolve stage has no {}", key));
    }
  } else if (kind) {
    issues.Error(reader.PathOf("kind"), fmt::format("expected \"fight\" or \"evolve\", found \"{}\"", *kind));
  }
  return stage;
}

std::vector<StageDescription> ReadStages(ObjectReader& root) {
  std::vector<StageDescription> stages;
  const Json::array_t* items = root.Array("stages", Need::Required);
  if (!items) return stages;
  if (items->empty()) root.Issues().Error("stages", "a level needs at least one stage");
  for (size_t i = 0; i < items->size(); ++i) {
    // The count passed on is that of the whole array, not of the stages read so far, so an event
    // may name a later stage: with 3 items, indices 0 to 2 are accepted from any of them.
    stages.push_back(ReadStage(root.Issues(), (*items)[i], IndexPath("stages", i), i, static_cast<int>(items->size())));
  }
  return stages;
}

// "levels/Level_03.json": enough to find the file, short enough to read on an error panel.
std::string SourceName(const std::filesystem::path& path) {
  // A bare file name has no parent folder and comes back unchanged. generic_string puts forward
  // slashes in the result on every platform.
  std::filesystem::path folder = path.parent_path().filename();
  return (folder.empty() ? path.filename() : folder / path.filename()).generic_string();
}

// The caller may pass null for errors. A list that is passed is overwritten, so after a success it
// is empty, whatever it held before.
std::optional<LevelDescription> Finish(LevelDescription level, const LevelIssues& issues,
                                       std::vector<std::string>* errors) {
  if (errors) *errors = issues.Errors();
  if (issues.HasErrors()) return std::nullopt;
  return level;
}

}  // namespace

// Takes the name without its extension, the same form that LoadLevelFile gets back from the path's
// stem.
std::filesystem::path LevelFilePath(const std::filesystem::path& contentRoot, std::string_view levelName) {
  return contentRoot / "levels" / (std::string(levelName) + ".json");
}

std::optional<LevelDescription> ParseLevel(std::string_view text, std::string_view source, std::string_view levelName,
                                           std::vector<std::string>* errors) {
  LevelIssues issues{std::string(source)};
  LevelDescription level;
  level.name = std::string(levelName);
  std::string parseError;
  std::optional<Json> json = rs::files::ParseJson(text, source, parseError);
  // The cut drops the source and the two characters after it, so a source of 20 characters removes
  // 22. The min is needed because substr throws when the start lies past the end, as it would for
  // a shorter message.
  if (!json) {
    // The parser's message already names the source.
    issues.Error("", parseError.substr(std::min(parseError.size(), source.size() + 2)));
    return Finish(std::move(level), issues, errors);
  }
  {
    // The enclosing block destroys the root reader, which gives its unknown-key warnings, before
    // Finish looks at the issues.
    ObjectReader root(issues, *json, "");
    if (root.IsObject()) {
      level.environment = ReadEnvironment(root);
      level.spawn = ReadSpawn(root);
      level.stages = ReadStages(root);
      // If the stages could not be read the count is 0, and a prop event that names any stage is
      // then an error as well.
      level.props = level_json::ReadPlacements(root, "props", PlacementList::Props,
                                               static_cast<int>(level.stages.size()));
    }
  }
  return Finish(std::move(level), issues, errors);
}

std::optional<LevelDescription> LoadLevelFile(const std::filesystem::path& path, std::vector<std::string>* errors) {
  std::string source = SourceName(path);
  std::optional<std::string> text = rs::files::ReadAll(path);
  if (!text) {
    LevelIssues issues(source);
    // ReadAll logs failures other than a missing file; say plainly that there is no level.
    issues.Error("", std::filesystem::exists(path) ? "could not be read" : "file not found");
    // The empty description is never handed out: the error just recorded makes Finish return
    // nothing.
    return Finish(LevelDescription{}, issues, errors);
  }
  return ParseLevel(*text, source, path.stem().string(), errors);
}

}  // namespace game
