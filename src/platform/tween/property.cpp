/*
 * Moves one tween record's value between its target and the stored start and end. ReadStart has to
 * run first, since Distance, Apply and StepIncrement work from what it stored. Vectors, punches
 * and single floats share from and to, while rotations use qFrom and qTo, except that RotationBy
 * keeps its angles in to. Apply computes from the stored start, not from the last written value,
 * so progress can go backwards or overshoot without error building up.
 */
#include "platform/tween/property.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rs::tween {
namespace {

glm::vec3 ReadVector(const TweenRecord& r) {
  switch (r.property) {
    case Property::Position:
      return r.transform->Position();
    case Property::LocalPosition:
    case Property::PunchLocalPosition:
      return r.transform->LocalPosition();
    case Property::Scale:
    case Property::PunchScale:
      return r.transform->LocalScale();
    case Property::Float:
      return {r.getter ? r.getter() : 0.0f, 0.0f, 0.0f};
    default:
      return glm::vec3(0.0f);
  }
}

void WriteVector(TweenRecord& r, glm::vec3 v) {
  // The current value is read again on each write, so two tweens on different axes of one
  // transform can run together.
  if (r.axes != kAxesAll) {
    // Per-axis tweens leave the other axes to whoever else moves them.
    glm::vec3 current = ReadVector(r);
    for (int i = 0; i < 3; ++i)
      if (r.axes & (1 << i)) current[i] = v[i];
    v = current;
  }
  switch (r.property) {
    case Property::Position:
      r.transform->SetPosition(v);
      break;
    case Property::LocalPosition:
    case Property::PunchLocalPosition:
      r.transform->SetLocalPosition(v);
      break;
    case Property::Scale:
    case Property::PunchScale:
      r.transform->SetLocalScale(v);
      break;
    case Property::Float:
      if (r.setter) r.setter(v.x);
      break;
    default:
      break;
  }
}

bool IsRotation(Property p) {
  return p == Property::Rotation || p == Property::LocalRotation || p == Property::RotationBy;
}
bool IsPunch(Property p) { return p == Property::PunchLocalPosition || p == Property::PunchScale; }

glm::quat ReadRotation(const TweenRecord& r) {
  return r.property == Property::LocalRotation ? r.transform->LocalRotation() : r.transform->Rotation();
}

void WriteRotation(TweenRecord& r, const glm::quat& q) {
  if (r.property == Property::LocalRotation)
    r.transform->SetLocalRotation(q);
  else
    r.transform->SetRotation(q);
}

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence the absolute value. Rounding can lift the dot product
  // above 1, where acos gives NaN. A quarter turn has a dot of about 0.707, which gives 90.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

// An axis tween leaves 0 in the unused parts of its end. Moving x to 3 from (0, 5, 0) must count
// as 3 units, not as the length of (3, -5, 0).
glm::vec3 Masked(const TweenRecord& r, glm::vec3 v) {
  for (int i = 0; i < 3; ++i)
    if (!(r.axes & (1 << i))) v[i] = 0.0f;
  return v;
}

}  // namespace

// Call once per tween: a second call would add a relative change again.
void ReadStart(TweenRecord& r) {
  if (r.property == Property::Call) return;
  if (IsRotation(r.property)) {
    r.qFrom = ReadRotation(r);
    // A relative turn is applied on top of the start, in the axes of the rotation's frame.
    if (r.relative && r.property != Property::RotationBy) r.qTo = r.qTo * r.qFrom;
    return;
  }
  r.from = ReadVector(r);
  // A punch is already an offset from the start, so it is left as given.
  if (r.relative && !IsPunch(r.property)) r.to += r.from;
}

float Distance(const TweenRecord& r) {
  switch (r.property) {
    case Property::Rotation:
    case Property::LocalRotation:
      return AngleDegrees(r.qFrom, r.qTo);
    case Property::RotationBy:
      return glm::length(r.to);
    case Property::PunchLocalPosition:
    case Property::PunchScale:
      return glm::length(r.to);
    case Property::Call:
      return 0.0f;
    default:
      return glm::length(Masked(r, r.to - r.from));
  }
}

void Apply(TweenRecord& r, float eased) {
  switch (r.property) {
    case Property::Call:
      return;
    case Property::Rotation:
    case Property::LocalRotation:
      WriteRotation(r, glm::slerp(r.qFrom, r.qTo, eased));
      return;
    case Property::RotationBy:
      // The angles are scaled before they become a quaternion, so 720 degrees really turns twice;
      // a slerp between two orientations would lose the full turns.
      WriteRotation(r, QuatFromEuler(r.to * eased) * r.qFrom);
      return;
    case Property::PunchLocalPosition:
    case Property::PunchScale:
      WriteVector(r, r.from + r.to * PunchOffset(eased, r.vibrato, r.elasticity));
      return;
    default:
      WriteVector(r, r.from + (r.to - r.from) * eased);
      return;
  }
}

void StepIncrement(TweenRecord& r) {
  switch (r.property) {
    case Property::Call:
    case Property::PunchLocalPosition:
    case Property::PunchScale:
      return;  // a punch always swings about its start
    case Property::Rotation:
    case Property::LocalRotation: {
      // The turn that leads from start to end, applied once more: 0 to 90 degrees becomes 90 to
      // 180. Normalizing keeps rounding from building up over many loops.
      const glm::quat change = r.qTo * glm::inverse(r.qFrom);
      r.qFrom = r.qTo;
      r.qTo = glm::normalize(change * r.qTo);
      return;
    }
    case Property::RotationBy:
      // Only the start moves, because the angles in to are already a change.
      r.qFrom = glm::normalize(QuatFromEuler(r.to) * r.qFrom);
      return;
    default: {
      // A move from 2 to 5 becomes one from 5 to 8.
      const glm::vec3 change = r.to - r.from;
      r.from = r.to;
      r.to += change;
      return;
    }
  }
}

float PunchOffset(float p, int vibrato, float elasticity) {
  if (!(p > 0.0f) || p >= 1.0f) return 0.0f;
  // With vibrato 2 there are 3 half swings. At p = 0.5 the phase is 1.5, so this is swing 1, a
  // backward one, of size 2/3, and the sine is -1: the offset is -2/3 times the elasticity.
  const int halfSwings = std::max(0, vibrato) + 1;
  const float phase = p * static_cast<float>(halfSwings);
  // Rounding can bring the phase up to halfSwings, which would be a swing of size 0.
  const int swing = std::min(static_cast<int>(phase), halfSwings - 1);
  const float size = 1.0f - static_cast<float>(swing) / static_cast<float>(halfSwings);
  const float backward = (swing % 2 == 1) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
  return std::sin(phase * std::numbers::pi_v<float>) * size * backward;
}

}  // namespace rs::tween
