#pragma once
// The two global time settings: normal play and the head-shot slow motion. Each call sets both
// the time scale and the physics step (scale x 0.02 s), so there are always 50 physics steps per
// real second and slow-motion flights stay as smooth as normal ones.
namespace rs {
class Clock;
}

namespace game {

class GameSpeed {
 public:
  static constexpr float kNormalPhysicsStep = 0.02f;
  static constexpr float kHeadShotTimeScale = 0.2f;

  // Time scale 1, physics step 0.02 s.
  static void NormalSpeed(rs::Clock& clock);
  // Time scale 0.2, physics step 0.004 s. The caller schedules the return to NormalSpeed (a head
  // shot does so after 0.35 s of real time).
  static void HeadShotSlowMo(rs::Clock& clock);

 private:
  static void SetSpeed(rs::Clock& clock, float timeScale);
};

}  // namespace game
