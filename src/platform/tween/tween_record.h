#pragma once
// The state of one tween inside the TweenSystem's pool. Records are reused; the generation
// changes every time one ends so old handles stop matching.
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_target.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace rs::tween {

enum class Property : uint8_t {
  Position,
  LocalPosition,
  Scale,
  Rotation,       // world, shortest way
  LocalRotation,  // shortest way
  RotationBy,     // world, adds Euler angles (turns beyond 360 degrees)
  PunchLocalPosition,
  PunchScale,
  Float,  // through a getter and a setter
  Call,   // a delayed call: nothing animated
};

enum Axes : uint8_t { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesAll = 7 };

struct TweenRecord {
  uint32_t generation = 1;
  bool live = false;
  bool started = false;
  bool forward = true;  // direction of the current yoyo loop

  TweenTarget target;
  Transform* transform = nullptr;  // only read while the target is alive
  Property property = Property::Call;
  uint8_t axes = kAxesAll;

  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool speedBased = false;
  bool realClock = false;
  int loops = 1;
  int completedLoops = 0;
  float duration = 0.0f;
  float delay = 0.0f;
  float elapsed = 0.0f;   // before the start: time spent waiting out the delay
  float loopTime = 0.0f;  // after the start: time into the current loop

  // Vector values, or the float in x; for RotationBy `to` holds the Euler angles to add; for
  // punches `to` is the punch.
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::quat qFrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qTo{1.0f, 0.0f, 0.0f, 0.0f};
  int vibrato = 0;
  float elasticity = 0.0f;

  std::function<float()> getter;
  std::function<void(float)> setter;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

}  // namespace rs::tween
