#pragma once
// The currency manager's numbers, read from content/templates/coin_flights.json: how coins are thrown out of a target
// and how they fly to the money counter when a level's coins are collected. Anything missing or faulty in the installed
// file keeps the shipped file's value, and the fault is logged with its JSON path.
#include <filesystem>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

struct CoinFlightTuning {
  // A thrown coin's spin: degrees a step, steps over a leg of its arc.
  glm::vec3 spinDegrees{0.0f};
  int throwSpinSteps = 0;
  // The floor under a target is looked for by a ray from this far above it, this long.
  float floorRayLift = 0.0f;
  float floorRayLength = 0.0f;
  // Where thrown coins land and how high they arc: a dropped coin within `landingRadius` of the
  // target, its apex `arcHeightPerDrop` of the drop to the floor plus from arcHeight.x to .y; a
  // chest's burst as high as burstArcHeight; a safe's coins low and far, within
  // +-`safeFanDegrees` of its front, safeDistance away, as high as safeArcHeight.
  float landingRadius = 0.0f;
  float arcHeightPerDrop = 0.0f;
  glm::vec2 arcHeight{0.0f};
  glm::vec2 burstArcHeight{0.0f};
  float safeFanDegrees = 0.0f;
  glm::vec2 safeDistance{0.0f};
  glm::vec2 safeArcHeight{0.0f};
  // Seconds of one leg of a coin's arc; of a safe's coins; game seconds between a burst's coins.
  float legSeconds = 0.0f;
  float safeLegSeconds = 0.0f;
  float burstCoinSeconds = 0.0f;
  // The collection: real seconds between the coins leaving, of a flight, the scale a coin
  // shrinks to, the flight's spin (seconds a step, steps), how far in front of the camera the
  // counter is, and the least real seconds between two buzzes of the phone.
  float coinLeaveInterval = 0.0f;
  float flightSeconds = 0.0f;
  float flightScale = 0.0f;
  float flightSpinSeconds = 0.0f;
  int flightSpinSteps = 0;
  float counterDistance = 0.0f;
  float hapticInterval = 0.0f;

  static constexpr const char* kFile = "templates/coin_flights.json";

  // The shipped file's values.
  static const CoinFlightTuning& Shipped();
  // The installed `file` read over the shipped values.
  static CoinFlightTuning Load(const std::filesystem::path& file);
};

}  // namespace game
