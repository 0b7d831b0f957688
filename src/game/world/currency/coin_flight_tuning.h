#pragma once
// The currency manager's numbers, read from content/templates/coin_flights.json: how coins are thrown out of a target
// and how they fly to the money counter when a level's coins are collected. Anything missing or faulty in the installed
// file keeps the shipped file's value, and the fault is logged with its JSON path.
#include <filesystem>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_COIN_FLIGHT_TUNING(ROW)                                                           \
  /* A thrown coin's spin: degrees a step, steps over a leg of its arc. */                     \
  ROW(glm::vec3, spinDegrees, glm::vec3(0.0f), Tuned(Between(-3600, 3600)))                    \
  ROW(int, throwSpinSteps, 0, Tuned(Between(1, 1000)))                                         \
  /* The floor under a target is looked for by a ray from this far above it, this long. */     \
  ROW(float, floorRayLift, 0.0f, Tuned(Between(0, 1000)))                                      \
  ROW(float, floorRayLength, 0.0f, Tuned(Above(0).AtMost(10000)))                              \
  /* Where thrown coins land and how high they arc: a dropped coin within landingRadius of the \
     target, its apex arcHeightPerDrop of the drop to the floor plus from arcHeight.x to .y; a \
     chest's burst as high as burstArcHeight; a safe's coins low and far, within               \
     +-safeFanDegrees of its front, safeDistance away, as high as safeArcHeight. */            \
  ROW(float, landingRadius, 0.0f, Tuned(Between(0, 1000)))                                     \
  ROW(float, arcHeightPerDrop, 0.0f, Tuned(Between(0, 100)))                                   \
  ROW(glm::vec2, arcHeight, glm::vec2(0.0f), Tuned(Between(0, 1000)))                          \
  ROW(glm::vec2, burstArcHeight, glm::vec2(0.0f), Tuned(Between(0, 1000)))                     \
  ROW(float, safeFanDegrees, 0.0f, Tuned(Between(0, 180)))                                     \
  ROW(glm::vec2, safeDistance, glm::vec2(0.0f), Tuned(Between(0, 1000)))                       \
  ROW(glm::vec2, safeArcHeight, glm::vec2(0.0f), Tuned(Between(0, 1000)))                      \
  /* Seconds of one leg of a coin's arc; of a safe's coins; game seconds between a burst's     \
     coins. */                                                                                 \
  ROW(float, legSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                     \
  ROW(float, safeLegSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                 \
  ROW(float, burstCoinSeconds, 0.0f, Tuned(Between(0, 60)))                                    \
  /* The collection: real seconds between the coins leaving, of a flight, the scale a coin     \
     shrinks to, the flight's spin (seconds a step, steps), how far in front of the camera the \
     counter is, and the least real seconds between two buzzes of the phone. */                \
  ROW(float, coinLeaveInterval, 0.0f, Tuned(Between(0, 60)))                                   \
  ROW(float, flightSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                                  \
  ROW(float, flightScale, 0.0f, Tuned(Above(0).AtMost(100)))                                   \
  ROW(float, flightSpinSeconds, 0.0f, Tuned(Above(0).AtMost(60)))                              \
  ROW(int, flightSpinSteps, 0, Tuned(Between(1, 1000)))                                        \
  ROW(float, counterDistance, 0.0f, Tuned(Above(0).AtMost(1000)))                              \
  ROW(float, hapticInterval, 0.0f, Tuned(Between(0, 60)))

struct CoinFlightTuning {
  GAME_COIN_FLIGHT_TUNING(GAME_TUNING_MEMBER)

  static constexpr const char* kFile = "templates/coin_flights.json";

  // The shipped file's values.
  static const CoinFlightTuning& Shipped();
  // The installed `file` read over the shipped values.
  static CoinFlightTuning Load(const std::filesystem::path& file);
};

}  // namespace game
