#pragma once
// What the game was doing when a run got stuck, for the report's `stuck` entry and the log:
// the level and its stage, the time scale and who holds it, the upgrade screen, the lessons.
// And the one question the watchdog asks of a lesson: does it wait on something the player can
// do now (a button that takes the press, a slot whose hold would pay)?
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rs {
class World;
}

namespace game {
class GameData;
}  // namespace game

namespace app {

struct LessonState {
  std::string tutorial;  // "upgrade" or "evolve"
  bool running = false;
  bool frozen = false;
  std::string hand;  // "hidden", "tap <what>" or "hold <what>"
  bool waitsOnPlayer = false;
};

struct StuckState {
  std::string reason;
  double realSeconds = 0.0;
  std::string level;  // the scene
  int stage = -1;     // index of the current stage; -1: no level root
  int stageCount = 0;
  std::string stageKind;  // "fight", "evolve", or empty
  bool stageSucceeded = false;
  float timeScale = 1.0f;
  std::vector<std::string> timeScaleHeldBy;
  bool upgradeScreenOpen = false;
  std::vector<LessonState> lessons;
};

// True when some lesson of the scene waits on input the player can give now.
bool LessonWaitsOnPlayer(const rs::World& world, const game::GameData& data);

StuckState DescribeStuck(const rs::World& world, const game::GameData& data, std::string reason);

nlohmann::ordered_json ToJson(const StuckState& state);
// One line for the log.
std::string ToText(const StuckState& state);

}  // namespace app
