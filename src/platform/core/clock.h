#pragma once
// The real clock and the game clock (real time x global time scale), the physics step length,
// the target frame rate and the cap on one frame's time.
#include <cstdint>

namespace rs {

class Clock {
 public:
  // Real and game seconds since the world started.
  double RealTime() const { return _realTime; }
  double GameTime() const { return _gameTime; }
  // This frame's game seconds, or the physics step length inside physics steps.
  float DeltaTime() const { return _inPhysicsStep ? _physicsStep : _gameDelta; }
  float RealDeltaTime() const { return _realDelta; }
  uint64_t FrameCount() const { return _frameCount; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

  // Speeds held by layers, so that several wishes for the game's speed never undo each other:
  // the highest layer held sets the time scale and the physics step; once the last is released
  // the clock runs at scale 1 with the physics step it had before the first was held. A scene
  // load releases them all.
  static constexpr int kSpeedLayers = 4;
  void HoldSpeed(int layer, float timeScale, float physicsStep);
  void ReleaseSpeed(int layer);
  void ReleaseAllSpeeds();
  bool HoldsSpeed(int layer) const;

  // Game seconds per physics step (0.02 by default).
  float PhysicsStep() const { return _physicsStep; }
  void SetPhysicsStep(float seconds);
  bool InPhysicsStep() const { return _inPhysicsStep; }
  // How far the game clock has gone into the next physics step, 0..1: where a body drawn
  // between its last two step poses stands between them.
  float PhysicsStepFraction() const;

  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

  // The longest real time one frame may count (a hitch never advances the game by more).
  float MaxFrameTime() const { return _maxFrameTime; }
  void SetMaxFrameTime(float seconds) { _maxFrameTime = seconds; }

  // While paused neither clock advances and no physics step is owed (World::SetPaused).
  bool Paused() const { return _paused; }
  // Real seconds since the world started, paused time included: what input replays and
  // scripted taps are timed by, so a scripted tap can end a pause.
  double WallTime() const { return _wallTime; }

 private:
  friend class World;
  void BeginFrame(float realSeconds);
  // Physics steps owed by the game clock this frame.
  int TakePhysicsSteps();

  double _realTime = 0.0;
  double _gameTime = 0.0;
  double _wallTime = 0.0;
  float _realDelta = 0.0f;
  float _gameDelta = 0.0f;
  float _timeScale = 1.0f;
  float _physicsStep = 0.02f;
  double _physicsDebt = 0.0;
  bool _inPhysicsStep = false;
  bool _paused = false;
  int _targetFrameRate = 60;
  float _maxFrameTime = 1.0f / 3.0f;
  struct HeldSpeed {
    bool held = false;
    float timeScale = 1.0f;
    float physicsStep = 0.02f;
  };
  bool AnySpeedHeld() const;
  void ApplyHeldSpeeds();
  HeldSpeed _held[kSpeedLayers];
  float _unheldPhysicsStep = 0.02f;
  uint64_t _frameCount = 0;
};

}  // namespace rs
