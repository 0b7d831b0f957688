#pragma once
// The one owner of the game's speed. Every wish for a speed is a layer held on the clock, and
// the highest layer held wins, so one wish ending never undoes another still in force: a
// head-shot slow motion that ends while the upgrade screen is open leaves the world at the
// screen's tenth, and the tutorials' freeze outranks both.
//
//  - head shot: a fifth of the speed, the physics step scaled with it (0.004 s) so flights stay
//    as smooth as at full speed (50 steps a real second);
//  - hit stop: a kill holds the game still for a couple of frames, the slow motion of a
//    head-shot kill coming after it;
//  - upgrade screen: a tenth of the speed with the normal 0.02 s step;
//  - tutorial freeze: the game clock stands still.
// With nothing held the game runs at scale 1 with a 0.02 s step.
#include <string>
#include <vector>

namespace rs {
class Clock;
}

namespace game {

class GameSpeed {
 public:
  static constexpr float kNormalPhysicsStep = 0.02f;
  static constexpr float kHeadShotTimeScale = 0.2f;
  static constexpr float kUpgradeScreenTimeScale = 0.1f;

  // The head shot schedules its own end (0.35 s of real time later).
  static void HeadShotSlowMo(rs::Clock& clock);
  static void EndHeadShotSlowMo(rs::Clock& clock);
  static void HitStop(rs::Clock& clock);
  static void EndHitStop(rs::Clock& clock);
  static void UpgradeScreenSpeed(rs::Clock& clock);
  static void EndUpgradeScreenSpeed(rs::Clock& clock);
  static void TutorialFreeze(rs::Clock& clock);
  static void EndTutorialFreeze(rs::Clock& clock);

  // Who holds the game's speed now, winner first ("tutorial freeze", "upgrade screen", "hit
  // stop", "head shot"); empty at full speed. For the reports of a stuck run.
  static std::vector<std::string> HeldBy(const rs::Clock& clock);

 private:
  // Lowest to highest: a higher layer wins while it is held.
  enum Layer { kHeadShot = 0, kHitStop = 1, kUpgradeScreen = 2, kTutorialFreeze = 3 };
};

}  // namespace game
