/*
 * Applies keyed motion on top of the values a pose already holds. Sample walks tracks and pose
 * entries side by side and hands each channel that has keys to Evaluate, which finds the two keys
 * around the time and blends them in the clip's interpolation mode. Nothing is remembered between
 * calls, so times may be sampled in any order.
 */
#include "platform/animation/keyframe_clip.h"

#include <algorithm>

namespace rs::anim {

std::optional<Interpolation> InterpolationFromName(std::string_view name) {
  if (name == "step") return Interpolation::Step;
  if (name == "linear") return Interpolation::Linear;
  if (name == "smooth") return Interpolation::Smooth;
  return std::nullopt;
}

KeyframeClip::KeyframeClip(std::string name, float length, Interpolation interpolation, std::vector<std::string> bones,
                           std::vector<Track> tracks)
    : Clip(std::move(name), length, std::move(bones)), _interpolation(interpolation), _tracks(std::move(tracks)) {}

void KeyframeClip::Sample(float time, std::span<BonePose> pose) const {
  for (size_t i = 0; i < _tracks.size() && i < pose.size(); ++i) {
    const Track& track = _tracks[i];
    BonePose& p = pose[i];
    // The empty checks are Evaluate's precondition: it reads the first and last key straight away.
    if (!track.channels[kPosition].empty()) p.position += Evaluate(track.channels[kPosition], time);
    if (!track.channels[kRotation].empty()) Rotate(p, Evaluate(track.channels[kRotation], time));
    if (!track.channels[kScale].empty()) p.scale *= Evaluate(track.channels[kScale], time);
  }
}

glm::vec3 KeyframeClip::Evaluate(const std::vector<Key>& keys, float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time. The returns above keep time between the ends, so
  // both neighbours exist; of two keys sharing a time, the later one in the list takes over from
  // that moment.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const size_t b = static_cast<size_t>(next - keys.begin());
  const size_t a = b - 1;
  const Key& ka = keys[a];
  const Key& kb = keys[b];
  const float span = kb.time - ka.time;
  const float u = span > 0.0f ? (time - ka.time) / span : 1.0f;
  switch (_interpolation) {
    case Interpolation::Step:
      return ka.value;
    case Interpolation::Linear:
      return glm::mix(ka.value, kb.value, u);
    case Interpolation::Smooth:
      break;
  }
  // Cubic Hermite with tangents from the neighbouring keys; flat at the first and last key, so
  // a clip eases out of and into its ends.
  auto tangent = [&](size_t i) -> glm::vec3 {
    // Values 0, 10 and 30 at times 0, 1 and 3 give the middle key a slope of 30 / 3 = 10 per
    // second.
    if (i == 0 || i + 1 >= keys.size()) return glm::vec3(0.0f);
    const float dt = keys[i + 1].time - keys[i - 1].time;
    return dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : glm::vec3(0.0f);
  };
  // Slopes are per second but u runs from 0 to 1, hence the factor span on both tangent terms.
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * ka.value + (u3 - 2 * u2 + u) * span * tangent(a) + (-2 * u3 + 3 * u2) * kb.value +
         (u3 - u2) * span * tangent(b);
}

}  // namespace rs::anim
